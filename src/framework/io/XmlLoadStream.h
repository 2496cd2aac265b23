#pragma once

#include "framework/io/StoredKinds.h"
#include "framework/io/XmlDocument.h"
#include "framework/io/XmlReader.h"

namespace Thalor::Framework::IO {

/// Reads the elements that an XmlSaveStream makes, and the server's feeds, which have the same form. A missing or
/// unreadable value reads as zero; only an array that contradicts its "Lenght" throws (DataFormatError).
class XmlLoadStream {
public:
    /// How many slots an array may declare beyond its children, so that a tiny text cannot ask for much memory.
    static constexpr size_t MaxMissingItems = 1024;

    explicit XmlLoadStream(const XmlDocument& document) : Document(document) {}

    const XmlDocument& Document;

    /// Reads a value of any stored kind. Records, alone or in a list, are made by `factory` when one is given.
    template <class T, class... Factory>
    T Read(const XmlElement& element, const Factory&... factory)
    {
        T value = BlankValue<T>(factory...);
        if constexpr (RecordSlot<T>)
            static_cast<IStreamable*>(RecordIn(value))->Load(element, *this);
        else
            Fill(element, value, factory...);
        return value;
    }

    /// Reads the value of the reader's current element, as Read does from that element, and reads past it. A record,
    /// or a list of records, is read one child at a time; any other value is taken as a tree of its element alone.
    template <class T, class... Factory>
    T Read(XmlReader& reader, const Factory&... factory)
    {
        if constexpr (RecordSlot<T>) {
            T value = BlankValue<T>(factory...);
            static_cast<IStreamable*>(RecordIn(value))->ReadXml(reader, *this);
            return value;
        } else if constexpr (RecordList<T>) {
            using Item = typename T::value_type;
            T items;
            const size_t length = ArrayLength(reader.Current(), reader.ChildCount());
            items.reserve(length);
            while (reader.NextChild()) {
                if (IsNoData(reader.Current())) {
                    reader.Skip();
                    items.push_back(ZeroValue<Item>());
                } else {
                    items.push_back(Read<Item>(reader, factory...));
                }
            }
            while (items.size() < length)
                items.push_back(ZeroValue<Item>());
            return items;
        } else {
            const std::unique_ptr<XmlElement> element = reader.ReadTree();
            return Read<T>(*element, factory...);
        }
    }

    template <std::invocable Factory>
    auto ReadSavable(const XmlElement& element, const Factory& factory)
    {
        return Read<decltype(factory())>(element, factory);
    }

    /// A record that was saved as absent leaves its slot empty.
    template <std::invocable Factory>
    auto ReadSavableArray(const XmlElement& element, const Factory& factory)
    {
        return Read<std::vector<decltype(factory())>>(element, factory);
    }

private:
    template <Primitive T>
    void Fill(const XmlElement& element, T& value)
    {
        value = ParseValueText<T>(ValueAttribute(element)).value_or(T());
    }

    template <Enumeration T>
    void Fill(const XmlElement& element, T& value)
    {
        value = static_cast<T>(Read<int32_t>(element));
    }

    template <StoredText T>
    void Fill(const XmlElement& element, T& text)
    {
        text = element.Value.empty() ? std::string(ValueAttribute(element)) : element.Value;
    }

    template <Composite T>
    void Fill(const XmlElement& element, T& value)
    {
        VisitParts(value, [&]<class Part>(std::string_view name, Part& part) {
            for (const XmlElement& child : element) {
                if (child.Name == name)
                    part = Read<Part>(child);
            }
        });
    }

    template <class T, class... Factory>
    void Fill(const XmlElement& element, std::vector<T>& items, const Factory&... factory)
    {
        const size_t length = ArrayLength(element, element.ChildCount());
        items.reserve(length);
        for (const XmlElement& child : element) {
            const bool absent = RecordSlot<T> && IsNoData(child);
            items.push_back(absent ? ZeroValue<T>() : Read<T>(child, factory...));
        }
        while (items.size() < length)
            items.push_back(ZeroValue<T>());
    }

