#include "engine/platform/Application.h"
#include "engine/storage/Files.h"
#include "framework/browsers/MusicBrowser.h"
#include "framework/core/Global.h"
#include "framework/core/settings/Settings.h"
#include "framework/io/SaveUtil.h"
#include "framework/modules/ScreenShot.h"
#include "online/analytics/PiwikTracker.h"
#include "online/analytics/UrlCollection.h"
#include "support/RenderTest.h"
#include "support/SlowSync.h"

#include <fstream>
#include <thread>

namespace Thalor {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;
namespace SaveUtil = Framework::IO::SaveUtil;

/// The writers of the framework and the tracker on a disk whose every sync takes 5 s.
class SlowDiskTest : public RenderTest {
protected:
    SlowDiskTest() : RenderTest(Display::Offscreen) {}

    /// The call, then frames on the wall clock until a sync has begun and half a second more: the longest of them,
    /// or none when no sync began within 20 s.
    std::optional<Seconds> LongestStepUntilSynced(const std::function<void()>& call, const SlowSync& disk)
    {
        auto began = std::chrono::steady_clock::now();
        call();
        Seconds longest = std::chrono::steady_clock::now() - began;
        const auto giveUp = began + 20s;
        std::optional<std::chrono::steady_clock::time_point> syncedAt;
        while (std::chrono::steady_clock::now() < (syncedAt ? *syncedAt + 500ms : giveUp)) {
            began = std::chrono::steady_clock::now();
            RunFrames();
            longest = std::max<Seconds>(longest, std::chrono::steady_clock::now() - began);
            if (!syncedAt && disk.Begun() > 0)
                syncedAt = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(1ms);
        }
        if (!syncedAt)
            return std::nullopt;
        return longest;
    }

    /// Written without a sync, while no slow disk stands in.
    static void WriteUnsynced(const std::filesystem::path& file, std::string_view content)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    static bool Loads(Framework::IO::IStreamable& record, const std::filesystem::path& file)
    {
        try {
            SaveUtil::LoadFromXmlFile(record, file);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
};

TEST_F(SlowDiskTest, NoFrameWaitsForTheDiskToTakeATrackedHitAMusicListAShotOrTheSettings)
{
    struct Writer {
        std::string_view What;
        /// Made while the disk still answers at once.
        std::function<void()> Prepare;
        /// The call that asks for the write, which the frames that follow may carry out.
        std::function<void()> Start;
        /// Once the disk answers again.
        std::function<bool()> IsWhole;
        /// While the disk still holds the write.
        std::function<void()> WhileHeld = [] {};
    };
    Ref<Framework::Modules::ScreenShot> shooter;
    int shots = 0;
    Ref<Framework::UI::MusicBrowser> browser;
    Ref<Framework::Global> root;
    const Writer writers[]{
        {
            "a tracked hit",
            [this] { Spawn<Piwik::PiwikTracker>([](auto& tracker) { tracker.PiwikBaseUrl = "http://127.0.0.1:9/"; }); },
            [] { Piwik::PiwikTracker::TrackPageView("slow-disk"); },
            [this] {
                return AwaitUntil([] {
                    Piwik::UrlCollection stored;
                    return Loads(stored, Piwik::PiwikTracker::PostFilename()) && stored.Urls->size() == 1 &&
                           stored.Urls->front().find("slow-disk") != std::string::npos;
                });
            },
        },
        {
            "the music list at a scan's end",
            [&] {
                WriteUnsynced(DataDir.Path() / "music" / "song.mp3", std::string(200, 'x'));
                browser = Spawn<Framework::UI::MusicBrowser>(
                    [&](auto& made) { made.Roots = {(DataDir.Path() / "music").string()}; });
            },
            [&] { browser->StartScan(); },
            [&] {
                return AwaitUntil([&] {
                    Framework::UI::MusicBrowser::FileList stored;
                    return Loads(stored, Application::DataDir() / "AudioFiles.xml") && stored.Files().size() == 1;
                });
            },
        },
        {
            "a screen shot",
            [&] {
                shooter = Eye->GetObject().Add<Framework::Modules::ScreenShot>([&](auto& made) {
                    made.Width = made.Height = 16;
                    made.Shot.Add([&] { ++shots; });
                });
            },
            [&] { shooter->TakeShot(); },
            [&] {
                return AwaitUntil([&] { return shots == 1; }) &&
                       Bitmap::Decode(Files::ReadBytes(shooter->LastShotFileName())).has_value();
            },
        },
        {
            "the settings",
            [&] {
                root = Spawn<Framework::Global>();
                root->GetSettings().FxVolume = 0.25f;
            },
            [&] { root->SaveSettingsToFile(); },
            [&] {
                return AwaitUntil([&] {
                    Framework::Settings stored;
                    return Loads(stored, Application::DataDir() / "Settings.xml") && *stored.FxVolume == 0.25f;
                });
            },
            // A load reads what the disk has not taken yet.
            [&] {
                root->GetSettings().FxVolume = 1;
                root->LoadSettingsFromFile();
                EXPECT_EQ(*root->GetSettings().FxVolume, 0.25f);
            },
        },
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.What);
        writer.Prepare();
        RunFrames();
        SlowSync disk(5s);
        const std::optional<Seconds> longest = LongestStepUntilSynced(writer.Start, disk);
        ASSERT_TRUE(longest) << "Nothing was synced";
        // A frame's budget, generously: a sync takes 5 s.
        EXPECT_LT(longest->count(), 1.0);
        for (const std::thread::id thread : disk.Threads())
            EXPECT_NE(thread, std::this_thread::get_id());
        writer.WhileHeld();
        disk.LetThrough();
        EXPECT_TRUE(writer.IsWhole());
    }
}

}  // namespace
}  // namespace Thalor
