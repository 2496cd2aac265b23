#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace Thalor::Engine {

class SceneObject;

/// What can travel by name: the argument of a message or the value of a property. It starts as "none".
using NamedValue = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Vector4, Quaternion,
                                Color, Ref<SceneObject>>;

/// A member found by name. Valid while its component lives.
struct NamedProperty {
    std::function<NamedValue()> Get;             ///< The alternative that it gives is the member's type.
    std::function<void(const NamedValue&)> Set;  ///< Throws std::bad_variant_access for another type.
};

/// One search for a member by name. A component opts in by listing its members to it:
///
///     void Archer::Expose(Exposed& members)
///     {
///         Walker::Expose(members);
///         members.Method("Shoot", this, &Archer::Shoot);
///         members.Field("Range", Range);
///     }
class Exposed {
public:
    /// Takes a message with any argument or none.
    template <class Self, class Class, class Result>
    void Method(std::string_view name, Self* self, Result (Class::*method)())
    {
        if (WantsMethod(name)) {
            m_WasCalled = true;
            (self->*method)();
        }
    }

    /// Takes a message whose argument has the parameter's type.
    template <class Self, class Class, class Result, class Parameter>
    void Method(std::string_view name, Self* self, Result (Class::*method)(Parameter))
    {
        if (!WantsMethod(name))
            return;
        if (const auto* argument = std::get_if<std::remove_cvref_t<Parameter>>(m_Argument)) {
            m_WasCalled = true;
            (self->*method)(*argument);
        }
    }

    template <class T>
    void Field(std::string_view name, T& field)
    {
        if (WantsProperty(name))
            m_Property = {[&field] { return NamedValue(field); },
                          [&field](const NamedValue& value) { field = std::get<T>(value); }};
    }

    /// `getter` and `setter` are member functions of `self`.
    template <class Self, class Getter, class Setter>
    void Property(std::string_view name, Self* self, Getter getter, Setter setter)
    {
        using T = std::remove_cvref_t<std::invoke_result_t<Getter, Self*>>;
        if (WantsProperty(name))
            m_Property = {[=] { return NamedValue((self->*getter)()); },
                          [=](const NamedValue& value) { (self->*setter)(std::get<T>(value)); }};
    }

private:
    friend class Component;

    /// With an argument it looks for a method to call, without one for a property.
    Exposed(std::string_view name, const NamedValue* argument) : m_Name(name), m_Argument(argument) {}

    bool WantsMethod(std::string_view name) const { return m_Argument && !m_WasCalled && name == m_Name; }
    bool WantsProperty(std::string_view name) const { return !m_Argument && name == m_Name; }

    std::string_view m_Name;
    const NamedValue* m_Argument;
    bool m_WasCalled = false;
    std::optional<NamedProperty> m_Property;
};

}  // namespace Thalor::Engine
