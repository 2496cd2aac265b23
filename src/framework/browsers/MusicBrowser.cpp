#include "framework/browsers/MusicBrowser.h"

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/canvas/UiToggle.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Application.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Leftovers.h"
#include "engine/tasks/BackgroundWork.h"
#include "framework/browsers/MusicListItem.h"
#include "framework/io/SaveUtil.h"

#include <deque>
#include <mutex>
#include <set>

namespace Thalor::Framework::UI {
namespace {

namespace fs = std::filesystem;

const Leftovers::Owned s_CacheFile({.Files = {std::string(MusicBrowser::DefaultCacheFileName)}});

/// The file-name patterns of a filter. An empty filter is set to the default one first.
std::vector<std::string> PatternsOf(std::string& filter)
{
    if (filter.empty())
        filter = std::string(MusicBrowser::DefaultFilter);
    std::vector<std::string> patterns = Strings::Split(filter, ';');
    if (patterns.empty())
        patterns.emplace_back(MusicBrowser::DefaultFilter);
    return patterns;
}

}  // namespace

/// Everything that the worker and the browser share. It lives as long as either of them.
struct MusicBrowser::ScanState {
    std::mutex FileToAddLock;
    FileList::Records FileToAdd;  ///< Found since the last Update and not shown yet.
    std::mutex FilesLock;
    FileList::Records Files;  ///< Every known record, in the order found.
    std::mutex LogsLock;
    std::vector<std::string> Logs;

    std::atomic<bool> IsScaning = false;
    std::atomic<bool> BreakScan = false;
    std::atomic<bool> ScanBegined = false;
    std::atomic<bool> ScanEnded = false;

    /// The browser while it exists. The worker asks it which files to take and how to name them only under this lock,
    /// and the browser's destruction clears it under the same lock, so no call reaches a browser that is gone.
    std::mutex BrowserLock;
    const MusicBrowser* Browser = nullptr;

    bool IsFileExist(const std::string& path)
    {
        const std::lock_guard lock(FilesLock);
        return std::ranges::any_of(Files, [&](const auto& record) { return record->Path() == path; });
    }

