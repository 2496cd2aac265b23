#pragma once

#include "engine/canvas/UiText.h"

namespace Thalor::Framework::UI {

/// Steps through a list of options and shows the selected one.
class OptionBox : public Component {
public:
    std::vector<std::string> Options;
    Ref<UiText> OptionLabel;
    bool Loop = false;
    bool Localized = false;  ///< The options are keys of texts. One without a text shows as it is.
    int DictionaryIndex = 0;

    Event<> SelectionChanged;

    int SelectedIndex() const { return m_SelectedIndex; }
    /// Clamped to the options.
    void SetSelectedIndex(int index);
    const std::string& SelectedOption() const { return Options.at(size_t(m_SelectedIndex)); }
    /// Throws std::invalid_argument for none, and for a text that is no option.
    void SetSelectedOption(std::optional<std::string_view> option);

    void Left();
    void Right();

protected:
    void OnEnable() override { UpdateLabel(); }
    void Start() override;
    void OnDestroy() override;

    virtual void OnSelectionChanged() { SelectionChanged.Raise(); }

    void UpdateLabel();

private:
    int LastIndex() const { return int(Options.size()) - 1; }

    int m_SelectedIndex = 0;
};

/// Offers the supported languages, unless it is given options. Switching to the chosen one is up to the listener.
class LanguageOptionBox : public OptionBox {
protected:
    void OnEnable() override;
};

}  // namespace Thalor::Framework::UI
