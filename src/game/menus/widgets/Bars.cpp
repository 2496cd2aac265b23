/*
 * Turns numbers and flags into canvas state: a fill, a cell's light or a row of active cells.
 */
#include "game/menus/widgets/Bars.h"

namespace Thalor::Game {

void EnergyBar::SetProgress(float progress)
{
    m_Progress = progress;
    Fill->SetFillAmount(progress);
    Full->SetActive(progress >= 1);
}

void SplitedBarCell::SetIsOn(bool isOn)
{
    m_IsOn = isOn;
    if (!m_Image)
        m_Image = GetObject().Child(0).Require<UiImage>();
    m_Image->SetEnabled(isOn);
}

void SplitedBar::SetCount(int count)
{
    m_Count = count;
    // A count of 3 shows cells 0 to 2. A count above the number of cells shows them all, and zero
    // or less shows none, while m_Count keeps the number as given.
    for (int cell = 0; cell < std::ssize(Cells); ++cell)
        Cells[size_t(cell)]->GetObject().SetActive(cell < count);
}

}  // namespace Thalor::Game