    static std::string_view ValueAttribute(const XmlElement& element);
    /// The length that the element declares, checked against the number of its children.
    static size_t ArrayLength(const XmlElement& element, size_t childCount);
    static bool IsNoData(const XmlElement& element);

public:
    // Read<T> by name, for records that are loaded by hand.
    auto ReadInt(const XmlElement& e) { return Read<int32_t>(e); }
    auto ReadUInt(const XmlElement& e) { return Read<uint32_t>(e); }
    auto ReadLong(const XmlElement& e) { return Read<int64_t>(e); }
    auto ReadULong(const XmlElement& e) { return Read<uint64_t>(e); }
    auto ReadShort(const XmlElement& e) { return Read<int16_t>(e); }
    auto ReadUShort(const XmlElement& e) { return Read<uint16_t>(e); }
    auto ReadByte(const XmlElement& e) { return Read<uint8_t>(e); }
    auto ReadSByte(const XmlElement& e) { return Read<int8_t>(e); }
    auto ReadFloat(const XmlElement& e) { return Read<float>(e); }
    auto ReadDouble(const XmlElement& e) { return Read<double>(e); }
    auto ReadBoolean(const XmlElement& e) { return Read<bool>(e); }
    auto ReadString(const XmlElement& e) { return Read<std::string>(e); }
    auto ReadVector2(const XmlElement& e) { return Read<Vector2>(e); }
    auto ReadVector3(const XmlElement& e) { return Read<Vector3>(e); }
    auto ReadVector4(const XmlElement& e) { return Read<Vector4>(e); }
    auto ReadQuaternion(const XmlElement& e) { return Read<Quaternion>(e); }
    auto ReadColor(const XmlElement& e) { return Read<Color>(e); }
    auto ReadRect(const XmlElement& e) { return Read<Rect>(e); }
    auto ReadPlane(const XmlElement& e) { return Read<Plane>(e); }
    auto ReadBounds(const XmlElement& e) { return Read<Bounds>(e); }
    auto ReadRay(const XmlElement& e) { return Read<Ray>(e); }
    auto ReadMatrix4x4(const XmlElement& e) { return Read<Matrix4>(e); }
    auto ReadIntArray(const XmlElement& e) { return Read<std::vector<int32_t>>(e); }
    auto ReadUIntArray(const XmlElement& e) { return Read<std::vector<uint32_t>>(e); }
    auto ReadLongArray(const XmlElement& e) { return Read<std::vector<int64_t>>(e); }
    auto ReadULongArray(const XmlElement& e) { return Read<std::vector<uint64_t>>(e); }
    auto ReadShortArray(const XmlElement& e) { return Read<std::vector<int16_t>>(e); }
    auto ReadUShortArray(const XmlElement& e) { return Read<std::vector<uint16_t>>(e); }
    auto ReadByteArray(const XmlElement& e) { return Read<std::vector<uint8_t>>(e); }
    auto ReadSByteArray(const XmlElement& e) { return Read<std::vector<int8_t>>(e); }
    auto ReadFloatArray(const XmlElement& e) { return Read<std::vector<float>>(e); }
    auto ReadDoubleArray(const XmlElement& e) { return Read<std::vector<double>>(e); }
    auto ReadBooleanArray(const XmlElement& e) { return Read<std::vector<bool>>(e); }
    auto ReadStringArray(const XmlElement& e) { return Read<std::vector<std::string>>(e); }
    auto ReadVector2Array(const XmlElement& e) { return Read<std::vector<Vector2>>(e); }
    auto ReadVector3Array(const XmlElement& e) { return Read<std::vector<Vector3>>(e); }
    auto ReadVector4Array(const XmlElement& e) { return Read<std::vector<Vector4>>(e); }
    auto ReadQuaternionArray(const XmlElement& e) { return Read<std::vector<Quaternion>>(e); }
    auto ReadColorArray(const XmlElement& e) { return Read<std::vector<Color>>(e); }
    auto ReadRectArray(const XmlElement& e) { return Read<std::vector<Rect>>(e); }
    auto ReadPlaneArray(const XmlElement& e) { return Read<std::vector<Plane>>(e); }
    auto ReadBoundsArray(const XmlElement& e) { return Read<std::vector<Bounds>>(e); }
    auto ReadRayArray(const XmlElement& e) { return Read<std::vector<Ray>>(e); }
    auto ReadMatrix4x4Array(const XmlElement& e) { return Read<std::vector<Matrix4>>(e); }
};

}  // namespace Thalor::Framework::IO
