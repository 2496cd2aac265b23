#pragma once

namespace Thalor::Engine {
class Scene;
}

namespace Thalor::Content {

/// A new enemy comes out of its gate towards a retreating camera.
void BuildEnemyPreview(Scene& scene);

}  // namespace Thalor::Content
