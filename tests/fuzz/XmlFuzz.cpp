/*
 * Parses the input as XML and writes the document out again, letting nothing but
 * XmlParserException pass.
 */
#include "Fuzz.h"
#include "framework/io/XmlDocument.h"
#include "framework/io/XmlParser.h"

void FuzzOne(Thalor::ByteSpan input)
{
    using namespace Thalor::Framework::IO;
    try {
        XmlDocument document;
        document.LoadXml(Thalor::AsText(input));
        document.OuterXml();
    } catch (const XmlParserException&) {
    }
}
