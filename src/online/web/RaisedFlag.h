#pragma once

#include <utility>

namespace Thalor::Web {

/// Holds a flag up for a scope, so that it also falls when a task is stopped or throws.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : m_Flag(flag), m_Before(std::exchange(flag, true)) {}
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { m_Flag = m_Before; }

private:
    bool& m_Flag;
    bool m_Before;
};

}  // namespace Thalor::Web
