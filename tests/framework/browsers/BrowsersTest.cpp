/*
 * Tests the music browser, which scans folders on a worker thread and stores what it found, and
 * the file browser, which lists one folder at a time. Both fill the same kind of scroll view,
 * whose rows are built from a template while frames run, so a test changes something, runs a frame
 * or two and then reads the rows. The files lie in a temporary folder laid out to hold the awkward
 * cases. Scans are awaited by polling IsScanning, and the stored list by polling for its file.
 * Warnings and exceptions that a test provokes are taken out of the log by that test.
 */
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiScrollView.h"
#include "engine/canvas/UiText.h"
#include "engine/canvas/UiToggle.h"
#include "engine/platform/Application.h"
#include "engine/storage/Files.h"
#include "framework/browsers/BrowserListItem.h"
#include "framework/browsers/FileBrowser.h"
#include "framework/browsers/MusicBrowser.h"
#include "framework/browsers/MusicListItem.h"
#include "framework/ui/UiTest.h"
#include "support/SlowSync.h"

#include <fstream>
#include <thread>

namespace Thalor::Framework::UI {
namespace {

namespace fs = std::filesystem;

/// Some bytes of sound, then a 128-byte ID3v1 tail whose fields are padded with NULs.
void WriteMusic(const fs::path& file, std::string_view title, std::string_view artist, std::string_view album = {})
{
    std::string tail(128, '\0');
    // Replaces as many bytes as the text has, so the tail stays 128 long. Title, artist and album
    // have 30 bytes each: "Bright & Early" fills bytes 3 to 16 and the field ends at 32. A longer
    // text would run into the next field.
    const auto put = [&](size_t offset, std::string_view text) { tail.replace(offset, text.size(), text); };
    put(0, "TAG");
    put(3, title);
    put(33, artist);
    put(63, album);
    fs::create_directories(file.parent_path());
    // The filler in front means that the tag has to be looked for from the end of the file. Binary
    // mode keeps the bytes as they are.
    std::ofstream(file, std::ios::binary) << std::string(300, '\x55') << tail;
}

class BrowserTest : public UiTest {
protected:
    BrowserTest() { List.ItemHeightFactor = 0.1f; }

    /// Every row has its object once the list has run a frame, since the view holds twenty of them.
    template <class Item>
    Item& Row(int index)
    {
        return List.GetObject(index)->template Require<Item>();
    }

    // The order of these members matters: the scroll view gets its content in MakeScroll, and List
    // is then added to the finished object.
    UiScrollView& Scroll = MakeScroll(Put<UiScrollView>(Root, {0, 0, 500, 1000}));
    DynamicScrollView& List = Scroll.GetObject().Add<DynamicScrollView>();
    TempDir Music;

private:
    // Static, because it runs while the members are being initialised and may not touch the
    // fixture.
    static UiScrollView& MakeScroll(UiScrollView& scroll)
    {
        scroll.Content = scroll.GetObject().AddChild("Content").Add<RectTransform>();
        return scroll;
    }
};

/// Fails to read the tags of the files whose names hold "broken", as a damaged file would. While Hold is set, the
/// worker waits at its first file.
class PickyMusicBrowser : public MusicBrowser {
public:
    // Atomic, since the test writes it while the worker reads it. It is shared by the instances,
    // so a test that sets it must clear it again or the scan does not end.
    static inline std::atomic<bool> Hold = false;

