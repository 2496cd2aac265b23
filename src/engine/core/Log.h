#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Thalor::Engine {

enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The log. Safe from any thread. Patterns are fmt's: `Log::Warning("No clip {}", name)`; for a text made at run time,
/// `Log::Error("{}", text)`.
namespace Log {

/// `trace` says where the message came from, and may be empty.
void Write(LogType type, std::string_view message, std::string_view trace = {});
void Exception(const std::exception& exception);

/// Logs the exception being handled. Call it from a catch block.
void CurrentException();

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args)
{
    Write(LogType::Log, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args)
{
    Write(LogType::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args)
{
    Write(LogType::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

/// Runs `action`; an exception that leaves it is logged and goes no further.
template <class Action>
void Guard(Action&& action)
{
    try {
        action();
    } catch (...) {
        CurrentException();
    }
}

/// A class's name as it is written, for messages.
std::string TypeName(const std::type_info& type);

/// Whether plain messages reach standard error too; warnings and worse always do.
void SetVerbose(bool verbose);

/// Hears every message for as long as it exists, on the thread that logged it, one message at a time.
/// The listener may itself log.
class Hook {
public:
    using Listener = std::function<void(LogType type, std::string_view message, std::string_view trace)>;

    explicit Hook(Listener listener);
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
    ~Hook();

private:
    friend void Write(LogType, std::string_view, std::string_view);
    Listener m_Listener;
};

}  // namespace Log
}  // namespace Thalor::Engine
