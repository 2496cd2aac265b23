#pragma once

#include <concepts>
#include <functional>
#include <string_view>

namespace Thalor::Framework::IO {

class BinaryLoadStream;
class BinarySaveStream;
class XmlElement;
class XmlLoadStream;
class XmlReader;
class XmlSaveStream;
class XmlWriter;

/// Something that is stored, as XML or as binary data. Most records derive from Record or SavableRecord
/// (framework/io/Record.h), which make these four operations out of one listing of the fields.
class IStreamable {
public:
    virtual ~IStreamable() = default;

    /// Appends one child to `element` for each stored field.
    virtual void Save(XmlElement& element, XmlSaveStream& stream) const = 0;
    /// Writes the record as the element `name`, with the text that the other Save gives it. This one builds that
    /// element and writes it; a record of many fields writes them one by one instead, and holds no tree of them.
    virtual void WriteXml(XmlWriter& writer, std::string_view name, XmlSaveStream& stream) const;
    /// Writes the fields in a fixed order, without names, lengths or a version.
    virtual void Save(BinarySaveStream& stream) const = 0;
    /// Reads the children it knows by name, in any order. A field without a child keeps its value.
    virtual void Load(const XmlElement& element, XmlLoadStream& stream) = 0;
    /// Loads the record from the reader's current element, as Load does from that element, and reads past it. This one
    /// takes the element as a tree and loads that; a record of many fields reads them one by one instead, and holds no
    /// tree of them. A record that overrides Load must override this too, or not derive from a listed record.
    virtual void ReadXml(XmlReader& reader, XmlLoadStream& stream);
    /// Reads exactly what the binary Save wrote.
    virtual void Load(BinaryLoadStream& stream) = 0;

protected:
    IStreamable() = default;
    IStreamable(const IStreamable&) = default;
    IStreamable& operator=(const IStreamable&) = default;
};

/// A record that knows whether it has changes that are not stored yet.
class ISavable : public IStreamable {
public:
    virtual bool IsDirty() const = 0;
    /// The record's owner calls this after a successful save.
    virtual void ClearDirty() = 0;
};

/// Makes the empty record that a reader then fills. T is the record, or a smart pointer to it.
template <class T>
using CreateIStreamable = std::function<T()>;

}  // namespace Thalor::Framework::IO
