#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/gui/Frame.h"
#include "framework/gui/controls/TextInput.h"

namespace Thalor::Game {

/// Base of the developers' screens: a frame of the GUI toolkit that it lays out, draws and keeps focused. These screens
/// write the profile behind the save store's back, so they run only in a game started with `--developer`; elsewhere
/// they switch themselves off as soon as they are created.
class DeveloperScreen : public Framework::DynamicBehaviour {
public:
    int GUIDepth = 5;  ///< Over the menus and overlays of the toolkit.
    /// Where the frame goes, in screen points from the top left; none fills the screen.
    std::optional<Rect> Placement;
    /// When set, the screen starts closed, and a button of this text at OpenerPlacement opens and closes it.
    std::string Opener;
    Rect OpenerPlacement{0, 0, 170, 28};
    /// Kept active exactly while the screen is open. The GUI's clicks reach the scene's own controls too, so this
    /// should cover them.
    Ref<SceneObject> BlockScreen;

    /// Whether this run was started with the developer switch.
    static bool IsAllowed();

    Framework::GUI::Frame& GetFrame() { return m_Frame; }

    /// Always, for a screen without an opener.
    virtual bool IsOpen() const { return Opener.empty() || m_IsOpen; }
    /// Does nothing to a screen without an opener.
    void SetOpen(bool open);

protected:
    explicit DeveloperScreen(std::string frameName) : m_Frame(std::move(frameName)) {}

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnGui() override;

    /// Before the frame draws, in every GUI pass.
    virtual void BeforeGuiPass() {}

    /// The number that `input` holds, when it holds a whole one.
    static std::optional<int> ReadNumber(const Framework::GUI::TextField& input);
    /// Adds `amount` to the whole number in `input`, keeping it at least 1; anything else stays as it is.
    static void AddToNumber(Framework::GUI::TextField& input, int amount);
    /// The attack that `input` names, from 1: a number below is taken as 1, which the input then shows.
    static std::optional<int> ReadAttackNumber(Framework::GUI::TextField& input);
    /// Gives the frame rows of these heights, with a box behind them all.
    void SetRows(std::initializer_list<Framework::GUI::GridLength> heights);
    /// Puts into the frame's row a panel of steps of -10 and -1, then `input`, then steps of +1 and +10, which call
    /// `add`, and last a button `action` that calls `act`. The input takes up to six characters, and starts at 1.
    static void AddNumberRow(Framework::GUI::Frame& frame, int row, std::shared_ptr<Framework::GUI::TextField> input,
                             const std::function<void(int)>& add, std::string action, const std::function<void()>& act);

private:
    Framework::GUI::Frame m_Frame;
    bool m_IsOpen = false;
};

}  // namespace Thalor::Game
