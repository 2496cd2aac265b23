/*
 * Sends each message to standard error, if its type or the verbose flag allows, and then to every
 * registered hook. One mutex covers output, flag and hook list, and exceptions take the same path
 * through Write.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <mutex>

namespace Thalor::Engine::Log {
namespace {

// Recursive, because a listener that logs enters Write again on the thread that already holds the
// lock.
std::recursive_mutex g_Mutex;
std::vector<const Hook*> g_Hooks;
bool g_IsVerbose = false;

std::string_view NameOf(LogType type)
{
    constexpr std::array<std::string_view, 5> Names{"error", "assert", "warning", "log", "exception"};
    return Names.at(size_t(type));
}

}  // namespace

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : type.name();
}

void Write(LogType type, std::string_view message, std::string_view trace)
{
    const std::scoped_lock lock(g_Mutex);
    if (type != LogType::Log || g_IsVerbose)
        std::fputs(fmt::format("{}: {}\n", NameOf(type), message).c_str(), stderr);
    // An index stays valid when a listener creates a Hook and the vector reallocates.
    for (size_t i = 0; i < g_Hooks.size(); ++i)
        g_Hooks[i]->m_Listener(type, message, trace);
}

void Exception(const std::exception& exception)
{
    // typeid looks through the reference, so the trace names the class actually thrown.
    Write(LogType::Exception, exception.what(), TypeName(typeid(exception)));
}

void CurrentException()
{
    try {
        // Rethrowing recovers the exception's type; with none being handled, this would call
        // std::terminate.
        throw;
    } catch (const std::exception& exception) {
        Exception(exception);
    } catch (...) {
        Write(LogType::Exception, "Unknown exception");
    }
}

void SetVerbose(bool verbose)
{
    const std::scoped_lock lock(g_Mutex);
    g_IsVerbose = verbose;
}

Hook::Hook(Listener listener) : m_Listener(std::move(listener))
{
    const std::scoped_lock lock(g_Mutex);
    g_Hooks.push_back(this);
}

Hook::~Hook()
{
    const std::scoped_lock lock(g_Mutex);
    std::erase(g_Hooks, this);
}

}  // namespace Thalor::Engine::Log
