#pragma once

#include "engine/storage/Prefs.h"
#include "engine/tasks/BackgroundWork.h"
#include "framework/feeds/FeedLists.h"
#include "framework/io/SaveUtil.h"
#include "online/servercontrol/FeedRecords.h"
#include "online/servercontrol/GameDataFeedManager.h"

namespace Thalor::ServerControl {

/// A feed of the game-data server that gives each build its entry in the list `builds` of its `Data`, such as the
/// version notice and the sale offers. It keeps the last feed's text as a preference, and a real feed may list every
/// build of many games: what has to look at each entry (the parse, the index of the builds, a large copy's read and
/// the release of what a feed replaces) is done on the worker.
template <class Data, auto builds>
class BuildFeedManager : public GameDataFeedManager {
    template <class>
    struct BuildOf;
    template <class Build>
    struct BuildOf<Tracked<RecordList<Build>> Data::*> {
        using Type = Build;
    };

public:
    using Build = typename BuildOf<decltype(builds)>::Type;
    /// This build's entry; null when the feed has none.
    std::shared_ptr<const Build> ThisBuild() const { return FindThisBuild(m_Builds, m_Records, (*m_Records).*builds); }

protected:
    using Index = FirstOfEachIndex<&Build::Id>;

    explicit BuildFeedManager(std::string_view path) : GameDataFeedManager(path) {}

    FeedParser Parser() const final
    {
        return [](std::string_view content) {
            const auto fresh = std::make_shared<Data>();
            Framework::IO::SaveUtil::LoadFromXmlContent(*fresh, content);
            return Parsed{fresh, Framework::IO::SaveUtil::SaveToXmlContent(*fresh), IndexBuilds(fresh)};
        };
    }
    /// Takes the records and the index that the Parser made.
    void TakeParsed(Parsed& feed)
    {
        TakeRecords(std::static_pointer_cast<Data>(std::move(feed.Records)),
                    std::any_cast<Index>(std::move(feed.Made)));
    }

    /// Reads the copy kept under `key`, if any: at once, so that the first frame has it. Only a copy of a feed of
    /// thousands waits for the worker, and holds back the download meanwhile, whose feed it would otherwise replace.
    void LoadCopy(std::string_view key)
    {
        // The store's own text, which a large copy's read on the worker shares rather than copies.
        const std::shared_ptr<const std::string> kept = Prefs::ShareString(key);
        if (!kept)
            return;
        if (kept->size() >= Framework::FeedLists::LargeList && !IsServerLoading())
            StartTask(ReadLargeCopy(kept));
        else
            Log::Guard([&] { m_Records = ReadCopy(*kept); });
    }
    void SaveCopy(std::string_view key) const { Framework::IO::SaveUtil::SaveXmlToPrefs(*m_Records, key); }
    /// A copy read on the worker has been taken into use.
    virtual void OnLargeCopyRead() {}

private:
    static std::shared_ptr<Data> ReadCopy(std::string_view kept)
    {
        const auto cached = std::make_shared<Data>();
        Framework::IO::SaveUtil::LoadFromXmlContent(*cached, kept);
        return cached;
    }

    Coroutine ReadLargeCopy(std::shared_ptr<const std::string> kept)
    {
        return ReadCopyOnWorker(
            [kept] {
                auto cached = ReadCopy(*kept);
                return std::pair(cached, IndexBuilds(cached));
            },
            [this](std::pair<std::shared_ptr<Data>, Index> copy) {
                TakeRecords(std::move(copy.first), std::move(copy.second));
                OnLargeCopyRead();
            });
    }

    /// Made off the main thread with the records that it indexes.
    static Index IndexBuilds(const std::shared_ptr<const Data>& records)
    {
        Index index;
        index.Find(records, (*records).*builds, std::string());
        return index;
    }
    void TakeRecords(std::shared_ptr<Data> records, Index index)
    {
        // What they replace may be a feed of many thousands of entries, which the worker frees.
        ReleaseInBackground(std::exchange(m_Records, std::move(records)));
        ReleaseInBackground(std::exchange(m_Builds, std::move(index)));
    }

    std::shared_ptr<Data> m_Records = std::make_shared<Data>();
    Index m_Builds;
};

}  // namespace Thalor::ServerControl
