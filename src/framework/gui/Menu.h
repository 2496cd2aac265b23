#pragma once

#include "framework/gui/Frame.h"

#include <span>

namespace Thalor::Framework::GUI {

/// Moves between frames: a stack of which only the top is drawn, and a stack of dialogs above it. Requests wait for
/// Update, which carries out one at a time, so a frame may take several updates to come or go.
/// Misuse throws std::invalid_argument or std::logic_error and changes nothing.
class Menu : public Object {
public:
    /// The dialog that going back from the last frame opens; without one, that frame is left.
    std::string ExitDialog;
    bool EatTabKey = true;  ///< Keeps Tab from the controls, so that it only moves the focus.

    /// The last frame has been left.
    Event<Menu&> Exit;

    explicit Menu(std::vector<std::shared_ptr<Frame>> frames);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    std::span<const std::shared_ptr<Frame>> Frames() const { return m_Frames; }
    Frame* FindFrame(std::string_view name) const;
    Frame* TopFrame() const { return m_Views.empty() ? nullptr : m_Views.back(); }
    Frame* TopDialog() const { return m_Dialogs.empty() ? nullptr : m_Dialogs.back(); }
    bool IsInUse(const Frame& frame) const;

    /// Each replaces an earlier request of its kind.
    void ShowFrame(std::string_view name);
    void ShowDialog(std::string_view name);
    void Back();
    /// Drops every frame and dialog without asking them.
    void Clear() { m_IsClearRequested = true; }

    virtual void Update();
    void OnGuiPass();
    virtual bool HandleCommand(const UICommand& command, bool handleTabIndex);

protected:
    virtual void OnExit() { Exit.Raise(*this); }

private:
    Frame* Topmost() const { return TopDialog() ? TopDialog() : TopFrame(); }
    void Request(Frame& frame, const Frame* top, Frame*& next);

    bool FinishStep();
    void CarryOutRequest();
    void GoBack();
    void Enter(Frame*& next, std::vector<Frame*>& stack);
    void CloseAnsweredDialog();
    void Draw(Frame& frame) const;

    // Every pointer is to one of these.
    std::vector<std::shared_ptr<Frame>> m_Frames;
    std::vector<Frame*> m_Views;
    std::vector<Frame*> m_Dialogs;
    Frame* m_NextFrame = nullptr;
    Frame* m_NextDialog = nullptr;
    Frame* m_EnteringFrame = nullptr;
    Frame* m_ShowingFrame = nullptr;
    bool m_IsBackRequested = false;
    bool m_IsClearRequested = false;
};

}  // namespace Thalor::Framework::GUI
