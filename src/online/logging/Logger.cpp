#include "online/logging/Logger.h"

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Leftovers.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/WorkThread.h"
#include "framework/core/RootInstance.h"
#include "framework/io/SaveUtil.h"
#include "online/logging/LoggerPostData.h"
#include "online/web/RaisedFlag.h"
#include "online/web/Reply.h"

namespace Thalor::Framework {
namespace {

constexpr std::string_view PostFileName = "PostExp.txt";
const Leftovers::Owned s_PostFile({.Files = {std::string(PostFileName)}});

// Seconds of game time
constexpr float PostDelay = 1;
constexpr float PollInterval = 1;
constexpr float RetryDelay = 30;
constexpr float LongRetryDelay = 60;
/// Real time that the quit gives the queue file's last write, for a disk that does not answer.
constexpr std::chrono::milliseconds LongestSaveAtQuit{2'000};

RunWide<std::filesystem::path> s_FileName;
/// Up while the log file is written, so that the report of a failed write does not try the file again.
RunWide<bool> s_IsWritingFile;
/// Up from a failed write of the log file until one succeeds, so that a disk that refuses it is told of once, not
/// beside every line.
RunWide<bool> s_IsFileRefused;

std::string NameOf(LogType type)
{
    constexpr std::array Names{"Error", "Assert", "Warning", "Log", "Exception"};
    return size_t(type) < Names.size() ? Names[size_t(type)] : std::to_string(int(type));
}

std::array<std::string, 3> LinesOf(LogType type, std::string_view condition, std::string_view stackTrace)
{
    return {NameOf(type), fmt::format("     condition : {}", condition),
            fmt::format("       stackTrace : {}", stackTrace)};
}

}  // namespace

void Logger::OnCreate()
{
    if (!Framework::ClaimRootInstance(s_Instance, *this))
        return;

    if (LogApplicationMessage)
        m_Hook.emplace([this](LogType type, auto message, auto trace) { HandleLogMessage(message, trace, type); });
    MaxFileCount = std::max(MaxFileCount, 1);
    if (IsPostEnable())
        LoadPosts();
    BeginSending();
    StartTask(SavePostsBehind());
    if (AppId.empty())
        Engine::Log::Error("invalid GameId. plaese set GameId for Logger");
}

void Logger::OnDestroy()
{
    m_Hook.reset();
    QueuedSender::OnDestroy();
    FinishSaving();
    if (s_Instance == this)
        s_Instance = nullptr;
}

void Logger::HandleLogMessage(std::string_view condition, std::string_view stackTrace, LogType type)
{
    if (!IsOnMainThread())
        return HandOver([this, text = std::string(condition), trace = std::string(stackTrace), type] {
            HandleLogMessage(text, trace, type);
        });

    Log(LinesOf(type, condition, stackTrace));
    if (!IsPostEnable() || m_IgnoreMyLog || !IsPosted(type))
        return;

    LoggerPostData& post = *m_Posts.emplace_back(LoggerPostData::CreateLoggerPostData());
    post.Version = AppVersion;
    post.Condition = std::string(condition);
    post.StackTrace = std::string(stackTrace);
    post.LogType = type;
    m_ArePostsChanged = true;
    Wake(PostDelay);
}

/// Queueing this would only fail again.
void Logger::ReportOwnFailure(const std::exception& error)
{
    if (!s_Instance)
        return Engine::Log::Exception(error);
    const Web::RaisedFlag ignoring(s_Instance->m_IgnoreMyLog);
    Engine::Log::Exception(error);
}

// The log file

void Logger::Log(std::span<const std::string> lines)
{
    if (s_IsWritingFile)
        return;
    const Web::RaisedFlag writing(*s_IsWritingFile);
    try {
        if (const std::filesystem::path file = GetFileName(); !file.empty())
            Files::Append(file, lines.empty() ? "" : Strings::Join(lines, "\n") + "\n");
        s_IsFileRefused = false;
    } catch (const std::exception& error) {
        if (!std::exchange(*s_IsFileRefused, true))
            ReportOwnFailure(error);
    }
}

void Logger::Log(const std::exception& exception)
{
    if (s_Instance)
        Log(LinesOf(LogType::Exception, exception.what(), Engine::Log::TypeName(typeid(exception))));
}

std::filesystem::path Logger::GetFileName()
{
    if (s_FileName->empty() && s_Instance) {
        const int last = LastFileIndex();
        const int index = last < s_Instance->MaxFileCount - 1 ? last + 1 : 1;
        SetLastFileIndex(index);
        s_FileName = Application::DataDir() / fmt::format("Log{}.txt", index);
        std::filesystem::remove(*s_FileName);
    }
    return *s_FileName;
}

int Logger::LastFileIndex()
{
    return Prefs::GetInt(LASTFILEINDEXKEY);
}

void Logger::SetLastFileIndex(int index)
{
    Prefs::SetInt(LASTFILEINDEXKEY, index);
}

// The queue

bool Logger::IsPostEnable() const
{
    return !PostUrl.empty() && (PostErrors || PostExceptions || PostAsserts || PostWarnings || PostLogs);
}

bool Logger::IsPosted(LogType type) const
{
    const std::array switchByType{PostErrors, PostAsserts, PostWarnings, PostLogs, PostExceptions};
    return size_t(type) < switchByType.size() && switchByType[size_t(type)];
}

std::filesystem::path Logger::PostFilename()
{
    return Application::DataDir() / PostFileName;
}

void Logger::LoadPosts()
{
    m_Posts.clear();
    Engine::Log::Guard([this] {
        const std::optional<std::string> text = Engine::FileWriter::ReadText(PostFilename());
        if (!text)
            return;
        LoggerPostDataCollection stored;
        IO::SaveUtil::LoadFromXmlContent(stored, *text);
        m_Posts.assign(stored.Posts->begin(), stored.Posts->end());
        std::erase(m_Posts, nullptr);
    });
}

void Logger::SavePosts()
{
    m_ArePostsChanged = false;
    LoggerPostDataCollection stored;
    stored.Posts = Newest(m_Posts, MaxLogMemory);
    try {
        // Its failure is reported here, on the main thread, where the logger can ignore its own report.
        m_PostWrite = Engine::FileWriter::Write(PostFilename(), IO::SaveUtil::SaveToXmlContent(stored), nullptr);
    } catch (const std::exception& error) {
        ReportOwnFailure(error);
    }
}

/// Every error of a frame would otherwise cost a write of the whole queue, with its syncs.
Coroutine Logger::SavePostsBehind()
{
    while (true) {
        co_await WaitEndOfFrame();
        ReportFailedSave();
        if (m_ArePostsChanged)
            SavePosts();
    }
}

void Logger::ReportFailedSave()
{
    if (!m_PostWrite || m_PostWrite->Get() != Engine::FileWriter::Answer::Outcome::Refused)
        return;
    if (const std::exception_ptr failure = std::exchange(m_PostWrite, std::nullopt)->Failure()) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            ReportOwnFailure(error);
        }
    }
}

