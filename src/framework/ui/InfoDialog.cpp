#include "framework/ui/InfoDialog.h"

#include "framework/ui/MenuManager.h"

namespace Thalor::Framework::UI {

RunWide<std::vector<InfoDialog::InfoDialogInfo>> InfoDialog::s_Dialogs;

void InfoDialog::Show(std::string title, std::string message, std::shared_ptr<Sprite> icon, DialogSize size,
                      float delay)
{
    s_Dialogs->push_back({std::move(title), std::move(message), std::move(icon), size, {}});
    s_Dialogs->back().DelayTW.Begin(delay, true);
}

void InfoDialog::Show(std::string title, std::string message, DialogSize size, float delay)
{
    Show(std::move(title), std::move(message), nullptr, size, delay);
}

void InfoDialog::OnCreate()
{
    if (s_Instance) {
        GetObject().Destroy();
        return Log::Warning("Multiple insance of InfoDialogManager found in scene");
    }
    s_Instance = this;
}

void InfoDialog::Start()
{
    m_StartUpDelayTW.Begin(StartUpDelay);
}

void InfoDialog::Update()
{
    // Asking the dialog covers every way in which it can close, the back key too.
    if (m_Showing && m_Showing->IsBusy())
        return;
    m_Showing = nullptr;
    if (!m_StartUpDelayTW.IsOver())
        return;

    const auto due = std::ranges::find_if(*s_Dialogs, &TimeWatch::IsOver, &InfoDialogInfo::DelayTW);
    if (due == s_Dialogs->end())
        return;
    // A pop-up does not stand over another dialog or a lesson: it waits for the screen to be free.
    const Ref<Dialog> dialog = DialogOf(due->Size);
    if (dialog && dialog->Menu && !dialog->Menu->IsScreenFree())
        return;
    InfoDialogInfo info = std::move(*due);
    s_Dialogs->erase(due);
    m_Showing = dialog;
    if (m_Showing)
        m_Showing->ShowDialog(std::move(info.Title), std::move(info.Message), std::move(info.Icon), nullptr);
}

Ref<Dialog> InfoDialog::DialogOf(DialogSize size) const
{
    return size == DialogSize::Large ? LargeDialog : size == DialogSize::Medium ? MediumDialog : SmallDialog;
}

}  // namespace Thalor::Framework::UI
