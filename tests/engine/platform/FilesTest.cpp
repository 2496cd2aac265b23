#include "engine/platform/Files.h"
#include "engine/platform/FileWrittenBehind.h"
#include "engine/platform/TempDir.h"
#include "support/SlowSync.h"

#include <gtest/gtest.h>

namespace Thalor::Engine {
namespace {

using namespace std::chrono_literals;

TEST(FilesTest, AFileWrittenBehindTakesNoSyncOnTheCallersThreadAndIsWholeOnceTheDiskAnswers)
{
    const TempDir folder;
    const auto file = folder.Path() / "written.txt";
    SlowSync disk(5s);
    {
        FileWrittenBehind behind(file);
        const auto began = std::chrono::steady_clock::now();
        behind.Write("old");
        behind.Write("new");
        EXPECT_LT(std::chrono::steady_clock::now() - began, 1s);
        ASSERT_TRUE(disk.AwaitBegun(1));
        EXPECT_FALSE(Files::Exists(file));
        EXPECT_EQ(disk.Threads().size(), 1u);
        EXPECT_NE(disk.Threads().front(), std::this_thread::get_id());
        disk.LetThrough();
        ASSERT_TRUE(behind.Wait(5s));
    }
    EXPECT_EQ(Files::ReadText(file), "new");
}

}  // namespace
}  // namespace Thalor::Engine
