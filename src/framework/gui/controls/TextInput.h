#pragma once

#include "framework/core/text/ITextConverter.h"
#include "framework/gui/controls/FocusableControl.h"

namespace Thalor::Framework::GUI {

/// What the three text controls share.
class TextInput : public FocusableControl {
public:
    int MaxLength = 0;  ///< In characters as the reader sees them; 0 or less is no limit.

protected:
    const std::string& Stored() const { return m_Text; }
    void Store(std::string_view text);

    /// Draws the widget, which edits `text`.
    virtual void Edit(std::string& text) = 0;
    virtual void OnStored() = 0;
    void Render() override;

private:
    std::string m_Text;
    std::string m_Draft;  ///< Kept, so that a pass allocates nothing.
};

/// A text control that shows what it holds.
class OpenTextInput : public TextInput {
public:
    Event<BaseControl&> TextChanged;

    const std::string& Text() const { return Stored(); }
    void SetText(std::string_view text) { Store(text); }

protected:
    virtual void OnTextChanged() { TextChanged.Raise(*this); }
    void OnStored() final { OnTextChanged(); }
};

/// One line of text.
class TextField : public OpenTextInput {
public:
    /// What it makes of the text becomes the text, so it must leave its own output alone.
    std::shared_ptr<Framework::Text::ITextConverter> Converter;

protected:
    void Edit(std::string& text) override;
};

/// Several lines of text.
class TextArea : public OpenTextInput {
protected:
    void Edit(std::string& text) override;
};

class PasswordField : public TextInput {
public:
    char32_t MaskChar = U'•';

    Event<BaseControl&> PasswordChanged;

    const std::string& Password() const { return Stored(); }
    void SetPassword(std::string_view password) { Store(password); }

protected:
    virtual void OnPasswordChanged() { PasswordChanged.Raise(*this); }
    void Edit(std::string& text) override;
    void OnStored() final { OnPasswordChanged(); }
};

}  // namespace Thalor::Framework::GUI
