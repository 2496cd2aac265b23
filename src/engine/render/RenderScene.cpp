#include "engine/render/RenderScene.h"

#include "engine/core/Prefetch.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace Thalor::Engine {

bool RenderScene::Entry::IsIn(const Frustum& volume, LayerMask layers) const
{
    return (Layer & layers) != 0 && volume.Intersects(Box);
}

void RenderScene::Add(Renderer& renderer)
{
    renderer.m_SceneSlot = m_Renderers.size();
    m_Renderers.push_back({&renderer});
    Wake(renderer);
}

void RenderScene::Remove(Renderer& renderer)
{
    m_Renderers.back().Source->m_SceneSlot = renderer.m_SceneSlot;
    m_Renderers[renderer.m_SceneSlot] = m_Renderers.back();
    m_Renderers.pop_back();
    renderer.m_SceneSlot = Renderer::Away;
    if (renderer.m_AwakeSlot != Renderer::Away)
        m_Awake[std::exchange(renderer.m_AwakeSlot, Renderer::Away)] = nullptr;
    SetVisible(renderer, false);
}

void RenderScene::Wake(Renderer& renderer)
{
    if (renderer.m_SceneSlot == Renderer::Away || renderer.m_AwakeSlot != Renderer::Away)
        return;
    renderer.m_AwakeSlot = m_Awake.size();
    m_Awake.push_back(&renderer);
}

void RenderScene::Advance(float deltaTime)
{
    // An advance may wake, add or remove renderers, so the list is walked by place, taking in those that join, and
    // only tidied at the end.
    for (size_t slot = 0; slot < m_Awake.size(); ++slot) {
        Renderer* renderer = m_Awake[slot];
        if (renderer && !renderer->Advance(deltaTime) && m_Awake[slot] == renderer) {
            m_Awake[slot] = nullptr;
            renderer->m_AwakeSlot = Renderer::Away;
        }
    }
    std::erase(m_Awake, nullptr);
    for (size_t slot = 0; slot < m_Awake.size(); ++slot)
        m_Awake[slot]->m_AwakeSlot = slot;
}

void RenderScene::Measure()
{
    // As with the colliders of a crowd: the renderers and their objects are far apart in memory, and asking for those
    // a few places on lets the trips there overlap. What a renderer is made of lies past its first line.
    constexpr size_t Ahead = 4;
    constexpr size_t RendererHead = 2 * CacheLine;
    for (size_t slot = 0; slot < m_Renderers.size(); ++slot) {
        if (slot + 2 * Ahead < m_Renderers.size())
            Prefetch(m_Renderers[slot + 2 * Ahead].Source, RendererHead);
        if (slot + Ahead < m_Renderers.size())
            Prefetch(&m_Renderers[slot + Ahead].Source->GetTransform());
        Entry& entry = m_Renderers[slot];
        entry.Layer = entry.Source->IsEmpty() ? 0 : MaskOf(entry.Source->GetObject().Layer());
        if (entry.Layer != 0)
            entry.Box = entry.Source->WorldBounds();
    }
}

void RenderScene::UpdateVisibility()
{
    for (Entry& entry : m_Renderers)
        entry.IsSeen = false;
    for (const Camera* camera : Cameras) {
        const Frustum volume = camera->GetView().Volume;
        for (Entry& entry : m_Renderers)
            entry.IsSeen = entry.IsSeen || entry.IsIn(volume, camera->CullingMask);
    }

    // A notice may enable or disable renderers, so the changes are listed first.
    m_Changed.clear();
    for (const Entry& entry : m_Renderers)
        if (entry.IsSeen != entry.Source->m_IsVisible)
            m_Changed.emplace_back(entry.Source);
    for (const Ref<Renderer>& renderer : m_Changed)
        if (renderer && renderer->IsActiveAndEnabled())
            SetVisible(*renderer, m_Renderers[renderer->m_SceneSlot].IsSeen);
}

std::span<const Ref<Camera>> RenderScene::CamerasInOrder()
{
    const auto depthOf = [](const Ref<Camera>& camera) { return camera->Depth; };
    m_OrderedCameras.clear();
    for (Camera* camera : Cameras)
        m_OrderedCameras.insert(std::ranges::upper_bound(m_OrderedCameras, camera->Depth, {}, depthOf), camera);
    return m_OrderedCameras;
}

const Light* RenderScene::Sun() const
{
    const Light* sun = nullptr;
    for (const Light* light : Lights)
        if (light->Type == LightType::Directional && (!sun || light->Intensity > sun->Intensity))
            sun = light;
    return sun;
}

void RenderScene::SetVisible(Renderer& renderer, bool visible)
{
    if (std::exchange(renderer.m_IsVisible, visible) == visible)
        return;
    renderer.GetObject().Notify(Step::Visibility, [&](Component& component) {
        visible ? component.OnBecameVisible() : component.OnBecameInvisible();
    });
}

}  // namespace Thalor::Engine
