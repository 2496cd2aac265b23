#pragma once

#include "engine/canvas/PointerTarget.h"
#include "engine/canvas/UiGraphic.h"

namespace Thalor::Engine {

/// The tint of a widget in each of its states.
struct ColorBlock {
    Color Normal{0.93f, 0.93f, 0.93f};
    Color Highlighted = Color::White;
    Color Pressed{0.74f, 0.74f, 0.74f};
    Color Selected{0.93f, 0.93f, 0.93f};
    Color Disabled{0.5f, 0.5f, 0.5f};
    float Multiplier = 1;
    float FadeDuration = 0.08f;  ///< Real seconds.

    bool operator==(const ColorBlock&) const = default;
};

enum class WidgetState : uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };

/// A widget that shows whether it is hovered, pressed or disabled.
class UiSelectable : public PointerTarget {
public:
    bool Interactable = true;  ///< When off, it takes the disabled tint and its descendants fade.
    ColorBlock Colors;
    Ref<UiGraphic> TargetGraphic;  ///< Takes the tint. None is the graphic of the same object.

    /// It was pressed, and something else had been pressed last.
    Event<> Selected;

    WidgetState State() const;
    bool IsInteractive() const override { return Interactable && PointerTarget::IsInteractive(); }

    /// Canvas units by which it is drawn larger all round, with its descendants. The pointer does not see them.
    virtual float Swell() const { return 0; }

    void OnPointerEnter() override { m_IsHovered = true; }
    void OnPointerExit() override { m_IsHovered = false; }
    void OnPointerDown(const PointerEvent&) override { m_IsPressed = true; }
    void OnPointerUp(const PointerEvent&) override { m_IsPressed = false; }
    void OnSelect() override;
    void OnDeselect() override { m_IsSelected = false; }

protected:
    void OnEnable() override { m_IsFresh = true; }
    void LateUpdate() override;

    /// The share of the way to its state's look that it goes in this frame.
    float FadeStep() const;

private:
    Color StateColor() const;

    bool m_IsHovered = false;
    bool m_IsPressed = false;
    bool m_IsSelected = false;
    bool m_IsFresh = true;  ///< Just enabled, so it takes its look without a fade.
};

}  // namespace Thalor::Engine
