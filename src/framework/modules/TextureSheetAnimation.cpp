/*
 * Shows one cell of a sheet at a time, by scaling the main texture to a single cell and shifting
 * its offset. Update feeds the frame time to Simulate, which steps the index and calls ShowFrame.
 * The scale is set only in SetFrameIndex, which OnEnable reaches through ResetSimulation before
 * the first step.
 */
#include "framework/modules/TextureSheetAnimation.h"

#include "framework/core/Global.h"

namespace Thalor::Framework::Modules {
namespace {

constexpr float ShortestDuration = 0.1f;
constexpr PropertyId MainTexture = "_MainTex";

}  // namespace

void TextureSheetAnimation::OnEnable()
{
    DynamicBehaviour::OnEnable();
    ResetSimulation();
}

void TextureSheetAnimation::Update()
{
    if (!Global::IsGamePaused)
        Simulate(Time::Delta());
}

void TextureSheetAnimation::ResetSimulation()
{
    m_Timer = 0;
    // No frame has this index, so the call below gets past its early return and sets scale and
    // offset again.
    m_Index = -1;
    SetFrameIndex(0);
}

void TextureSheetAnimation::SetFrameIndex(int index)
{
    if (index == m_Index)
        return;

    Validate();
    m_Index = std::clamp(index, 0, FrameCount() - 1);
    // Once materials have been found the list is kept, so later changes to Renderers go unnoticed.
    if (m_Materials.empty())
        CollectMaterials();
    for (const std::shared_ptr<Material>& material : m_Materials)
        SetTextureScale(*material, FrameSize());
    ShowFrame();
}

void TextureSheetAnimation::Simulate(float deltaTime)
{
    Validate();
    const float stepTime = Duration / float(FrameCount());
    // One long frame may cover several steps: 16 frames in 1 s make a step of 0.0625 s, so 0.2 s
    // from a timer of 0 moves on three frames and keeps 0.0125 s.
    for (m_Timer += deltaTime; m_Timer > stepTime;) {
        m_Timer -= stepTime;
        if (m_Index + 1 < FrameCount()) {
            ++m_Index;
            ShowFrame();
        } else if (Loop) {
            // This sets the timer to 0, as the last branch does, so the time left over is dropped
            // and the loop ends.
            ResetSimulation();
        } else {
            m_Timer = 0;
        }
    }
}

// The fields are public and can change between calls. At least one row and column keep the
// divisions valid, and a positive duration lets the loop in Simulate end.
void TextureSheetAnimation::Validate()
{
    Rows = std::max(Rows, 1);
    Columns = std::max(Columns, 1);
    Duration = std::max(Duration, ShortestDuration);
}

void TextureSheetAnimation::CollectMaterials()
{
    for (const Ref<Renderer>& renderer : Renderers) {
        if (!renderer)
            continue;
        for (const auto& material : DuplicateMaterials ? renderer->OwnMaterials() : renderer->SharedMaterials()) {
            // Renderers can share a material, which is listed once.
            if (material && std::ranges::count(m_Materials, material) == 0)
                m_Materials.push_back(material);
        }
    }
}

void TextureSheetAnimation::ShowFrame()
{
    const int column = m_Index % Columns;
    const int row = m_Index / Columns;
    // Texture offsets count from the bottom. In a sheet of 4 by 4, index 5 is column 1 of row 1
    // from the top, which is row 2 from the bottom, so the offset is (0.25, 0.5).
    const int rowFromBottom = Inverse ? row : Rows - 1 - row;
    for (const std::shared_ptr<Material>& material : m_Materials)
        SetTextureOffset(*material, FrameSize() * Vector2(column, rowFromBottom));
}

void TextureSheetAnimation::SetTextureScale(Material& material, Vector2 scale)
{
    material.SetTextureScale(MainTexture, scale);
}

void TextureSheetAnimation::SetTextureOffset(Material& material, Vector2 offset)
{
    material.SetTextureOffset(MainTexture, offset);
}

}  // namespace Thalor::Framework::Modules
