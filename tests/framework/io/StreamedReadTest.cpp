/*
 * Holds the streamed Xml load to the results of the load through a tree of elements. Load runs a
 * text through either way and keeps the error and the record's state in an Outcome, and
 * ExpectSameAsTree demands that both Outcomes agree. The texts are saved records, hand-made edge
 * cases, cut-off beginnings and seeded random edits. The remaining tests look at a record after a
 * refused text, at the heap during a long load, and at XmlReader by itself.
 */
#include "SampleRecords.h"
#include "engine/core/Random.h"
#include "framework/io/SaveUtil.h"
#include "framework/io/XmlReader.h"
#include "framework/ui/TransformData.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <malloc.h>

#include <typeinfo>

namespace Thalor::Framework::IO {
namespace {

using Row = Holder<std::vector<Counter>>;

/// Lists of records in lists of records, an absent one, and a record that loads itself by hand.
struct Shelf : Record {
    std::vector<Row> Rows;
    std::optional<Row> Spare;
    std::vector<std::unique_ptr<Row>> Maybe;
    UI::TransformData Place;

    void ListFields(FieldList& fields) override
    {
        fields("Rows", Rows);
        fields("Spare", Spare);
        fields("Maybe", Maybe);
        fields("Place", Place);
    }
};

/// Two fields under one element name: both read the same element.
struct Twice : Record {
    // A forward-only read meets the element once but has two fields to fill from it, in list items
    // of different types.
    std::vector<Counter> First;
    std::vector<std::shared_ptr<Counter>> Second;

    void ListFields(FieldList& fields) override
    {
        fields("L", First);
        fields("L", Second);
    }
};

/// What a load ends in: the error, if any, and what the record then holds.
struct Outcome {
    std::string Error;
    // The record as saved Xml, which lets records be compared without an equality of their own.
    std::string Saved;

