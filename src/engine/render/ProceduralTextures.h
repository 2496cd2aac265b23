#pragma once

#include "engine/render/Bitmap.h"

/// The few pictures that the renderer itself needs, so that it depends on no asset.
namespace Thalor::Engine::ProceduralTextures {

Bitmap Chequer();
Bitmap SoftDisc();
/// Tiles. Red is a cloud density; green and blue are its slopes, about one half.
Bitmap Clouds();
/// Tiles. Alpha is a fine mottling about one half.
Bitmap Grain();

}  // namespace Thalor::Engine::ProceduralTextures
