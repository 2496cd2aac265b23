#pragma once

#include "framework/core/time/TimeWatch.h"
#include "framework/ui/MenuPage.h"
#include "framework/ui/RectMask.h"
#include "framework/ui/TutorialPage.h"

namespace Thalor::Framework::UI {

/// A lesson of a few pages, laid over the screen. Only one shows at a time. A page that ends on any key or touch takes
/// every press that begins while it shows, so that none of them reaches a control beneath it, but for those that it
/// lets through to the control that it teaches, whenever they begin: also one that ends the page. What the control took
/// stays the control's once the page has ended. Once one of those has been pressed, even briefly, the page has done
/// its work and ends as soon as it has been up for its least time.
class Tutorial : public Component {
public:
    int Id = 1;               ///< Names it in the seen marks.
    float TimeScale = 1;      ///< While it shows.
    Ref<MenuPage> StartPage;  ///< When set, it waits until this page is on top.
    Ref<RectMask> Mask;
    std::vector<Ref<TutorialPage>> Pages;

    static bool IsShowing() { return bool(s_Showing); }
    /// Empty while no tutorial shows.
    static Ref<TutorialPage> ShowingPage() { return s_Showing ? s_Showing->m_CurrentPage : nullptr; }

    /// Does nothing while any tutorial shows.
    void Show();
    /// Whether the lesson is due.
    virtual bool IsAvailable() = 0;

protected:
    void OnCreate() override { HideInfos(); }
    void Update() override;
    void OnDestroy() override;
    /// Right after the input manager, so that a press that it spends reaches no control in the same frame.
    int StepOrder() const override { return std::numeric_limits<int>::min() + 1; }

private:
    void HideInfos();
    void LeavePage();
    void EnterPage(TutorialPage& page);
    void ShowNextPage();
    void Finish();
    void MaskTarget();
    bool IsTargetTouched() const;
    /// Whether a press that the page let through to its control began in this frame: a key that it names, or a touch on
    /// the control. A finger elsewhere spends the left button that it holds down, which does not count.
    bool IsTaughtPressBegun() const;
    /// Where the touches that go through to the control begin; none for a page that lets none through.
    std::optional<Rect> PassedArea() const;
    bool IsPageLifeOver() const;

    static inline Ref<Tutorial> s_Showing;
    Ref<TutorialPage> m_CurrentPage;
    size_t m_NextPageIndex = 0;
    TimeWatch m_PageLifeTW;
    TimeWatch m_UpdateMaskTW;
    float m_SavedTimeScale = 0;
    /// The page's control or key has done what it teaches, and the page goes once it has been read for long enough.
    bool m_IsPageDone = false;
};

}  // namespace Thalor::Framework::UI
