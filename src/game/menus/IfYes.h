#pragma once

#include "framework/ui/Dialog.h"

namespace Thalor::Game {

/// A dialog's response that acts on Yes alone, and only while its owner is still there.
inline Framework::UI::Dialog::Response IfYes(Component& owner, std::function<void()> act)
{
    return [owner = Ref(owner), act = std::move(act)](Framework::UI::DialogResult result) {
        if (owner && result == Framework::UI::DialogResult::Yes)
            act();
    };
}

}  // namespace Thalor::Game
