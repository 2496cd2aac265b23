#pragma once

#include "engine/imgui/Gui.h"
#include "framework/core/math/Lerp.h"
#include "framework/gui/screens/SplashScreen.h"

namespace Thalor::Framework::GUI {

/// A page that shows one picture in the middle of the screen.
class SplashImage : public SplashPage {
public:
    std::string ImageResourcePath;  ///< An asset, loaded when Image is not set.
    std::shared_ptr<Texture> Image;
    ScaleMode Scale = ScaleMode::ScaleToFit;
    float WidthPercent = 1;  ///< Of the screen, 0..1.
    float HeightPercent = 1;
    float EndScale = 1;  ///< It zooms to this over the life of the page.
    int GUIDepth = 1;

    void OnGui() override;

protected:
    void Start() override;
    void Update() override;

private:
    Frame m_Frame{"SplashImage"};
    Lerp m_Zoom;
};

}  // namespace Thalor::Framework::GUI
