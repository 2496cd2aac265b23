#pragma once

#include "ads/custom/DownloadListData.h"
#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Advertisement {

/// Fetches files in the background, one at a time. An entry stays queued, across runs too, until its file is there.
class FileDownloader : public Component {
public:
    /// With the file's name, in the frame after it was written.
    static inline StaticEvent<std::string_view> FileDownloaded;

    bool DownloadOnStart = true;
    float Interval = 30;  ///< Seconds of real time between passes through the queue.

    static Ref<FileDownloader> Instance() { return s_Instance; }

    /// Brings the next pass forward. An entry that is already waiting is not queued again.
    static void AddFile(std::string fileName, std::string url, std::string savePath = {});
    /// Lifts StopDownload and, unless a pass runs, starts one in a second.
    void StartDownload();
    /// Holds back a pass that falls due.
    void StopDownload() { m_IsStopped = true; }

    const DownloadListData& Data() const { return *m_Data; }
    void LoadData();
    void SaveData();
    static void Validate(DownloadListData& data) { Framework::DropEmptySlots(data.Files); }
    static std::string DownloadListFilePath();

protected:
    void OnCreate() override;
    void Update() override;

    static void OnFileDownloaded(std::string_view fileName) { FileDownloaded.Raise(fileName); }

private:
    using File = DownloadListData::File;

    void QueueIntake();
    Coroutine TryAgain();
    Coroutine Fetch(std::shared_ptr<File> file);
    void DropFinished();

    static inline Ref<FileDownloader> s_Instance;
    std::shared_ptr<DownloadListData> m_Data = DownloadListData::CreateDownloadListData();
    RecordList<File> m_Intake;  ///< Waits here, so that the queue never changes during a pass.
    std::shared_ptr<File> m_LastWritten;
    Framework::TimeWatch m_PassTW;
    bool m_IsDownloading = false;
    bool m_IsStopped = false;
};

}  // namespace Thalor::Advertisement
