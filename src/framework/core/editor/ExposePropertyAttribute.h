#pragma once

#include <string>
#include <utility>

namespace Thalor::Framework {

/// Says how an authoring tool should show a property. It has no effect in the game.
struct ExposePropertyAttribute {
    ExposePropertyAttribute(int order, std::string name, std::string description)
        : Order(order), Name(std::move(name)), Description(std::move(description))
    {}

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
