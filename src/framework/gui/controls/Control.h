/*
 * Gives controls without children a common base with an optional style, and builds the plain box
 * and the label on it, which only show their content.
 */
#pragma once

#include "engine/imgui/GuiContent.h"
#include "engine/imgui/GuiStyle.h"
#include "framework/gui/BaseControl.h"

namespace Thalor::Framework::GUI {

/// A control without children.
class Control : public BaseControl {
public:
    std::shared_ptr<GuiStyle> Style;  ///< None is the skin's style for its kind.

    ControlType GetControlType() const override { return ControlType::Control; }
};

class Box : public Control {
public:
    GuiContent Content;

protected:
    void Render() override;
};

class Label : public Control {
public:
    GuiContent Content;

    explicit Label(std::string text = {}) : Content{std::move(text)} {}

    const std::string& Text() const { return Content.Text; }
    // Replaces the text alone and leaves the rest of Content as it was.
    void SetText(std::string_view text) { Content.Text = text; }

protected:
    void Render() override;
};

}  // namespace Thalor::Framework::GUI
