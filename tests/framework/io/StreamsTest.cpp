/*
 * Pins the exact binary and XML forms in which single values and whole records are saved, and
 * checks how each form reads back. Hex and Xml write one value on its own, and FromHex and FromXml
 * read one, so an expectation shows just that value's bytes or element. Later tests feed
 * malformed, partial and out-of-range input and state which of it throws and which falls back to
 * zero or a default. XmlSaveStream::UseBigValueName is shared by the whole process, so a test that
 * switches it on sets it back to false before the exact-text tests run again.
 */
#include "SampleRecords.h"
#include "engine/storage/Files.h"
#include "engine/storage/TempDir.h"
#include "framework/io/PCBinaryLoadStream.h"
#include "framework/io/PCBinarySaveStream.h"
#include "framework/io/SaveUtil.h"
#include "framework/ui/TransformData.h"

#include <gmock/gmock.h>

namespace Thalor::Framework::IO {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using Counters = std::vector<std::shared_ptr<Counter>>;

/// The value's bytes in hexadecimal.
template <class T>
std::string Hex(T value)
{
    // The first two digits are the byte that the Holder record itself puts before its field. For
    // int16_t -2 the full text is "01FEFF" and "FEFF" is returned.
    return SaveUtil::SaveToBinaryString(Holder<T>(std::move(value))).substr(2);
}

// Reverse of Hex: it puts back the leading "01" that Hex cuts off, so callers give the bytes of
// the value alone.
template <class T>
T FromHex(const std::string& hex)
{
    Holder<T> holder;
    SaveUtil::LoadFromBinaryContent(SaveUtil::ConvertStringToBytes("01" + hex), holder);
    return std::move(holder.Field);
}

// Gives the bare element for one value, always named F, with no root and no XML declaration around
// it.
template <class T>
std::string Xml(const T& value)
{
    std::string text;
    // The stream is a temporary that lives until the end of this statement, so the element is
    // turned into text within the same expression.
    XmlSaveStream().Create("F", value)->ToString(text);
    return text;
}

// The element must be named F, as in Xml, to land in the Holder's field.
template <class T>
T FromXml(const std::string& element)
{
    Holder<T> holder;
    SaveUtil::LoadFromXmlContent(holder, "<Root>" + element + "</Root>");
    return std::move(holder.Field);
}

// Each loaded record is compared through the other form: the one read from XML by its bytes, the
// one read from bytes by its XML. A field that one form loses or alters therefore shows up as a
// difference.
TEST(Record, EveryKindSurvivesBothForms)
{
    const EveryKind original = FilledEveryKind();
    const Bytes bytes = SaveUtil::SaveToBinaryContent(original);
    const std::string text = SaveUtil::SaveToXmlContent(original);

    EveryKind fromXml, fromBinary;
    SaveUtil::LoadFromXmlContent(fromXml, text);
    SaveUtil::LoadFromBinaryContent(bytes, fromBinary);

    EXPECT_EQ(SaveUtil::SaveToBinaryContent(fromXml), bytes);
    EXPECT_EQ(SaveUtil::SaveToXmlContent(fromBinary), text);
    EXPECT_FALSE(fromXml.IsDirty());
    EXPECT_FALSE(fromBinary.IsDirty());
}

TEST(Record, LoadsKnownChildrenInAnyOrderAndKeepsTheRest)
{
    EveryKind record;
    record.Long = 5;
    // Int is given twice and the last one, 2, wins. Other matches no field and is passed over, and
    // Long has no element, so it keeps the 5 set before loading.
    SaveUtil::LoadFromXmlContent(record, "<Root><Int V='1'/><Other/><Flag V='true'/><int V='9'/><Int V='2'/></Root>");
    EXPECT_EQ(record.Int, 2);
    EXPECT_TRUE(record.Flag);
    EXPECT_EQ(record.Long, 5);
}

TEST(Record, IsDirtyAfterARealChangeAtAnyDepth)
{
    EveryKind record = FilledEveryKind();
    // Each change starts from a clean record, so the answer tells about that change alone and not
    // about the ones before it.
    const auto dirties = [&](auto change) {
        record.ClearDirty();
        change();
        return record.IsDirty();
    };
    // Storing the value a field already has is not a change for Int and Text. Temper below
    // differs: any assignment marks it, even of its own value.
    EXPECT_FALSE(dirties([&] { record.Int = *record.Int; }));
    EXPECT_FALSE(dirties([&] { record.Text = record.Text; }));
    EXPECT_TRUE(dirties([&] { ++record.Int; }));
    EXPECT_TRUE(dirties([&] { record.Temper = *record.Temper; }));
    EXPECT_TRUE(dirties([&] { record.Ids.Edit().push_back(1); }));
    EXPECT_TRUE(dirties([&] { record.When.Year = 1999; }));
    EXPECT_TRUE(dirties([&] { record.Values[1].Value = 7; }));
    // The flag is asked for through the list and the pointer, so a change inside a shared record
    // counts as a change of its owner.
    EXPECT_TRUE(dirties([&] { record.Shared[0]->Value = 7; }));
    // Growing this list does not by itself mark the record, and the null added must be passed over
    // when the elements are asked whether they are dirty.
    EXPECT_FALSE(dirties([&] { record.Shared.push_back(nullptr); }));
}

TEST(BinaryForm, BytesAreExact)
{
    Matrix4 matrix(0);
    // This is the second float written, as the expectation below shows: four zero bytes, then
    // 0000A040, which is 5. The first index therefore runs fastest.
    matrix[1][0] = 5;

    // Numbers go low byte first: -2 is FFFE, stored as FE FF.
    EXPECT_EQ(Hex<int16_t>(-2), "FEFF");
    EXPECT_EQ(Hex<int64_t>(1), "0100000000000000");
    EXPECT_EQ(Hex(1.0), "000000000000F03F");
    EXPECT_EQ(Hex(EveryKind::Mood::Angry), "01000000");
    EXPECT_EQ(Hex(std::optional<std::string>()), "00");
    // A present string has the byte 01 and then its length, so an empty one is "0100" while an
    // absent one is just "00".
    EXPECT_EQ(Hex(std::string()), "0100");
    // The length counts UTF-8 bytes, not letters: four letters of two bytes each give 08.
    EXPECT_EQ(Hex(std::string("سلام")), "0108D8B3D984D8A7D985");
    // Lengths are stored seven bits at a time, low bits first, with the high bit set while more
    // follow. 128 becomes 80 01, and 61 is the first 'a'.
    EXPECT_EQ(Hex(std::string(128, 'a')).substr(0, 8), "01800161");
    // The parts go out as A, B, G, R: 0.75, 0.25, 0.5, 1. This is the reverse of the order in
    // which they are given.
    EXPECT_EQ(Hex(Color{1, 0.5f, 0.25f, 0.75f}), "0000403F0000803E0000003F0000803F");
    EXPECT_EQ(Hex(Quaternion(1, 0, 0, 0)), "0000803F000000000000000000000000");
    EXPECT_EQ(Hex(matrix).substr(0, 16), "000000000000A040");
    EXPECT_EQ(Hex(Bytes{}), "00000000");
    // A four-byte count of 2, then 00 for the null element, then 01 and the counter's 7.
    EXPECT_EQ(Hex(Counters{nullptr, std::make_shared<Counter>(7)}), "02000000000107000000");
    // After the presence byte the year 2020, which is 07E4, takes two bytes as E4 07. Month to
    // second take one byte each, and the two flags come last.
    EXPECT_EQ(Hex(DateTimeShort(CalendarTime(2020, 3, 4, 5, 6, 7), true, false)), "01E40703040506070100");
}

TEST(BinaryForm, AbsentValuesAndOddCounts)
{
    EXPECT_EQ(FromHex<std::optional<std::string>>("00"), std::nullopt);
    EXPECT_EQ(FromHex<std::optional<std::string>>("0100"), "");
    EXPECT_TRUE(FromHex<bool>("7F"));
    // One element marked absent still comes back as a blank record, not as a null pointer.
    EXPECT_NE(FromHex<Counters>("0100000000").at(0), nullptr);
    EXPECT_EQ(FromHex<DateTime>("00"), DateTime::CreateDateTime());
    // A byte array takes a count of -1 as empty, while a vector of numbers with the same count
    // throws.
    EXPECT_EQ(FromHex<Bytes>("FFFFFFFF"), Bytes());
    // The count claims 2147483647 bytes but two follow, and these two are returned without an
    // error.
    EXPECT_EQ(FromHex<Bytes>("FFFFFF7F0102"), (Bytes{1, 2}));
    // The normal comes back at unit length, (0, 2, 0) as (0, 1, 0), while the distance stays 3.
    EXPECT_EQ(FromHex<Plane>(Hex(Plane{{0, 2, 0}, 3})), (Plane{{0, 1, 0}, 3}));
}

TEST(BinaryForm, MalformedDataFailsWithoutBeingBelieved)
{
    EXPECT_THROW(FromHex<int32_t>("010203"), EndOfDataError);
    // The count claims 2147483647 matrices of 64 bytes, about 137 GB. The error has to come from
    // running out of data, so that much must not be allocated up front.
    EXPECT_THROW(FromHex<std::vector<Matrix4>>("FFFFFF7F"), EndOfDataError);
    // FF FF FF FF 07 is a length of 2147483647, the largest that is accepted as a length; only one
    // byte follows it.
    EXPECT_THROW(FromHex<std::string>("01FFFFFFFF0741"), EndOfDataError);
    EXPECT_THAT([] { FromHex<std::vector<int32_t>>("FFFFFFFF"); },
                ThrowsMessage<DataFormatError>(StrEq("Negative array count.")));
    // The first length sets all 32 bits, which is -1 as a signed number. The second still asks for
    // another byte after five, more than a 32-bit length can need.
    for (const char* prefix : {"01FFFFFFFF0F", "01808080808000"})
        EXPECT_THAT([&] { FromHex<std::string>(prefix); },
                    ThrowsMessage<DataFormatError>(StrEq("Invalid string length.")));
}

TEST(BinaryForm, FileStreamsGuardExistingAndMissingFiles)
{
    const TempDir folder;
    const auto file = folder / "data.bin";
    // Braces are needed: with round ones the statement would declare a variable called file
    // instead of opening the stream.
    EXPECT_THROW(PCBinaryLoadStream{file}, FileNotFoundError);
    EXPECT_THROW(PCBinarySaveStream("", true), std::invalid_argument);

    PCBinarySaveStream writer(file, false);
    writer.Write("text");
    // Closed before the file is opened again, so the text is on disk when it is read back below.
    writer.Close();
    EXPECT_THAT([&] { PCBinarySaveStream(file, false); }, ThrowsMessage<IOError>(StrEq("Can not overwite file.")));
    EXPECT_EQ(PCBinaryLoadStream(file).ReadString(), "text");

    // Opening with overwrite on empties the file even though nothing is written.
    PCBinarySaveStream(file, true).Close();
    EXPECT_EQ(Files::ReadText(file), "");
}

TEST(XmlForm, TextIsExact)
{
    EXPECT_EQ(Xml(true), R"(<F V="True" />)");
    EXPECT_EQ(Xml(int8_t(-5)), R"(<F V="-5" />)");
    // Text becomes the element's content rather than a V attribute. An element with content has a
    // space before each closing bracket, and the exact comparison depends on it.
    EXPECT_EQ(Xml("abc"), "<F >abc</F >");
    EXPECT_EQ(Xml(std::optional<std::string>()), "<F />");
    EXPECT_EQ(Xml(std::vector{4, 9}), R"(<F Lenght="2" ><E0 V="4" /><E1 V="9" /></F >)");
    EXPECT_EQ(Xml(Bytes()), R"(<F Lenght="0" />)");
    EXPECT_EQ(Xml(Vector4(1, 2, 3, 4)), R"(<F ><W V="4" /><X V="1" /><Y V="2" /><Z V="3" /></F >)");
    EXPECT_EQ(Xml(Color{1, 0.5f, 0.25f, 0}), R"(<F ><A V="0" /><B V="0.25" /><G V="0.5" /><R V="1" /></F >)");
    // The second part given is half the size, so (1, 1, 1) is written as a Size of 2 on each axis.
    EXPECT_EQ(Xml(Bounds{{0, 1, 0}, {1, 1, 1}}), R"(<F ><Center ><X V="0" /><Y V="1" /><Z V="0" /></Center >)"
                                                 R"(<Size ><X V="2" /><Y V="2" /><Z V="2" /></Size ></F >)");
    EXPECT_EQ(Xml(std::unique_ptr<Counter>()), "<F />");
    // The null element keeps its place under a marker name, so the counter after it is still I1.
    EXPECT_EQ(Xml(Counters{nullptr, std::make_shared<Counter>(7)}),
              R"(<F Lenght="2" ><___NoData___ /><I1 ><N V="7" /></I1 ></F >)");
    EXPECT_EQ(Xml(DateTime(CalendarTime(2020, 3, 4, 5, 6, 7, 89))),
              R"(<F ><Y V="2020" /><MT V="3" /><D V="4" /><H V="5" /><MN V="6" /><S V="7" /><MS V="89" />)"
              R"(<P V="False" /><U V="False" /></F >)");
    // A "]]>" in the text would end the section early, so it is split between two sections: the
    // first ends after "]]" and the second starts with ">".
    EXPECT_EQ(XmlSaveStream::ConvertToCDATA("a]]>b"), "<![CDATA[a]]]]><![CDATA[>b]]>");

    XmlSaveStream::UseBigValueName = true;
    EXPECT_EQ(Xml(std::vector{4}), R"(<F Lenght="1" ><E0 Value="4" /></F >)");
    XmlSaveStream::UseBigValueName = false;
}

/// The text as it was made before it was written as it goes: the whole tree of elements first.
std::string TreeBuilt(const IStreamable& record)
{
    XmlSaveStream stream;
    stream.Document.AppendChild(stream.Create(SaveUtil::RootXmlElementName, record));
    return stream.Document.OuterXml();
}

/// What a feed's records hold: lists of records with absent ones, texts in any script, markup and a record that
/// builds its own elements.
struct FeedLike : Record {
    EveryKind Every = FilledEveryKind();
    Counters Shared{nullptr, std::make_shared<Counter>(7), nullptr};
    std::vector<std::string> Texts{"", "a\"b'c<d>e&f", "سلام، دنیا 👋", "a\tb\nc"};
    std::vector<UI::TransformData> Transforms{UI::TransformData(), UI::TransformData()};
    std::unique_ptr<Counter> Absent;

