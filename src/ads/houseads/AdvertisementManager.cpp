/*
 * Keeps the feed of advertised apps on disk and in memory, fetches its pictures and movies, and
 * picks which app is current. Start takes the local copy into use and chooses from it; later
 * Update fetches a feed, and LoadResources hands it to TryLoadResource, which prepares, writes and
 * adopts it and chooses an app only if none is current. The look-ups go through m_LocalAdData,
 * m_Media and an index made for those two, so a change of either is followed by new look-ups. Work
 * given to the worker gets its inputs as captured values and leaves the manager's members alone.
 */
#include "ads/houseads/AdvertisementManager.h"

#include "ads/AdFolder.h"
#include "ads/CachedPicture.h"
#include "ads/houseads/MarketUtility.h"
#include "engine/movie/Movie.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/BackgroundWork.h"
#include "engine/tasks/FrameBudget.h"
#include "framework/core/collections/ArrayUtil.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/text/Persian.h"
#include "framework/core/time/UniversalTime.h"
#include "framework/feeds/AppSetting.h"
#include "framework/feeds/FeedLists.h"
#include "plugins/AndroidUtil.h"

namespace Thalor::Advertisement {
namespace {

namespace ArrayUtil = Framework::ArrayUtil;
using Framework::Language;
using Framework::Localization;
using Framework::IO::DateTime;

// Holds a position in the app list, not a name, so it has a meaning only together with the list in
// use; TakeAppData checks it against that list's size.
constexpr std::string_view LastViewedKey = "ADLASTVIEWEDKEY";

// Seconds of game time.
constexpr float FirstFeedDelay = 1;
constexpr float FirstReportDelay = 65;

constexpr int DefaultYears = 3;
constexpr size_t SmallestMovie = 1024;  ///< Bytes. Less is an error page.

/// A leap day becomes 28 February.
CalendarTime AddYears(CalendarTime time, int years)
{
    const int year = time.Year() + years;
    // Changing the year can make only 29 February invalid, so one day less is enough: 29 February
    // 2024 14:30 plus 3 years gives 28 February 2027 14:30.
    const int day = CalendarTime::IsValid(year, time.Month(), time.Day()) ? time.Day() : time.Day() - 1;
    return CalendarTime(year, time.Month(), day) + time.TimeOfDay();
}

std::string ForDisplay(const AdvertisementData::AppDescription& description, const std::string& text)
{
    // The Pinglish flag counts only for a Persian description. With another language the text goes
    // through Shape even if the flag is set.
    const bool isPinglish = description.Language == Language::Persian && description.Pinglish;
    return isPinglish ? Framework::Text::Persian::Convert(text) : Framework::Text::Persian::Shape(text);
}

std::string ListPath()
{
    return AdFolder::GetFilePath(AdFolder::HouseAdListName);
}

}  // namespace

// Life cycle

void AdvertisementManager::OnCreate()
{
    if (!GetObject().Parent())
        GetObject().KeepAcrossLoads();
    if (Url.empty())
        Url = Framework::AppSetting::GameDataUrl("/gamedata/adv.xml");
}

void AdvertisementManager::Start()
{
    AdFeedOf::Start();
    LoadAppData();
    LoadViewedApps();
    if (IsMain)
        m_RetryTW.Begin(FirstFeedDelay);
    // Begun whether or not IsMain is set: a manager that does not fetch the feed by itself still
    // reports its views.
    m_RetryPostViewTW.Begin(FirstReportDelay);
}

void AdvertisementManager::Update()
{
    // Once a feed has been accepted the fetch is not even asked for, which leaves only the
    // reports. Before that, a report has to wait for a frame in which FetchFeedIfDue returns
    // false.
    if (m_NewAdData || !FetchFeedIfDue())
        ReportIfDue();
}

// The feed and its files

void AdvertisementManager::LoadServerData()
{
    if (!m_NewAdData)
        FetchFeed(Url, "Invalid advertisment address");
}

void AdvertisementManager::Validate(AdvertisementData& data)
{
    Validate(data, Calendar::UtcNow());
}

void AdvertisementManager::Validate(AdvertisementData& data, CalendarTime now)
{
    // Comes before the loop, which dereferences each slot of the list. Prepare relies on it too,
    // since its sort reads the priority of both records without a test.
    DropEmptySlots(data.Apps);
    DropEmptySlots(data.Medias);
    DropEmptySlots(data.Pages);
    for (const auto& app : *data.Apps) {
        DropEmptySlots(app->Descriptions);
        // A missing start date replaces the end date as well, even one that the feed gave. Running
        // Validate again changes nothing here, because the start date is set by then.
        if (IsUnset(app->StartDate)) {
            app->StartDate = DateTime(now);
            app->EndDate = DateTime(AddYears(now, DefaultYears));
        }
    }
}

void AdvertisementManager::LoadResources(std::shared_ptr<AdvertisementData> newData)
{
    // A feed that arrives while a load is under way is dropped and asked for again later, not
    // queued. m_NewAdData stays as it was, so a running task keeps the feed it began with.
    if (!newData || IsServerLoading())
        return RetryLater();

    // The feed before may have been the last of its thousands of apps, which the worker frees.
    ReleaseInBackground(std::exchange(m_NewAdData, std::move(newData)));
    StartTask(TryLoadResource());
}

void AdvertisementManager::Prepare(AdvertisementData& data, CalendarTime now)
{
    Validate(data, now);
    // Puts the higher priority first: for 5 and 3 the result is 0 - 1 = -1, so 5 goes ahead.
    // Comparing instead of subtracting cannot overflow for extreme priorities.
    ArrayUtil::QuickSort(data.Apps.Edit(), [](const auto& x, const auto& y) {
        return int(*x->Priority < *y->Priority) - int(*x->Priority > *y->Priority);
    });
}

Coroutine AdvertisementManager::TryLoadResource()
{
    // Lives in the coroutine's frame, so the flag stays raised across the suspensions below and
    // drops on whichever co_return ends the task.
    const CountedFlag::Raising busy = BeginLoadServerData();
    // Its files are the feed's too. It may hold the last references to thousands of apps, which the worker frees.
    std::shared_ptr<const AdvertisementData> previous = m_LocalAdData;
    // A feed may be as large as a reply: sorted and written here it would hold back a frame. Nothing else reads the
    // new feed's records meanwhile, so the worker writes them as they are, and the work holds them should the manager
    // go first.
    BackgroundWork<NameIndex> prepare(
        [data = m_NewAdData, now = Calendar::UtcNow(), marketId = MarketMediaId(), id = MediaId] {
            // Sorting has to come before the index: that keeps apps of one name in list order, and
            // FindLocalApp takes the first of them.
            Prepare(*data, now);
            return MakeIndex(data, marketId, id);
        });
    co_await prepare;
    NameIndex newIndex = prepare.Take();
    FrameBudget budget;
    bool isWritten = true;
    // Named, not a temporary of the co_await: GCC 12 destroys such a temporary twice.
    std::shared_ptr<Framework::IO::ISavable> feed = m_NewAdData;
    std::string path = ListPath();
    co_await AwaitWrite(std::move(feed), std::move(path), isWritten, AndMarkSaved);
    BeginFiles("house-ad feed");
    m_IsDownloadCompleted = true;
    // A feed without apps is not taken into use yet. The passes below then go over the apps of the
    // copy still in use, and the empty feed replaces it near the end, only if it was written and
    // no app is current.
    const bool hasApps = !m_NewAdData->Apps->empty();
    if (hasApps) {
        // Has to run while m_LocalAdData is still the old copy, because it compares the old
        // versions with the new. After the assignment below it would compare the feed with itself
        // and delete nothing.
        co_await DiscardOutdatedFiles(budget);
        m_LocalAdData = m_NewAdData;
        // Made for this very feed, so Index() finds its Data equal to m_LocalAdData and need not
        // go through the apps again here.
        TakeIndex(std::move(newIndex));
    }
    FindMedia(m_LocalAdData->Medias);

    // A copy of the list, not a reference: the loop suspends, and if another copy were taken into
    // use meanwhile, a reference would be left to a list that may be gone.
    const RecordList<App> apps = m_LocalAdData->Apps;
    for (const auto& app : apps) {
        // The media is tested by itself because IsAppExistInMedia answers true without one;
        // otherwise the files of the whole feed would be fetched for a manager that can show none
        // of them.
        if (!m_Media || app->Name->empty() || !IsAppExistInMedia(*app->Name))
            continue;
        for (const auto& description : *app->Descriptions)
            if (description->Language == Localization::SelectedLanguage())
                co_await FetchFiles(*app->Name, description);
        // Each app's files are looked for on the disk: a feed of many thousands would hold back a frame.
        if (budget.IsUsedUp()) {
            co_await WaitNextFrame();
            budget.Renew();
        }
    }
    co_await KeepOtherLanguages(budget);
    if (isWritten) {
        std::set<std::string> named;
        // Both feeds are gathered, since the files of an app that the new feed dropped are named
        // by the previous one alone.
        co_await AddFilesNamed(*previous->Apps, AddFilesOf, named, budget);
        co_await AddFilesNamed(*m_NewAdData->Apps, AddFilesOf, named, budget);
        co_await DiscardUnkeptFiles(std::move(named), budget);
    }
    ReleaseInBackground(std::move(previous));

    // An app that is already current stays so when a feed arrives. It is still a record of the
    // older list, which IndexOfShowingApp makes up for by looking for its name.
    if (m_ShowingApp)
        co_return;
    if (!isWritten) {
        // The copy is still the one before this feed.
        co_await ReadCopyAside(true);
        co_return;
    }
    // The copy now holds these very records: reading it back would only make them again, with its tree.
    if (!hasApps) {
        m_LocalAdData = m_NewAdData;
        TakeIndex(std::move(newIndex));
    }
    if (TakeAppData())
        co_await NextOverFrames(budget);
}

Coroutine AdvertisementManager::DiscardOutdatedFiles(FrameBudget& budget) const
{
    // Each of a feed's thousands of apps is looked for among those cached: the pass is spread over frames.
    const std::shared_ptr<const AdvertisementData> feed = m_NewAdData;
    for (const auto& app : *feed->Apps) {
        for (const auto& description : *app->Descriptions) {
            // Looks in the copy in use, so this is the description the cached files were fetched
            // for.
            const std::shared_ptr<Description> cached = FindDescription(*app->Name, description->Language);
            // Cached version 2 against 3 in the feed deletes the four files, to be fetched anew; 3
            // against 3 keeps them. An app or language new to the copy has nothing to delete.
            if (!cached || cached->Version >= description->Version)
                continue;
            for (const auto fileOf :
                 {GetPortraitImageFile, GetLandscapeImageFile, GetSmallBannerImageFile, GetMovieFile})
                AdFolder::DeleteFile(fileOf(*app->Name, cached->Language));
        }
        if (budget.IsUsedUp()) {
            co_await WaitNextFrame();
            budget.Renew();
        }
    }
}

// Name and description are taken by value, so the suspended coroutine owns them even if the list
// they came from is replaced.
Coroutine AdvertisementManager::FetchFiles(std::string name, std::shared_ptr<Description> description)
{
    const Language language = description->Language;
    // Fetched whatever Landscape and Portrait say, since GetAppImage falls back on the small
    // banner when neither larger picture loads.
    co_await FetchPicture(*description->SmallBannerImageUrl, GetSmallBannerImageFile(name, language));
    if (Landscape)
        co_await FetchPicture(*description->LandscapeImageUrl, GetLandscapeImageFile(name, language));
    if (Portrait)
        co_await FetchPicture(*description->PortraitImageUrl, GetPortraitImageFile(name, language));
    co_await FetchMovie(*description->MovieUrl, GetMovieFile(name, language));
}

Coroutine AdvertisementManager::FetchMovie(std::string url, std::string file)
{
    // Named, not a temporary of the co_await: GCC 12 destroys such a temporary twice.
    std::function<std::optional<Bytes>(ByteSpan)> keepMovie = [](ByteSpan movie) {
        // A movie of 1023 bytes becomes an empty buffer inside a set optional, not an empty
        // optional; one of 1024 bytes is passed on whole.
        return std::optional(movie.size() >= SmallestMovie ? Bytes(movie.begin(), movie.end()) : Bytes());
    };
    co_await FetchFile(std::move(url), std::move(file), AdFolder::LargeDownload, std::move(keepMovie));
}

Coroutine AdvertisementManager::KeepOtherLanguages(FrameBudget& budget)
{
    // Shown where the selected language has no description, and fetched while it was selected. Each of a feed's
    // thousands of apps is looked for in the media: the pass is spread over frames.
    const RecordList<App> apps = m_LocalAdData->Apps;
    for (const auto& app : apps) {
        // The same test as for fetching, so the files of an app that has left the media's list are
        // not counted as kept.
        if (m_Media && !app->Name->empty() && IsAppExistInMedia(*app->Name))
            for (const auto& description : *app->Descriptions)
                if (description->Language != Localization::SelectedLanguage())
                    for (const auto fileOf :
                         {GetSmallBannerImageFile, GetLandscapeImageFile, GetPortraitImageFile, GetMovieFile})
                        KeepCachedFile(fileOf(*app->Name, description->Language));
        if (budget.IsUsedUp()) {
            co_await WaitNextFrame();
            budget.Renew();
        }
    }
}

void AdvertisementManager::AddFilesOf(const App& app, const std::function<void(const std::string& path)>& add)
{
    for (const auto& description : *app.Descriptions)
        for (const auto fileOf : {GetPortraitImageFile, GetLandscapeImageFile, GetSmallBannerImageFile, GetMovieFile})
            add(fileOf(*app.Name, description->Language));
}

// The suffix keeps the sides and languages of one app in separate files. IsAppReadyToShow builds
// the "_P_" and "_L_" names itself, so a change to either has to be made in both places.
std::string AdvertisementManager::GetPortraitImageFile(std::string_view name, Language language)
{
    return AdFolder::GetImageFile(name, "_P_" + NameOf(language));
}

std::string AdvertisementManager::GetLandscapeImageFile(std::string_view name, Language language)
{
    return AdFolder::GetImageFile(name, "_L_" + NameOf(language));
}

std::string AdvertisementManager::GetSmallBannerImageFile(std::string_view name, Language language)
{
    return AdFolder::GetImageFile(name, "_S_" + NameOf(language));
}

std::string AdvertisementManager::GetMovieFile(std::string_view name, Language language)
{
    return AdFolder::GetMovieFile(name, "_V_" + NameOf(language));
}

// Look-ups

void AdvertisementManager::FindMedia(const RecordList<Media>& medias)
{
    // An empty list leaves the media found earlier in place. A list that has entries but no match
    // sets m_Media to null, and then Next chooses nothing.
    if (!medias.empty())
        m_Media = FindMediaIn(medias, MarketMediaId(), MediaId);
}

auto AdvertisementManager::FindMediaIn(const RecordList<Media>& medias, std::string_view marketMediaId,
                                       std::string_view mediaId) -> std::shared_ptr<Media>
{
    // The market's own entry wins wherever it stands in the list; the general id is tried only
    // when there is none.
    const auto own = FindRecord(medias, [&](const Media& media) { return *media.AppId == marketMediaId; });
    return own ? own : FindRecord(medias, [&](const Media& media) { return *media.AppId == mediaId; });
}

auto AdvertisementManager::FindApp(const AdvertisementData& data, std::string_view name) -> std::shared_ptr<App>
{
    return FindRecord(*data.Apps, [&](const App& app) { return *app.Name == name; });
}

auto AdvertisementManager::FindDescription(std::string_view name, Language language) const
    -> std::shared_ptr<Description>
{
    const auto named = Index().Apps.find(name);
    if (named == Index().Apps.end())
        return nullptr;
    const auto isInLanguage = [&](const Description& description) { return description.Language == language; };
    // Several records may share a name. All of them are searched in list order, so a language
    // missing from the first can come from a later one.
    for (const auto& app : named->second)
        if (auto description = FindRecord(*app->Descriptions, isInLanguage))
            return description;
    return nullptr;
}

auto AdvertisementManager::Index() const -> const NameIndex&
{
    // Compares pointers, not contents: records edited in place after indexing would not be
    // noticed. Although const, the method may rebuild m_Index, so it must not be called from the
    // worker.
    if (m_Index.Data != m_LocalAdData)
        IndexApps(m_Index, m_LocalAdData);
    if (m_Index.ForMedia != m_Media)
        IndexMedia(m_Index, m_Media);
    return m_Index;
}

void AdvertisementManager::IndexApps(NameIndex& index, std::shared_ptr<const AdvertisementData> data)
{
    index.Data = std::move(data);
    index.Apps.clear();
    for (const auto& app : *index.Data->Apps)
        if (app)
            index.Apps[*app->Name].push_back(app);
}

void AdvertisementManager::IndexMedia(NameIndex& index, std::shared_ptr<const Media> media)
{
    index.ForMedia = std::move(media);
    index.MediaNames.clear();
    if (index.ForMedia)
        index.MediaNames.insert(index.ForMedia->AppNames->begin(), index.ForMedia->AppNames->end());
}

auto AdvertisementManager::MakeIndex(std::shared_ptr<const AdvertisementData> data, std::string_view marketMediaId,
                                     std::string_view mediaId) -> NameIndex
{
    NameIndex index;
    IndexApps(index, data);
    // With an empty list ForMedia stays null while FindMedia keeps the earlier media. Index() sees
    // the difference and adds that media's names.
    if (!data->Medias->empty())
        IndexMedia(index, FindMediaIn(data->Medias, marketMediaId, mediaId));
    return index;
}

void AdvertisementManager::TakeIndex(NameIndex index)
{
    // The one it replaces may hold the last reference to a feed of thousands of apps, which the worker frees.
    ReleaseInBackground(std::exchange(m_Index, std::move(index)));
}

auto AdvertisementManager::FindLocalApp(std::string_view name) const -> std::shared_ptr<App>
{
    const auto named = Index().Apps.find(name);
    // front() needs no test for emptiness, because IndexApps makes an entry for a name only when
    // it puts an app into it.
    return named != Index().Apps.end() ? named->second.front() : nullptr;
}

auto AdvertisementManager::GetDescription(std::string_view name) const -> std::shared_ptr<Description>
{
    const std::shared_ptr<Description> own = FindDescription(name, Localization::SelectedLanguage());
    return own ? own : FindDescription(name, Language::Persian);
}

auto AdvertisementManager::FindIdentifier(MarketType market) const -> std::shared_ptr<Identifier>
{
    const auto isInMarket = [&](const Identifier& identifier) { return identifier.Market == market; };
    return m_ShowingApp ? FindRecord(*m_ShowingApp->Identifiers, isInMarket) : nullptr;
}

bool AdvertisementManager::IdentifierExist(const RecordList<Identifier>& identifiers, std::string_view id)
{
    return ArrayUtil::Contains(GetIdentifiers(identifiers), id);
}

std::vector<std::string> AdvertisementManager::GetIdentifiers(const RecordList<Identifier>& identifiers)
{
    std::vector<std::string> ids;
    for (const auto& identifier : identifiers)
        if (identifier)
            ids.push_back(identifier->Id);
    return ids;
}

std::string AdvertisementManager::FindUrl(Language language) const
{
    const auto page = FindRecord(*m_LocalAdData->Pages, [&](const auto& url) { return url.Language == language; });
    return page ? *page->Adress : std::string();
}

// The rotation

void AdvertisementManager::LoadAppData()
{
    // So that the first frame has its app. Only a copy of a feed of thousands waits for the worker.
    if (!Framework::FeedLists::IsLargeList(ListPath()) || IsServerLoading())
        return UseAppData(ReadLocalCopy(ListPath()));
    // When called from Start, no app is current until the task has chosen, so IsAvailable answers
    // false for those frames.
    StartTask(ReadLargeCopy());
}

auto AdvertisementManager::CopyReader() const -> std::function<CopyRead()>
{
    // Captures the path, time and ids by value and not the manager, so the function can run on
    // another thread without reading members that change meanwhile.
    return [path = ListPath(), now = Calendar::UtcNow(), marketId = MarketMediaId(), id = MediaId] {
        std::shared_ptr<AdvertisementData> copy = ReadLocalCopy(path);
        // No file, or none that could be read, gives a null copy with an empty index. TakeCopy
        // then keeps the list in use and chooses from that.
        if (!copy)
            return CopyRead(copy, NameIndex());
        Validate(*copy, now);
        return CopyRead(copy, MakeIndex(copy, marketId, id));
    };
}

Coroutine AdvertisementManager::ReadLargeCopy()
{
    return ReadCopyOnWorker(CopyReader(), [this](CopyRead copy) -> Coroutine {
        // The fetch waits for the first choice too.
        const CountedFlag::Raising busy = BeginLoadServerData();
        co_await TakeCopy(std::move(copy), false);
    });
}

Coroutine AdvertisementManager::ReadCopyAside(bool unlessShowing)
{
    BackgroundWork<CopyRead> read(CopyReader());
    co_await read;
    // Named, not a temporary of the co_await: GCC 12 destroys such a temporary twice.
    CopyRead copy = read.Take();
    co_await TakeCopy(std::move(copy), unlessShowing);
}

Coroutine AdvertisementManager::TakeCopy(CopyRead read, bool unlessShowing)
{
    auto [copy, index] = std::move(read);
    // Tested after the read, not before it: Next may have made an app current while the worker was
    // busy.
    if (unlessShowing && m_ShowingApp)
        co_return;
    if (copy) {
        m_LocalAdData = std::move(copy);
        TakeIndex(std::move(index));
    }
    FrameBudget budget;
    if (TakeAppData())
        co_await NextOverFrames(budget);
}

std::shared_ptr<AdvertisementData> AdvertisementManager::ReadLocalCopy(const std::string& path)
{
    return AdFolder::FileExists(path) ? Framework::FeedLists::LoadList<AdvertisementData>(path) : nullptr;
}

void AdvertisementManager::UseAppData(std::shared_ptr<AdvertisementData> copy)
{
    if (copy) {
        Validate(*copy);
        m_LocalAdData = std::move(copy);
    }
    if (TakeAppData())
        Next();
}

bool AdvertisementManager::TakeAppData()
{
    FindMedia(m_LocalAdData->Medias);

    const RecordList<App>& apps = m_LocalAdData->Apps;
    // Makes the app of the last run current, so that the choice goes on from it: a stored 4 in a
    // list of 10 has the search begin at 5. A position past the end of a shorter list, or an app
    // outside its dates, resets the stored value to -1 and leaves m_ShowingApp as it was.
    const int last = LastViewedIndex();
    if (last >= 0 && last < std::ssize(apps) && !IsAppIgnored(*apps[last]->Name))
        m_ShowingApp = apps[last];
    else
        SetLastViewedIndex(-1);
    // False means only that no further choice can be made. An app restored above stays current.
    return !m_LocalAdData->Apps->empty() && m_Media;
}

void AdvertisementManager::Next()
{
    if (m_LocalAdData->Apps->empty() || !m_Media)
        return;
    Show(ChooseNext());
}

/// The same as Next, over as many frames as a feed of thousands of apps needs.
Coroutine AdvertisementManager::NextOverFrames(FrameBudget& budget)
{
    const RecordList<App> apps = m_LocalAdData->Apps;
    const size_t first = size_t(IndexOfShowingApp() + 1);
    // The folder is listed once, before the first suspension, so a file that arrives during the
    // pass does not count. A square screen asks for neither picture, so it needs no list.
    const std::set<std::string> cached = IsPortrait() || IsLandscape() ? ListCachedFiles() : std::set<std::string>();
    for (size_t step = 0; step < apps.size(); ++step) {
        if (const auto& app = apps[(first + step) % apps.size()]; IsAppReadyToShow(*app, &cached))
            co_return Show(app);
        if (budget.IsUsedUp()) {
            co_await WaitNextFrame();
            budget.Renew();
        }
    }
    Show(nullptr);
}

void AdvertisementManager::Show(std::shared_ptr<App> app)
{
    m_ShowingApp = std::move(app);
    // When no app is ready there is no current one, but the stored position stays, so the next run
    // goes on from the app shown last.
    if (!m_ShowingApp)
        return;
    // m_Media must be set here. Next tests it itself, and the tasks reach NextOverFrames only
    // after TakeAppData has found one.
    if (m_Media->OnePerRun)
        m_ShowedApps.push_back(m_ShowingApp->Name);
    SetLastViewedIndex(IndexOfShowingApp());
}

/// The current app has the last turn.
auto AdvertisementManager::ChooseNext() const -> std::shared_ptr<App>
{
    const RecordList<App>& apps = m_LocalAdData->Apps;
    // With five apps and number 3 current, the order is 4, 0, 1, 2, 3. With none current, -1 + 1
    // starts at 0. An empty list never enters the loop, so the remainder is not taken by zero.
    const size_t first = size_t(IndexOfShowingApp() + 1);
    // One look at the folder, not one for each of a feed's thousands of apps.
    const std::set<std::string> cached = IsPortrait() || IsLandscape() ? ListCachedFiles() : std::set<std::string>();
    for (size_t step = 0; step < apps.size(); ++step)
        if (const auto& app = apps[(first + step) % apps.size()]; IsAppReadyToShow(*app, &cached))
            return app;
    return nullptr;
}

std::set<std::string> AdvertisementManager::ListCachedFiles()
{
    std::set<std::string> names;
    Log::Guard([&] {
        std::error_code missing;
        // With an error code, a missing folder gives an empty range instead of an exception.
        // Advancing the iterator can still throw, hence the guard around the whole loop. Only bare
        // file names are kept, to match those of AdFolder::ImageFileName.
        for (const auto& entry : std::filesystem::directory_iterator(AdFolder::RooPath(), missing))
            if (std::error_code unreadable; entry.is_regular_file(unreadable))
                names.insert(entry.path().filename().string());
    });
    return names;
}

/// -1 when there is none, or the list no longer names it.
int AdvertisementManager::IndexOfShowingApp() const
{
    const RecordList<App>& apps = m_LocalAdData->Apps;
    const int index = ArrayUtil::IndexOf(apps, m_ShowingApp);
    // A new feed brings new records, so the old pointer is not found in it. The search by name
    // then gives the first app of that name, or -1 if the feed dropped it.
    const bool isFromOlderFeed = index < 0 && m_ShowingApp;
    return isFromOlderFeed ? ArrayUtil::IndexOf(apps, FindLocalApp(GetAppName())) : index;
}

bool AdvertisementManager::IsAppReadyToShow(const App& app, const std::set<std::string>* cached) const
{
    const std::string& name = app.Name;
    if (!IsAppExistInMedia(name) || IsAppIgnored(name))
        return false;
    // Once each app has had its turn in this run, none is ready and the choice ends without a
    // current app.
    if (m_Media && m_Media->OnePerRun && ArrayUtil::Contains(m_ShowedApps, name))
        return false;
    // An app counts as installed if the device has it under the identifiers of its markets, not
    // just of this one.
    if (app.CheckInstall && Plugins::AndroidUtil::PackageExists(GetIdentifiers(app.Identifiers)))
        return false;

    const std::shared_ptr<Description> description = GetDescription(name);
    if (!description)
        return false;
    // The names of GetPortraitImageFile and GetLandscapeImageFile.
    const auto isCached = [&](std::string_view side) {
        const std::string add = fmt::format("_{}_{}", side, NameOf(description->Language));
        return cached ? cached->contains(AdFolder::ImageFileName(name, add))
                      : AdFolder::FileExists(AdFolder::GetImageFile(name, add));
    };
    // Only the picture for the present orientation is required, so the answer can change when the
    // screen is turned.
    return (!IsPortrait() || isCached("P")) && (!IsLandscape() || isCached("L"));
}

bool AdvertisementManager::IsAppIgnored(std::string_view name) const
{
    const std::shared_ptr<App> app = FindLocalApp(name);
    // A name that the copy does not know is not ignored. Where records share a name, the dates of
    // the first decide for all of them.
    return app && !IsInPeriod(Framework::UniversalTime::Now(), app->StartDate, app->EndDate);
}

bool AdvertisementManager::IsAppExistInMedia(std::string_view name) const
{
    // Without a media there is no list to restrict the apps, so any name passes. Callers that need
    // a media test for it themselves.
    return !m_Media || Index().MediaNames.contains(name);
}

int AdvertisementManager::LastViewedIndex()
{
    return Prefs::GetInt(LastViewedKey, -1);
}

void AdvertisementManager::SetLastViewedIndex(int index)
{
    Prefs::SetInt(LastViewedKey, index);
}

// On a square screen both this and IsLandscape are false, so code that treats one as the opposite
// of the other goes wrong there.
bool AdvertisementManager::IsPortrait()
{
    return Screen::Width() < Screen::Height();
}

bool AdvertisementManager::IsLandscape()
{
    return Screen::Width() > Screen::Height();
}

// The current app

std::string AdvertisementManager::GetAppName() const
{
    return m_ShowingApp ? *m_ShowingApp->Name : std::string();
}

auto AdvertisementManager::CurrentDescription() const -> std::shared_ptr<Description>
{
    return m_ShowingApp ? GetDescription(*m_ShowingApp->Name) : nullptr;
}

std::string AdvertisementManager::AppTitle() const
{
    const auto description = CurrentDescription();
    return description ? ForDisplay(*description, description->Title) : std::string();
}

std::string AdvertisementManager::AppDescription() const
{
    const auto description = CurrentDescription();
    return description ? ForDisplay(*description, description->Description) : std::string();
}

std::shared_ptr<Texture> AdvertisementManager::GetAppImage() const
{
    const auto description = CurrentDescription();
    if (!description)
        return nullptr;

    const std::string wide = GetLandscapeImageFile(GetAppName(), description->Language);
    const std::string tall = GetPortraitImageFile(GetAppName(), description->Language);
    std::shared_ptr<Texture> image = LoadTexture(IsLandscape() ? wide : tall);
    // The other side is tried only if this manager caches it: on a landscape screen the Portrait
    // flag decides. A square screen counts as not landscape, so it starts with the tall picture.
    if (!image && (IsLandscape() ? Portrait : Landscape))
        image = LoadTexture(IsLandscape() ? tall : wide);
    return image ? image : GetSmallBannerImage();
}

std::shared_ptr<Texture> AdvertisementManager::GetSmallBannerImage() const
{
    const auto description = CurrentDescription();
    return description ? LoadTexture(GetSmallBannerImageFile(GetAppName(), description->Language)) : nullptr;
}

bool AdvertisementManager::HasMovie() const
{
    const auto description = CurrentDescription();
    // The address is tested as well as the file, so a movie the feed no longer names is not
    // offered even while its file is still in the folder.
    return description && !description->MovieUrl->empty() &&
           AdFolder::FileExists(GetMovieFile(GetAppName(), description->Language));
}

void AdvertisementManager::PlayMovie() const
{
    // HasMovie also proves that there is a current description, which the call below dereferences.
    if (HasMovie())
        Movie::Play(GetMovieFile(GetAppName(), CurrentDescription()->Language),
                    IsAppViewed(GetAppName()) ? MovieControls::Minimal : MovieControls::Locked);
}

// Links

MarketType AdvertisementManager::Market() const
{
    return m_Media ? *m_Media->Market : MarketType::Global;
}

void AdvertisementManager::OpenPage()
{
    if (!m_ShowingApp)
        return ShowProductsPage();
    const std::shared_ptr<Identifier> identifier = ChooseIdentifier();
    // Without an identifier nothing is opened and no view is counted.
    if (!identifier)
        return;
    if (const auto description = CurrentDescription())
        OpenLink(*description, *identifier);
    SetAsViewed();
}

auto AdvertisementManager::ChooseIdentifier() const -> std::shared_ptr<Identifier>
{
    if (auto own = FindIdentifier(Market()))
        return own;
    const RecordList<Identifier>& all = m_ShowingApp->Identifiers;
    // The first slot may be null, since Validate drops empty slots from other lists but not from
    // this one. m_ShowingApp must be set here, as OpenPage has made sure.
    return !all.empty() && all.front() ? all.front() : FindIdentifier(MarketType::Bazaar);
}

void AdvertisementManager::OpenLink(const Description& description, const Identifier& identifier) const
{
    switch (*description.LinkType) {
    case LinkType::Developer:
        // The developer's page opens in the market of the chosen identifier, which may differ from
        // Market() when the app has none for it.
        if (m_Media)
            MarketUtility::OpenDeveloperPage(*m_Media->DeveloperName, identifier.Market);
        return;
    case LinkType::App: return MarketUtility::OpenPage(*identifier.Id, identifier.Market);
    case LinkType::GlobalApp: return MarketUtility::OpenPageGlobal(*identifier.Id);
    case LinkType::Default:
        // The web page comes first for this type; the global page stands in when the feed gives no
        // address.
        if (description.Webpage->empty())
            return MarketUtility::OpenPageGlobal(*identifier.Id);
        return Links::OpenWebAddress(*description.Webpage);
    }
}

bool AdvertisementManager::OpenDeveloperPage() const
{
    if (!m_Media || m_Media->DeveloperName->empty())
        return false;
    MarketUtility::OpenDeveloperPage(*m_Media->DeveloperName, Market());
    return true;
}

void AdvertisementManager::ShowProductsPage() const
{
    // The first language with an address wins. If neither has one, nothing is opened.
    for (const Language language : {Localization::SelectedLanguage(), Language::Persian})
        if (const std::string address = FindUrl(language); !address.empty())
            return Links::OpenWebAddress(address);
}

}  // namespace Thalor::Advertisement
