#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Thalor::Engine {

class NativeObject;

using NativeValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string, std::vector<int64_t>,
                                 std::shared_ptr<NativeObject>>;
using NativeArguments = std::vector<NativeValue>;

/// An object or a class of the application's Android side, reached by name. A call that fails throws.
class NativeObject {
public:
    virtual ~NativeObject() = default;

    virtual NativeValue Call(std::string_view method, const NativeArguments& arguments) = 0;
    virtual NativeValue Field(std::string_view name) = 0;
};

/// The way to the Android side. A desktop has none.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    /// A new object of the class, made with no arguments.
    virtual std::shared_ptr<NativeObject> Create(std::string_view className) = 0;
    /// The class that hosts the engine. Its field "currentActivity" is the running activity.
    virtual std::shared_ptr<NativeObject> PlayerClass() = 0;
};

}  // namespace Thalor::Engine
