/*
 * Hides the test controls and shows each change of progress.
 */
#include "game/startup/Loading.h"

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"

namespace Thalor::Game {

void Loading::OnCreate()
{
    Framework::Loading::OnCreate();
    TestUI->SetActive(false);
}

void Loading::OnProgressChanged()
{
    ImageFill->SetFillAmount(Progress());
    // The fraction is cut off, not rounded: 0.999 still reads 99%.
    Text->Text = fmt::format("{}%", int(Progress() * 100));
}

}  // namespace Thalor::Game
