#pragma once

namespace Thalor::Content {

/// Tells the physics which of the game's layers touch each other.
void ApplyLayerMatrix();

}  // namespace Thalor::Content
