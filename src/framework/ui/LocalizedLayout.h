#pragma once

#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/canvas/UiText.h"
#include "framework/ui/LocalizedWidget.h"
#include "framework/ui/TransformData.h"

namespace Thalor::Framework::UI {

/// Chooses an alignment for each language. One without an entry gets what the widget started with.
template <class Widget, auto Alignment, LocalizedKind TheKind>
class LocalizedAlignment : public LocalizedWidget<Widget, TheKind> {
public:
    struct AlignmentData {
        Framework::Language Language = Framework::Language::English;
        TextAnchor Anchor = TextAnchor::UpperLeft;
    };

    std::vector<AlignmentData> Alignmens;

    void UpdateAlignment(bool force) { this->Adapt(force); }

protected:
    void CaptureDefault(const Widget& widget) override { m_DefaultAlignmen = widget.*Alignment; }
    void Apply(Widget& widget) override
    {
        widget.*Alignment = this->Choose(Alignmens, &AlignmentData::Anchor, m_DefaultAlignmen);
    }

private:
    TextAnchor m_DefaultAlignmen = TextAnchor::UpperLeft;
};

class LocalizedTextAlignment : public LocalizedAlignment<UiText, &UiText::Alignment, LocalizedKind::TextAlignment> {
public:
    using TextAlignmentData = AlignmentData;
};

class LocalizedHorizontalLayoutGroup : public LocalizedAlignment<HorizontalLayoutGroup, &LayoutGroup::ChildAlignment,
                                                                 LocalizedKind::HorizontalLayoutGroup> {};

class LocalizedVerticalLayoutGroup
    : public LocalizedAlignment<VerticalLayoutGroup, &LayoutGroup::ChildAlignment, LocalizedKind::VerticalLayoutGroup> {
};

/// Chooses a placement for each language. One without an entry gets what the element started with.
class LocalizedTransform : public LocalizedWidget<RectTransform, LocalizedKind::Transform> {
public:
    struct LocalizedTransformData {
        Framework::Language Language = Framework::Language::English;
        TransformData Transform;
    };

    std::vector<float> AspectRatios{1.77f, 1.6f};  ///< On other screens the element stays where it is.
    std::vector<LocalizedTransformData> Positions;

    void UpdateTransform(bool force) { Adapt(force); }

protected:
    void CaptureDefault(const RectTransform& rect) override { m_DefaultData.CopyFrom(&rect); }
    void Apply(RectTransform& rect) override;

private:
    TransformData m_DefaultData;
};

}  // namespace Thalor::Framework::UI
