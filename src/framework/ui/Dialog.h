#pragma once

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "framework/gui/DialogResult.h"
#include "framework/ui/MenuPage.h"

#include <deque>

namespace Thalor::Framework::UI {

using GUI::DialogResult;

/// A page above the pages, which asks or tells something and reports the answer once it has closed.
class Dialog : public MenuPage {
public:
    using Response = std::function<void(DialogResult)>;

    struct ButtonLink {
        DialogResult Link = DialogResult::None;
        Ref<UiText> Text;
    };

    /// A label for the button of that link.
    struct TextLink {
        std::string Text;
        DialogResult Link = DialogResult::None;
    };
    using TextLinks = std::vector<TextLink>;

    DialogResult BackResult = DialogResult::None;  ///< What the back key answers. With None it cannot close the dialog.
    Ref<UiText> Title;
    Ref<UiText> Message;
    Ref<UiImage> Icon;
    std::vector<ButtonLink> Buttons;

    /// Raised by Close, and so not by the back key.
    Event<> Closed;

    /// While the dialog is busy, or a lesson shows, the show waits for its turn. Without links the buttons keep the
    /// labels they have. Does nothing without a manager.
    void ShowDialog(std::string title, std::string message, std::shared_ptr<Sprite> icon, Response response,
                    TextLinks links = {});
    void ShowDialog(std::string title, std::string message, Response response, TextLinks links = {});
    void ShowDialog(Response response, TextLinks links = {});
    void Close(DialogResult result);

    /// From a show until its answer is reported.
    virtual bool IsBusy() const;
    /// Opens the oldest show that waits, unless the dialog is busy. When a lesson shows, it waits for it on the menu.
    void ShowNextScheduled();

    void Show(bool wasInStack) override;
    void Hide(bool isInStack) override;
    bool AllowBack() override;

protected:
    virtual void OnClosed() { Closed.Raise(); }

private:
    struct DialogParameters {
        std::string Title;
        std::string Message;
        std::shared_ptr<Sprite> Icon;
        Dialog::Response Response;
        TextLinks Links;
    };

    void Open(DialogParameters show);
    void CaptureDefaultTexts();
    void Relabel(const TextLinks& links);

    Response m_Response;
    DialogResult m_Result = DialogResult::None;
    std::vector<std::string> m_DefaultTexts;
    std::deque<DialogParameters> m_ScheduledShows;
};

/// Makes the button of its object close the dialog that it sits in.
class DialogButton : public Component {
public:
    DialogResult Result = DialogResult::None;

protected:
    void Start() override;
};

}  // namespace Thalor::Framework::UI
