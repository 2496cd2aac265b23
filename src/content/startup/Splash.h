#pragma once

namespace Thalor::Engine {
class Scene;
}

namespace Thalor::Content {

/// The first scene: the emblem, then the title over the fortress at dusk.
void BuildSplash(Scene& scene);

}  // namespace Thalor::Content
