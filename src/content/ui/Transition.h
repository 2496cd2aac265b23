#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "framework/ui/MenuPage.h"

namespace Thalor::Content::Kit {

/// Fades its element in whenever it is enabled, by the real clock. On a page it also fades out, and lets the pointer
/// through, once the page has left its stack or another page covers it; under a dialog it stays.
class Transition : public Component {
public:
    static constexpr float Duration = 0.15f;  ///< Seconds.

    Ref<RectTransform> Rising;     ///< Slides up into place as it appears.
    bool StaysUnderPages = false;  ///< For a page that the one above it does not hide.

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool IsWanted() const;
    void Show(float share);

    Ref<CanvasGroup> m_Group;
    Ref<Framework::UI::MenuPage> m_Page;
    float m_Share = 0;
};

}  // namespace Thalor::Content::Kit
