#pragma once

#include <functional>

namespace Thalor::Content {

/// While another program holds the preference store: says so in both languages, for the language that the player chose
/// is in the store too, and names the file. `then` goes on with the start once the store has been read.
void ShowHeldStore(std::function<void()> then);

}  // namespace Thalor::Content