    void GetTitleAndArtist(const fs::path& fileName, std::string& title, std::string& artist) const override
    {
        while (Hold)
            std::this_thread::yield();
        // Thrown on the worker. The scan has to survive it, skip the file and log a warning.
        if (fileName.filename().string().find("broken") != std::string::npos)
            throw std::runtime_error("Cannot read " + fileName.filename().string());
        MusicBrowser::GetTitleAndArtist(fileName, title, artist);
    }
};

class MusicBrowserTest : public BrowserTest {
protected:
    MusicBrowserTest()
    {
        List.ItemTemplate = Template::Define("MusicRow", [](SceneObject& row) {
            row.Add<RectTransform>();
            row.Add<MusicListItem>([&](MusicListItem& item) {
                item.Checkmark = row.AddChild("Tick").Add<UiToggle>();
                item.Title = row.AddChild("Title").Add<UiText>();
                item.Artist = row.AddChild("Artist").Add<UiText>();
                item.Background = row.AddChild("Back").Add<UiImage>();
            });
        });
        WriteMusic(Music / "Bright & Early.mp3", "Bright & Early", "Ana", "Dawn");
        // The artist is just punctuation and the album just blanks, so both count as empty. The
        // title keeps its two leading spaces.
        WriteMusic(Music / "blank.mp3", "  Only Title", " ... ", "    ");
        // Shorter than a 128-byte tag, so the title has to come from the file name, as it does for
        // voice.ogg, which is long enough but has no tag.
        Files::Write(Music / "short.mp3", "no tag here");
        Files::Write(Music / ".hidden.mp3", "hidden");
        Files::Write(Music / "voice.ogg", std::string(200, 'x'));
        Files::Write(Music / "cover.jpg", "not music");
        // The upper-case extension must match the pattern "*.mp3".
        WriteMusic(Music / "Deep" / "Low.MP3", "Undertow", "Ren");
        WriteMusic(Music / "Deep" / "broken.mp3", "Never read", "Nobody");
        WriteMusic(Music / "Deep" / "Deeper" / "Bottom.mp3", "Seabed", "Ren");
        // A loop in the tree: a scan that followed it without remembering visited folders would
        // not end.
        fs::create_directory_symlink(Music.Path(), Music / "Deep" / "Back to the top");
    }

    PickyMusicBrowser& OpenBrowser()
    {
        return Spawn<PickyMusicBrowser>([this](MusicBrowser& browser) {
            browser.ScrollView = List;
            browser.Loading = Root.AddChild("Loading");
            // The second root lies inside the first, and the mp3 pattern is given twice.
            browser.Roots = {Music.Path().string(), (Music / "Deep").string(), (Music / "Missing").string()};
            browser.Filter = "*.mp3;*.ogg;*.mp3";
            browser.OddBackColor = Color::Black;
        });
    }

    void ScanToTheEnd(MusicBrowser& browser)
    {
        // Set before the start, or the first scan could be over before the second call is made.
        PickyMusicBrowser::Hold = true;
        browser.StartScan();
        browser.StartScan();  // Does nothing: the worker is held at the first file of the first scan.
        EXPECT_TRUE(browser.IsScanning());
        PickyMusicBrowser::Hold = false;
        ASSERT_TRUE(AwaitUntil([&] { return !browser.IsScanning(); }));
        // The worker is done, but the list takes in the results and builds its rows during frames.
        RunFrames(2);
    }

    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        for (const auto& data : List.Items())
            titles.push_back(std::static_pointer_cast<MusicBrowser::FileData>(data)->Title());
        return titles;
    }