    // The order of the calls is the order of the elements in the text, which the comparisons with
    // TreeBuilt rely on.
    void ListFields(FieldList& fields) override
    {
        fields("Every", Every);
        fields("Shared", Shared);
        fields("Texts", Texts);
        // The same list is written twice, here through Xml, so both ways of writing meet the same
        // awkward strings. On loading both elements fill Texts.
        fields.Xml("Markups", Texts);
        fields("Transforms", Transforms);
        fields("Absent", Absent);
    }
};

// Runs once for each value name. The directly written text, the file and the record read back must
// all agree with what TreeBuilt makes.
TEST(XmlForm, WrittenAsItGoesItIsTheTextOfTheTreeAndReadsBack)
{
    FeedLike record;
    record.Transforms[1].Pivot = {0.5f, -2};
    // Enough for the file to be written in many pieces.
    for (int index = 0; index < 3'000; ++index)
        record.Texts.push_back(fmt::format("نام {} & <{}>", index, index));
    const TempDir folder;
    for (const bool bigNames : {false, true}) {
        XmlSaveStream::UseBigValueName = bigNames;
        const std::string tree = TreeBuilt(record);
        // Compared inside EXPECT_TRUE so that a failure prints the short message and not two very
        // long texts.
        EXPECT_TRUE(SaveUtil::SaveToXmlContent(record) == tree) << "The text differs from the tree's";
        SaveUtil::SaveToXmlFile(record, folder.Path() / "copy.xml");
        const std::string file = Files::ReadText(folder.Path() / "copy.xml");
        // Without more than two drains' worth of text, the comparison below would not cover the
        // joins between the pieces. The test stops here if the record gets too small.
        ASSERT_GT(file.size(), 2 * XmlWriter::DrainSize);
        EXPECT_TRUE(file == tree) << "The file differs from the tree's text";
        for (const Holder<int32_t>& small : {Holder<int32_t>(), Holder<int32_t>(-3)})
            EXPECT_EQ(SaveUtil::SaveToXmlContent(small), TreeBuilt(small));

        FeedLike read;
        // A new FeedLike starts with filled lists. Clearing them makes sure that what is found
        // afterwards came from the file.
        read.Texts.clear();
        read.Shared.clear();
        SaveUtil::LoadFromXmlFile(read, folder.Path() / "copy.xml");
        EXPECT_NE(read.Absent, nullptr) << "An absent record reads as a blank one";
        // The absent record was read as a blank one and would be written with content, so it is
        // dropped before the texts are compared.
        read.Absent.reset();
        EXPECT_TRUE(SaveUtil::SaveToXmlContent(read) == tree) << "What was read is not what was written";
        EXPECT_EQ(read.Texts[2], "سلام، دنیا 👋");
        EXPECT_THAT(read.Shared, ElementsAre(nullptr, testing::NotNull(), nullptr));
    }
    XmlSaveStream::UseBigValueName = false;
}

TEST(XmlForm, RealsAreCutToTheirDigits)
{
    // Floats keep seven significant digits. Exponents start at 1E+07 and below 0.0001, so 1234567
    // stays plain while 12345678 is rounded to 1.234568E+07. Minus zero loses its sign.
    const std::pair<float, const char*> floats[] = {
        {0.1f, "0.1"},   {1 / 3.f, "0.3333333"},  {1234567.f, "1234567"}, {12345678.f, "1.234568E+07"},
        {1e7f, "1E+07"}, {0.0001f, "0.0001"},     {0.00001f, "1E-05"},    {-0.f, "0"},
        {NAN, "NaN"},    {-INFINITY, "-Infinity"}};
    for (const auto& [value, text] : floats)
        EXPECT_EQ(ToValueText(value), text);
    // Doubles keep fifteen digits, and their exponent form starts at 1E+15.
    EXPECT_EQ(ToValueText(1 / 3.0), "0.333333333333333");
    EXPECT_EQ(ToValueText(1e15), "1E+15");
}

TEST(XmlForm, ValuesThatDoNotParseReadAsZero)
{
    // V is preferred over Value whenever it is there, even if it is empty or unreadable. The whole
    // text must be a number within range: "12x" gives 0 and not 12, and 2147483648 is one more
    // than int32_t holds.
    const std::pair<const char*, int32_t> integers[] = {
        {"V=' +12 '", 12}, {"", 0},         {"Value='7'", 7},      {"V='x' Value='7'", 0}, {"V='' Value='7'", 0},
        {"V='12x'", 0},    {"V='0x10'", 0}, {"V='2147483648'", 0}, {"V='+-1'", 0}};
    for (const auto& [attributes, value] : integers)
        EXPECT_EQ(FromXml<int32_t>(fmt::format("<F {}/>", attributes)), value) << attributes;

    // Commas are dropped from the whole-number part, so "-1,234.5e1" is -1234.5 times 10. A comma
    // in front or after the point spoils the number. 1E+39 is too large for a float and gives 0,
    // while the word Infinity is accepted.
    const std::pair<const char*, float> floats[] = {
        {"-1,234.5e1", -12345}, {".5", 0.5f}, {"1E+39", 0}, {"inf", 0},
        {"1.2,3", 0},           {",1", 0},    {"0x1p3", 0}, {"Infinity", INFINITY}};
    for (const auto& [text, value] : floats)
        EXPECT_EQ(FromXml<float>(fmt::format("<F V='{}'/>", text)), value) << text;

    // NaN is not equal to itself, so it cannot go in the table above.
    EXPECT_TRUE(std::isnan(FromXml<double>("<F V='NaN'/>")));
    // An integer that does not fit gives 0; it is not cut down to its low bits, which would be 44.
    EXPECT_EQ(FromXml<uint8_t>("<F V='300'/>"), 0);
    EXPECT_EQ(FromXml<uint16_t>("<F V='-1'/>"), 0);
    EXPECT_TRUE(FromXml<bool>("<F V=' TRUE '/>"));
    // Only the word counts in XML, unlike the binary form, where the byte 7F reads as true.
    EXPECT_FALSE(FromXml<bool>("<F V='1'/>"));
    EXPECT_EQ(FromXml<std::string>("<F V='abc'/>"), "abc");
}

TEST(XmlForm, MissingPartsOfAValueAreZero)
{
    // Of the two Y elements the last wins, and the parts that have no element are 0.
    EXPECT_EQ(FromXml<Vector3>("<F><Y V='1'/><Y V='2'/></F>"), Vector3(0, 2, 0));
    // All four parts are 0, so this is not the identity rotation, whose W is 1.
    EXPECT_EQ(FromXml<Quaternion>("<F/>"), Quaternion(0, 0, 0, 0));
    EXPECT_EQ(FromXml<Color>("<F/>"), Color::Clear);
    EXPECT_EQ(FromXml<Matrix4>("<F/>"), Matrix4(0));
    // A ray is the exception: its direction falls back to forward instead of a zero vector.
    EXPECT_EQ(FromXml<Ray>("<F/>").Direction, Axis::Forward);
    EXPECT_NE(FromXml<std::shared_ptr<Counter>>("<F/>"), nullptr);
}

TEST(XmlForm, ArraysGoByOrderAndByTheirDeclaredLength)
{
    using Ints = std::vector<int32_t>;
    // Elements are taken in order and their names are ignored. Two are there and three are
    // declared, so the last place is filled with 0.
    EXPECT_THAT(FromXml<Ints>("<F Lenght='3'><E1 V='1'/><X V='2'/></F>"), ElementsAre(1, 2, 0));
    EXPECT_THAT(FromXml<Ints>("<F/>"), ElementsAre());
    // More elements than declared, elements with no declared length, a negative length, and a
    // length far beyond the elements present.
    for (const char* bad :
         {"<F Lenght='1'><E/><E/></F>", "<F><E/></F>", "<F Lenght='-1'/>", "<F Lenght='2000000000'/>"})
        EXPECT_THROW(FromXml<Ints>(bad), DataFormatError) << bad;

    XmlDocument document;
    document.LoadXml("<F Lenght='3'><I0/><___NoData___/><I2/></F>");
    int made = 0;
    // The factory runs only for elements that hold a record. The first and third call it, so the
    // third place gets 2 and the marker between them stays null.
    const Counters counters = XmlLoadStream(document).ReadSavableArray(
        *document.FirstChild(), [&] { return std::make_shared<Counter>(++made); });
    EXPECT_EQ(counters.at(1), nullptr);
    EXPECT_EQ(counters.at(2)->Value, 2);
}

TEST(DateTimeRecord, ValidatesComparesAndConverts)
{
    DateTime unset, persian;
    persian.IsPersian = true;
    unset.Validate();
    persian.Validate();
    EXPECT_EQ(unset.ToSystem(), CalendarTime());
    EXPECT_TRUE(unset.IsDirty());
    // The copy starts clean although its source is dirty.
    EXPECT_FALSE(unset.CloneCopy().IsDirty());
    // Validate does not make this one convertible: a Persian date is still refused.
    EXPECT_THROW(persian.ToSystem(), std::out_of_range);

    const CalendarTime leapEve(2020, 2, 28, 23, 0, 0, 500);
    const DateTime local(leapEve), universal(leapEve, false, true);
    // The same clock reading with a different universal flag is unequal, yet neither comes first.
    // Two dates can therefore be different while <= and >= both hold.
    EXPECT_TRUE(local != universal && local <= universal && local >= universal);
    // 2020 is a leap year, so a day after 28 February is the 29th. The sum equals a date without
    // the universal flag, so adding does not carry the flag over.
    EXPECT_EQ(universal + TimeSpan::FromDays(1), DateTime(CalendarTime(2020, 2, 29, 23, 0, 0, 500)));
    // The short form has no milliseconds, so the trip through it loses the 500 ms.
    EXPECT_EQ((local - local.ToShort().ToLong()).TotalSeconds(), 0.5);
    EXPECT_FALSE(FromXml<DateTime>("<F><Y V='2020'/></F>").IsDirty());
    // A missing month and day become 1, not 0, so the year alone is a usable date.
    EXPECT_EQ(FromXml<DateTime>("<F><Y V='2020'/></F>").ToSystem(), CalendarTime(2020, 1, 1));
}

}  // namespace
}  // namespace Thalor::Framework::IO
