#pragma once

#include "framework/browsers/MusicBrowser.h"

namespace Thalor::Engine {
class UiImage;
class UiText;
class UiToggle;
}  // namespace Thalor::Engine

namespace Thalor::Framework::UI {

/// One row of a MusicBrowser's list. Its browser fills it when the row is first shown.
class MusicListItem : public Component {
public:
    Ref<UiToggle> Checkmark;
    Ref<UiText> Title;
    Ref<UiText> Artist;
    Ref<UiImage> Background;

    std::string Path;
    std::shared_ptr<MusicBrowser::FileData> UserData;
    Ref<MusicBrowser> Browser;

    /// The row's own rectangle, found when it is created.
    const Ref<RectTransform>& RowRect() const { return m_RowRect; }

    bool IsChecked() const;
    /// Tells the browser, as a tick by hand does.
    void SetIsChecked(bool checked);

protected:
    void OnCreate() override;

private:
    void Checkmark_ValueChanged(bool checked);

    Ref<RectTransform> m_RowRect;
};

}  // namespace Thalor::Framework::UI
