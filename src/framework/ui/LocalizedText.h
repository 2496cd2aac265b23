#pragma once

#include "engine/canvas/UiText.h"
#include "framework/ui/LocalizedWidget.h"

namespace Thalor::Framework::UI {

/// Gives a text the words and the font of the language.
class LocalizedText : public LocalizedWidget<UiText, LocalizedKind::Text> {
public:
    std::string Key;  ///< Empty leaves the words alone.
    int DictionaryIndex = 0;
    int FontIndex = 0;
    bool CheckRTL = false;    ///< Aligns the text to the side at which reading starts.
    bool InverseRTL = false;  ///< With CheckRTL: to the side at which it ends.

    void UpdateText(bool force) { Adapt(force); }

protected:
    void Apply(UiText& text) override;
};

}  // namespace Thalor::Framework::UI
