/*
 * Gives controls and application code access to the state of the current GUI pass, all of it held
 * by the one GuiSystem. Colour, skin, depth and enabling live in its Pass, while focus is kept
 * beside it.
 */
#include "engine/imgui/Gui.h"

#include "engine/imgui/GuiSystem.h"

namespace Thalor::Engine::Gui {

GuiEvent& CurrentEvent()
{
    return GuiSystem::Get().Event;
}

void SetDepth(int depth)
{
    GuiSystem::Get().Pass.Depth = depth;
}

const GuiSkin& Skin()
{
    return GuiSystem::Get().Skin();
}

void SetSkin(std::shared_ptr<const GuiSkin> skin)
{
    GuiSystem::Get().Pass.Skin = std::move(skin);
}

Color GetColor()
{
    return GuiSystem::Get().Pass.Color;
}

void SetColor(Color color)
{
    GuiSystem::Get().Pass.Color = color;
}

bool IsEnabled()
{
    return GuiSystem::Get().Pass.IsEnabled;
}

void SetEnabled(bool enabled)
{
    GuiSystem::Get().Pass.IsEnabled = enabled;
}

Affine2 GetTransform()
{
    return GuiSystem::Get().ToScreen();
}

void SetTransform(const Affine2& transform)
{
    GuiSystem::Get().SetToScreen(transform);
}

void RotateAround(float degrees, Vector2 pivot)
{
    // The turn goes on the right of the present transform, so it adds to earlier ones, and the
    // order of calls matters.
    SetTransform(GetTransform() * Affine2::Turning(degrees, pivot));
}

void ScaleAround(Vector2 scale, Vector2 pivot)
{
    SetTransform(GetTransform() * Affine2::Scaling(scale, pivot));
}

void SetNextControlName(std::string_view name)
{
    GuiSystem::Get().NextControlName = name;
}

void FocusControl(std::string_view name)
{
    GuiSystem& gui = GuiSystem::Get();
    gui.FocusedId.reset();
    // The caret moves only when the name changes, so asking for the same focus in every pass
    // leaves it in place.
    if (gui.FocusedName != name)
        gui.Editor.MoveCaret(std::string::npos);
    gui.FocusedName = name;
}

const std::string& FocusedControlName()
{
    return GuiSystem::Get().FocusedName;
}

}  // namespace Thalor::Engine::Gui
