#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Thalor::Engine {

class Texture;

/// What a control shows: a text, a picture, or the picture left of the text.
struct GuiContent {
    std::string Text{};
    std::shared_ptr<Texture> Image{};
    std::string Tooltip{};  ///< For the application to show; the controls do not.
};

/// Lets a control take a GuiContent or any text without copying it. For parameters only.
struct GuiContentView {
    GuiContentView() = default;
    GuiContentView(const GuiContent& content) : Text(content.Text), Image(content.Image) {}
    GuiContentView(const std::string& text) : Text(text) {}
    GuiContentView(std::string_view text) : Text(text) {}
    GuiContentView(const char* text) : Text(text) {}

    std::string_view Text;
    std::shared_ptr<Texture> Image;
};

}  // namespace Thalor::Engine
