/*
 * Supplies the records that the save and load tests write out and read back. A record hands its
 * field names and members to ListFields, and that one method serves both directions, so a name or
 * value changed here changes the texts that the tests compare. FilledEveryKind fills an EveryKind
 * with edge values, while a default-made one gives the empty form of the same fields.
 */
#pragma once

#include "framework/io/DateTime.h"

namespace Thalor::Framework::IO {

// Stored under "N", the name that hand-written texts use: `<N V="7" />` loads as 7.
struct Counter : SavableRecord {
    Tracked<int32_t> Value;

    Counter() = default;
    explicit Counter(int32_t value) : Value(value) {}

    void ListFields(FieldList& fields) override { fields("N", Value); }
};

/// A record of one field, named "F".
template <class T>
struct Holder : Record {
    // Value-initialised, so that a plain number as T starts at zero rather than undetermined.
    T Field{};

    Holder() = default;
    explicit Holder(T field) : Field(std::move(field)) {}

    void ListFields(FieldList& fields) override { fields("F", Field); }
};

/// One field of every stored kind.
struct EveryKind : SavableRecord {
    enum class Mood : uint8_t { Calm, Angry };

    // The plain numbers need their initialisers because a default-made record is itself saved and
    // compared. Without them, two loads of one text could differ.
    bool Flag = false;
    int8_t SByte = 0;
    uint8_t Byte = 0;
    int16_t Short = 0;
    uint16_t UShort = 0;
    Tracked<int32_t> Int;
    uint32_t UInt = 0;
    int64_t Long = 0;
    uint64_t ULong = 0;
    float Float = 0;
    double Double = 0;
    Tracked<Mood, MarkDirty::OnEveryWrite> Temper;
    Tracked<std::string> Text;
    std::optional<std::string> MaybeText;
    std::string Markup;
    Vector2 Point{};
    Vector4 Wide{};
    Quaternion Turn{};
    Color Tint;
    Rect Area;
    Plane Floor;
    Bounds Box{};
    Ray Sight{};
    Matrix4 Pose{1};
    Bytes Blob;
    std::vector<bool> Flags;
    std::vector<Mood> Moods;
    Tracked<std::vector<int32_t>> Ids;
    std::vector<std::string> Markups;
    std::vector<Vector3> Path;
    DateTime When;
    DateTimeShort Day;
    // One record type held three ways: through an owner that may be null, in place, and through
    // shared pointers.
    std::unique_ptr<Counter> Owned;
    std::vector<Counter> Values;
    std::vector<std::shared_ptr<Counter>> Shared;

    // Hand-written texts spell these names out, so a field renamed only here would no longer be
    // reached by them.
    void ListFields(FieldList& fields) override
    {
        fields("Flag", Flag);
        fields("SByte", SByte);
        fields("Byte", Byte);
        fields("Short", Short);
        fields("UShort", UShort);
        fields("Int", Int);
        fields("UInt", UInt);
        fields("Long", Long);
        fields("ULong", ULong);
        fields("Float", Float);
        fields("Double", Double);
        fields("Temper", Temper);
        fields("Text", Text);
        fields("MaybeText", MaybeText);
        fields.Xml("Markup", Markup);
        fields("Point", Point);
        fields("Wide", Wide);
        fields("Turn", Turn);
        fields("Tint", Tint);
        fields("Area", Area);
        fields("Floor", Floor);
        fields("Box", Box);
        fields("Sight", Sight);
        fields("Pose", Pose);
        fields("Blob", Blob);
        fields("Flags", Flags);
        fields("Moods", Moods);
        fields("Ids", Ids);
        fields.Xml("Markups", Markups);
        fields("Path", Path);
        fields("When", When);
        fields("Day", Day);
        fields("Owned", Owned);
        fields("Values", Values);
        fields("Shared", Shared);
    }
};

inline EveryKind FilledEveryKind()
{
    EveryKind record;
    record.Flag = true;
    // The lowest value has no positive counterpart: reading 128 first and negating it afterwards
    // would overflow.
    record.SByte = -128;
    record.Byte = 255;
    record.Short = -32768;
    record.UShort = 65535;
    record.Int = std::numeric_limits<int32_t>::min();
    record.UInt = std::numeric_limits<uint32_t>::max();
    record.Long = std::numeric_limits<int64_t>::min();
    record.ULong = std::numeric_limits<uint64_t>::max();
    // 0.1f has no exact binary form, so its text must carry enough digits to give back the same
    // float.
    record.Float = 0.1f;
    // Far below the range of a float: a detour through one would leave zero.
    record.Double = -1e-300;
    record.Temper = EveryKind::Mood::Angry;
    // The ready-made `&amp;` must come back as five characters, not as a bare ampersand.
    record.Text = "سلام <a href=\"x\"> &amp; ]]>";
    record.MaybeText = " padded ";
    // The section ends at the first `]]>`, so of the four brackets the first two are its content.
    record.Markup = "<a><![CDATA[]]]]></a>";
    record.Point = {1, 2};
    record.Wide = {1, 2, 3, 4};
    record.Turn = Quaternion(0.5f, -0.5f, 0.25f, 0);
    record.Tint = {1, 0.5f, 0.25f, 0.75f};
    record.Area = {1, 2, 3, 4};
    record.Floor = {Axis::Right, 3};
    record.Box = {{0, 1, 0}, {1, 2, 3}};
    record.Sight = {{1, 2, 3}, Axis::Up};
    record.Pose[3] = {7, 8, 9, 1};
    // A zero byte and one above 127 show up any handling as zero-terminated or signed text.
    record.Blob = {0, 200};
    record.Flags = {true, false};
    record.Moods = {EveryKind::Mood::Angry};
    record.Ids = std::vector{4, 9};
    // The item that is a lone space must not be lost as mere layout between elements.
    record.Markups = {"a&b", "", " "};
    record.Path = {{1, 2, 3}, {4, 5, 6}};
    record.When = DateTime(CalendarTime(2020, 3, 4, 5, 6, 7, 89), false, true);
    record.Day = DateTimeShort(CalendarTime(9999, 12, 31));
    record.Owned = std::make_unique<Counter>(1);
    record.Values = {Counter(2), Counter(3)};
    record.Shared = {std::make_shared<Counter>(4)};
    return record;
}

}  // namespace Thalor::Framework::IO
