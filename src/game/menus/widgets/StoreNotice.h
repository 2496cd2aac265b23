#pragma once

#include "engine/canvas/UiText.h"
#include "engine/scene/Component.h"
#include "framework/core/localization/Language.h"
#include "game/menus/widgets/SlideSpot.h"

#include <deque>

namespace Thalor::Game {

/// Tells the player, on screen and once each time, that the progress could not be saved, that it is saved again after
/// that, and that a store which could not be read at all was kept aside. It slides in by the InOutTransform of its
/// object, and goes by the real clock, so that a pause or slow motion does not hold it.
class StoreNotice : public Component {
public:
    using Spot = SlideSpot;

    /// Asked every frame, so that the notice keeps clear of whatever screen lies under it as that changes.
    std::function<Spot()> Where;
    /// Whether a screen that the player acts on is up, and not one that the start goes by: until then every verdict
    /// waits, so that a failure that began at the start is told where the player sees it.
    std::function<bool()> CanTell;
    Ref<SceneObject> Saved;
    Ref<SceneObject> NotSaved;
    Ref<SceneObject> Unreadable;
    Ref<UiText> UnreadableText;  ///< Within Unreadable; its text names the kept file as {0}.

protected:
    void Start() override;
    void Update() override;

private:
    void Tell(Ref<SceneObject> verdict);
    Coroutine TellAll();
    void HideVerdicts();
    /// In the language selected now.
    void WriteUnreadable();

    std::deque<Ref<SceneObject>> m_Untold;
    bool m_IsTelling = false;
    bool m_WasFailing = false;
    std::optional<Framework::Language> m_UnreadableLanguage;
};

}  // namespace Thalor::Game
