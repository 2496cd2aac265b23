#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Engine {
struct Sprite;
class UiImage;
class UiText;
class UiToggle;
}  // namespace Thalor::Engine

namespace Thalor::Framework::UI {

class FileBrowser;

/// One row of a FileBrowser: a folder, which opens on a click, or a file, which can be ticked.
class BrowserListItem : public Component {
public:
    Ref<UiToggle> Checkmark;  ///< Shown for files only.
    Ref<UiText> Text;
    Ref<UiImage> ImageIcon;
    Ref<UiImage> Background;

    Ref<FileBrowser> Browser;
    std::string Path;

    std::string Title() const;
    void SetTitle(std::string title);
    std::shared_ptr<Sprite> Icon() const;
    void SetIcon(std::shared_ptr<Sprite> icon);
    bool IsChecked() const;
    /// Does not tell the browser: only a tick by hand does.
    void SetIsChecked(bool checked);
    bool IsDirectory() const { return m_IsDirectory; }
    void SetIsDirectory(bool isDirectory);

    /// For the row's button.
    void Click();

protected:
    void OnCreate() override;

private:
    void Checkmark_ValueChanged();

    bool m_IsDirectory = false;
    bool m_IgnoreChange = false;
};

/// One part of the path in a FileBrowser's path bar.
class BrowserPathItem : public Component {
public:
    Ref<UiText> Text;
    Ref<UiImage> Background;
    Color EvenBackColor = Color::White;
    Color OddBackColor = Color::White;

    Ref<FileBrowser> Browser;

    std::string Path() const;
    void SetPath(std::string path);
    int Index() const { return m_Index; }
    /// Also colours the background by the index.
    void SetIndex(int index);

    /// For the part's button.
    void Click();

private:
    int m_Index = 0;
};

}  // namespace Thalor::Framework::UI
