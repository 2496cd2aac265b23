#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <span>
#include <vector>

namespace Thalor::Engine {

class Camera;
class Environment;
class Frustum;
class Light;
class Renderer;

/// Everything enabled that has a part in the picture, and which of it is seen. None of this touches GL.
class RenderScene {
public:
    struct Entry {
        Renderer* Source = nullptr;
        Bounds Box;
        LayerMask Layer = 0;  ///< Its layer's bit, or none when it has nothing to show.
        bool IsSeen = false;

        bool IsIn(const Frustum& volume, LayerMask layers) const;
    };

    // In the order in which they were enabled.
    std::vector<Camera*> Cameras;
    std::vector<Light*> Lights;
    std::vector<Environment*> Environments;

    /// Particles draw from this, so that the picture never changes the game.
    RandomGenerator Randomness;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// Lists an added renderer for advancing until it has nothing more to do.
    void Wake(Renderer& renderer);
    std::span<const Entry> Renderers() const { return m_Renderers; }

    /// Moves particles and trails on, those of them that are awake.
    void Advance(float deltaTime);
    /// Brings every entry's box and layer up to date.
    void Measure();
    /// Tells the objects of renderers that came into some camera's view or left them all.
    void UpdateVisibility();

    /// The cameras by rising depth. Valid until the next call.
    std::span<const Ref<Camera>> CamerasInOrder();
    /// The brightest directional light, or null.
    const Light* Sun() const;

private:
    static void SetVisible(Renderer& renderer, bool visible);

    std::vector<Entry> m_Renderers;
    std::vector<Renderer*> m_Awake;  ///< Null where one was removed.
    std::vector<Ref<Renderer>> m_Changed;
    std::vector<Ref<Camera>> m_OrderedCameras;
};

}  // namespace Thalor::Engine
