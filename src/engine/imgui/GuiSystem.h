#pragma once

#include "engine/canvas/TextEditor.h"
#include "engine/canvas/TextLayout.h"
#include "engine/canvas/UiPainter.h"
#include "engine/core/Facility.h"
#include "engine/imgui/Gui.h"
#include "engine/scene/Component.h"

namespace Thalor::Engine {

struct InputEvent;

/// A control, known by its component, its window and its place in the order of calls.
struct GuiControlId {
    Handle Owner;
    std::optional<int> Window;
    int Index = 0;

    bool operator==(const GuiControlId&) const = default;
};

/// Runs the GUI passes of a frame, and holds what the controls of Gui.h share and remember.
class GuiSystem : public FacilityOf<GuiSystem> {
public:
    /// An open group, scroll view or window, with what to restore at its end.
    struct Container {
        Affine2 OuterToScreen;
        std::optional<Rect> OuterClip;
        std::optional<GuiControlId> Scrollable;  ///< Set for a scroll view that has somewhere to go.
        bool ScrollsSideways = false;
    };

    /// What each component starts afresh in each pass.
    struct PassState {
        std::shared_ptr<const GuiSkin> Skin;
        Engine::Color Color = Engine::Color::White;
        bool IsEnabled = true;
        int Depth = 0;
        GuiControlId LastId;
        Rect WindowRect;  ///< Of the open window.
    };

    /// The control that the left button went down on, until it comes up.
    struct MouseGrab {
        GuiControlId Control;
        Vector2 Offset;  ///< From what is being dragged to the mouse.
    };

    struct WheelTurn {
        GuiControlId ScrollView;
        Vector2 Distance;
    };

    GuiEvent Event;
    PassState Pass;
    std::string NextControlName;
    std::optional<MouseGrab> Grab;
    std::optional<WheelTurn> PendingWheel;

    /// A control with a name has the focus by that name, and any other by its id.
    std::string FocusedName;
    std::optional<GuiControlId> FocusedId;
    TextEditor Editor;

    TextLayout ScratchText;

    GuiSystem();

    void Draw() override;

    /// Takes the next id, and with it the name that was set for it.
    GuiControlId NextControl();
    /// Both are about the control that took the last id.
    bool LastControlHasFocus() const;
    void FocusLastControl();

    const GuiSkin& Skin();

    const Affine2& ToScreen() const { return m_ToScreen; }
    void SetToScreen(const Affine2& toScreen);

    /// Cuts what follows to `rect` and moves the origin to `origin`, both in the present coordinates.
    Container& OpenContainer(const Rect& rect, Vector2 origin);
    /// Throws std::logic_error when none is open.
    Container CloseContainer();

    bool IsMouseOver(const Rect& rect) const;
    /// Whether the mouse is within every open container.
    bool IsMouseInside() const;

    /// Set up with the pass's colour and transform. Null unless this pass is being drawn.
    UiPainter* ReadyPainter();
    /// The painter's y points up: a rectangle of the GUI as the painter wants it.
    static Rect Flipped(const Rect& rect) { return {rect.X, -rect.YMax(), rect.Width, rect.Height}; }

private:
    /// A component that takes the GUI pass.
    struct Client {
        Ref<Component> Target;
        int Depth = 0;
        uint32_t Arrival = 0;  ///< Of equal depths, the last to arrive is on top.
        size_t FirstQuad = 0;
        size_t EndQuad = 0;
    };

    void GatherClients();
    void SortClients();
    void SendInput(const InputEvent& input);
    void SendMouseButton(const InputEvent& input, GuiEvent event);
    void RunPass(const GuiEvent& event);
    void RunClient(Client& client);
    void Submit();

    UiPainter m_Painter;
    std::shared_ptr<const GuiSkin> m_DefaultSkin;
    std::vector<Client> m_Clients;  ///< From the top down.
    std::vector<Container> m_Containers;
    Affine2 m_ToScreen;  ///< To screen pixels from the top left.
    Vector2 m_Mouse;     ///< As Input gives it, from the bottom left.
    std::string m_LastControlName;
    std::optional<int> m_HeldButton;
    uint32_t m_Arrivals = 0;
};

}  // namespace Thalor::Engine
