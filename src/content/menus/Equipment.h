#pragma once

#include "framework/ui/MenuManager.h"

namespace Thalor::Content {

/// The page on which the four battle items are upgraded.
Framework::UI::MenuPage& AddEquipmentPage(Framework::UI::MenuManager& menu);

}  // namespace Thalor::Content