    fs::path CacheFile() const { return Application::DataDir() / "AudioFiles.xml"; }
};

TEST_F(MusicBrowserTest, AScanListsEachMatchingFileOnceBreadthFirstWithItsTag)
{
    MusicBrowser& browser = OpenBrowser();
    ScanToTheEnd(browser);

    // Each folder's mp3 files before its ogg files; the folder below before the one below that; the link back to the
    // top leads nowhere new.
    EXPECT_EQ(Titles(),
              (std::vector<std::string>{"Bright & Early", "  Only Title", "short", "voice", "Undertow", "Seabed"}));
    const MusicListItem& first = Row<MusicListItem>(0);
    // Row 0 was written with a plain tag, so its title, artist and path can be checked against
    // WriteMusic.
    EXPECT_EQ(first.Path, (Music / "Bright & Early.mp3").string());
    EXPECT_EQ(first.Artist->Text, "Ana");
    EXPECT_EQ(Row<MusicListItem>(1).Artist->Text, "  Only Title");  // No artist nor album: the title stands in.
    // This text, like the words in the stored XML below, is compared letter by letter, so changing
    // its spelling in the browser breaks the test.
    EXPECT_EQ(Row<MusicListItem>(2).Artist->Text, "unknown artis");
    EXPECT_EQ(Row<MusicListItem>(4).Path, (Music / "Deep" / "Low.MP3").string());
    EXPECT_EQ(Row<MusicListItem>(1).Background->Color, Color::Black);
    EXPECT_FALSE(browser.Loading->IsActive());

    EXPECT_EQ(Logs.Take(LogType::Warning, "Cannot read broken.mp3"), 1);
    // The list is stored in the background, so the file may appear some time after the scan has
    // ended.
    ASSERT_TRUE(AwaitUntil([&] { return Files::Exists(CacheFile()); }));
    const std::string stored = Files::ReadText(CacheFile());
    EXPECT_NE(stored.find("<Files Lenght=\"6\""), std::string::npos) << stored;
    // Entries are numbered from 0, so the sixth is I5.
    EXPECT_NE(stored.find("<I5 >"), std::string::npos) << stored;
    EXPECT_NE(stored.find(">Bright &amp; Early<"), std::string::npos) << stored;
    // The title is stored without its leading spaces, although the list shows them after a scan.
    EXPECT_NE(stored.find(">Only Title<"), std::string::npos) << stored;
}

TEST_F(MusicBrowserTest, WithoutUseFileNameATitleAloneLeavesTheArtistUnknown)
{
    MusicBrowser& browser = OpenBrowser();
    browser.UseFileName = false;
    std::string title;
    std::string artist;
    // Same file as in the scan test, where the title stood in for the artist; with the flag off
    // the artist is reported as unknown.
    browser.GetTitleAndArtist(Music / "blank.mp3", title, artist);
    EXPECT_EQ(title, "  Only Title");
    EXPECT_EQ(artist, "unknown artis");
    // A missing file gives placeholder texts and does not throw.
    browser.GetTitleAndArtist(Music / "gone.mp3", title, artist);
    EXPECT_EQ(title, "unknown");

    // After one stray byte comes a tag of exactly 128 bytes: 3 for the mark, 4 + 26 for the title
    // and 95 for the rest. The title byte E9 is Latin-1 and must come out as UTF-8.
    std::istringstream latin("x" + std::string("TAG") + "Caf\xE9" + std::string(26, '\0') + std::string(95, '\0'));
    EXPECT_EQ(MusicBrowser::GetMusicInfo(latin).Title, "Caf\u00E9");
    // Blanks and punctuation count as empty, also the Arabic comma and question mark; the loop
    // below has digits and Arabic letters count as text.
    for (const std::string_view empty : {"", "   ", "-- !", "\u060C\u061F"})
        EXPECT_TRUE(MusicBrowser::IsNullOrEmpty(empty)) << empty;
    for (const std::string_view text : {"a", " 7 ", "\u0622\u0628"})
        EXPECT_FALSE(MusicBrowser::IsNullOrEmpty(text)) << text;
}

TEST_F(MusicBrowserTest, TheItemFilterIgnoresCaseAndDroppedRowsComeBackAtTheEnd)
{
    MusicBrowser& browser = OpenBrowser();
    ScanToTheEnd(browser);
    // Takes out the warning about broken.mp3, which another test checks.
    Logs.Take(LogType::Warning);

    browser.SetItemFilter("E");
    EXPECT_EQ(browser.ItemFilter(), "e");
    RunFrames();
    // "short" is the one title without an "e".
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Bright & Early", "  Only Title", "voice", "Undertow", "Seabed"}));
    browser.SetItemFilter("");
    RunFrames();
    // "short" was third after the scan. Rows that come back are appended, so it is now last.
    EXPECT_EQ(Titles(),
              (std::vector<std::string>{"Bright & Early", "  Only Title", "voice", "Undertow", "Seabed", "short"}));
    browser.SetItemFilter("BRIGHT");
    RunFrames();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Bright & Early"}));
}

TEST_F(MusicBrowserTest, TicksKeepEachPathOnceAndFollowSelectedFiles)
{
    MusicBrowser& browser = OpenBrowser();
    ScanToTheEnd(browser);
    Logs.Take(LogType::Warning);

    // Row 4 is ticked before row 0 to show that SelectedFiles keeps the order of ticking, not that
    // of the list.
    Row<MusicListItem>(4).Checkmark->SetIsOn(true);
    Row<MusicListItem>(0).Checkmark->SetIsOn(true);
    // Reports row 0 as selected a second time; its path must not appear twice.
    browser.ItemSelected(*Row<MusicListItem>(0).UserData, true);
    const std::string low = (Music / "Deep" / "Low.MP3").string();
    const std::string bright = (Music / "Bright & Early.mp3").string();
    EXPECT_EQ(browser.SelectedFiles(), (std::vector<std::string>{low, bright}));
    Row<MusicListItem>(4).Checkmark->SetIsOn(false);
    EXPECT_EQ(browser.SelectedFiles(), (std::vector<std::string>{bright}));
    EXPECT_TRUE(fs::exists(browser.SelectedFiles()[0]));

    const std::vector<std::string> chosen{low};
    // Setting the selection from code also moves the ticks of the visible rows: row 4 gains its
    // tick and row 0 loses it.
    browser.SetSelectedFiles(chosen);
    EXPECT_TRUE(Row<MusicListItem>(4).IsChecked());
    EXPECT_FALSE(Row<MusicListItem>(0).IsChecked());
    EXPECT_EQ(browser.SelectedFiles(), chosen);

    int selected = 0;
    browser.Select.Add([&] { ++selected; });
    browser.SelectClick();
    EXPECT_EQ(selected, 1);
}

TEST_F(MusicBrowserTest, AReopenedBrowserShowsTheStoredFilesThatStillExistRenumbered)
{
    // The disk has not taken the list yet when the browser opens again.
    std::optional<SlowSync> disk(std::in_place, std::chrono::seconds(5));
    MusicBrowser& first = OpenBrowser();
    ScanToTheEnd(first);
    Logs.Take(LogType::Warning);
    first.GetObject().Destroy();
    // Removed after the list was handed over for storing, so the reopened browser has to notice
    // the missing file itself.
    fs::remove(Music / "Bright & Early.mp3");
    RunFrames();

    OpenBrowser();
    RunFrames(2);
    // "Only Title" has lost its leading spaces, which shows that the rows come from the stored
    // list and not from a new scan.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Only Title", "short", "voice", "Undertow", "Seabed"}));
    // Row 0 was entry 1 when it was stored. The numbers must close up, from 0 to 4 for the five
    // remaining files.
    EXPECT_EQ(Row<MusicListItem>(0).UserData->Index(), 0);
    EXPECT_EQ(Row<MusicListItem>(4).UserData->Index(), 4);
    EXPECT_EQ(Row<MusicListItem>(3).Path, (Music / "Deep" / "Low.MP3").string());
    // The file is not on the disk yet, so the rows above came from the list still waiting to be
    // written.
    EXPECT_FALSE(Files::Exists(CacheFile()));
    disk.reset();
    ASSERT_TRUE(AwaitUntil([&] { return Files::Exists(CacheFile()); }));

    // A damaged list file is reported and leaves the list empty.
    List.Clear();
    // The count promises two million entries where there are none; it must not be taken at its
    // word.
    Files::Write(CacheFile(), "<Root><Files Lenght=\"2000000\"></Files></Root>");
    OpenBrowser();
    RunFrames();
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(Logs.Take(LogType::Exception), 1);
}

class LongScanTest : public MusicBrowserTest {
protected:
    /// Many folders, each with a few files, so that a scan lasts many frames.
    LongScanTest()
    {
        // Makes 900 files, 300 titled "Even" and 600 "Odd". The width of three digits keeps the
        // folder names in numeric order when sorted as text.
        for (int i = 0; i < FolderCount; ++i)
            for (int j = 0; j < 3; ++j)
                WriteMusic(Music / "Wide" / fmt::format("{:03}", i) / fmt::format("{}.mp3", j), j == 0 ? "Even" : "Odd",
                           "Ren");
    }

