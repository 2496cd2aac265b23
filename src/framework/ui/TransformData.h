#pragma once

#include "engine/canvas/RectTransform.h"
#include "framework/io/IStreamable.h"

namespace Thalor::Framework::IO {
class FieldList;
}

namespace Thalor::Framework::UI {

/// The placement of a rect transform, as a value.
struct TransformData : IO::IStreamable {
    Vector2 Pivot{0};
    Vector2 AnchorMin{0};
    Vector2 AnchorMax{0};
    Vector2 OffsetMin{0};
    Vector2 OffsetMax{0};

    /// All zeros.
    static TransformData CreateTransformData() { return {}; }
    static TransformData Of(const RectTransform& rect);
    /// `t` is clamped to 0..1.
    static TransformData Lerp(const TransformData& from, const TransformData& to, float t);

    /// Null changes nothing.
    void CopyFrom(const RectTransform* rect);
    void ApplyTo(RectTransform& rect) const;
    /// The same place, counted from the parent's other side.
    TransformData Mirrored() const;

    void Save(IO::XmlElement& element, IO::XmlSaveStream& stream) const override;
    void Save(IO::BinarySaveStream& stream) const override;
    void Load(const IO::XmlElement& element, IO::XmlLoadStream& stream) override;
    void Load(IO::BinaryLoadStream& stream) override;

private:
    void ListFields(IO::FieldList fields);
};

}  // namespace Thalor::Framework::UI
