#pragma once

#include "ads/news/BaseNotificationPage.h"
#include "ads/news/NotificationData.h"
#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiScrollView.h"
#include "engine/canvas/UiText.h"
#include "engine/scene/Template.h"

namespace Thalor::Game {

/// One notice in full: its title, text, picture and link.
class EmailItem : public Component {
public:
    using Notice = std::shared_ptr<Advertisement::NotificationData::Notification>;

    Ref<UiText> Title;
    Ref<UiText> Text;
    Ref<UiImage> Icon;
    Ref<UiButton> Link;

    const Notice& Notification() const { return m_Notification; }
    void SetNotification(Notice notice);

    void UpdateText();
    /// Shows the notice's picture, if that has been downloaded.
    void LoadTexture();
    void OpenLink();

private:
    Notice m_Notification;
    std::shared_ptr<Sprite> m_Sprite;
};

/// Lists the news. The list is made at the first show, and again after a change of language.
class EmailPage : public Advertisement::BaseNotificationPage {
public:
    Ref<UiScrollView> ScrollView;
    Ref<SceneObject> Content;
    Ref<Template> ItemTemplate;  ///< Has an EmailItem.

    void Show(bool wasInStack) override;
    /// Every notice is shown in full, so there is nothing to select.
    void Select(int /*notificationId*/) override {}
    void CreateNote(const EmailItem::Notice& notice);

private:
    std::vector<Ref<EmailItem>> m_Items;
    std::optional<Framework::Language> m_LoadedLanguage;  ///< None until the list is made.
};

}  // namespace Thalor::Game
