#pragma once

#include "framework/io/StoredKinds.h"
#include "framework/io/XmlDocument.h"
#include "framework/io/XmlWriter.h"

namespace Thalor::Framework::IO {

/// Turns one named value into one element, which the caller appends: `<Id V="3" />`, `<UId >abc</UId >`,
/// `<Ids Lenght="1" ><E0 V="4" /></Ids >`. Stored saves and the server's feeds rely on every spelling here.
class XmlSaveStream {
public:
    using Element = std::unique_ptr<XmlElement>;

    static constexpr std::string_view NoData = "___NoData___";  ///< Stands for an absent record in an array.
    static constexpr std::string_view ElementBaseName = "E";
    static constexpr std::string_view RecordBaseName = "I";
    static constexpr std::string_view LengthName = "Lenght";
    static constexpr std::string_view BigValueName = "Value";

    /// Names the value attribute "Value" instead of "V", for the whole process.
    static inline bool UseBigValueName = false;
    static std::string_view ValueName() { return UseBigValueName ? BigValueName : "V"; }

    /// The text as CDATA: one section, or several where the text itself holds "]]>".
    static std::string ConvertToCDATA(std::string_view text);

    XmlSaveStream() = default;
    /// Saves the record into `Document`, under an element "SaveData".
    explicit XmlSaveStream(const IStreamable& savable);

    XmlDocument Document;

    Element Create(std::string_view name, Primitive auto value) { return CreateValue(name, ToValueText(value)); }
    Element Create(std::string_view name, Enumeration auto value) { return Create(name, static_cast<int32_t>(value)); }
    Element Create(std::string_view name, const RecordSlot auto& slot) { return CreateRecord(name, RecordIn(slot)); }

    Element Create(std::string_view name, std::string_view text);
    Element Create(std::string_view name, const StoredText auto& text) { return Create(name, View(text)); }

    Element Create(std::string_view name, Composite auto value)
    {
        auto element = std::make_unique<XmlElement>(name);
        VisitParts(value, [&](std::string_view partName, const auto& part) {
            element->AppendChild(this->Create(partName, part));
        });
        return element;
    }

    template <class T>
    Element Create(std::string_view name, const std::vector<T>& items)
    {
        Element element = CreateArray(name, items.size());
        for (const T& item : items) {
            if constexpr (RecordSlot<T>)
                AppendRecord(*element, RecordIn(item));
            else
                element->AppendChild(Create(NextItemName(*element, ElementBaseName), item));
        }
        return element;
    }

    /// A text that may hold markup, as CDATA. It reads back as an ordinary string.
    Element CreateXml(std::string_view name, std::string_view xmlContent);
    Element CreateXml(std::string_view name, const StoredText auto& text) { return CreateXml(name, View(text)); }
    Element CreateXml(std::string_view name, const std::vector<std::string>& xmlContents);

    // The same elements, written as they are made: each Write gives the text of the element that the Create of the
    // same arguments makes, and keeps no element.

    void Write(XmlWriter& writer, std::string_view name, Primitive auto value)
    {
        WriteValue(writer, name, ToValueText(value));
    }
    void Write(XmlWriter& writer, std::string_view name, Enumeration auto value)
    {
        Write(writer, name, static_cast<int32_t>(value));
    }
    void Write(XmlWriter& writer, std::string_view name, const RecordSlot auto& slot)
    {
        WriteRecord(writer, name, RecordIn(slot));
    }
    void Write(XmlWriter& writer, std::string_view name, std::string_view text);
    void Write(XmlWriter& writer, std::string_view name, const StoredText auto& text)
    {
        Write(writer, name, View(text));
    }

    void Write(XmlWriter& writer, std::string_view name, Composite auto value)
    {
        writer.Start(name);
        VisitParts(value, [&](std::string_view partName, const auto& part) { this->Write(writer, partName, part); });
        writer.End();
    }

    template <class T>
    void Write(XmlWriter& writer, std::string_view name, const std::vector<T>& items)
    {
        StartArray(writer, name, items.size());
        std::string itemName;
        size_t index = 0;
        for (const T& item : items) {
            if constexpr (RecordSlot<T>) {
                const IStreamable* record = RecordIn(item);
                WriteRecord(writer, record ? ItemName(itemName, RecordBaseName, index) : NoData, record);
            } else {
                Write(writer, ItemName(itemName, ElementBaseName, index), item);
            }
            ++index;
        }
        writer.End();
    }

    void WriteXml(XmlWriter& writer, std::string_view name, std::string_view xmlContent);
    void WriteXml(XmlWriter& writer, std::string_view name, const StoredText auto& text)
    {
        WriteXml(writer, name, View(text));
    }
    void WriteXml(XmlWriter& writer, std::string_view name, const std::vector<std::string>& xmlContents);

    /// The element of a record; an empty one for none.
    void WriteRecord(XmlWriter& writer, std::string_view name, const IStreamable* record);

private:
    static std::string_view View(const std::string& text) { return text; }
    static std::string_view View(const std::optional<std::string>& text)
    {
        return text ? View(*text) : std::string_view();
    }

    static Element CreateValue(std::string_view name, std::string_view valueText);
    static Element CreateArray(std::string_view name, size_t length);
    static std::string NextItemName(const XmlElement& array, std::string_view baseName);
    Element CreateRecord(std::string_view name, const IStreamable* record);
    static void WriteValue(XmlWriter& writer, std::string_view name, std::string_view valueText);
    static void StartArray(XmlWriter& writer, std::string_view name, size_t length);
    /// `baseName` and the index, in `buffer`.
    static std::string_view ItemName(std::string& buffer, std::string_view baseName, size_t index);
    void AppendRecord(XmlElement& array, const IStreamable* record);
};

}  // namespace Thalor::Framework::IO
