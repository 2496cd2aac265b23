#include "online/servercontrol/FeedRecords.h"

#include "framework/core/localization/Localization.h"
#include "framework/feeds/AppSetting.h"

namespace Thalor::ServerControl {

std::vector<std::string> BuildIds()
{
    const Ref<Framework::AppSetting> app = Framework::AppSetting::Instance();
    if (!app)
        return {};
    return {app->MarketAppId(), app->AppId};
}

std::string FeedText::Selected(const Tracked<RecordList<FeedText>>& texts)
{
    const Framework::Language language = Framework::Localization::SelectedLanguage();
    const auto text = FindRecord(*texts, [&](const FeedText& each) { return each.Language == language; });
    return text ? *text->Description : std::string();
}

void FeedText::ListFields(FieldList& fields)
{
    fields("Language", Language);
    fields("Description", Description);
}

}  // namespace Thalor::ServerControl
