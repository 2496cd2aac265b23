/*
 * Puts one picture into the middle cell of a three by three grid and draws that frame over the
 * whole screen. Start finds the picture, sizes the cells and begins the zoom. OnGui sets the
 * current scale before the frame's pass, so that it applies to what the frame draws.
 */
#include "framework/gui/screens/SplashImage.h"

#include "engine/platform/Assets.h"
#include "engine/render/Texture.h"
#include "framework/core/Utility.h"
#include "framework/gui/controls/Image.h"

namespace Thalor::Framework::GUI {

namespace {

/// The zoom outlasts the page, so that its end is under the cover.
constexpr float ZoomOverrun = 0.2f;

// A share of 0.5 gives star weights of 25, 50 and 25, with the control in cell 1; a share of 1
// gives 0, 100 and 0.
void CenterInGrid(GridPanel& grid, BaseControl& control, Orientation axis, float share)
{
    const float percent = Math::Clamp01(share) * 100;
    const float border = (100 - percent) / 2;
    for (const float weight : {border, percent, border})
        grid.AddDefinition(axis, weight, GridUnitType::Star);
    control.SetCell(axis, 1);
}

}  // namespace

void SplashImage::Start()
{
    Time::SetScale(1);
    if (!Image && !ImageResourcePath.empty())
        Image = Assets::Load<Texture>(ImageResourcePath);

    auto& picture = m_Frame.Controls().Add<GUI::Image>();
    picture.Texture = Image;
    picture.Scale = Scale;
    CenterInGrid(m_Frame.Grid(), picture, Orientation::Horizontal, WidthPercent);
    CenterInGrid(m_Frame.Grid(), picture, Orientation::Vertical, HeightPercent);

    m_Zoom.SmoothStep = true;
    // An EndScale of 1 leaves m_Zoom unstarted, so OnGui does not scale. Otherwise a MaxDuration
    // of 4 gives a zoom of 4.2 seconds.
    if (!Math::Approximately(EndScale, 1))
        m_Zoom.Begin(1, EndScale, MaxDuration + ZoomOverrun);
}

void SplashImage::Update()
{
    m_Frame.Update();
}

void SplashImage::OnGui()
{
    Gui::SetDepth(GUIDepth);
    if (m_Zoom.IsEnabledButNotOver())
        Gui::ScaleAround(Vector2(m_Zoom.Value()), Utility::ScreenRect().Center());
    m_Frame.SetPosition(Utility::ScreenRect());
    m_Frame.OnGuiPass();
}

}  // namespace Thalor::Framework::GUI
