/*
 * Checks that file writes handed to a background writer land in order, can be read back before the
 * disk has them, report refusals and survive a kill. FileWriter's static calls work through the
 * instance that the fixture, or the killed writer, keeps alive. SlowSync holds the writer inside a
 * sync, so a test can queue more work, look at the state in between and then call LetThrough. Each
 * write returns an Answer, which stays Waiting until the content is taken or refused.
 */
#include "engine/storage/FileWriter.h"

#include "engine/storage/Files.h"
#include "engine/storage/TempDir.h"
#include "support/LogCapture.h"
#include "support/RandomKill.h"
#include "support/SlowSync.h"

#include <gmock/gmock.h>
#include <thread>

namespace Thalor::Engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Outcome = FileWriter::Answer::Outcome;

/// A writer of its own, outside a run, whose first write stands on a sync that the test lets through.
class FileWriterTest : public testing::Test {
protected:
    /// A content that notes when the writer makes it, so that the test sees the order of the writes.
    FileWriter::Content Noted(std::string text)
    {
        return [this, text = std::move(text)](const std::function<void(ByteSpan)>& write) {
            if (std::this_thread::get_id() != m_Caller) {
                const std::scoped_lock lock(m_Mutex);
                m_Made.push_back(text);
            }
            write(AsBytes(text));
        };
    }
    std::vector<std::string> Made()
    {
        // The writer's thread may be adding to the list at the same moment.
        const std::scoped_lock lock(m_Mutex);
        return m_Made;
    }
    static std::string Read(const std::filesystem::path& file) { return Files::ReadText(file); }

    // Declared before the two paths, because their initialisers use it.
    const TempDir Folder;
    const std::filesystem::path A = Folder.Path() / "a.txt";
    const std::filesystem::path B = Folder.Path() / "b.txt";
    std::optional<SlowSync> Disk{std::in_place, 20s};
    std::optional<FileWriter> Writer{std::in_place};

private:
    const std::thread::id m_Caller = std::this_thread::get_id();
    std::mutex m_Mutex;
    std::vector<std::string> m_Made;
};

TEST_F(FileWriterTest, WritesLandInOrderAndANewerContentReplacesOneNotBegun)
{
    const auto began = std::chrono::steady_clock::now();
    const FileWriter::Answer first = FileWriter::Write(A, Noted("a1"));
    // Once the first write has begun it can no longer be replaced, so "a2" has to queue behind it.
    ASSERT_TRUE(Disk->AwaitBegun(1));
    const FileWriter::Answer replaced = FileWriter::Write(A, Noted("a2"));
    const FileWriter::Answer other = FileWriter::Write(B, Noted("b1"));
    const FileWriter::Answer newest = FileWriter::Write(A, Noted("a3"));
    // The caller pays no disk time, and the disk has nothing yet.
    EXPECT_LT(std::chrono::steady_clock::now() - began, 1s);
    EXPECT_EQ(first.Get(), Outcome::Waiting);
    EXPECT_FALSE(Files::Exists(A));

    Disk->LetThrough();
    ASSERT_TRUE(FileWriter::Wait(10s));
    // The replacing content goes behind what was handed over before it.
    EXPECT_THAT(Made(), ElementsAre("a1", "b1", "a3"));
    EXPECT_EQ(Read(A), "a3");
    EXPECT_EQ(Read(B), "b1");
    for (const FileWriter::Answer& answer : {first, replaced, other, newest})
        EXPECT_EQ(answer.Get(), Outcome::Taken);
    EXPECT_THAT(Disk->Threads(), testing::Not(testing::Contains(std::this_thread::get_id())));
}

TEST_F(FileWriterTest, TheProgressWaitsBehindNoOtherFileAndAFileKeepsToOneLane)
{
    // The disk is stuck on the other files, the copies of what a server gives.
    const std::filesystem::path copies = Folder.Path() / "copies";
    const std::filesystem::path copy = copies / "list.xml";
    // Replaces the fixture's hold with one that covers only the copies folder, so a write to the
    // first file can finish.
    Disk.emplace(20s, copies);
    const FileWriter::Answer list = FileWriter::Write(copy, Noted("c1"));
    ASSERT_TRUE(Disk->AwaitBegun(1));
    constexpr auto progress = FileWriter::Lane::Progress;
    const FileWriter::Answer player = FileWriter::Write(A, Noted("a1"), FileWriter::LogRefusal, progress);
    // A change of the stuck file that names the progress goes behind the one in hand all the same.
    const FileWriter::Answer newer = FileWriter::Write(copy, Noted("c2"), FileWriter::LogRefusal, progress);

    // Waits for this one answer, as waiting for the whole writer could not succeed while the copy
    // is held.
    ASSERT_TRUE(player.Wait(5s)) << "The progress waits behind the copy that the disk holds";
    EXPECT_EQ(player.Get(), Outcome::Taken);
    EXPECT_EQ(Read(A), "a1");
    EXPECT_FALSE(Files::Exists(copy));
    EXPECT_EQ(list.Get(), Outcome::Waiting);
    EXPECT_EQ(newer.Get(), Outcome::Waiting);
    // "c2" named the free lane, yet it is not made while "c1" is in hand. Two lanes writing one
    // file could otherwise finish in the wrong order.
    EXPECT_THAT(Made(), ElementsAre("c1", "a1"));

    Disk->LetThrough();
    ASSERT_TRUE(FileWriter::Wait(10s));
    EXPECT_THAT(Made(), ElementsAre("c1", "a1", "c2"));
    EXPECT_EQ(Read(copy), "c2");
}