    static constexpr int FolderCount = 300;
};

TEST_F(LongScanTest, AFilterChangedEveryFrameOfAScanLeavesOneRowPerFile)
{
    MusicBrowser& browser = OpenBrowser();
    browser.StartScan();
    for (int frame = 0; browser.IsScanning(); ++frame) {
        // Alternates between a filter that hides the "Even" rows and none, so rows are dropped and
        // restored while the worker still delivers new ones.
        browser.SetItemFilter(frame % 2 ? "odd" : "");
        RunFrames();
    }
    browser.SetItemFilter("");
    RunFrames(2);
    Logs.Take(LogType::Warning);

    std::set<const void*> rows;
    for (const auto& data : List.Items())
        EXPECT_TRUE(rows.insert(data.get()).second);
    // The 6 files that the scan test lists, plus 300 * 3 = 900, which makes 906.
    EXPECT_EQ(List.Count(), 6 + FolderCount * 3);
}

TEST_F(LongScanTest, AStopEndsTheScanWithinAFolderAndTheListIsStillStored)
{
    MusicBrowser& browser = OpenBrowser();
    browser.StartScan();
    browser.StopScane();
    ASSERT_TRUE(AwaitUntil([&] { return !browser.IsScanning(); }));
    RunFrames();
    EXPECT_LT(List.Count(), 20);  // A folder or two, of three hundred.
    // Stopping early does not skip the storing; the shortened list is written as well.
    EXPECT_TRUE(AwaitUntil([&] { return Files::Exists(CacheFile()); }));
    Logs.Take(LogType::Warning);

    // Confirming stops a new scan before Select is heard, and a browser may go while its worker still runs.
    int selected = 0;
    browser.Select.Add([&] { ++selected; });
    browser.StartScan();
    // Called with the scan under way. The count is checked straight after, so Select has to be
    // raised within this call and not after the worker has ended.
    browser.SelectClick();
    EXPECT_EQ(selected, 1);
    ASSERT_TRUE(AwaitUntil([&] { return !browser.IsScanning(); }));
    RunFrames();
    EXPECT_LT(List.Count(), 10);
    Logs.Take(LogType::Warning);

    browser.StartScan();
    browser.GetObject().Destroy();
    // Frames after the destruction give late results of the worker a chance to arrive, which must
    // do no harm.
    RunFrames(3);
}

class FileBrowserTest : public BrowserTest {
protected:
    FileBrowserTest()
    {
        List.ItemTemplate = Template::Define("FileRow", [](SceneObject& row) {
            row.Add<RectTransform>();
            row.Add<BrowserListItem>([&](BrowserListItem& item) {
                item.Checkmark = row.AddChild("Tick").Add<UiToggle>();
                item.Text = row.AddChild("Name").Add<UiText>();
                item.ImageIcon = row.AddChild("Icon").Add<UiImage>();
                item.Background = row.AddChild("Back").Add<UiImage>();
            });
        });
        // The names beginning with a dot have to stay out of the listings, whatever the filter.
        for (const char* folder : {"zeta", "alpha", ".cache"})
            fs::create_directories(Music / folder);
        // Covers an upper-case extension, a type that the default filter leaves out and a name
        // without an extension.
        for (const char* file : {"b.jpg", "a.png", "Shot.PNG", "notes.txt", "README", ".secret.jpg"})
            Files::Write(Music / file, "x");
        Files::Write(Music / "alpha" / "inner.jpg", "x");
    }

