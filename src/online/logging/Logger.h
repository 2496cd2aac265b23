#pragma once

#include "engine/net/Http.h"
#include "engine/storage/FileWriter.h"
#include "online/web/QueuedSender.h"

namespace Thalor::Framework {

struct LoggerPostData;

/// Hears the engine's log. Every message goes into the run's log file, and the chosen types are posted to the log
/// service, oldest first, from a queue that survives a restart.
class Logger : public Web::QueuedSender {
public:
    static constexpr std::string_view LASTFILEINDEXKEY = "LOGGERINDEX";

    bool LogApplicationMessage = true;
    int MaxFileCount = 1;    ///< Runs take turns in the files numbered from 1 to just below this.
    int MaxLogMemory = 100;  ///< The queue file keeps so many posts, the newest.
    std::string AppId;
    int AppVersion = 0;
    std::string PostUrl;  ///< Empty for the log file only.
    bool PostErrors = true;
    bool PostExceptions = true;
    bool PostAsserts = false;
    bool PostWarnings = false;
    bool PostLogs = false;

    static Ref<Logger> Instance() { return s_Instance; }

    // These two write to the log file alone. Main thread only.
    static void Log(std::span<const std::string> lines);
    static void Log(const std::exception& exception);
    /// The first call of a run takes the next file and empties it. Empty while no logger has been there to choose one.
    static std::filesystem::path GetFileName();
    static int LastFileIndex();
    static void SetLastFileIndex(int index);

    /// From any thread.
    void HandleLogMessage(std::string_view condition, std::string_view stackTrace, LogType type);

    bool IsPostEnable() const;
    static std::filesystem::path PostFilename();
    void LoadPosts();
    /// Hands the queue to the file writer. A change made in a frame is handed over at the frame's end,
    /// and the quit waits for the file.
    void SavePosts();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Another transport overrides this, and calls SendDone when it knows the outcome.
    virtual void SendToServer(const LoggerPostData& post);
    void SendDone(bool success, std::string_view error);
    /// The transport's error of the last send.
    const std::string& Error() const { return m_Error; }

private:
    bool HasPosts() const override { return !m_Posts.empty(); }
    Coroutine SendFirst() override;
    Coroutine Post(HttpForm form);
    bool IsPosted(LogType type) const;
    static void ReportOwnFailure(const std::exception& error);
    Coroutine SavePostsBehind();
    void ReportFailedSave();
    void FinishSaving();

    static inline Ref<Logger> s_Instance;
    std::optional<Engine::Log::Hook> m_Hook;
    std::deque<std::shared_ptr<LoggerPostData>> m_Posts;
    bool m_ArePostsChanged = false;
    std::optional<Engine::FileWriter::Answer> m_PostWrite;  ///< Of the last write of the queue's file.
    bool m_IgnoreMyLog = false;
    bool m_Done = false;
    bool m_Success = false;
    std::string m_Error;
};

}  // namespace Thalor::Framework
