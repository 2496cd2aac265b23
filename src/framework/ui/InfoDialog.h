#pragma once

#include "framework/core/time/TimeWatch.h"
#include "framework/ui/Dialog.h"

namespace Thalor::Framework::UI {

/// Shows queued pop-ups one at a time. The queue outlasts scenes; a second service in a scene destroys its object.
class InfoDialog : public Component {
public:
    enum class DialogSize : int32_t { Small = 0, Medium = 1, Large = 2 };

    float StartUpDelay = 1;  ///< Seconds of game time before the first pop-up.
    Ref<Dialog> SmallDialog;
    Ref<Dialog> MediumDialog;
    Ref<Dialog> LargeDialog;

    /// `delay` is in real seconds. A pop-up whose size has no dialog is dropped.
    static void Show(std::string title, std::string message, std::shared_ptr<Sprite> icon, DialogSize size,
                     float delay = 0);
    static void Show(std::string title, std::string message, DialogSize size, float delay = 0);

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    struct InfoDialogInfo {
        std::string Title;
        std::string Message;
        std::shared_ptr<Sprite> Icon;
        DialogSize Size;
        TimeWatch DelayTW;
    };

    Ref<Dialog> DialogOf(DialogSize size) const;

    static inline Ref<InfoDialog> s_Instance;
    static RunWide<std::vector<InfoDialogInfo>> s_Dialogs;
    Ref<Dialog> m_Showing;
    TimeWatch m_StartUpDelayTW;
};

}  // namespace Thalor::Framework::UI
