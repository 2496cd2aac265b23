#pragma once

#include <string>

namespace Thalor::Framework {

/// Says how an authoring tool should show a property. It has no effect in the game.
struct ExposePropertyAttribute {
    int Order = 0;
    std::string Name;
    std::string Description;
    bool RightToLeft = false;
    bool PasteEnable = false;
    bool TextArea = false;
    float TextAreaHeight = 18;
    bool Left = false;
    bool Delayed = false;
};

}  // namespace Thalor::Framework
