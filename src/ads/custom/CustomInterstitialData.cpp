/*
 * Works out where a video's files lie, whether its names are allowed and whether it was watched,
 * and lists the fields that are stored. CustomInterstitialManager drops a record whose UnsafePath
 * is not empty before it uses the paths.
 */
#include "ads/custom/CustomInterstitialData.h"

#include "ads/AdFolder.h"

namespace Thalor::Advertisement {

using Framework::IO::FieldList;

namespace {

// A video may end this much early and still count: the larger of the two holds.
constexpr float EndMarginShare = 0.05f;
constexpr float EndMarginSeconds = 1.5f;

}  // namespace

std::string CustomInterstitialData::InterstitialVideo::VideoPath() const
{
    return AdFolder::GetRootPath(*Directory, *VideoFileName);
}

std::string CustomInterstitialData::InterstitialVideo::ImagePath() const
{
    // The picture lies in the ad folder even when Directory sends the video to the shared storage.
    return AdFolder::GetRootPath({}, *ImageFileName);
}

// Gives the first name that fails, worded to fit into the manager's warning.
std::string CustomInterstitialData::InterstitialVideo::UnsafePath() const
{
    if (!AdFolder::IsPlainFileName(*VideoFileName))
        return fmt::format("video file name \"{}\"", *VideoFileName);
    if (!AdFolder::IsPlainFileName(*ImageFileName))
        return fmt::format("image file name \"{}\"", *ImageFileName);
    if (!AdFolder::IsPlainDirectory(*Directory))
        return fmt::format("directory \"{}\"", *Directory);
    return {};
}

bool CustomInterstitialData::InterstitialVideo::IsWatchedAfter(double seconds) const
{
    // At 60 seconds the share gives 3, so more than 57 must have played. At 20 it gives only 1, so
    // 1.5 holds and the limit is 18.5.
    return seconds > Duration - std::max(EndMarginShare * Duration, EndMarginSeconds);
}

void CustomInterstitialData::InterstitialVideo::ListFields(FieldList& fields)
{
    // The strings are the keys in the stored list: a renamed one no longer finds values saved
    // under the old name.
    fields("Name", Name);
    fields("Id", Id);
    fields("RelateTo", RelateTo);
    fields("Enable", Enable);
    fields("Language", Language);
    fields("AppId", AppId);
    fields("AppIds", AppIds);
    fields("ShowCount", ShowCount);
    fields("VideoFileName", VideoFileName);
    fields("VideoUrl", VideoUrl);
    fields("Duration", Duration);
    fields("SuccessCount", SuccessCount);
    fields("Link", Link);
    fields("LinkType", LinkType);
    fields("ImageFileName", ImageFileName);
    fields("ImageUrl", ImageUrl);
    fields("LastViewTime", LastViewTime);
    fields("DayInterval", DayInterval);
    fields("Identifiers", Identifiers);
    fields("Directory", Directory);
    fields("Markets", Markets);
}

void CustomInterstitialData::ListFields(FieldList& fields)
{
    fields("Videos", Videos, &InterstitialVideo::CreateInterstitialVideo);
    fields("SuccessVidoeIds", SuccessVidoeIds);
}

}  // namespace Thalor::Advertisement
