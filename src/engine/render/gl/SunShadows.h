#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/GpuDevice.h"

namespace Thalor::Engine {

/// The sun's two shadow maps. Scenery has a wide one, drawn again only when the scenery, the sun or the camera's
/// whereabouts change. What moves has a close one just ahead of the camera, drawn for every picture.
class SunShadows {
public:
    explicit SunShadows(GpuDevice& gpu);

    /// Brings both maps up to date, binds them, and enters them in `frame`. Changes the device's target.
    void Prepare(const RenderScene& scene, const Quaternion& sun, const View& view, LayerMask layers,
                 FrameUniforms& frame);

private:
    struct Map {
        GpuHandle Depths;
        GpuHandle Framebuffer;
        int Side = 0;
        Matrix4 WorldToClip{1};
        float TexelSize = 0;  ///< Metres.

        void Resize(int side);
        /// Aims it at a box given in the sun's space.
        void Cover(const Bounds& box, const Matrix4& worldToSun);
        Matrix4 WorldToTexture() const;
        void Bind(int unit) const;
    };

    /// Everything that the static map was drawn from.
    struct Scenery {
        uint64_t Digest = 0;
        Quaternion Sun;
        Vector3 Center;
        float Reach = 0;
        int Side = 0;

        bool operator==(const Scenery&) const = default;
    };

    void UpdateStatic(const RenderScene& scene, const Quaternion& sun, const View& view);
    void UpdateMoving(const RenderScene& scene, const Quaternion& sun, const View& view, LayerMask layers);
    void DrawCasters(const Map& map);

    GpuDevice& m_Gpu;
    Material m_Depth;
    DrawList m_Casters;
    Map m_Static;
    Map m_Moving;
    Scenery m_Scenery;
};

}  // namespace Thalor::Engine
