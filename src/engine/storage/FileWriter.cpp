#include "engine/storage/FileWriter.h"

#include "engine/core/FreedMemory.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace Thalor::Engine {

namespace fs = std::filesystem;

struct FileWriter::Answer::Shared {
    mutable std::mutex Mutex;
    mutable std::condition_variable Done;
    Outcome Result = Outcome::Waiting;  ///< Guarded by Mutex, as is Failure.
    std::exception_ptr Failure;

    void Settle(std::exception_ptr failure)
    {
        {
            const std::scoped_lock lock(Mutex);
            Result = failure ? Outcome::Refused : Outcome::Taken;
            Failure = std::move(failure);
        }
        Done.notify_all();
    }
};

FileWriter::Answer::Outcome FileWriter::Answer::Get() const
{
    const std::scoped_lock lock(m_Shared->Mutex);
    return m_Shared->Result;
}

std::exception_ptr FileWriter::Answer::Failure() const
{
    const std::scoped_lock lock(m_Shared->Mutex);
    return m_Shared->Failure;
}

bool FileWriter::Answer::Wait(WorkThread::Duration longest) const
{
    std::unique_lock lock(m_Shared->Mutex);
    return m_Shared->Done.wait_for(lock, longest, [this] { return m_Shared->Result != Outcome::Waiting; });
}

