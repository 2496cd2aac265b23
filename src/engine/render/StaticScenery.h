#pragma once

namespace Thalor::Engine {

class SceneObject;

/// Merges the meshes below `root` that have IsStatic set into one mesh for each opaque material and each square of
/// `cellSize` metres, so that scenery costs few draw calls and can still be culled. The merged renderers are new
/// children of `root`; those they replace are disabled. Meshes under an inactive object are left alone.
void MergeStaticScenery(SceneObject& root, float cellSize = 40);

}  // namespace Thalor::Engine
