#include "online/servercontrol/PriceManager.h"

#include "framework/core/RootInstance.h"
#include "framework/core/time/UniversalTime.h"

namespace Thalor::ServerControl {

namespace {

constexpr std::string_view OffersCacheKey = "OFFSPACKS";
constexpr float FirstOffersDelay = 3;

}  // namespace

PriceManager::PriceManager() : BuildFeedManager("/gamedata/offprice.xml") {}

void PriceManager::OnCreate()
{
    if (Framework::ClaimRootInstance(s_Instance, *this))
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
    co_await TryLoadServer(Url);
    FindActiveOff();
}

auto PriceManager::Rules() const -> FetchRules
{
    FetchRules rules = GameDataFeedManager::Rules();
    rules.RefreshDelay = Interval;
    return rules;
}

void PriceManager::Apply(Parsed feed)
{
    TakeParsed(feed);
    Prefs::SetString(OffersCacheKey, std::move(feed.Kept));
    Prefs::Flush();
    FindActiveOff();
}

void PriceManager::Load()
{
    LoadCopy(OffersCacheKey);
}

void PriceManager::Save() const
{
    SaveCopy(OffersCacheKey);
}

}  // namespace Thalor::ServerControl
