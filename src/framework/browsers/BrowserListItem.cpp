/*
 * Passes clicks and ticks from a row or a path part on to the FileBrowser, which does the actual
 * work. The widget references are optional: a getter without its widget returns an empty value,
 * and a setter skips it.
 */
#include "framework/browsers/BrowserListItem.h"

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/canvas/UiToggle.h"
#include "framework/browsers/FileBrowser.h"

namespace Thalor::Framework::UI {

std::string BrowserListItem::Title() const
{
    return Text ? Text->Text : std::string();
}

void BrowserListItem::SetTitle(std::string title)
{
    if (Text)
        Text->Text = std::move(title);
}

std::shared_ptr<Sprite> BrowserListItem::Icon() const
{
    return ImageIcon ? ImageIcon->Sprite : nullptr;
}

void BrowserListItem::SetIcon(std::shared_ptr<Sprite> icon)
{
    if (ImageIcon)
        ImageIcon->Sprite = std::move(icon);
}

bool BrowserListItem::IsChecked() const
{
    return Checkmark && Checkmark->IsOn();
}

void BrowserListItem::SetIsChecked(bool checked)
{
    if (!Checkmark)
        return;
    // The flag is up only during SetIsOn, so a ValueChanged raised inside that call stops at
    // Checkmark_ValueChanged and leaves the browser's selection alone.
    m_IgnoreChange = true;
    Checkmark->SetIsOn(checked);
    m_IgnoreChange = false;
}

void BrowserListItem::SetIsDirectory(bool isDirectory)
{
    m_IsDirectory = isDirectory;
    // Set both ways, so a row that showed a folder gets its toggle back when it is given a file.
    if (Checkmark)
        Checkmark->GetObject().SetActive(!isDirectory);
}

void BrowserListItem::Click()
{
    // Sent for files too; the browser acts on folders only.
    if (Browser)
        Browser->ListItemClick(*this);
}

void BrowserListItem::OnCreate()
{
    if (Checkmark)
        Checkmark->ValueChanged.Add(this, &BrowserListItem::Checkmark_ValueChanged);
}

void BrowserListItem::Checkmark_ValueChanged()
{
    if (!m_IgnoreChange && Browser && !m_IsDirectory)
        Browser->ListItemSelected(*this);
}

std::string BrowserPathItem::Path() const
{
    return Text ? Text->Text : std::string();
}

void BrowserPathItem::SetPath(std::string path)
{
    if (Text)
        Text->Text = std::move(path);
}

void BrowserPathItem::SetIndex(int index)
{
    m_Index = index;
    // Indices 0, 2 and 4 take the even colour, 1 and 3 the odd one.
    if (Background)
        Background->Color = index % 2 != 0 ? OddBackColor : EvenBackColor;
}

void BrowserPathItem::Click()
{
    if (Browser)
        Browser->GoToPathPart(m_Index);
}

}  // namespace Thalor::Framework::UI
