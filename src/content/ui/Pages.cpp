/*
 * Dresses the canvases, menus, pages and dialogs that the header's templates create. A page takes
 * two steps: DressBlankPage gives it its menu, a CanvasGroup and a Transition, then DressPage or
 * DressDialog fills it and hands that Transition the sheet to slide. The order matters, as
 * AddSheet relies on the Transition being there already. DressMessage goes on from the body and
 * button row that DressDialog returned, and AddAnswer ties each button to a result.
 */
#include "content/ui/Pages.h"

#include "content/ui/Transition.h"

namespace Thalor::Content::Kit {
namespace {

constexpr Color BackdropTint{0.72f, 0.72f, 0.8f};
constexpr float PanelMargin = 28;
constexpr float ButtonHeight = 68;

/// The part of a page that slides as it comes and goes.
SceneObject& AddSheet(UI::MenuPage& page)
{
    SceneObject& sheet = Group(page, "Sheet");
    // Only this group slides. What is added to the page itself, such as the backdrop and the
    // title, fades but stays in place.
    page.GetObject().Require<Transition>().Rising = RectTransform::Of(sheet);
    return sheet;
}

/// A row of tiles along the top edge, drawn at half their size.
void AddFrieze(Node parent)
{
    // The negative margin makes up for the half scale: 1280 + 2 * 640 = 2560 units wide, drawn at
    // 0.5, spans the 1280 of the canvas again.
    UiImage& frieze = Picture(parent, "tile_band", At::TopBand(-6, 24, -Canvas::ReferenceSize.x / 2));
    frieze.Type = ImageType::Tiled;
    frieze.GetTransform().SetLocalScale(Vector3(0.5f));
}

template <class Page>
void TimeForTransition(UI::MenuPage& page)
{
    // The cast gives null for a page of another type, so a caller can try one type after the
    // other.
    if (auto* delayed = dynamic_cast<Page*>(&page)) {
        delayed->InDelay = 0;
        delayed->OutDelay = Transition::Duration;
    }
}

}  // namespace

Canvas& AddCanvas(SceneObject& object, int sortOrder)
{
    return object.Add<Canvas>([sortOrder](Canvas& canvas) { canvas.SortOrder = sortOrder; });
}

Framework::Fading& AddFader(Node parent, float seconds, Color color)
{
    SceneObject& object = parent->AddChild("Fader");
    AddCanvas(object, Order::Fade);
    auto& fading = object.Add<Framework::Fading>();
    fading.UIElement = Picture(object, "white", At::Fill(), color);
    fading.FadeInTime = fading.FadeOutTime = seconds;
    fading.Realtime = true;
    fading.SetAlpha(0);
    return fading;
}

UI::RectMask& AddTutorialMask(Node parent)
{
    return Group(parent, "Mask").Add<UI::RectMask>([](UI::RectMask& mask) {
        mask.MaskColor = Palette::Night.WithAlpha(0.72f);
        mask.RectArea = SpriteOf("outline");
        mask.RectColor = Palette::Gold;
        mask.RectType = ImageType::Sliced;
    });
}

void DressMenu(UI::MenuManager& menu, int sortOrder)
{
    AddCanvas(menu.GetObject(), sortOrder);
    SceneObject& dimmer = Hidden(Shade(menu)).GetObject();
    dimmer.Name = "Dimmer";
    dimmer.Add<CanvasGroup>();
    // There is no MenuPage on this object, so its Transition always wants it shown: the dimmer
    // fades in when enabled but has no fade out.
    dimmer.Add<Transition>();
    menu.DialogBlockScreen = dimmer;
}

void DressBlankPage(UI::MenuPage& page)
{
    SceneObject& object = page.GetObject();
    // The menu is found among the parents, so the page must already hang below its menu manager.
    page.Menu = object.GetInParents<UI::MenuManager>();
    object.GetOrAdd<CanvasGroup>();
    object.Add<Transition>();
    TimeForTransition<UI::InOutPage>(page);
    TimeForTransition<UI::InOutDialog>(page);
}

PageParts DressPage(UI::MenuPage& page, std::string_view titleKey, PageLook look)
{
    Picture(page, "textures/ui/backdrop.png", At::Fill(), BackdropTint).RaycastTarget = true;
    AddFrieze(page);
    UiText& title = Ribbon(page, titleKey, At::Top(0, 22, 432, 72));
    UiButton& back = OnClick(IconButton(page, "icon_left", At::TopLeft(38, 20, 76, 76)), page, &UI::MenuPage::Back);
    back.GetObject().Name = "Back";
    SetSound(back, ClickSound::Back);
    FlipWithDirection(IconOf(back));
    SceneObject& corner = Group(page, "Corner", At::TopRight(40, 20, 380, 72));

    // The frame is 1280 - 80 = 1200 by 720 - 124 = 596. The margin of 28 on each side then leaves
    // the body 1144 by 540, with or without the panel.
    SceneObject& frame = Group(AddSheet(page), "Frame", At::Fill(40, 102, 40, 22));
    if (look == PageLook::Framed)
        Panel(frame, At::Fill());
    return {Group(frame, "Body", At::Fill(PanelMargin)), corner, title, back};
}

DialogParts DressDialog(UI::Dialog& dialog, std::string_view titleKey, Vector2 size)
{
    UiImage& panel = Panel(AddSheet(dialog), At::Center(0, -8, size.x, size.y));
    UiText& title = Ribbon(panel, titleKey, At::Top(0, -30, std::min(size.x - 100, 460.0f), 68));
    // Without a key the dialog gets the title text to fill at each show. Both conditions read that
    // text, so either the emblem or the ribbon is up, never both.
    if (titleKey.empty()) {
        dialog.Title = title;
        ShowWhile(dialog, Icon(panel, "textures/ui/emblem.png", At::Top(0, -38, 80, 80)),
                  [text = Ref(title)] { return text->Text.empty(); });
        ShowWhile(dialog, *title.GetObject().Parent(), [text = Ref(title)] { return !text->Text.empty(); });
    }
    // The buttons take the band from 28 to 96 above the panel's lower edge, and the body ends at
    // 108, which leaves a gap of 12.
    return {Group(panel, "Body", At::Fill(36, 52, 36, 108)),
            Row(panel, At::BottomBand(PanelMargin, ButtonHeight, 36)).GetObject(), title};
}

void DressMessage(UI::Dialog& dialog, const DialogParts& parts, std::initializer_list<Answer> answers)
{
    constexpr float IconSize = 128;
    HorizontalLayoutGroup& row = Row(parts.Body, At::Fill(), 20);
    row.ControlChildWidth = row.ControlChildHeight = true;

    dialog.Icon = Icon(row, {}, At::Size(IconSize, IconSize));
    dialog.Icon->GetObject().Add<LayoutElement>().PreferredWidth = IconSize;
    ShowWhile(dialog, *dialog.Icon, [icon = dialog.Icon] { return icon->Sprite != nullptr; });

    dialog.Message = Value(row, At::Fill(), Style::Body.Sized(26).Wrapped());
    auto& room = dialog.Message->GetObject().Add<LayoutElement>();
    // Asking for no width and taking what is left makes the message wrap beside the icon instead
    // of claiming the length of its unwrapped line.
    room.PreferredWidth = 0;
    room.Flexible.x = 1;

    // In a dialog 640 wide the row has 568: three buttons of 176 take 528, while three of 210
    // would need 630.
    for (const Answer& answer : answers)
        AddAnswer(dialog, parts.Buttons, answer, answers.size() > 2 ? 176 : 210);
}

UiButton& AddAnswer(UI::Dialog& dialog, Node buttons, const Answer& answer, float width)
{
    UiButton& button = Button(buttons, answer.Key, At::Size(width, ButtonHeight), answer.Look);
    button.GetObject().Add<UI::DialogButton>().Result = answer.Result;
    dialog.Buttons.push_back({answer.Result, LabelOf(button)});

    // The last No or Cancel wins. An OK counts only as the first button, and a later Cancel
    // replaces it: OK then Cancel ends with Cancel.
    if (answer.Result == DialogResult::No || answer.Result == DialogResult::Cancel) {
        dialog.BackResult = answer.Result;
        SetSound(button, ClickSound::Back);
    } else if (answer.Result == DialogResult::OK && dialog.Buttons.size() == 1) {
        dialog.BackResult = answer.Result;
    }
    return button;
}

UiButton& Opens(UiButton& button, UI::MenuPage& page)
{
    // The menu is read at the click, not when the button is wired.
    return OnClick(button, page, [&page] { page.Menu->ShowPage(page); });
}

}  // namespace Thalor::Content::Kit
