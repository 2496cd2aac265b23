#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Facility.h"
#include "engine/storage/Files.h"
#include "engine/tasks/Coroutine.h"
#include "engine/tasks/WorkThread.h"

#include <array>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Thalor::Engine {

/// What writes and removes the game's files while it runs, whole (Files::Write), on threads of its own, so that no
/// frame waits for the disk. It has two lanes, each a thread: the player's progress has one of its own, so that it
/// never waits behind the other files, such as the feeds' copies, which can be fetched again. In each lane changes land
/// in the order they were handed over; a change of a file whose previous change has not begun replaces that one and
/// goes to the back, so that a file that changes faster than the disk syncs is written as often as the disk allows, the
/// newest content last. Until the disk has a change, reads through the writer see it. When the run ends it does every
/// change that waits, the progress first, within the quit's deadline (WorkThread); what the disk has not taken by then
/// it finishes alone, each file whole, old or new.
///
/// The static members hand a change to the run's writer; without a running engine they do it at once, on the calling
/// thread. Main thread only, but for Answer.
class FileWriter final : public FacilityOf<FileWriter> {
public:
    /// Which lane a change takes. A file's changes keep to the lane of the first that waits, so that they land in order
    /// and never two at once, whatever lane the later ones name.
    enum class Lane : uint8_t {
        Other,
        Progress,  ///< The player's progress: what no server can give back.
    };

    /// Made piece by piece on the writer's thread, and again on the main thread for a read while it waits: it holds all
    /// that it uses, never changes it, and may run on both threads at once.
    using Content = Files::Producer;
    /// Hears a change that the disk refused, on the writer's thread, which may outlive the caller: it holds nothing of
    /// the caller's. The answer tells of it too, so that a caller that reports it its own way passes none.
    using RefusalHandler = std::function<void(const std::exception& failure)>;
    /// Logs the failure as an exception.
    static void LogRefusal(const std::exception& failure);

    /// What became of a change. A newer change that replaces it before it began shares its answer. Any thread.
    class Answer {
    public:
        enum class Outcome : uint8_t { Waiting, Taken, Refused };

        Outcome Get() const;
        bool IsDone() const { return Get() != Outcome::Waiting; }
        bool IsTaken() const { return Get() == Outcome::Taken; }
        /// What the disk threw, once the change is refused.
        std::exception_ptr Failure() const;
        /// Gives whether it is done within `longest`.
        bool Wait(WorkThread::Duration longest) const;
        WaitDone<Answer> operator co_await() const { return WaitDone(*this); }

    private:
        friend class FileWriter;
        struct Shared;
        explicit Answer(std::shared_ptr<Shared> shared) : m_Shared(std::move(shared)) {}

        std::shared_ptr<Shared> m_Shared;
    };

    FileWriter();
    ~FileWriter() override;

    static Answer Write(const std::filesystem::path& file, std::string text, RefusalHandler refused = LogRefusal,
                        Lane lane = Lane::Other);
    static Answer Write(const std::filesystem::path& file, Bytes bytes, RefusalHandler refused = LogRefusal,
                        Lane lane = Lane::Other);
    static Answer Write(const std::filesystem::path& file, Content content, RefusalHandler refused = LogRefusal,
                        Lane lane = Lane::Other);
    /// Removes the file, or the link that stands in its place; a Write after it makes the file again.
    static Answer Remove(const std::filesystem::path& file, RefusalHandler refused = LogRefusal,
                         Lane lane = Lane::Other);

    /// The file as the game has it: the content that waits for the disk, else what the disk holds. None for a file
    /// that is not there or whose removal waits. Throws as Files::ReadText does.
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    /// The files directly in `folder` that have a change waiting, a write or a removal.
    static std::vector<std::filesystem::path> ChangedIn(const std::filesystem::path& folder);
    /// Waits until the disk has taken or refused every change handed over, or until `longest` has passed. Gives
    /// whether it has.
    static bool Wait(WorkThread::Duration longest);

private:
    struct Queue;

    static constexpr size_t LaneCount = 2;

    Answer Hand(const std::filesystem::path& file, std::shared_ptr<const Content> content, RefusalHandler refused,
                Lane lane);
    static Answer Do(const std::filesystem::path& file, const Content* content, const RefusalHandler& refused);

    /// Shared with the threads, which an end that cannot wait for the disk leaves behind.
    std::shared_ptr<Queue> m_Queue;
    /// By Lane; last, so that they start after the rest is made.
    std::array<std::unique_ptr<WorkThread>, LaneCount> m_Threads;
};

}  // namespace Thalor::Engine