    bool operator==(const Outcome&) const = default;
};

// The function pointer chooses the way of loading. The record lives outside the try block so that
// what a failed load left in it can still be saved and compared.
template <class T>
Outcome Load(void (*load)(IStreamable&, std::string_view), std::string_view text)
{
    Outcome outcome;
    T record;
    try {
        load(record, text);
    } catch (const std::exception& error) {
        // The type's name goes in front, so two kinds of exception with the same message still
        // count as different.
        outcome.Error = fmt::format("{}: {}", typeid(error).name(), error.what());
    }
    // Runs after a failure too: both ways must stop with the same fields filled, not merely with
    // the same error.
    outcome.Saved = SaveUtil::SaveToXmlContent(record);
    return outcome;
}

/// Loads the text both ways, and tells what differs.
template <class T>
void ExpectSameAsTree(std::string_view text, std::string_view what)
{
    const Outcome streamed = Load<T>(SaveUtil::LoadFromXmlContent, text);
    const Outcome tree = Load<T>(SaveUtil::LoadFromXmlDocument, text);
    EXPECT_EQ(streamed.Error, tree.Error) << what << ": " << text.substr(0, 400);
    EXPECT_EQ(streamed.Saved, tree.Saved) << what << ": " << text.substr(0, 400);
}

// Zero or fewer times gives an empty text.
std::string Repeat(std::string_view text, int times)
{
    std::string repeated;
    while (times-- > 0)
        repeated += text;
    return repeated;
}

// Puts the declaration in front of whatever it is given. Callers also pass several roots, loose
// text or nothing at all.
std::string Document(std::string_view root)
{
    return fmt::format(R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?>{})", root);
}

// Leaves Rows[1] without items and puts a null first in Maybe, so that an empty list and an absent
// item stand beside filled ones.
std::string FilledShelf()
{
    Shelf shelf;
    shelf.Rows.resize(3);
    shelf.Rows[0].Field = {Counter(1), Counter(2)};
    shelf.Rows[2].Field = {Counter(3)};
    shelf.Spare.emplace().Field = {Counter(4)};
    shelf.Maybe.push_back(nullptr);
    shelf.Maybe.push_back(std::make_unique<Row>(std::vector{Counter(5)}));
    shelf.Place.Pivot = {1, 2};
    return SaveUtil::SaveToXmlContent(shelf);
}

TEST(StreamedRead, GivesTheTreesRecordsAndRefusalsForWrittenAndHandMadeTexts)
{
    const std::string every = SaveUtil::SaveToXmlContent(FilledEveryKind());
    std::string older = every;  // Files of before kept the value under "Value".
    // Four characters become eight, and the step of 7 lands on the new opening quote, so the
    // search goes on past the replaced name.
    for (size_t at = 0; (at = older.find(" V=\"", at)) != std::string::npos; at += 7)
        older.replace(at, 4, " Value=\"");

    // The record is saved into the root before AppendChild takes the root over.
    const std::string fromTree = [] {  // As the tree of elements writes it.
        XmlDocument document;
        XmlSaveStream stream;
        auto root = std::make_unique<XmlElement>("Root");
        FilledEveryKind().Save(*root, stream);
        document.AppendChild(std::move(root));
        return document.OuterXml();
    }();
    // "Lenght" is how the format spells the attribute. Corrected here, these would become lists
    // without a length. `___NoData___` marks an absent item, here in a list that holds its records
    // in place.
    const std::string values =
        R"(<Values Lenght="3"><I0><N V="1" /></I0><___NoData___ /><I2><N V="3" /></I2></Values>)";
    // The cases do not say which texts load and which are refused, only that both ways must agree;
    // What names the case in a failure. "As deep as allowed" nests Root, Owned and 254 more
    // elements, 256 in all, against 302 in "too deep".
    const struct {
        std::string_view What;
        std::string Text;
    } everyKind[] = {
        {"written", every},
        {"written empty", SaveUtil::SaveToXmlContent(EveryKind())},
        {"older value name", older},
        {"written from a tree", fromTree},
        {"comments, whitespace and sections",
         Document("<Root>\n  <!-- a note -->\n  <Int V=\" 12 \" />\n  <Text>a<!-- -->b<![CDATA[<c>]]> </Text>\n"
                  "  <Owned>\n    <N V='7'/>\n  </Owned>\n</Root>\n")},
        {"references and any Unicode",
         Document(
             "<Root><Text>&lt;&amp;&gt;&quot;&apos;&#65;&#x6F1;&#x1F600;سلام 😀</Text>"
             "<MaybeText>   </MaybeText><Markups Lenght=\"2\"><E0>&#x20;</E0><E1><![CDATA[ ]]></E1></Markups></Root>")},
        {"unknown, repeated and doubled",
         Document(R"(<Root><Foo><Int V="1" /></Foo><Int V="2" /><Int V="3" />)"
                  R"(<Values Lenght="9" Lenght="1"><I0><N V="5" /></I0></Values>)"
                  R"(<Values Lenght="1"><I0><N V="6" /><Zed /><N V="8" /></I0></Values>)"
                  "</Root>")},
        {"text in records and lists",
         Document("<Root>x<Values Lenght=\"1\">y<I0>z<N V=\"1\" />w</I0>v</Values>u</Root>")},
        {"elements around the root",
         Document(R"(<Other><Int V="1"/></Other>top<Root><Int V="2"/></Root><Root><Int V="3"/></Root>)")},
        {"absent and missing items",
         Document("<Root>" + values + R"(<Shared Lenght="4"><___NoData___ /><X><N V="1" /></X></Shared>)" + "</Root>")},
        {"missing items within bounds", Document(R"(<Root><Values Lenght="1024" /><Ids Lenght="1000" /></Root>)")},
        {"too many children",
         Document(R"(<Root><Int V="1" /><Values Lenght="1"><I0 /><I1 /></Values><Int V="2" /></Root>)")},
        {"a list without its length", Document(R"(<Root><Values><I0 /></Values></Root>)")},
        {"a length that is no number", Document(R"(<Root><Values Lenght="x"><I0 /></Values></Root>)")},
        {"a negative length", Document(R"(<Root><Int V="4" /><Shared Lenght="-1" /></Root>)")},
        {"a length far beyond", Document(R"(<Root><Values Lenght="99999"><I0 /></Values></Root>)")},
        {"lengths far beyond in all", Document("<Root><Owned>" +
                                               [] {
                                                   std::string many;
                                                   // Each list claims no more than the 1,024 of an
                                                   // earlier case, but 65 of them claim 66,560 items in
                                                   // under 1,400 bytes of text. They sit inside Owned,
                                                   // a Counter, which has no field of that name.
                                                   for (int i = 0; i < 65; ++i)
                                                       many += R"(<Ids Lenght="1024" />)";
                                                   return many;
                                               }() +
                                               "</Owned></Root>")},
        {"a wrong count inside an item", Document(R"(<Root><Int V="9" /><Values Lenght="2"><I0><N V="1" /></I0>)"
                                                  R"(<I1><Ids Lenght="0"><E0 /></Ids></I1></Values></Root>)")},
        {"no root", Document(R"(<root><Int V="1" /></root>)")},
        {"nothing", ""},
        {"only a declaration", Document("")},
        {"an entity", Document("<Root><Text>&nbsp;</Text></Root>")},
        {"a surrogate", Document("<Root><Text>&#xD800;</Text></Root>")},
        {"a document type", "<!DOCTYPE x><Root />"},
        {"a mismatch", Document(R"(<Root><Int V="1"></Root></Int>)")},
        {"after the root", Document("<Root><Int V=\"1\" /></Root><Broken>")},
        {"no whitespace before an attribute", Document(R"(<Root><Int V="1"V="2" /></Root>)")},
        {"too deep", Document("<Root><Owned>" + Repeat("<a>", 300) + Repeat("</a>", 300) + "</Owned></Root>")},
        {"as deep as allowed",
         Document("<Root><Owned>" + Repeat("<a>", 254) + Repeat("</a>", 254) + "</Owned></Root>")},
    };
    // Agreement alone would also hold if both ways failed alike, so the two checks after this loop
    // compare with the expected text itself.
    for (const auto& [what, text] : everyKind)
        ExpectSameAsTree<EveryKind>(text, what);
    // What is written reads back whole.
    EXPECT_EQ(Load<EveryKind>(SaveUtil::LoadFromXmlContent, every), (Outcome{"", every}));
    // The tree's text, saved again after loading, must equal what the direct writer makes of the
    // same record.
    EXPECT_EQ(Load<EveryKind>(SaveUtil::LoadFromXmlContent, fromTree), (Outcome{"", every}));

    const std::string shelf = FilledShelf();
    ExpectSameAsTree<Shelf>(shelf, "lists in lists");
    ExpectSameAsTree<Twice>(Document(R"(<Root><L Lenght="2"><I0><N V="1" /></I0><___NoData___ /></L></Root>)"),
                            "one name, two fields");

    // Every way of being cut short, and of being mangled.
    for (const std::string* text : {&every, &shelf}) {
        // Stops short of the full length, as the whole texts are compared above. A cut may fall
        // inside a letter of several bytes. Loading into both record types also tries each text
        // against fields it was not written for.
        for (size_t length = 0; length < text->size(); ++length) {
            ExpectSameAsTree<EveryKind>(std::string_view(*text).substr(0, length), "cut");
            ExpectSameAsTree<Shelf>(std::string_view(*text).substr(0, length), "cut");
        }
        // The fixed seed makes a failing variant come up again on the next run.
        RandomGenerator random(7);
        for (int variant = 0; variant < 300; ++variant) {
            std::string mangled = *text;
            for (int edit = random.Range(1, 4); edit > 0; --edit) {
                // The modulo needs a text that is not empty. A few short erasures cannot use up
                // texts of this length.
                const size_t at = random.Next() % mangled.size();
                // Characters with a meaning in Xml, plus bytes that break UTF-8 when they land
                // alone; 0xFF never occurs in it.
                constexpr std::string_view Bytes = "<>/&;\"'= x0-9\xD8\x80\xFF";
                if (random.Range(0, 2) == 0)
                    mangled.erase(at, random.Range(1, 8));
                else
                    mangled.insert(at, 1, Bytes[random.Next() % Bytes.size()]);
            }
            ExpectSameAsTree<EveryKind>(mangled, "mangled");
            ExpectSameAsTree<Shelf>(mangled, "mangled");
        }
    }
}

TEST(StreamedRead, RefusesBadTextBeforeLoadingAnything)
{
    EveryKind record;
    // A value that differs from the text's 1. The good Int element comes before the unknown
    // entity, so a reader that filled fields while still checking would leave 1 here.
    record.Int = 5;
    const std::string text = Document(R"(<Root><Int V="1" /><Text>&nbsp;</Text></Root>)");
    EXPECT_THROW(SaveUtil::LoadFromXmlContent(record, text), XmlParserException);
    EXPECT_EQ(record.Int, 5);
}

/// Heap in use, from the C library's count.
size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped separately and missing from uordblks, so both counts are needed.
    return info.uordblks + info.hblkhd;
}

/// An item that notes the heap in use as it is loaded.
struct Noted : Record {
    // One mark for all items, so a test has to reset it before it loads.
    static inline size_t Highest = 0;
    int32_t N = 0;

