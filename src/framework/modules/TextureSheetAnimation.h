#pragma once

#include "engine/render/Renderer.h"
#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Framework::Modules {

/// Plays the frames of a sheet, left to right and top row first, on the main texture of its renderers' materials.
/// It starts again each time it is enabled.
class TextureSheetAnimation : public DynamicBehaviour {
public:
    std::vector<Ref<Renderer>> Renderers;
    int Rows = 4;
    int Columns = 4;
    float Duration = 1;              ///< Seconds for the whole sheet.
    bool Loop = false;               ///< Otherwise the last frame stays.
    bool DuplicateMaterials = true;  ///< Leaves other users of the materials alone.
    bool Inverse = false;            ///< Bottom row first.

    int FrameIndex() const { return m_Index; }
    /// Clamped to the sheet.
    void SetFrameIndex(int index);
    void ResetSimulation();
    void Simulate(float deltaTime);

protected:
    void OnEnable() override;
    void Update() override;

    virtual void SetTextureScale(Material& material, Vector2 scale);
    virtual void SetTextureOffset(Material& material, Vector2 offset);

private:
    void Validate();
    void CollectMaterials();
    void ShowFrame();
    int FrameCount() const { return Rows * Columns; }
    Vector2 FrameSize() const { return 1.0f / Vector2(Columns, Rows); }

    int m_Index = -1;
    float m_Timer = 0;
    MaterialList m_Materials;
};

}  // namespace Thalor::Framework::Modules
