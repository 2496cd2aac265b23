/*
 * Gives panels and frames a common face towards the controls inside them. An implementation
 * supplies Position and SetPosition, and the single-value accessors are built on those two.
 */
#pragma once

#include "engine/core/Object.h"
#include "framework/gui/LayoutTypes.h"

namespace Thalor::Framework::GUI {

enum class ControlType : uint8_t { Control = 0, Panel = 1, Frame = 2 };

/// What a control may ask of its parent, which is a panel or a frame.
class IControl : public virtual Object {
public:
    std::string Tag;
    std::any UserData;

    IControl() = default;
    // Others keep a control's address, as a frame's grid does of its parent, so a copy could not
    // stand in for it.
    IControl(const IControl&) = delete;
    IControl& operator=(const IControl&) = delete;

    virtual ControlType GetControlType() const = 0;
    // Null for a frame, which ends a walk up the tree.
    virtual IControl* Parent() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

    virtual const Rect& Position() const = 0;
    virtual void SetPosition(const Rect& position) = 0;

    float X() const { return Position().X; }
    float Y() const { return Position().Y; }
    float Width() const { return Position().Width; }
    float Height() const { return Position().Height; }
    // Each of these setters is a full SetPosition; to change several values with one notification,
    // call that directly.
    void SetX(float x) { SetPosition({x, Y(), Width(), Height()}); }
    void SetY(float y) { SetPosition({X(), y, Width(), Height()}); }
    void SetWidth(float width) { SetPosition({X(), Y(), width, Height()}); }
    void SetHeight(float height) { SetPosition({X(), Y(), Width(), height}); }
};

}  // namespace Thalor::Framework::GUI
