#pragma once

#include "ads/news/BaseNotificationPage.h"
#include "ads/news/NotificationData.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "framework/ui/DynamicScrollView.h"

namespace Thalor::Advertisement {

class NotificationPage;

/// One title of the news page's list: bold until it has been selected.
class NotificationItem : public Component {
public:
    using Notice = std::shared_ptr<NotificationData::Notification>;

    Ref<UiImage> Back;
    Ref<UiText> Text;
    Color DefaultBackColor{0, 0, 0, 0};
    Color SelectedBackColor{1, 0, 0, 1};
    Color DefaultTextColor{1, 1, 1, 1};
    Color SelectedTextColor{0, 0, 0, 1};
    Ref<NotificationPage> ListView;

    const Notice& Notification() const { return m_Notification; }
    void SetNotification(Notice notice);
    bool IsSelected() const { return m_IsSelected; }
    /// Selecting marks the notice as read.
    void SetIsSelected(bool selected);
    /// Null until LoadTexture has found a picture.
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return m_Sprite; }

    /// Asks its page to select it.
    void Select();
    void UpdateText();
    void LoadTexture();

private:
    void MarkRead();

    Notice m_Notification;
    std::shared_ptr<Engine::Sprite> m_Sprite;
    bool m_IsSelected = false;
};

/// The pane that shows the selected notice in full.
class NotificationItemView : public Component {
public:
    Ref<UiText> Title;
    Ref<UiText> Body;
    Ref<UiImage> Image;
    Ref<SceneObject> Button;  ///< Active for a notice with a link.

    /// Null empties it.
    void Show(NotificationItem* row);
    void OpenLink();

protected:
    void Start() override { Show(nullptr); }

private:
    Ref<NotificationItem> m_Row;
};

/// The news in two panes, which change sides with the writing direction. It lists the notices once, when it first runs.
class NotificationPage : public BaseNotificationPage {
public:
    Ref<RectTransform> ListView;
    Ref<RectTransform> ItemView;  ///< Carries a NotificationItemView.
    Ref<Framework::UI::DynamicScrollView> ScrollView;

    void Show(bool wasInStack) override;
    /// Stores what has been read.
    void Hide(bool isInStack) override;
    /// Takes effect once there are rows, and only if that notice has one by then.
    void Select(int notificationId) override { m_NextId = notificationId; }
    /// Null only deselects.
    void Select(NotificationItem* row);
    void InitializeNotification(SceneObject& rowObject, int index, const std::shared_ptr<void>& userData);

protected:
    void OnCreate() override;
    void GetReferences() override;
    void Start() override;
    void Update() override;

private:
    static constexpr int NoNotice = -1;

    struct Anchors {
        Vector2 Min;
        Vector2 Max;

        void ApplyTo(RectTransform& pane, bool mirrored) const;
    };

    Ref<NotificationItemView> m_ItemView;
    std::vector<Ref<NotificationItem>> m_Rows;  ///< In the order in which they were made.
    Anchors m_ListAnchors;
    Anchors m_ItemAnchors;
    int m_NextId = NoNotice;
    bool m_IsLoaded = false;
};

}  // namespace Thalor::Advertisement
