/*
 * Shows the tip at the saved index, then saves the index after it for the next start.
 */
#include "game/menus/tutorials/Tutorials.h"

#include "framework/core/Utility.h"
#include "framework/core/localization/Localization.h"
#include "game/core/profile/PrefsData.h"

namespace Thalor::Game {

void Tutorials::Next()
{
    if (Data.empty())
        return;
    int index = PrefsData::TutorialIndex;
    // With three tips, showing the last one stores 3, which becomes 0 here at the next call. An
    // index left by a longer list starts over too.
    if (index < 0 || index >= int(Data.size()))
        index = 0;

    // All extras go off before the tip's own go on, so an object shared by two tips ends up shown.
    for (const TutorialData& entry : Data)
        Framework::Utility::Activate(entry.MoreInfo, false);

    const TutorialData& entry = Data[size_t(index)];
    if (Mask) {
        if (entry.Target)
            Mask->Mask(entry.Target);
        else
            Mask->Unmask();
    }
    if (Text)
        Text->Text = Framework::Localization::GetText(entry.Key);
    if (!entry.MoreInfo.empty())
        Framework::Utility::Activate(entry.MoreInfo, true);

    PrefsData::TutorialIndex = index + 1;
    PrefsData::Save();
}

}  // namespace Thalor::Game
