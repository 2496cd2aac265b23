#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Thalor::Framework::AI {

/// A named number that one place in a tree hands to its node.
struct BehaviorParameter {
    std::string Name;
    float Value = 0;
};

/// The parameters of one place in a tree; empty for a place that gives none.
class BehaviorParameterCollection {
public:
    BehaviorParameterCollection() = default;
    BehaviorParameterCollection(std::initializer_list<BehaviorParameter> parameters) : m_Parameters(parameters) {}

    /// The value of the first parameter with exactly this name.
    std::optional<float> GetValue(std::string_view name) const;
    std::optional<float> operator[](std::string_view name) const { return GetValue(name); }

    auto begin() const { return m_Parameters.begin(); }
    auto end() const { return m_Parameters.end(); }

private:
    std::vector<BehaviorParameter> m_Parameters;
};

}  // namespace Thalor::Framework::AI