    FileBrowser& OpenBrowser()
    {
        return Spawn<FileBrowser>([this](FileBrowser& browser) {
            browser.ScrollView = List;
            browser.PathContent = Put<RectTransform>(Root);
            browser.PathItemTemplate = Template::Define("PathPart", [](SceneObject& part) {
                part.Add<RectTransform>();
                part.Add<BrowserPathItem>([&](BrowserPathItem& item) {
                    item.Text = part.AddChild("Name").Add<UiText>();
                    item.Background = part.Add<UiImage>();
                    item.OddBackColor = Color::Black;
                });
            });
            browser.DirectoryIcon = FolderIcon;
            browser.DefaultIcon = PlainIcon;
            // Just png has an icon of its own; other files get DefaultIcon.
            browser.Icons = {{"Picture", "png", PictureIcon}};
            browser.OddBackColor = Color::Black;
        });
    }

    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        // Reads the row objects and not the data, so a frame must have run since the last change
        // of folder.
        for (int i = 0; i < List.Count(); ++i)
            names.push_back(Row<BrowserListItem>(i).Title());
        return names;
    }

    BrowserPathItem& PathButton(FileBrowser& browser, int index)
    {
        // The path bar has one child per part of the directory, in order from the root, so index 0
        // is the root and the last child is the current folder.
        return browser.PathContent->GetObject().Child(index).Require<BrowserPathItem>();
    }

    std::shared_ptr<Sprite> FolderIcon = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> PlainIcon = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> PictureIcon = std::make_shared<Sprite>();
};

TEST_F(FileBrowserTest, AFolderListsItsFoldersThenTheFilesOfEachPattern)
{
    FileBrowser& browser = OpenBrowser();
    browser.SetCurrentDirectory(Music.Path().string());
    RunFrames();
    // The jpg pattern comes before png, so "b" precedes "a". Within a pattern the order is by
    // character code, which puts "Shot" before "a".
    EXPECT_EQ(Names(), (std::vector<std::string>{"alpha", "zeta", "b", "Shot", "a"}));
    // The box of a folder is hidden, since a click on a folder opens it; files can be ticked.
    EXPECT_FALSE(Row<BrowserListItem>(0).Checkmark->GetObject().IsActive());
    EXPECT_TRUE(Row<BrowserListItem>(2).Checkmark->GetObject().IsActive());
    EXPECT_EQ(Row<BrowserListItem>(0).Icon(), FolderIcon);
    // There is no entry for jpg, so the default icon is used.
    EXPECT_EQ(Row<BrowserListItem>(2).Icon(), PlainIcon);
    EXPECT_EQ(Row<BrowserListItem>(3).Icon(), PictureIcon);  // "PNG" finds the entry for "png".
    EXPECT_EQ(Row<BrowserListItem>(3).Background->Color, Color::Black);
    EXPECT_EQ(Row<BrowserListItem>(4).Background->Color, Color::White);

    browser.Filter = "";
    browser.SetCurrentDirectory(Music.Path().string());
    RunFrames();
    // The browser writes the pattern it fell back to into Filter. This pattern also takes names
    // without a dot, as README shows.
    EXPECT_EQ(browser.Filter, "*.*");
    EXPECT_EQ(Names(), (std::vector<std::string>{"alpha", "zeta", "README", "Shot", "a", "b", "notes"}));
    EXPECT_EQ(Row<BrowserListItem>(2).Icon(), PlainIcon);
}