    void ListFields(FieldList& fields) override { fields("N", N); }
    // Measures after each item, in the middle of the load, when a tree of the text would still be
    // in memory.
    void OnLoaded() override { Highest = std::max(Highest, HeapInUse()); }
};

#if !defined(THALOR_ADDRESS_SANITIZER) && !defined(THALOR_THREAD_SANITIZER)
// Left out under the sanitizers, which bring allocators of their own that mallinfo2 does not
// count.
TEST(StreamedRead, HoldsTheRecordsAndNoTreeOfTheText)
{
    // A feed's list whose items carry much that the record does not keep.
    constexpr int Items = 20'000;
    std::string items;
    for (int i = 0; i < Items; ++i)
        items +=
            fmt::format(R"(<I{0}><N V="{0}" /><Note>{1}</Note><Other A="1" B="2" /></I{0}>)", i, std::string(400, 'x'));
    const std::string text = Document(fmt::format(R"(<Root><F Lenght="{}">{}</F></Root>)", Items, items));

    Holder<std::vector<Noted>> held;
    // Taken once the text exists, so that the text itself is not counted against the load.
    const size_t before = HeapInUse();
    Noted::Highest = 0;
    SaveUtil::LoadFromXmlContent(held, text);
    ASSERT_EQ(held.Field.size(), size_t(Items));
    EXPECT_EQ(held.Field.back().N, Items - 1);
    // The items and a count of each element's children: a tree would take more than the text.
    EXPECT_LT(Noted::Highest - before, text.size() / 4) << "of a text of " << text.size() << " bytes";
}
#endif

TEST(XmlReader, GivesElementsOneByOneAndWholeAsTheDocumentHasThem)
{
    // Repeats an attribute, splits a text around a comment and puts a second element after the
    // root.
    const std::string text = R"(<?xml version="1.0"?> <A n="1" n="2"> t <B><C/>u<!-- -->v</B><D/></A><E/>)";
    XmlReader reader(text);
    ASSERT_TRUE(reader.NextChild());
    EXPECT_EQ(reader.Current().Name, "A");
    // Of two attributes with one name, the later one counts.
    EXPECT_EQ(reader.Current().GetAttribute("n"), "2");
    // Counts the direct child elements, B and D, and neither the text between them nor C inside B.
    EXPECT_EQ(reader.ChildCount(), 2u);
    ASSERT_TRUE(reader.NextChild());
    EXPECT_EQ(reader.ChildCount(), 1u);
    // Takes B with everything in it, so the next call to NextChild gives D and not C.
    const std::unique_ptr<XmlElement> b = reader.ReadTree();
    std::string written;
    b->ToString(written);
    // The text on both sides of the comment and the child is joined and written in front of the
    // child.
    EXPECT_EQ(written, "<B >uv<C /></B >");
    ASSERT_TRUE(reader.NextChild());
    EXPECT_EQ(reader.Current().Name, "D");
    EXPECT_FALSE(reader.NextChild());  // D ends
    EXPECT_FALSE(reader.NextChild());  // A ends
    ASSERT_TRUE(reader.NextChild());
    EXPECT_EQ(reader.Current().Name, "E");
    // Leaves E without looking inside, so the refusal that follows is the end of the whole text.
    reader.Skip();
    EXPECT_FALSE(reader.NextChild());

    // The constructor already throws, so a mismatch is found before the first element is handed
    // out.
    EXPECT_THROW(XmlReader("<A><B></A>"), XmlParserException);
}

}  // namespace
}  // namespace Thalor::Framework::IO
