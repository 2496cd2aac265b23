/*
 * Keeps a saved queue of files and fetches it in passes. AddFile only fills the intake; once no
 * pass runs, Update moves the intake into the queue, saves it and schedules a pass. TryAgain then
 * fetches one entry after another and drops those whose files exist, while failed ones wait for
 * the next pass.
 */
#include "ads/custom/FileDownloader.h"

#include "ads/AdFolder.h"
#include "framework/core/RootInstance.h"
#include "framework/feeds/FeedLists.h"

namespace Thalor::Advertisement {
namespace {

// Seconds of game time.
constexpr float FirstPassDelay = 3;
constexpr float StartDelay = 1;

void AddOnce(RecordList<DownloadListData::File>& files, std::shared_ptr<DownloadListData::File> file)
{
    if (!Framework::FindRecord(files, [&](const auto& other) { return other.Equals(*file); }))
        files.push_back(std::move(file));
}

}  // namespace

void FileDownloader::OnCreate()
{
    // A second instance is disabled before it loads the list, so that only one works on the queue.
    if (!Framework::ClaimRootInstance(s_Instance, *this))
        return SetEnabled(false);
    LoadData();
    if (DownloadOnStart)
        m_PassTW.Begin(FirstPassDelay);
}

void FileDownloader::Update()
{
    // Runs during a pass too. The exchange empties the slot first, so each written file is
    // announced once.
    if (const std::shared_ptr<File> written = std::exchange(m_LastWritten, nullptr))
        OnFileDownloaded(*written->FileName);
    if (m_IsDownloading)
        return;

    // A pass that is due goes before the intake, whose entries then wait until it ends.
    if (m_PassTW.IsEnabledAndOver() && !m_IsStopped) {
        m_PassTW.End();
        StartTask(TryAgain());
    } else if (!m_Intake.empty()) {
        QueueIntake();
    }
}

void FileDownloader::AddFile(std::string fileName, std::string url, std::string savePath)
{
    if (!s_Instance)
        return Log::Error("Can not find any instance of FileListDownloader");
    std::shared_ptr<File> file = File::CreateFile();
    file->FileName = std::move(fileName);
    file->Url = std::move(url);
    file->SavePath = std::move(savePath);
    AddOnce(s_Instance->m_Intake, std::move(file));
}

void FileDownloader::StartDownload()
{
    m_IsStopped = false;
    // A running pass sets the watch itself when it ends, which would overwrite a start made here.
    if (!m_IsDownloading)
        m_PassTW.Begin(StartDelay);
}

void FileDownloader::QueueIntake()
{
    for (std::shared_ptr<File>& file : std::exchange(m_Intake, {}))
        AddOnce(m_Data->Files.Edit(), std::move(file));
    SaveData();
    // This also lifts a stop, and cuts the wait short: with 25 seconds left, the next pass still
    // starts in 1.
    StartDownload();
}

Coroutine FileDownloader::TryAgain()
{
    m_IsDownloading = true;
    // The loop holds its own copy of the list, which stays valid if LoadData replaces m_Data
    // during a fetch.
    const RecordList<File> queue = m_Data->Files;
    for (const std::shared_ptr<File>& file : queue) {
        co_await Fetch(file);
        co_await WaitEndOfFrame();
    }
    // Counted from the end of the pass: if one takes 50 seconds and Interval is 30, passes start
    // about 80 seconds apart.
    m_PassTW.Begin(Interval, true);
    DropFinished();
    m_IsDownloading = false;
}

Coroutine FileDownloader::Fetch(std::shared_ptr<File> file)
{
    const std::string path = file->EffectivePath();
    // A file that is already there costs no request, and DropFinished then removes its entry.
    if (file->FileName->empty() || file->Url->empty() || AdFolder::FileExists(path))
        co_return;
    HttpRequest request = HttpRequest::Get(*file->Url, AdFolder::LargeDownload);
    co_await request;

    if (request.Failed()) {
        Log::Info("{}", request.Error());
        co_return;
    }
    // An empty answer is not written, so the entry stays queued for another try.
    if (request.Body().empty())
        co_return;
    const std::optional<FileWriter::Answer> save = AdFolder::SaveFile(request.TakeBody(), path);
    if (!save)
        co_return;
    co_await *save;
    if (save->IsTaken())
        m_LastWritten = file;
}

void FileDownloader::DropFinished()
{
    const auto isFinished = [](const auto& file) { return AdFolder::FileExists(file->EffectivePath()); };
    // Judged by the file on the device, not by how its fetch ended.
    if (std::erase_if(m_Data->Files.Untracked(), isFinished) > 0)
        SaveData();
}

void FileDownloader::LoadData()
{
    m_Data = Framework::FeedLists::LoadList<DownloadListData>(DownloadListFilePath());
    Validate(*m_Data);
}

void FileDownloader::SaveData()
{
    // The queue's records are replaced, never changed, so the writer may read them while the game goes on. It is
    // written whole, the newest copy replacing one that waits, so its marks need no care.
    Framework::FeedLists::WriteList(std::make_shared<DownloadListData>(*m_Data), DownloadListFilePath());
}

std::string FileDownloader::DownloadListFilePath()
{
    return AdFolder::GetFilePath(AdFolder::DownloadListName);
}

}  // namespace Thalor::Advertisement