TEST_F(FileBrowserTest, ThePathBarAndUpWalkTheTreeAndTicksSurviveTheWalk)
{
    FileBrowser& browser = OpenBrowser();
    const std::string top = Music.Path().string();
    browser.SetCurrentDirectory(top);
    RunFrames();
    // The root counts as a part without a name: "/tmp/x" would give three parts and three buttons.
    const int parts = int(browser.CurrentDirectoryParts().size());
    EXPECT_EQ(browser.CurrentDirectoryParts().front(), "");
    EXPECT_EQ(browser.PathContent->GetObject().ChildCount(), parts);
    EXPECT_EQ(PathButton(browser, parts - 1).Path(), Music.Path().filename().string());
    EXPECT_EQ(PathButton(browser, 1).Background->Color, Color::Black);

    Row<BrowserListItem>(2).Checkmark->SetIsOn(true);
    // Row 0 is the folder "alpha". Opening it replaces the rows, so the tick on "b" can survive
    // only in the browser's own selection.
    Row<BrowserListItem>(0).Click();
    RunFrames();
    EXPECT_EQ(browser.CurrentDirectory(), (Music / "alpha").string());
    EXPECT_EQ(Names(), (std::vector<std::string>{"inner"}));
    browser.Up();
    RunFrames();
    EXPECT_EQ(browser.CurrentDirectory(), top);
    // The row for "b" is a new listing and got its tick back from that selection.
    EXPECT_TRUE(Row<BrowserListItem>(2).IsChecked());
    EXPECT_EQ(browser.SelectedFiles(), (std::vector<std::string>{(Music / "b.jpg").string()}));
    Row<BrowserListItem>(2).SetIsChecked(false);  // Only a tick by hand reaches the browser.
    EXPECT_EQ(browser.SelectedFiles().size(), 1u);

    // The last button stands for the folder itself, so the one before it leads to the parent. The
    // directory changes at once; just the rows wait for a frame.
    PathButton(browser, parts - 2).Click();
    EXPECT_EQ(browser.CurrentDirectory(), Music.Path().parent_path().string());
    PathButton(browser, 0).Click();
    EXPECT_EQ(browser.CurrentDirectory(), "/");
    EXPECT_EQ(browser.CurrentDirectoryParts(), (std::vector<std::string>{""}));
    EXPECT_EQ(browser.PathContent->GetObject().ChildCount(), 1);
    // There is nothing above the root, so going up leaves the directory and the path bar as they
    // are.
    browser.Up();
    PathButton(browser, 0).Click();
    EXPECT_EQ(browser.CurrentDirectory(), "/");
    RunFrames();
}

TEST_F(FileBrowserTest, AFolderThatCannotBeReadIsReportedAndLeavesAnEmptyList)
{
    FileBrowser& browser = OpenBrowser();
    // Opens a readable folder first, so that there are rows which the failure has to remove.
    browser.SetCurrentDirectory(Music.Path().string());
    RunFrames();
    browser.SetCurrentDirectory((Music / "gone").string());
    RunFrames();
    EXPECT_EQ(Logs.Take(LogType::Exception, "gone"), 1);
    EXPECT_EQ(List.Count(), 0);
    // The path bar follows to the folder that failed, so the user can still walk back from there.
    EXPECT_EQ(PathButton(browser, int(browser.CurrentDirectoryParts().size()) - 1).Path(), "gone");

    browser.SetCurrentDirectory("");
    EXPECT_EQ(List.Count(), 0);
    int cancelled = 0;
    browser.Cancel.Add([&] { ++cancelled; });
    browser.CancelClick();
    EXPECT_EQ(cancelled, 1);
}

}  // namespace
}  // namespace Thalor::Framework::UI
