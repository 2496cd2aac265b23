#pragma once

#include "engine/platform/ThreadPriority.h"
#include "engine/tasks/WorkThread.h"
#include "framework/io/Record.h"
#include "framework/ui/DynamicScrollView.h"

#include <atomic>
#include <istream>
#include <mutex>
#include <optional>

namespace Thalor::Framework::UI {

/// Lets the player pick music files from the device. A worker thread walks the folders below `Roots` breadth-first,
/// reads the title and the artist from each file's ID3v1 tail and hands the records over; the browser's Update puts
/// them in the list. The list is kept in a file of the data folder, so that a browser opened again shows the last scan
/// at once.
///
/// The worker shares only the scan's state with the browser, never a scene object; that state lives as long as either
/// of them, so the browser may go while a scan runs. Its public operations are meant for the buttons of its screen.
class MusicBrowser : public Component {
public:
    /// The stored form of the whole list.
    class FileList : public IO::SavableRecord {
    public:
        /// One known music file.
        class FileData : public IO::SavableRecord {
        public:
            int32_t Index() const { return m_Index; }
            void SetIndex(int32_t index) { m_Index = index; }
            /// The file's full path, as the file system spells it.
            const std::string& Path() const { return m_Path; }
            void SetPath(std::string path) { m_Path = std::move(path); }
            const std::string& Title() const { return m_Title; }
            void SetTitle(std::string title) { m_Title = std::move(title); }
            const std::string& Artist() const { return m_Artist; }
            void SetArtist(std::string artist) { m_Artist = std::move(artist); }

            static std::shared_ptr<FileData> CreateFileData() { return std::make_shared<FileData>(); }

        protected:
            void ListFields(IO::FieldList& fields) override;

        private:
            IO::Tracked<int32_t> m_Index;
            IO::Tracked<std::string> m_Path;
            IO::Tracked<std::string> m_Title;
            IO::Tracked<std::string> m_Artist;
        };

        using Records = std::vector<std::shared_ptr<FileData>>;

        const Records& Files() const { return m_Files; }
        void SetFiles(Records files) { m_Files = std::move(files); }

        static FileList CreateFileList() { return {}; }

    protected:
        void ListFields(IO::FieldList& fields) override;

    private:
        IO::Tracked<Records> m_Files;
    };

    using FileData = FileList::FileData;

    /// The decoded tag; each text is empty where the tag has nothing.
    struct MusicInfo {
        std::string Title;
        std::string Artist;
        std::string Album;
        std::string Year;
        std::string Comment;
        std::string Genre;
    };

    static constexpr std::string_view DefaultFilter = "*.mp3";
    static constexpr std::string_view DefaultCacheFileName = "AudioFiles.xml";
    static constexpr std::string_view UnknownTitle = "unknown";
    static constexpr std::string_view UnknownArtist = "unknown artis";

    Ref<DynamicScrollView> ScrollView;
    Ref<SceneObject> Loading;  ///< Shown while a scan runs.
    /// File-name patterns separated by ";".
    std::string Filter = std::string(DefaultFilter);
    /// The folders where a scan starts, in order. A relative one is taken from the working folder.
    std::vector<std::string> Roots = {"mnt"};
    /// The list's file in the data folder; empty for the default.
    std::string CacheFileName = std::string(DefaultCacheFileName);
    Engine::ThreadPriority Priority = Engine::ThreadPriority::Normal;
    Color EvenBackColor = Color::White;  ///< For the files at even places of the full list.
    Color OddBackColor = Color::White;
    /// Lets a file without artist and album take the tag's title as its artist.
    bool UseFileName = true;
    /// Writes the texts of the scan's failures to the log when it ends.
    bool Log = true;

    Event<> Select;
    Event<> Cancel;

    MusicBrowser();
    ~MusicBrowser() override;

    /// Lower-cased; the list shows only the titles that hold it.
    const std::string& ItemFilter() const { return m_ItemFilter; }
    void SetItemFilter(std::string_view filter);

    std::vector<std::string> SelectedFiles() const { return m_SelectedFiles; }
    /// Updates the ticks of the rows already shown.
    void SetSelectedFiles(std::span<const std::string> files);
    void ItemSelected(const FileData& record, bool selected);

    /// Does nothing while a scan runs.
    void StartScan();
    /// The worker stops before the next folder.
    void StopScane();
    bool IsScanning() const;
    /// Adds one file by path; the next Update shows it. Throws what reading its tag throws.
    void Add(std::string_view fileName);

    void SelectClick() { OnSelect(); }
    void CancelClick() { OnCancel(); }

    /// The title and the artist to show for a file, by its tag and its name.
    virtual void GetTitleAndArtist(const std::filesystem::path& fileName, std::string& title,
                                   std::string& artist) const;

    /// Decodes the ID3v1 tail of an open file. A stream shorter than the tail, or without its marker, gives empty
    /// texts.
    static MusicInfo GetMusicInfo(std::istream& stream);
    /// True for a text without any letter or digit.
    static bool IsNullOrEmpty(std::string_view text);

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    /// Stops the scan, then raises Select.
    virtual void OnSelect();
    virtual void OnCancel();
    virtual bool IsFileAccepted(int32_t attributes) const;

private:
    struct ScanState;
    struct ScanSettings;

    static void Scan(const std::shared_ptr<ScanState>& state, const ScanSettings& settings);
    static void ScanFolder(ScanState& state, const ScanSettings& settings, const std::filesystem::path& folder,
                           std::vector<std::filesystem::path>& queue);
    static bool AcceptsFile(int32_t attributes);
    static void ReadTitleAndArtist(const std::filesystem::path& fileName, bool useFileName, std::string& title,
                                   std::string& artist);
    static std::shared_ptr<FileData> AddFile(ScanState& state, const std::filesystem::path& path, bool useFileName);

    void InitializeRow(SceneObject& row, const std::shared_ptr<FileData>& record);
    void ShowNewFiles();
    void ApplyItemFilter();
    bool IsSelected(const std::string& path) const;
    bool IsFilter(const FileData& record) const;
    std::filesystem::path CacheFile() const;
    void SaveFiles();
    void LoadFiles();
    void ClearFiles();
    void WriteLogs();

    std::shared_ptr<ScanState> m_State;
    /// The thread of the last scan, whose work is all done before its first round.
    std::optional<Engine::WorkThread> m_Scanner;
    bool m_UpdateFilter = false;
    std::vector<std::string> m_SelectedFiles;
    std::string m_ItemFilter;
};

}  // namespace Thalor::Framework::UI