namespace {

/// The name under which changes of one file meet, whatever way the caller wrote it.
fs::path KeyOf(const fs::path& file)
{
    return fs::absolute(file).lexically_normal();
}

/// What is left of the time until `until`, never below zero.
WorkThread::Duration LeftUntil(WorkThread::Clock::time_point until)
{
    return std::max(std::chrono::duration_cast<WorkThread::Duration>(until - WorkThread::Clock::now()),
                    WorkThread::Duration::zero());
}

std::string TextOf(const FileWriter::Content& content)
{
    std::string text;
    content([&text](ByteSpan piece) { text.append(AsText(piece)); });
    return text;
}

std::exception_ptr Apply(const fs::path& file, const FileWriter::Content* content,
                         const FileWriter::RefusalHandler& refused)
{
    try {
        if (content)
            Files::Write(file, *content);
        else
            fs::remove(file);
        return nullptr;
    } catch (const std::exception& error) {
        if (refused)
            refused(error);
        return std::current_exception();
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace

struct FileWriter::Queue {
    /// One file's change: its content, or none to remove it.
    struct Change {
        std::shared_ptr<const FileWriter::Content> Content;
        FileWriter::RefusalHandler Refused;
        std::shared_ptr<FileWriter::Answer::Shared> Answer;
    };
    struct Pending {
        FileWriter::Lane InLane = FileWriter::Lane::Other;  ///< That of the first change, for as long as one waits.
        std::optional<Change> InHand;
        std::optional<Change> Next;  ///< Begins once InHand is done.
    };

    std::mutex Mutex;
    std::map<fs::path, Pending> Files;  ///< By KeyOf, for as long as a change waits. Guarded by Mutex, as is Order.
    /// By lane, those with a Next change, oldest first.
    std::array<std::deque<fs::path>, LaneCount> Order;

    std::deque<fs::path>& OrderOf(FileWriter::Lane lane) { return Order.at(size_t(lane)); }

    /// The content that a read sees: the newest change handed over, if any waits.
    const std::optional<Change>* Newest(const fs::path& key) const
    {
        const auto found = Files.find(key);
        if (found == Files.end())
            return nullptr;
        return found->second.Next ? &found->second.Next : &found->second.InHand;
    }

    /// The lane's changes, on its thread, which alone takes them.
    void WriteAll(FileWriter::Lane lane)
    {
        std::deque<fs::path>& order = OrderOf(lane);
        bool isLargeWorkDone = false;
        for (;;) {
            std::unique_lock lock(Mutex);
            if (order.empty())
                break;
            const fs::path key = std::move(order.front());
            order.pop_front();
            Pending& pending = Files.at(key);
            pending.InHand = std::exchange(pending.Next, std::nullopt);
            const Change& change = *pending.InHand;
            lock.unlock();

            const auto began = WorkThread::Clock::now();
            change.Answer->Settle(Apply(key, change.Content.get(), change.Refused));
            isLargeWorkDone = isLargeWorkDone || WorkThread::Clock::now() - began >= LargeWrite;

            lock.lock();
            pending.InHand.reset();
            if (!pending.Next)
                Files.erase(key);
        }
        // A feed's copy may be tens of megabytes, made as it is written.
        if (isLargeWorkDone)
            ReturnFreedMemory();
    }

    static constexpr WorkThread::Duration LargeWrite{10};
};

void FileWriter::LogRefusal(const std::exception& failure)
{
    Log::Exception(failure);
}

FileWriter::FileWriter() : m_Queue(std::make_shared<Queue>())
{
    for (size_t lane = 0; lane < LaneCount; ++lane)
        m_Threads.at(lane) = std::make_unique<WorkThread>(WorkThread::Work{
            .Round = [queue = m_Queue, lane](const WorkThread::Ending&) { queue->WriteAll(Lane(lane)); }});
}

FileWriter::~FileWriter()
{
    // The progress first; the other lane goes on meanwhile, and both together wait no longer than one.
    const auto until = WorkThread::Clock::now() + WorkThread::EndBound;
    const bool isProgressDone = m_Threads.at(size_t(Lane::Progress))->Stop(WorkThread::EndBound);
    const bool isOtherDone = m_Threads.at(size_t(Lane::Other))->Stop(LeftUntil(until));
    if (!isProgressDone || !isOtherDone)
        Log::Warning("The disk has not taken every file that the game wrote; the run ends without waiting for them, "
                     "and the disk finishes them on its own, each file whole, old or new");
}

FileWriter::Answer FileWriter::Write(const fs::path& file, std::string text, RefusalHandler refused, Lane lane)
{
    auto held = std::make_shared<const std::string>(std::move(text));
    return Write(file, Content([held](const auto& write) { write(AsBytes(*held)); }), std::move(refused), lane);
}

FileWriter::Answer FileWriter::Write(const fs::path& file, Bytes bytes, RefusalHandler refused, Lane lane)
{
    auto held = std::make_shared<const Bytes>(std::move(bytes));
    return Write(file, Content([held](const auto& write) { write(*held); }), std::move(refused), lane);
}

FileWriter::Answer FileWriter::Write(const fs::path& file, Content content, RefusalHandler refused, Lane lane)
{
    if (FileWriter* writer = Find())
        return writer->Hand(file, std::make_shared<const Content>(std::move(content)), std::move(refused), lane);
    return Do(file, &content, std::move(refused));
}

FileWriter::Answer FileWriter::Remove(const fs::path& file, RefusalHandler refused, Lane lane)
{
    if (FileWriter* writer = Find())
        return writer->Hand(file, nullptr, std::move(refused), lane);
    return Do(file, nullptr, std::move(refused));
}

FileWriter::Answer FileWriter::Hand(const fs::path& file, std::shared_ptr<const Content> content,
                                    RefusalHandler refused, Lane lane)
{
    fs::path key = KeyOf(file);
    std::shared_ptr<Answer::Shared> answer;
    {
        const std::scoped_lock lock(m_Queue->Mutex);
        const auto [found, isFirst] = m_Queue->Files.try_emplace(key);
        Queue::Pending& pending = found->second;
        if (isFirst)
            pending.InLane = lane;
        lane = pending.InLane;
        std::deque<fs::path>& order = m_Queue->OrderOf(lane);
        if (pending.Next) {
            // Not begun: it gives way to the newer content, which lands after everything handed over before it.
            answer = pending.Next->Answer;
            std::erase(order, key);
        } else {
            answer = std::make_shared<Answer::Shared>();
        }
        pending.Next = Queue::Change{.Content = std::move(content), .Refused = std::move(refused), .Answer = answer};
        order.push_back(std::move(key));
    }
    m_Threads.at(size_t(lane))->AskRound();
    return Answer(std::move(answer));
}

FileWriter::Answer FileWriter::Do(const fs::path& file, const Content* content, const RefusalHandler& refused)
{
    auto answer = std::make_shared<Answer::Shared>();
    answer->Settle(Apply(file, content, refused));
    return Answer(std::move(answer));
}

std::optional<std::string> FileWriter::ReadText(const fs::path& file)
{
    std::shared_ptr<const Content> waiting;
    if (FileWriter* writer = Find()) {
        const std::scoped_lock lock(writer->m_Queue->Mutex);
        if (const std::optional<Queue::Change>* newest = writer->m_Queue->Newest(KeyOf(file))) {
            if (!(*newest)->Content)
                return std::nullopt;
            waiting = (*newest)->Content;
        }
    }
    if (waiting)
        return TextOf(*waiting);
    if (!Files::Exists(file))
        return std::nullopt;
    return Files::ReadText(file);
}

std::vector<fs::path> FileWriter::ChangedIn(const fs::path& folder)
{
    std::vector<fs::path> changed;
    if (FileWriter* writer = Find()) {
        // Of a file in it, so that a folder named with a separator at its end is the same.
        const fs::path key = KeyOf(folder / "file").parent_path();
        const std::scoped_lock lock(writer->m_Queue->Mutex);
        for (const auto& [file, pending] : writer->m_Queue->Files)
            if (file.parent_path() == key)
                changed.push_back(file);
    }
    return changed;
}

bool FileWriter::Wait(WorkThread::Duration longest)
{
    FileWriter* writer = Find();
    if (!writer)
        return true;
    const auto until = WorkThread::Clock::now() + longest;
    return std::ranges::all_of(writer->m_Threads, [until](const std::unique_ptr<WorkThread>& thread) {
        return thread->Wait(LeftUntil(until));
    });
}

}  // namespace Thalor::Engine
