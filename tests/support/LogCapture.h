#pragma once

#include "engine/core/Log.h"

#include <mutex>

namespace Thalor {

/// Collects what is logged while it exists. An error or exception that nobody took fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Removes the messages of this type that contain the text, and gives their number.
    int Take(LogType type, std::string_view containing = {});

private:
    struct Entry {
        LogType Type;
        std::string Message;
    };

    std::mutex m_Mutex;
    std::vector<Entry> m_Entries;
    Log::Hook m_Hook;
};

}  // namespace Thalor
