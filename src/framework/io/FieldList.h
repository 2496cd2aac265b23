#pragma once

#include "framework/io/BinaryLoadStream.h"
#include "framework/io/BinarySaveStream.h"
#include "framework/io/Tracked.h"
#include "framework/io/XmlLoadStream.h"
#include "framework/io/XmlSaveStream.h"

#include <functional>
#include <memory>
#include <variant>

namespace Thalor::Framework::IO {

/// What a record lists its fields to. Each listing is one pass that saves, loads or looks for changes.
///
/// A field is a number, a bool, an enumeration, a std::string (std::optional of one where "none" matters), a vector,
/// quaternion, colour, rectangle, plane, box, ray or matrix, a record (by value, std::shared_ptr, std::unique_ptr or
/// std::optional), a std::vector of any of these, or a Tracked of any of those.
class FieldList {
public:
    struct SaveXml {
        XmlElement& Parent;
        XmlSaveStream& Stream;
    };
    /// Writes each field's element as it comes, into the text of its record's open element.
    struct WriteXml {
        XmlWriter& Writer;
        XmlSaveStream& Stream;
    };
    struct SaveBinary {
        BinarySaveStream& Stream;
    };
    /// Reads one element into the field of its name.
    struct LoadXml {
        const XmlElement& Child;
        XmlLoadStream& Stream;
    };
    /// Counts the fields of one element name.
    struct CountXml {
        std::string_view Name;
        size_t& Found;
    };
    /// The reader's current element, which the fields of its name read.
    struct XmlChild {
        std::string Name;
        XmlReader& Reader;
        /// How many fields have the name; a record is read from the reader only when it is the one.
        const std::function<size_t()>& CountFields;
        /// The element taken whole, for the fields that are no records, or for several fields of one name.
        std::unique_ptr<XmlElement> Tree = nullptr;
        bool Streamed = false;  ///< A record has read it from the reader.
    };
    struct ReadXml {
        XmlChild& Child;
        XmlLoadStream& Stream;
    };
    struct LoadBinary {
        BinaryLoadStream& Stream;
    };
    struct FindDirty {
        bool& Found;
    };
    struct ClearDirty {};
    using Pass =
        std::variant<SaveXml, WriteXml, SaveBinary, LoadXml, CountXml, ReadXml, LoadBinary, FindDirty, ClearDirty>;

    explicit FieldList(Pass pass) : m_Pass(pass) {}

    /// Lists a field under its element name. A record, or a list of records, may be followed by the factory that makes
    /// one empty record for loading.
    template <class Field, class... Factory>
    void operator()(std::string_view name, Field& field, const Factory&... factory)
    {
        auto& value = ValueOf(field);
        using Value = std::remove_reference_t<decltype(value)>;

        if (const auto* loadXml = std::get_if<LoadXml>(&m_Pass)) {
            if (loadXml->Child.Name == name)
                Adopt(value, loadXml->Stream.template Read<Value>(loadXml->Child, factory...));
        } else if (const auto* readXml = std::get_if<ReadXml>(&m_Pass)) {
            if (readXml->Child.Name == name)
                ReadChild(*readXml, value, factory...);
        } else if (const auto* count = std::get_if<CountXml>(&m_Pass)) {
            count->Found += count->Name == name ? 1 : 0;
        } else if (const auto* writeXml = std::get_if<WriteXml>(&m_Pass)) {
            writeXml->Stream.Write(writeXml->Writer, name, value);
        } else if (const auto* saveXml = std::get_if<SaveXml>(&m_Pass)) {
            saveXml->Parent.AppendChild(saveXml->Stream.Create(name, value));
        } else if (const auto* loadBinary = std::get_if<LoadBinary>(&m_Pass)) {
            Adopt(value, loadBinary->Stream.template Read<Value>(factory...));
        } else if (const auto* saveBinary = std::get_if<SaveBinary>(&m_Pass)) {
            saveBinary->Stream.Write(value);
        } else if (const auto* find = std::get_if<FindDirty>(&m_Pass)) {
            ForEachFlag(field, [find](const auto& flag) { find->Found = find->Found || flag.IsDirty(); });
        } else {
            ClearFlags(field);
        }
    }

    /// Lists a text, or a list of texts, that the XML form wraps in CDATA sections.
    template <class Field>
    void Xml(std::string_view name, Field& field)
    {
        if (const auto* saveXml = std::get_if<SaveXml>(&m_Pass))
            saveXml->Parent.AppendChild(saveXml->Stream.CreateXml(name, ValueOf(field)));
        else if (const auto* writeXml = std::get_if<WriteXml>(&m_Pass))
            writeXml->Stream.WriteXml(writeXml->Writer, name, ValueOf(field));
        else
            (*this)(name, field);
    }

private:
    template <class T>
    static T& ValueOf(T& field)
    {
        return field;
    }

    template <class T, MarkDirty When>
    static T& ValueOf(Tracked<T, When>& field)
    {
        return field.Untracked();
    }

    template <class T>
    static void Adopt(T& value, T loaded)
    {
        value = std::move(loaded);
        // Assigning a record writes its tracked fields, which is no change here.
        if constexpr (std::derived_from<T, ISavable>)
            value.ClearDirty();
    }

    template <class T, class... Factory>
    static void ReadChild(const ReadXml& pass, T& value, const Factory&... factory)
    {
        XmlChild& child = pass.Child;
        if (child.Streamed)
            return;
        if constexpr (RecordSlot<T> || RecordList<T>) {
            if (!child.Tree && child.CountFields() == 1) {
                child.Streamed = true;
                Adopt(value, pass.Stream.template Read<T>(child.Reader, factory...));
                return;
            }
        }
        if (!child.Tree)
            child.Tree = child.Reader.ReadTree();
        Adopt(value, pass.Stream.template Read<T>(*child.Tree, factory...));
    }

    /// Visits everything in a field that has a dirty flag: the field itself, and the savable records it holds.
    template <class T, class Visit>
    static void ForEachFlag([[maybe_unused]] T& field, [[maybe_unused]] const Visit& visit)
    {
        if constexpr (requires { field.Untracked(); }) {
            visit(field);
            ForEachFlag(field.Untracked(), visit);
        } else if constexpr (requires { RecordIn(field)->ClearDirty(); }) {
            if (auto* record = RecordIn(field))
                visit(*record);
        } else if constexpr (requires { RecordIn(field.front())->ClearDirty(); }) {
            for (auto& item : field)
                ForEachFlag(item, visit);
        }
    }

    template <class T>
    static void ClearFlags(T& field)
    {
        ForEachFlag(field, [](auto& flag) { flag.ClearDirty(); });
    }

    Pass m_Pass;
};

}  // namespace Thalor::Framework::IO
