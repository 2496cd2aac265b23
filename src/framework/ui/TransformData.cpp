/*
 * Holds a rect transform's pivot, anchors and offsets as a value that can be blended, mirrored,
 * stored and applied again. Saving and loading, in XML and in binary, all go through one field
 * list, so the formats share the same fields.
 */
#include "framework/ui/TransformData.h"

#include "framework/io/FieldList.h"

namespace Thalor::Framework::UI {

TransformData TransformData::Of(const RectTransform& rect)
{
    TransformData data;
    data.CopyFrom(&rect);
    return data;
}

TransformData TransformData::Lerp(const TransformData& from, const TransformData& to, float t)
{
    TransformData between;
    // Walks the fields by member pointer; a field missing from this list would stay zero in the
    // result. From 10 to 20, a t of 0.25 gives 12.5, and a t of 1.5 gives 20.
    for (const auto field : {&TransformData::Pivot, &TransformData::AnchorMin, &TransformData::AnchorMax,
                             &TransformData::OffsetMin, &TransformData::OffsetMax})
        between.*field = from.*field + (to.*field - from.*field) * Math::Clamp01(t);
    return between;
}

void TransformData::CopyFrom(const RectTransform* rect)
{
    if (!rect)
        return;
    Pivot = rect->Pivot();
    AnchorMin = rect->AnchorMin();
    AnchorMax = rect->AnchorMax();
    OffsetMin = rect->OffsetMin();
    OffsetMax = rect->OffsetMax();
}

void TransformData::ApplyTo(RectTransform& rect) const
{
    rect.SetPivot(Pivot);
    rect.SetOffsets(OffsetMin, OffsetMax);
    rect.SetAnchors(AnchorMin, AnchorMax);
}

TransformData TransformData::Mirrored() const
{
    TransformData mirrored = *this;
    mirrored.Pivot.x = 1 - Pivot.x;
    // Mirroring swaps the two edges: anchors 0.1 and 0.4 become 0.6 and 0.9. Without the swap the
    // minimum would exceed the maximum.
    mirrored.AnchorMin.x = 1 - AnchorMax.x;
    mirrored.AnchorMax.x = 1 - AnchorMin.x;
    // Offsets swap and change sign: 10 and -30 become 30 and -10.
    mirrored.OffsetMin.x = -OffsetMax.x;
    mirrored.OffsetMax.x = -OffsetMin.x;
    return mirrored;
}

void TransformData::Save(IO::XmlElement& element, IO::XmlSaveStream& stream) const
{
    // ListFields is not const because loading writes through it, so saving works on a copy.
    TransformData(*this).ListFields(IO::FieldList(IO::FieldList::SaveXml{element, stream}));
}

void TransformData::Save(IO::BinarySaveStream& stream) const
{
    TransformData(*this).ListFields(IO::FieldList(IO::FieldList::SaveBinary{stream}));
}

void TransformData::Load(const IO::XmlElement& element, IO::XmlLoadStream& stream)
{
    // Makes one pass over the field list for each child element; with no children the fields keep
    // their values.
    for (const IO::XmlElement& child : element)
        ListFields(IO::FieldList(IO::FieldList::LoadXml{child, stream}));
}

void TransformData::Load(IO::BinaryLoadStream& stream)
{
    ListFields(IO::FieldList(IO::FieldList::LoadBinary{stream}));
}

void TransformData::ListFields(IO::FieldList fields)
{
    // Saving and loading share this order and these names, so a change here affects both and may
    // no longer fit data saved before.
    fields("Pivot", Pivot);
    fields("AnchorMin", AnchorMin);
    fields("AnchorMax", AnchorMax);
    fields("OffsetMin", OffsetMin);
    fields("OffsetMax", OffsetMax);
}

}  // namespace Thalor::Framework::UI
