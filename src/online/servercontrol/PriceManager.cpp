#include "online/servercontrol/PriceManager.h"

#include "ads/RootInstance.h"
#include "ads/houseads/Utility.h"
#include "engine/platform/Prefs.h"
#include "engine/tasks/BackgroundWork.h"
#include "framework/core/time/UniversalTime.h"
#include "framework/io/SaveUtil.h"

namespace Thalor::ServerControl {

namespace SaveUtil = Framework::IO::SaveUtil;

namespace {

constexpr std::string_view OffersCacheKey = "OFFSPACKS";
constexpr float FirstOffersDelay = 3;

}  // namespace

PriceManager::PriceManager() : FeedManager("/gamedata/offprice.xml") {}

void PriceManager::OnCreate()
{
    if (Advertisement::ClaimRootInstance(s_Instance, *this))
        Load();
}

void PriceManager::Start()
{
    FindActiveOff();
    Retry(FirstOffersDelay);
}

bool PriceManager::HasOff()
{
    if (ActiveOff() && GetNow() > EndCurrentOff())
        s_Instance->m_ActiveOff.reset();
    return ActiveOff() != nullptr;
}

float PriceManager::TimeUntilEndOfCurrentOff()
{
    return HasOff() ? std::max(float((EndCurrentOff() - GetNow()).TotalSeconds()), 0.f) : 0;
}

CalendarTime PriceManager::StartCurrentOff()
{
    return ActiveOff() ? ActiveOff()->Start->ToSystem() : CalendarTime();
}

CalendarTime PriceManager::EndCurrentOff()
{
    return ActiveOff() ? ActiveOff()->End->ToSystem() : CalendarTime();
}

std::string PriceManager::GetOffDescription()
{
    return ActiveOff() ? FeedText::Selected(ActiveOff()->Descriptions) : std::string();
}

std::shared_ptr<const PriceCollection::OffPackage> PriceManager::OfferFor(std::string_view productId)
{
    if (!ActiveOff())
        return nullptr;
    return s_Instance->m_OfferPackages.Find(s_Instance->m_ActiveOff, ActiveOff()->Packages, productId);
}

int PriceManager::GetOffPercent(std::string_view productId)
{
    const auto offer = OfferFor(productId);
    return offer ? *offer->Percent : 0;
}

int PriceManager::GetPrice(std::string_view productId, bool checkForOff)
{
    if (const auto offer = OfferFor(productId); offer && checkForOff)
        return offer->Price;
    const auto package = GetPackage(productId);
    return package ? *package->Price : 0;
}

std::shared_ptr<const PriceCollection::BuyPackage> PriceManager::GetPackage(std::string_view productId)
{
    const auto game = s_Instance ? s_Instance->GetGame() : nullptr;
    return game ? s_Instance->m_Packages.Find(game, game->Packages, productId) : nullptr;
}

std::shared_ptr<const PriceCollection::Game> PriceManager::GetGame() const
{
    return FindThisBuild(m_Games, m_Collection, m_Collection->Games);
}

CalendarTime PriceManager::GetNow()
{
    return Framework::UniversalTime::Instance() ? Framework::UniversalTime::Now() : Calendar::LocalNow();
}

void PriceManager::FindActiveOff()
{
    m_ActiveOff.reset();
    const auto game = GetGame();
    if (!game)
        return;
    const auto running =
        std::ranges::find_if(*game->Offs, [now = GetNow()](const auto& off) { return off && off->RunsAt(now); });
    if (running != game->Offs->end())
        m_ActiveOff = *running;
}

void PriceManager::LoadServer()
{
    if (s_Instance)
        s_Instance->DownloadSoon();
}

void PriceManager::LoadServerData()
{
    if (Url.empty())
        Log::Warning("Invalid offchecker address");
    else
        StartTask(Refresh());
}

Coroutine PriceManager::Refresh()
{
    co_await Download(Interval);
    FindActiveOff();
}

auto PriceManager::Parser() const -> FeedParser
{
    return [](std::string_view content) {
        const auto fresh = PriceCollection::CreatePriceCollection();
        SaveUtil::LoadFromXmlContent(*fresh, content);
        return Parsed{fresh, SaveUtil::SaveToXmlContent(*fresh), IndexGames(fresh)};
    };
}

void PriceManager::Apply(Parsed feed)
{
    TakeCollection(std::static_pointer_cast<PriceCollection>(std::move(feed.Records)),
                   std::any_cast<GameIndex>(std::move(feed.Made)));
    Prefs::SetString(OffersCacheKey, feed.Kept);
    Prefs::Flush();
    FindActiveOff();
}

void PriceManager::Load()
{
    if (!Prefs::Has(OffersCacheKey))
        return;
    const auto kept = std::make_shared<const std::string>(Prefs::GetString(OffersCacheKey));
    // At once, so that the first frame has it. Only a copy of a feed of thousands waits for the worker.
    if (kept->size() >= Advertisement::Utility::LargeList && !IsDownloading())
        StartTask(ReadLargeCopy(kept));
    else
        Log::Guard([&] { m_Collection = ReadCopy(*kept); });
}

std::shared_ptr<PriceCollection> PriceManager::ReadCopy(std::string_view kept)
{
    const auto cached = PriceCollection::CreatePriceCollection();
    SaveUtil::LoadFromXmlContent(*cached, kept);
    return cached;
}

Coroutine PriceManager::ReadLargeCopy(std::shared_ptr<const std::string> kept)
{
    // Holds back the download, whose feed this older copy would otherwise replace.
    HeldFlag::Hold loading = BeginLoadServerData();
    BackgroundWork<std::pair<std::shared_ptr<PriceCollection>, GameIndex>> read([kept] {
        auto cached = ReadCopy(*kept);
        return std::pair(cached, IndexGames(cached));
    });
    co_await read;
    loading.Release();
    Log::Guard([&] {
        auto [cached, games] = read.Take();
        TakeCollection(std::move(cached), std::move(games));
    });
    FindActiveOff();
}

auto PriceManager::IndexGames(const std::shared_ptr<const PriceCollection>& collection) -> GameIndex
{
    GameIndex games;
    games.Find(collection, collection->Games, std::string());
    return games;
}

void PriceManager::TakeCollection(std::shared_ptr<PriceCollection> collection, GameIndex games)
{
    // What they replace may be a feed of many thousands of entries, which the worker frees.
    ReleaseInBackground(std::exchange(m_Collection, std::move(collection)));
    ReleaseInBackground(std::exchange(m_Games, std::move(games)));
}

void PriceManager::Save() const
{
    SaveUtil::SaveXmlToPrefs(*m_Collection, OffersCacheKey);
}

}  // namespace Thalor::ServerControl
