#include "framework/io/XmlSaveStream.h"

namespace Thalor::Framework::IO {

std::string XmlSaveStream::ConvertToCDATA(std::string_view text)
{
    constexpr std::string_view open = "<![CDATA[";
    constexpr std::string_view close = "]]>";

    std::string markup(open);
    for (size_t end = text.find(close); end != std::string_view::npos; end = text.find(close)) {
        // The brackets end this section and the '>' begins the next; the reader joins the two.
        const size_t throughBrackets = end + close.size() - 1;
        markup.append(text.substr(0, throughBrackets)).append(close).append(open);
        text.remove_prefix(throughBrackets);
    }
    return markup.append(text).append(close);
}

XmlSaveStream::XmlSaveStream(const IStreamable& savable)
{
    Document.AppendChild(Create("SaveData", savable));
}

XmlSaveStream::Element XmlSaveStream::Create(std::string_view name, std::string_view text)
{
    auto element = std::make_unique<XmlElement>(name);
    element->Value = text;
    return element;
}

XmlSaveStream::Element XmlSaveStream::CreateXml(std::string_view name, std::string_view xmlContent)
{
    auto element = std::make_unique<XmlElement>(name);
    if (!xmlContent.empty()) {
        element->Value = ConvertToCDATA(xmlContent);
        element->ValueIsMarkup = true;
    }
    return element;
}

XmlSaveStream::Element XmlSaveStream::CreateXml(std::string_view name, const std::vector<std::string>& xmlContents)
{
    Element element = CreateArray(name, xmlContents.size());
    for (const std::string& content : xmlContents)
        element->AppendChild(CreateXml(NextItemName(*element, ElementBaseName), content));
    return element;
}

XmlSaveStream::Element XmlSaveStream::CreateValue(std::string_view name, std::string_view valueText)
{
    auto element = std::make_unique<XmlElement>(name);
    element->SetAttributeValue(ValueName(), valueText);
    return element;
}

XmlSaveStream::Element XmlSaveStream::CreateArray(std::string_view name, size_t length)
{
    auto element = std::make_unique<XmlElement>(name);
    element->SetAttributeValue(LengthName, static_cast<int32_t>(length));
    return element;
}

std::string XmlSaveStream::NextItemName(const XmlElement& array, std::string_view baseName)
{
    return std::string(baseName) + std::to_string(array.ChildCount());
}

XmlSaveStream::Element XmlSaveStream::CreateRecord(std::string_view name, const IStreamable* record)
{
    auto element = std::make_unique<XmlElement>(name);
    if (record)
        record->Save(*element, *this);
    return element;
}

void XmlSaveStream::AppendRecord(XmlElement& array, const IStreamable* record)
{
    array.AppendChild(CreateRecord(record ? NextItemName(array, RecordBaseName) : NoData, record));
}

void XmlSaveStream::Write(XmlWriter& writer, std::string_view name, std::string_view text)
{
    writer.Start(name);
    writer.Text(text);
    writer.End();
}

void XmlSaveStream::WriteXml(XmlWriter& writer, std::string_view name, std::string_view xmlContent)
{
    writer.Start(name);
    if (!xmlContent.empty())
        writer.Markup(ConvertToCDATA(xmlContent));
    writer.End();
}

void XmlSaveStream::WriteXml(XmlWriter& writer, std::string_view name, const std::vector<std::string>& xmlContents)
{
    StartArray(writer, name, xmlContents.size());
    std::string itemName;
    for (size_t index = 0; index < xmlContents.size(); ++index)
        WriteXml(writer, ItemName(itemName, ElementBaseName, index), xmlContents[index]);
    writer.End();
}

void XmlSaveStream::WriteRecord(XmlWriter& writer, std::string_view name, const IStreamable* record)
{
    if (record) {
        record->WriteXml(writer, name, *this);
    } else {
        writer.Start(name);
        writer.End();
    }
}

void XmlSaveStream::WriteValue(XmlWriter& writer, std::string_view name, std::string_view valueText)
{
    writer.Start(name);
    writer.Attribute(ValueName(), valueText);
    writer.End();
}

void XmlSaveStream::StartArray(XmlWriter& writer, std::string_view name, size_t length)
{
    writer.Start(name);
    writer.Attribute(LengthName, ToValueText(static_cast<int32_t>(length)));
}

std::string_view XmlSaveStream::ItemName(std::string& buffer, std::string_view baseName, size_t index)
{
    buffer.assign(baseName).append(std::to_string(index));
    return buffer;
}

void IStreamable::WriteXml(XmlWriter& writer, std::string_view name, XmlSaveStream& stream) const
{
    XmlElement element(name);
    Save(element, stream);
    writer.Write(element);
}

}  // namespace Thalor::Framework::IO
