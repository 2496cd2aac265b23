#include "framework/dynamics/MoveAround.h"

#include "framework/core/Global.h"
#include "framework/core/math/MathHelper.h"

namespace Thalor::Framework::Dynamics {

void MoveAround::OnCreate()
{
    DynamicBehaviour::OnCreate();
    m_Points = MathHelper::GetCirclePath(Resolution);
    if (Period > 0 && StartTime > Period)
        StartTime -= (std::ceil(StartTime / Period) - 1) * Period;
    Center = GetObject().Parent() ? Vector3(0) : GetTransform().Position();
    m_CirclePos = m_Points.front();
}

void MoveAround::Expose(Exposed& members)
{
    members.Method("Move", this, &MoveAround::Move);
    members.Method("Stop", this, &MoveAround::Stop);
    members.Method("ResetTime", this, &MoveAround::ResetTime);
    members.Field("Center", Center);
}

void MoveAround::Update()
{
    if (Global::IsGamePaused || m_Points.empty())
        return;
    if (Period <= 0) {
        m_CirclePos = m_Points.front();
    } else if (m_IsMoving) {
        m_Timer = Math::Repeat(m_Timer + Time::Delta(), Period);
        const size_t corners = m_Points.size();
        const float progress = m_Timer / Period * float(corners);
        const auto corner = size_t(progress);
        m_CirclePos =
            Math::Lerp(m_Points[corner % corners], m_Points[(corner + 1) % corners], progress - float(corner));
    }
    GetTransform().SetLocalPosition(Center + m_CirclePos * Radius);
}

}  // namespace Thalor::Framework::Dynamics
