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

std::string FeedText::Selected(const List<FeedText>& texts)
{
    const auto text = FindFirst(texts, &FeedText::Language, Framework::Localization::SelectedLanguage());
    return text ? *text->Description : std::string();
}

void FeedText::ListFields(FieldList& fields)
{
    fields("Language", Language);
    fields("Description", Description);
}

}  // namespace Thalor::ServerControl
