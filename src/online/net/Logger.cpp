#include "online/net/Logger.h"

#include "engine/core/Log.h"

#include <mutex>

namespace Thalor::Net::Logger {

namespace {

class DebugLogger final : public ILogger {
public:
    void LogError(const std::exception& exception) override { LogError(exception.what()); }
    void LogError(std::string_view errorMsg) override { WriteDebug("Errors", errorMsg); }
    void LogWarning(std::string_view warningMsg) override { WriteDebug("Warnings", warningMsg); }
    void LogMessage(std::string_view msg) override { WriteDebug("Messages", msg); }
};

std::mutex s_InstanceMutex;
std::shared_ptr<ILogger> s_Instance;

std::shared_ptr<ILogger> Instance()
{
    const std::scoped_lock lock(s_InstanceMutex);
    return s_Instance ? s_Instance : std::make_shared<DebugLogger>();
}

}  // namespace

void ReplaceInstance(std::shared_ptr<ILogger> logger)
{
    const std::scoped_lock lock(s_InstanceMutex);
    s_Instance = std::move(logger);
}

void LogError(const std::exception& exception)
{
    Instance()->LogError(exception);
}

void LogError(std::string_view errorMsg)
{
    Instance()->LogError(errorMsg);
}

void LogWarning(std::string_view warningMsg)
{
    Instance()->LogWarning(warningMsg);
}

void LogMessage(std::string_view msg)
{
    Instance()->LogMessage(msg);
}

void WriteDebug(std::string_view category, std::string_view text)
{
    Log::Info("{}: {}", category, text);
}

}  // namespace Thalor::Net::Logger
