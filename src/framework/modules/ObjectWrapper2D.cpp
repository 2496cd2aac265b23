/*
 * Keeps a row of equally wide children around the camera by rotating their order and laying them
 * out again from one left edge. Start centres the row on the camera; Update moves it, then shifts
 * it by whole pieces when the view nears an end. The order of m_ObjectsToWrap and m_Left define
 * the layout together, and Align turns them into positions.
 */
#include "framework/modules/ObjectWrapper2D.h"

#include "engine/render/Camera.h"
#include "framework/core/Global.h"
#include "framework/core/math/MathHelper.h"

namespace Thalor::Framework::Modules {

void ObjectWrapper2D::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Camera = Camera::Main();
    for (const SceneObject* child : GetObject().Children())
        m_ObjectsToWrap.emplace_back(child->GetTransform());
}

void ObjectWrapper2D::Start()
{
    // A camera that comes later in the scene was not yet enabled when this was created.
    if (!m_Camera)
        m_Camera = Camera::Main();
    if (!CanWrap())
        return;

    // Four pieces of width 10 start at -20, which centres the row on this object.
    m_Left = -0.5f * Width * float(m_ObjectsToWrap.size());
    SetWorldX(m_Camera->GetTransform().Position().x);
    Align();
}

void ObjectWrapper2D::Update()
{
    if (Global::IsGamePaused || !CanWrap())
        return;

    if (m_ScreenSizeChange.IsChanged()) {
        m_FrustumHalfWidth = 0.5f * (m_Camera->Orthographic ? MathHelper::OrthographicWidth(*m_Camera)
                                                            : MathHelper::FrustumWidthAtDistance(*m_Camera, Distance));
    }
    if (Speed != 0)
        SetWorldX(GetTransform().Position().x + Time::Delta() * Speed);

    // The row must reach one piece beyond each edge of the view.
    const float camera = m_Camera->GetTransform().Position().x - GetTransform().Position().x;
    const float reach = m_FrustumHalfWidth + Width;
    // With that row, a half view of 8 and the camera at 5, reach is 18: the left needs nothing,
    // and the right needs ceil((23 - 20) / 10) = 1 piece. Right() is read after the left shift has
    // moved it.
    Shift(std::min(0, Math::FloorToInt((camera - reach - m_Left) / Width)));
    Shift(std::max(0, Math::CeilToInt((camera + reach - Right()) / Width)));
}

void ObjectWrapper2D::SetWorldX(float x)
{
    const Vector3 position = GetTransform().Position();
    GetTransform().SetPosition({x, position.y, position.z});
}

void ObjectWrapper2D::Shift(int pieces)
{
    if (pieces == 0)
        return;
    const int count = int(m_ObjectsToWrap.size());
    // The double modulo makes negative shifts valid: with four pieces, -1 becomes 3, which brings
    // the last piece to the front.
    std::ranges::rotate(m_ObjectsToWrap, m_ObjectsToWrap.begin() + (pieces % count + count) % count);
    m_Left += Width * float(pieces);
    Align();
}

void ObjectWrapper2D::Align()
{
    for (size_t i = 0; i < m_ObjectsToWrap.size(); ++i) {
        // A piece that is gone still takes up its slot, so the others keep their places.
        if (Transform* piece = m_ObjectsToWrap[i].Get()) {
            const Vector3 position = piece->LocalPosition();
            piece->SetLocalPosition({m_Left + Width * float(i) + Width / 2, position.y, position.z});
        }
    }
}

}  // namespace Thalor::Framework::Modules