    void AddLog(std::string text)
    {
        const std::lock_guard lock(LogsLock);
        Logs.push_back(std::move(text));
    }
};

/// What the worker may not read on the browser itself: copied when the scan starts.
struct MusicBrowser::ScanSettings {
    std::vector<std::string> Patterns;
    std::vector<std::string> Roots;
    bool Log = true;
    bool UseFileName = true;
};

void MusicBrowser::FileList::FileData::ListFields(IO::FieldList& fields)
{
    fields("Index", m_Index);
    fields("Path", m_Path);
    fields("Title", m_Title);
    fields("Artist", m_Artist);
}

void MusicBrowser::FileList::ListFields(IO::FieldList& fields)
{
    fields("Files", m_Files, &FileData::CreateFileData);
}

MusicBrowser::MusicBrowser() : m_State(std::make_shared<ScanState>()) {}

/// A scan that is still running keeps the shared state alive, and ends by itself before the next folder: it is left to
/// do so, since the frame does not wait for the disk. One that has ended is all but gone.
MusicBrowser::~MusicBrowser()
{
    using Engine::WorkThread;
    if (m_Scanner)
        m_Scanner->Stop(m_State->IsScaning ? WorkThread::Duration::zero() : WorkThread::EndBound);
}

void MusicBrowser::SetItemFilter(std::string_view filter)
{
    std::string lower = Utf8::ToLower(filter);
    if (lower == m_ItemFilter)
        return;
    m_ItemFilter = std::move(lower);
    m_UpdateFilter = true;
}

void MusicBrowser::SetSelectedFiles(std::span<const std::string> files)
{
    m_SelectedFiles.assign(files.begin(), files.end());
    if (!ScrollView)
        return;
    for (int i = 0; i < ScrollView->Count(); ++i) {
        const Ref<SceneObject> row = ScrollView->GetObject(i);
        if (auto* item = row ? row->Get<MusicListItem>() : nullptr)
            item->SetIsChecked(IsSelected(item->Path));
    }
}

void MusicBrowser::ItemSelected(const FileData& record, bool selected)
{
    const auto found = std::ranges::find(m_SelectedFiles, record.Path());
    if (selected && found == m_SelectedFiles.end())
        m_SelectedFiles.push_back(record.Path());
    else if (!selected && found != m_SelectedFiles.end())
        m_SelectedFiles.erase(found);
}

void MusicBrowser::StartScan()
{
    if (m_State->IsScaning)
        return;
    // Marked here, before the worker exists, so that a second call in the same frame does nothing.
    m_State->IsScaning = true;
    m_Scanner.reset();  // That scan has already cleared IsScaning, which is its last step but one.
    m_State->BreakScan = false;
    m_State->ScanEnded = false;  // The end of a scan whose files are about to go.
    ClearFiles();

    ScanSettings settings{PatternsOf(Filter), Roots, Log, UseFileName};
    auto scan = [state = m_State, settings = std::move(settings),
                 priority = Priority](const Engine::WorkThread::Ending&) {
        Engine::SetThisThreadPriority(priority);
        Scan(state, settings);
    };
    m_Scanner.emplace(Engine::WorkThread::Work{.Begin = std::move(scan)});
}

void MusicBrowser::StopScane()
{
    m_State->BreakScan = true;
}

bool MusicBrowser::IsScanning() const
{
    return m_State->IsScaning;
}

void MusicBrowser::Add(std::string_view fileName)
{
    if (fileName.empty())
        return;
    const std::string path(fileName);
    const std::lock_guard lock(m_State->FileToAddLock);
    if (!m_State->IsFileExist(path))
        m_State->FileToAdd.push_back(AddFile(*m_State, path, UseFileName));
}

void MusicBrowser::OnCreate()
{
    if (ScrollView)
        ScrollView->Initialize = [this](SceneObject& row, int, const DynamicScrollView::UserData& data) {
            InitializeRow(row, std::static_pointer_cast<FileData>(data));
        };
    {
        const std::lock_guard lock(m_State->BrowserLock);
        m_State->Browser = this;
    }
    if (Loading)
        Loading->SetActive(false);
    LoadFiles();
}

void MusicBrowser::Update()
{
    if (m_State->ScanBegined.exchange(false) && Loading)
        Loading->SetActive(true);
    if (m_State->ScanEnded.exchange(false)) {
        if (Loading)
            Loading->SetActive(false);
        Engine::Log::Guard([this] { SaveFiles(); });
        WriteLogs();
    }
    ShowNewFiles();
    if (std::exchange(m_UpdateFilter, false))
        ApplyItemFilter();
}

void MusicBrowser::OnDestroy()
{
    m_State->BreakScan = true;
    if (ScrollView)
        ScrollView->Initialize = nullptr;
    const std::lock_guard lock(m_State->BrowserLock);
    m_State->Browser = nullptr;
}

void MusicBrowser::OnSelect()
{
    m_State->BreakScan = true;
    Select.Raise();
}

void MusicBrowser::OnCancel()
{
    m_State->BreakScan = true;
    Cancel.Raise();
}

bool MusicBrowser::IsFileAccepted(int32_t attributes) const
{
    return AcceptsFile(attributes);
}

bool MusicBrowser::AcceptsFile(int32_t attributes)
{
    using Folders::Attribute;
    return !Folders::Has(attributes, Attribute::Hidden) && !Folders::Has(attributes, Attribute::System);
}

void MusicBrowser::Scan(const std::shared_ptr<ScanState>& state, const ScanSettings& settings)
{
    state->ScanBegined = true;
    try {
        std::deque<fs::path> queue;
        for (const std::string& root : settings.Roots)
            if (Folders::IsFolder(root))
                queue.emplace_back(root);

        // A link may lead back up the tree; each folder is walked once, however it is reached.
        std::set<fs::path> walked;
        std::vector<fs::path> found;
        while (!queue.empty() && !state->BreakScan) {
            const fs::path folder = std::move(queue.front());
            queue.pop_front();
            std::error_code error;
            if (!walked.insert(fs::weakly_canonical(folder, error)).second)
                continue;
            found.clear();
            ScanFolder(*state, settings, folder, found);
            queue.insert(queue.end(), found.begin(), found.end());
        }
    } catch (const std::exception& error) {
        if (settings.Log) {
            state->AddLog(error.what());
            state->AddLog(fmt::format("The scan stopped on {}", Engine::Log::TypeName(typeid(error))));
        }
    } catch (...) {
        if (settings.Log)
            state->AddLog("The scan stopped on an unknown error");
    }
    state->IsScaning = false;
    state->ScanEnded = true;
}

/// Queues the sub-folders before the files are searched, so that the walk is breadth-first.
void MusicBrowser::ScanFolder(ScanState& state, const ScanSettings& settings, const fs::path& folder,
                              std::vector<fs::path>& subFolders)
{
    try {
        for (const Folders::Entry& entry : Folders::ListFolders(folder))
            subFolders.push_back(entry.Path);
    } catch (const std::exception& error) {
        if (settings.Log)
            state.AddLog(error.what());
        return;
    }

    try {
        for (const std::string& pattern : settings.Patterns) {
            if (pattern.empty())
                continue;
            const std::vector<Folders::Entry> files = Folders::ListFiles(folder, pattern);
            const std::lock_guard lock(state.FileToAddLock);
            for (const Folders::Entry& file : files) {
                bool accepted = false;
                {
                    const std::lock_guard browserLock(state.BrowserLock);
                    accepted =
                        state.Browser ? state.Browser->IsFileAccepted(file.Attributes) : AcceptsFile(file.Attributes);
                }
                if (accepted && !state.IsFileExist(file.Path.string()))
                    state.FileToAdd.push_back(AddFile(state, file.Path, settings.UseFileName));
            }
        }
    } catch (const std::exception& error) {
        if (settings.Log)
            state.AddLog(error.what());
    }
}

/// Called with the hand-off list locked.
std::shared_ptr<MusicBrowser::FileData> MusicBrowser::AddFile(ScanState& state, const fs::path& path, bool useFileName)
{
    auto record = FileData::CreateFileData();
    record->SetPath(path.string());
    std::string title;
    std::string artist;
    {
        const std::lock_guard lock(state.BrowserLock);
        if (state.Browser)
            state.Browser->GetTitleAndArtist(path, title, artist);
        else
            ReadTitleAndArtist(path, useFileName, title, artist);
    }
    record->SetTitle(std::move(title));
    record->SetArtist(std::move(artist));

    const std::lock_guard lock(state.FilesLock);
    record->SetIndex(int32_t(state.Files.size()));
    state.Files.push_back(record);
    return record;
}

void MusicBrowser::InitializeRow(SceneObject& row, const std::shared_ptr<FileData>& record)
{
    int position = 0;
    {
        const std::lock_guard lock(m_State->FilesLock);
        position = int(std::ranges::find(m_State->Files, record) - m_State->Files.begin());
    }
    auto* item = row.Get<MusicListItem>();
    if (!item)
        return;
    item->Browser = this;
    item->UserData = record;
    item->Path = record->Path();
    if (item->Title)
        item->Title->Text = record->Title();
    if (item->Artist)
        item->Artist->Text = record->Artist();
    if (item->Background)
        item->Background->Color = position % 2 == 1 ? OddBackColor : EvenBackColor;
    item->SetIsChecked(IsSelected(record->Path()));
}

/// A record that the worker handed over after the last filter pass may already be in the list.
void MusicBrowser::ShowNewFiles()
{
    const std::lock_guard lock(m_State->FileToAddLock);
    for (const std::shared_ptr<FileData>& record : m_State->FileToAdd)
        if (ScrollView && !IsFilter(*record) && !ScrollView->Contains(record))
            ScrollView->Add(record);
    m_State->FileToAdd.clear();
}

/// A record that is dropped and later kept again comes back at the end of the list.
void MusicBrowser::ApplyItemFilter()
{
    if (!ScrollView)
        return;
    const std::lock_guard lock(m_State->FilesLock);
    for (const std::shared_ptr<FileData>& record : m_State->Files) {
        if (IsFilter(*record))
            ScrollView->Remove(record);
        else if (!ScrollView->Contains(record))
            ScrollView->Add(record);
    }
}

/// Whether the path is ticked.
bool MusicBrowser::IsSelected(const std::string& path) const
{
    return std::ranges::find(m_SelectedFiles, path) != m_SelectedFiles.end();
}

/// True when the record is dropped from the list.
bool MusicBrowser::IsFilter(const FileData& record) const
{
    if (m_ItemFilter.empty() || record.Title().empty())
        return false;
    return Utf8::ToLower(record.Title()).find(m_ItemFilter) == std::string::npos;
}

fs::path MusicBrowser::CacheFile() const
{
    return Application::DataDir() / (CacheFileName.empty() ? std::string(DefaultCacheFileName) : CacheFileName);
}

/// The XML writer escapes the texts itself, so they are stored as they are, trimmed.
void MusicBrowser::SaveFiles()
{
    FileList::Records copies;
    {
        const std::lock_guard lock(m_State->FilesLock);
        for (const std::shared_ptr<FileData>& record : m_State->Files) {
            auto copy = std::make_shared<FileData>(*record);
            copy->SetPath(std::string(Strings::Trim(copy->Path())));
            copy->SetTitle(std::string(Strings::Trim(copy->Title())));
            copy->SetArtist(std::string(Strings::Trim(copy->Artist())));
            copies.push_back(std::move(copy));
        }
    }
    auto list = std::make_shared<FileList>();
    list->SetFiles(std::move(copies));
    // The copies are only read from now on, by the writer and by a browser that opens before the disk has them.
    Engine::FileWriter::Write(CacheFile(), IO::SaveUtil::XmlFileContent(std::move(list)));
}

void MusicBrowser::LoadFiles()
{
    FileList list;
    try {
        const std::optional<std::string> text = Engine::FileWriter::ReadText(CacheFile());
        if (!text)
            return;
        ClearFiles();
        IO::SaveUtil::LoadFromXmlContent(list, *text);
    } catch (...) {
        Engine::Log::CurrentException();
        return;
    }

    const std::lock_guard handOffLock(m_State->FileToAddLock);
    const std::lock_guard lock(m_State->FilesLock);
    for (const std::shared_ptr<FileData>& record : list.Files()) {
        if (!record || !Files::Exists(record->Path()))
            continue;
        record->SetIndex(int32_t(m_State->Files.size()));
        m_State->Files.push_back(record);
        m_State->FileToAdd.push_back(record);
    }
}

/// Only while no worker runs.
void MusicBrowser::ClearFiles()
{
    {
        const std::lock_guard lock(m_State->FileToAddLock);
        m_State->FileToAdd.clear();
    }
    {
        const std::lock_guard lock(m_State->FilesLock);
        m_State->Files.clear();
    }
    if (ScrollView)
        ScrollView->Clear();
}

void MusicBrowser::WriteLogs()
{
    const std::lock_guard lock(m_State->LogsLock);
    for (const std::string& text : m_State->Logs)
        Engine::Log::Warning("{}", text);
    m_State->Logs.clear();
}

}  // namespace Thalor::Framework::UI
