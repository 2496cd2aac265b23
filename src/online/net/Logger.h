#pragma once

#include <exception>
#include <memory>
#include <string_view>

namespace Thalor::Net {

/// Called from the connections' threads, several at once.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void LogError(const std::exception& exception) = 0;
    virtual void LogError(std::string_view errorMsg) = 0;
    virtual void LogWarning(std::string_view warningMsg) = 0;
    virtual void LogMessage(std::string_view msg) = 0;
};

/// The message layer's log: the logger that it was given, or else the debug output.
namespace Logger {

void ReplaceInstance(std::shared_ptr<ILogger> logger);

void LogError(const std::exception& exception);
void LogError(std::string_view errorMsg);
void LogWarning(std::string_view warningMsg);
void LogMessage(std::string_view msg);

/// Past the logger, as a plain line of the engine's log.
void WriteDebug(std::string_view category, std::string_view text);

}  // namespace Logger
}  // namespace Thalor::Net
