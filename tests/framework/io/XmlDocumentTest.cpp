/*
 * Checks the XML document classes from both sides: the text an element tree writes, the tree the
 * parser builds from a text, and the message it gives when it refuses one. Text written by a
 * document is parsed again to show that nothing is lost on the way. The parser is driven through
 * Loaded, which makes a fresh document for each text.
 */
#include "framework/io/XmlDocument.h"
#include "framework/io/XmlParser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Thalor::Framework::IO {
namespace {

// Written by a document built in code, which has no declaration of its own. One that was read from
// a text is kept as it stood there.
constexpr std::string_view Declaration = R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?>)";

// The document owns its elements, so the caller must hold on to the result for as long as it uses
// any of them.
std::unique_ptr<XmlDocument> Loaded(std::string_view text)
{
    auto document = std::make_unique<XmlDocument>();
    document->LoadXml(text);
    return document;
}

TEST(XmlDocument, WritesItsOwnTextFormAndReadsItBack)
{
    XmlDocument document;
    XmlElement& root = document.AppendChild(std::make_unique<XmlElement>("Root"));
    root.AppendChild(std::make_unique<XmlElement>("E")).SetAttributeValue("V", 1);
    std::string text(Declaration);
    text += R"(<Root ><E V="1" /></Root >)";
    EXPECT_EQ(document.OuterXml(), text);
    EXPECT_EQ(Loaded(text)->OuterXml(), text);

    XmlElement empty("Name");
    // An attribute with no value is still written, as an empty one.
    empty.SetAttributeValue("N", std::nullopt);
    std::string written;
    empty.ToString(written);
    EXPECT_EQ(written, R"(<Name N="" />)");
    EXPECT_THROW(XmlElement(""), std::invalid_argument);

    // What a reader would take for markup is written as references, so every text comes back as it was.
    XmlElement awkward("A");
    awkward.SetAttributeValue("Q", std::string_view(R"(say "a<b" & 'c')"));
    awkward.Value = "1 < 2 && x > y";
    // Emptied so that only the second element's text is compared.
    written.clear();
    awkward.ToString(written);
    // A quote is replaced inside the attribute, and < and & in both places. The single quote and >
    // stay, as neither can end the value or open markup here.
    EXPECT_EQ(written, R"(<A Q="say &quot;a&lt;b&quot; &amp; 'c'" >1 &lt; 2 &amp;&amp; x > y</A >)");
    const auto reread = Loaded(written);
    const XmlElement& back = *reread->FirstChild();
    EXPECT_EQ(back.GetAttributeValueAsString("Q", ""), R"(say "a<b" & 'c')");
    EXPECT_EQ(back.Value, awkward.Value);
}

TEST(XmlDocument, ReadsTextAttributesAndSiblingsAsWritten)
{
    // Spaces around real text are kept, but the run of blanks after <b/> is dropped, or the value
    // would end in two spaces.
    EXPECT_EQ(Loaded("<a> x <b/> </a>")->FirstChild()->Value, " x ");
    EXPECT_EQ(Loaded("<a>x<!-- no -->y</a>")->FirstChild()->Value, "xy");
    EXPECT_EQ(Loaded("<a><![CDATA[<b>]]></a>")->FirstChild()->Value, "<b>");
    EXPECT_EQ(Loaded("<a>&#65;&#x42;&lt;&amp;&gt;</a>")->FirstChild()->Value, "AB<&>");

    // Text outside any element is skipped, and more than one top-level element is accepted.
    const auto documentOfTwo = Loaded("stray<a/>text<b/>");
    const XmlDocument& pair = *documentOfTwo;
    EXPECT_EQ(pair.FirstChild()->Name, "a");
    EXPECT_EQ(pair.GetNextSibling(*pair.FirstChild())->Name, "b");
    EXPECT_FALSE(pair.GetNextSibling(*pair["b"]));
    EXPECT_FALSE(pair.FirstChild()->Value.size());

    // A repeated attribute keeps its first place but takes the last value, so b stays in front and
    // reads 2.
    const auto repeated = Loaded(R"(<a b="1" c='x' b="2"><c/><c n="2"/></a>)");
    const XmlElement& a = *repeated->FirstChild();
    ASSERT_EQ(a.Attributes().size(), 2u);
    EXPECT_EQ(a.Attributes().front().Name, "b");
    EXPECT_EQ(a.GetAttributeValueAsInt("b", 7), 2);
    // Text that is not an integer gives the fallback, just as a missing attribute does.
    EXPECT_EQ(a.GetAttributeValueAsInt("c", 7), 7);
    EXPECT_EQ(a.GetAttributeValueAsInt("missing", 7), 7);
    // Of several children with one name the first is returned, here the one without attributes.
    EXPECT_FALSE(a.FindChild("c")->HasAttributes());
    // It has the name of a real child but is not one, so siblings are looked up by the element
    // itself and not by its name.
    const XmlElement outsider("c");
    EXPECT_FALSE(a.GetNextSibling(outsider));

    EXPECT_EQ(Loaded("<?xml version='1.1'?><r/>")->OuterXml(), "<?xml version='1.1'?><r />");
}

TEST(XmlDocument, ReadingErrorsSayWhyAndWhere)
{
    const std::pair<std::string_view, std::string_view> faults[] = {
        {"<a>", "Insufficient close tag: a. At (1,3)"},
        {"<a></b>", "End tag mismatch: expected a but found b. At (1,6)"},
        {"<a>&nbsp;</a>", "General non-predefined entity reference is not supported in this parser."},
        {"<!DOCTYPE x>", "This parser does not support document type."},
        {R"(<a b="1"c="2"/>)", "Whitespace is expected."},
        {"<a b=1/>", "Invalid attribute value markup."},
        {"<a><!-- open", "Unexpected end of stream. Element stack content is a"},
        {"<a><![CDAT[x]]></a>", "Invalid declaration markup"},
        {"<a><!ENTITY></a>", "Invalid declaration markup."},
        {"<a><!-- a -- b --></a>", "'--' is not allowed inside comment markup."},
        {"<a b='1' ", "XML name start character is expected."},
        {"<a>&amp</a>", "Expected ';' but got <"},
        {"</a>", "Unexpected end of stream."},
    };
    for (const auto& [text, reason] : faults)
        EXPECT_THAT([&] { Loaded(text); }, testing::ThrowsMessage<XmlParserException>(testing::HasSubstr(reason)))
            << text;
}

}  // namespace
}  // namespace Thalor::Framework::IO
