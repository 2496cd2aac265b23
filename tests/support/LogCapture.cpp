/*
 * Copies logged messages into a list through a hook; Take removes the expected ones, and the
 * destructor reports the errors and exceptions that remain as test failures.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Thalor {

LogCapture::LogCapture()
    : m_Hook([this](LogType type, std::string_view message, std::string_view) {
          const std::scoped_lock lock(m_Mutex);
          // The text is copied, since the view need not outlive the call.
          m_Entries.push_back({type, std::string(message)});
      })
{}

LogCapture::~LogCapture()
{
    const std::scoped_lock lock(m_Mutex);
    for (const Entry& entry : m_Entries)
        if (entry.Type != LogType::Log && entry.Type != LogType::Warning)
            ADD_FAILURE() << "Logged unexpectedly: " << entry.Message;
}

int LogCapture::Take(LogType type, std::string_view containing)
{
    const std::scoped_lock lock(m_Mutex);
    return int(std::erase_if(m_Entries, [&](const Entry& entry) {
        return entry.Type == type && entry.Message.find(containing) != std::string::npos;
    }));
}

}  // namespace Thalor