void Logger::FinishSaving()
{
    if (m_ArePostsChanged)
        SavePosts();
    if (!m_PostWrite)
        return;
    // No longer than the quit leaves of its bound, which the engine's writers share.
    const Engine::WorkThread::Duration longest = Engine::WorkThread::WithinDeadline(LongestSaveAtQuit);
    if (!m_PostWrite->Wait(longest))
        Engine::Log::Warning("{} is still being written after {} s, and is left to the disk", PostFilename().string(),
                             std::chrono::duration<double>(longest).count());
    ReportFailedSave();
    m_PostWrite.reset();
}

Coroutine Logger::SendFirst()
{
    const std::shared_ptr<LoggerPostData> post = m_Posts.front();
    m_Done = false;
    SendToServer(*post);
    while (!m_Done)
        co_await WaitSeconds(PollInterval);

    if (m_Success) {
        std::erase(m_Posts, post);
        m_ArePostsChanged = true;
    }
    CountAttempt(m_Success);
    ScheduleNext(KeepsFailing() ? LongRetryDelay : m_Success ? PostDelay : RetryDelay);
}

void Logger::SendToServer(const LoggerPostData& post)
{
    StartTask(Post({
        {"gameid", AppId},
        {"type", NameOf(post.LogType)},
        {"version", std::to_string(*post.Version)},
        {"condition", *post.Condition},
        {"stacktrace", *post.StackTrace},
        {"device", Device::Model()},
    }));
}

Coroutine Logger::Post(HttpForm form)
{
    const Web::Reply reply = co_await Web::ReplyTo(HttpRequest::Post(PostUrl, form));
    SendDone(reply.Is(Web::Reply::Success), reply.Error);
}

void Logger::SendDone(bool success, std::string_view error)
{
    m_Error = error;
    m_Done = true;
    m_Success = success;
}

}  // namespace Thalor::Framework
