#pragma once

#include "ads/news/BaseNotificationPage.h"
#include "engine/canvas/UiText.h"

namespace Thalor::Advertisement {

/// Opens the news page, and shows how many notices are unread.
class NotificationButton : public Component {
public:
    Ref<BaseNotificationPage> NotificationPage;
    Ref<SceneObject> UnreadBadge;
    Ref<UiText> UnreadText;  ///< Optional.
    bool AutoOpenForceNotes = false;

    void Click();
    /// Opens the page on the first unread notice that must be seen. False when it did not.
    bool ShowForceIfExist();
    void CheckUnread();

protected:
    void OnEnable() override { CheckUnread(); }
    void Start() override;
};

}  // namespace Thalor::Advertisement