TEST_F(FileWriterTest, AReadSeesTheContentThatWaitsUntilTheDiskHasIt)
{
    // The hold is lifted so that the old content really reaches the disk, and then set up again
    // for the rest.
    Disk.reset();
    Files::Write(B, "old");
    Disk.emplace(20s);
    FileWriter::Write(A, std::string("in hand"));
    ASSERT_TRUE(Disk->AwaitBegun(1));
    EXPECT_EQ(FileWriter::ReadText(A), "in hand");

    FileWriter::Write(A, std::string("waiting"));
    FileWriter::Remove(B);
    EXPECT_EQ(FileWriter::ReadText(A), "waiting");
    // A removal that waits already counts for readers, although the disk still has the old text.
    // It is also listed among the changes.
    EXPECT_EQ(FileWriter::ReadText(B), std::nullopt);
    EXPECT_EQ(Read(B), "old");
    EXPECT_THAT(FileWriter::ChangedIn(Folder.Path()), testing::UnorderedElementsAre(A, B));
    // Replaces the waiting removal, so the file ends up with the new text instead of vanishing.
    FileWriter::Write(B, Bytes{'n', 'e', 'w'});
    EXPECT_EQ(FileWriter::ReadText(B), "new");

    Disk->LetThrough();
    ASSERT_TRUE(FileWriter::Wait(10s));
    EXPECT_THAT(FileWriter::ChangedIn(Folder.Path()), testing::IsEmpty());
    EXPECT_EQ(Read(A), "waiting");
    EXPECT_EQ(FileWriter::ReadText(B), "new");
}

TEST_F(FileWriterTest, ARefusedWriteIsAnsweredAndLeavesTheFileAsItWas)
{
    Disk.reset();
    Files::Write(A, "kept");
    // The parent of this path is a regular file, so creating anything beneath it fails.
    const std::filesystem::path underAFile = A / "inner.txt";
    LogCapture logs;
    int heard = 0;

    const FileWriter::Answer logged = FileWriter::Write(underAFile, std::string("lost"));
    // The content itself throws, as if the disk were full. With a handler of its own, the failure
    // is counted there and not logged.
    const FileWriter::Answer answered = FileWriter::Write(
        B, [](const auto&) { throw std::system_error(ENOSPC, std::generic_category(), "b.txt"); },
        [&heard](const std::exception&) { ++heard; });
    ASSERT_TRUE(FileWriter::Wait(10s));

    EXPECT_EQ(logged.Get(), Outcome::Refused);
    EXPECT_THROW(std::rethrow_exception(logged.Failure()), std::system_error);
    EXPECT_EQ(logs.Take(LogType::Exception, "Not a directory"), 1);
    EXPECT_EQ(answered.Get(), Outcome::Refused);
    EXPECT_EQ(heard, 1);
    // The take above removed the one logged failure, so zero here means that the handled one never
    // reached the log.
    EXPECT_EQ(logs.Take(LogType::Exception), 0);
    EXPECT_EQ(Read(A), "kept");
    EXPECT_FALSE(Files::Exists(B));
}

TEST_F(FileWriterTest, AnEndThatTheDiskDoesNotAnswerLeavesTheRestToTheDisk)
{
    FileWriter::Write(A, std::string("a"));
    FileWriter::Write(B, std::string("b"));
    ASSERT_TRUE(Disk->AwaitBegun(1));
    // Gives the writer 100 ms to end while the disk is still stuck, so reset() has to return
    // without its writes done.
    WorkThread::EndAllBy(WorkThread::Clock::now() + 100ms);
    const auto began = std::chrono::steady_clock::now();
    Writer.reset();
    // The deadline is set through a static call and not tied to this writer, so it is cleared
    // before anything else ends.
    WorkThread::ClearEndDeadline();
    EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);

    Disk->LetThrough();
    // Even "b", still queued when the writer ended, must reach the disk afterwards.
    ASSERT_TRUE(WorkThread::AwaitLeftBehind(10s));
    EXPECT_EQ(Read(A), "a");
    EXPECT_EQ(Read(B), "b");
}

/// Writes the file for ever, each time a longer content of one letter.
[[noreturn]] void WriteForEver(const std::filesystem::path& file)
{
    const FileWriter writer;
    for (size_t round = 1;; ++round) {
        // Round 1 writes 1001 times 'b', round 2 writes 1002 times 'c'. Neighbouring rounds differ
        // in letter, so a mix of two shows, and no content is shorter than 1000.
        FileWriter::Write(file, std::string(1000 + round % 50'000, char('a' + round % 26)));
        std::this_thread::sleep_for(100us);
    }
}

TEST(FileWriterKill, AKillLeavesTheOldFileOrTheNewOneWhole)
{
    const TempDir folder;
    const auto file = folder.Path() / "kept.txt";
    // The fixed seed makes every run draw the same random numbers.
    RandomGenerator random(3);
    int found = 0;
    // Goes on past 20 kills until at least one has left a file to check, and gives up at 300.
    for (int kills = 0; kills < 20 || found == 0; ++kills) {
        ASSERT_LT(kills, 300) << "No write ever got through";
        KillAtRandomMoment(random, kills, [&] { WriteForEver(file); });
        // No file is a valid result too: the kill came before any write got through.
        if (!Files::Exists(file))
            continue;
        const std::string text = Files::ReadText(file);
        // Must come before the next check, which reads the first letter and so needs a text that
        // is not empty.
        ASSERT_GE(text.size(), 1000u) << "after kill " << kills;
        ASSERT_EQ(text.find_first_not_of(text.front()), std::string::npos) << "a mix after kill " << kills;
        ++found;
    }
}

}  // namespace
}  // namespace Thalor::Engine
