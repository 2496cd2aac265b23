/*
 * Fills the news page's list from NotificationManager and shows the selected notice in the pane
 * beside it. Start hands the notices to the scroll view, whose Initialize callback binds a row to
 * its notice and records it in m_Rows. A wanted Id waits in m_NextId until Update finds rows to
 * search. Selection runs through the page, which clears the other rows, marks the notice as read
 * through its row and then fills the pane.
 */
#include "ads/news/NotificationPage.h"

#include "ads/AdFolder.h"
#include "ads/CachedPicture.h"
#include "ads/news/NotificationManager.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/text/Persian.h"

namespace Thalor::Advertisement {

namespace Persian = Framework::Text::Persian;

// NotificationItem

void NotificationItem::SetNotification(Notice notice)
{
    if (notice == m_Notification)
        return;
    m_Notification = std::move(notice);
    UpdateText();
}

void NotificationItem::SetIsSelected(bool selected)
{
    m_IsSelected = selected;
    if (Back)
        Back->Color = selected ? SelectedBackColor : DefaultBackColor;
    if (Text)
        Text->Color = selected ? SelectedTextColor : DefaultTextColor;
    // Deselecting leaves the read mark alone. The text is rebuilt after the mark is set, since the
    // mark decides whether it is bold.
    if (selected && m_Notification) {
        MarkRead();
        UpdateText();
    }
}

/// A feed may have replaced the record since the row was made, and only the list's own is stored.
void NotificationItem::MarkRead()
{
    m_Notification->Read = true;
    if (const Ref<NotificationManager> news = NotificationManager::Instance())
        if (const Notice listed = news->GetNotById(m_Notification->Id))
            listed->Read = true;
}

void NotificationItem::Select()
{
    if (ListView)
        ListView->Select(this);
}

void NotificationItem::UpdateText()
{
    if (!Text)
        return;
    Text->Text = m_Notification ? Persian::Shape(*m_Notification->Title) : std::string();
    if (m_Notification && !m_Notification->Read)
        Text->Text = fmt::format("<b>{}</b>", Text->Text);
}

void NotificationItem::LoadTexture()
{
    // NotificationItemView::Show calls this for the row it is about to show. While m_Sprite is
    // null each call tries again, so a picture that is cached later can still appear.
    if (m_Sprite || !m_Notification || m_Notification->ImageName->empty())
        return;
    m_Sprite =
        Engine::Sprite::FromTexture(Advertisement::LoadTexture(AdFolder::GetNoteImageFile(*m_Notification->ImageName)));
}

// NotificationItemView

void NotificationItemView::Show(NotificationItem* row)
{
    m_Row = row;
    if (row)
        row->LoadTexture();
    const NotificationItem::Notice notice = row ? row->Notification() : nullptr;
    Title->Text = notice ? Persian::Shape(*notice->Title) : std::string();
    Body->Text = notice ? Persian::Shape(*notice->Text) : std::string();
    Image->Sprite = row ? row->Sprite() : nullptr;
    Image->SetEnabled(Image->Sprite != nullptr);
    Button->SetActive(notice && !notice->Link->empty());
}

void NotificationItemView::OpenLink()
{
    if (m_Row)
        NotificationManager::OpenLink(m_Row->Notification());
}

// NotificationPage

void NotificationPage::Anchors::ApplyTo(RectTransform& pane, bool mirrored) const
{
    // Turns the pane about the middle of its parent: x from 0 to 0.4 becomes 0.6 to 1. Max gives
    // the new Min, so that the left edge stays left of the right one.
    if (mirrored)
        pane.SetAnchors({1 - Max.x, Min.y}, {1 - Min.x, Max.y});
    else
        pane.SetAnchors(Min, Max);
}

void NotificationPage::OnCreate()
{
    BaseNotificationPage::OnCreate();
    ScrollView->Initialize = [page = Ref(*this)](SceneObject& row, int index, const auto& userData) {
        if (page)
            page->InitializeNotification(row, index, userData);
    };
    // Kept as laid out, because Show mirrors from these and not from the current anchors;
    // otherwise a second Show would flip the panes back.
    m_ListAnchors = {ListView->AnchorMin(), ListView->AnchorMax()};
    m_ItemAnchors = {ItemView->AnchorMin(), ItemView->AnchorMax()};
}

void NotificationPage::GetReferences()
{
    BaseNotificationPage::GetReferences();
    m_ItemView = ItemView->GetObject().Get<NotificationItemView>();
}

void NotificationPage::Start()
{
    const Ref<NotificationManager> news = NotificationManager::Instance();
    if (!news)
        return;
    const auto notices = news->GetNotifications();
    for (const auto& notice : notices)
        ScrollView->Add(notice);
    m_IsLoaded = true;
    // A notice asked for before Start keeps its place; without one the last of the list is chosen.
    if (m_NextId == NoNotice && !notices.empty())
        m_NextId = notices.back()->Id;
}

void NotificationPage::Update()
{
    if (!m_IsLoaded || m_NextId < 0 || m_Rows.empty())
        return;
    // Taken before the search, so an Id without a row is dropped and not looked for again in the
    // next frame. Rows in m_Rows must have a notice, since its Id is read here.
    const int id = std::exchange(m_NextId, NoNotice);
    const auto row = std::ranges::find_if(m_Rows, [id](const auto& item) { return item->Notification()->Id == id; });
    if (row != m_Rows.end())
        Select(row->Get());
}

void NotificationPage::Show(bool wasInStack)
{
    BaseNotificationPage::Show(wasInStack);
    const bool mirrored = Framework::Localization::IsRightToLeft();
    m_ListAnchors.ApplyTo(*ListView, mirrored);
    m_ItemAnchors.ApplyTo(*ItemView, mirrored);
    if (!m_Rows.empty() && std::ranges::none_of(m_Rows, [](const auto& row) { return row->IsSelected(); }))
        m_NextId = m_Rows.back()->Notification()->Id;
}

void NotificationPage::Hide(bool isInStack)
{
    BaseNotificationPage::Hide(isInStack);
    if (const Ref<NotificationManager> news = NotificationManager::Instance())
        news->SaveNotificationList();
}

void NotificationPage::Select(NotificationItem* row)
{
    for (const Ref<NotificationItem>& other : m_Rows)
        other->SetIsSelected(false);
    if (!row)
        return;
    row->SetIsSelected(true);
    if (m_ItemView)
        m_ItemView->Show(row);
}

void NotificationPage::InitializeNotification(SceneObject& rowObject, int, const std::shared_ptr<void>& userData)
{
    const Ref<NotificationItem> row = rowObject.Get<NotificationItem>();
    if (!row)
        return;
    row->ListView = this;
    row->SetNotification(std::static_pointer_cast<NotificationData::Notification>(userData));
    row->SetIsSelected(false);
    // A row object that comes again is bound to its new notice above and must not be listed twice.
    if (std::ranges::find(m_Rows, row) == m_Rows.end())
        m_Rows.push_back(row);
}

}  // namespace Thalor::Advertisement
