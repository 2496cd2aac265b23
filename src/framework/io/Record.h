#pragma once

#include "framework/io/FieldList.h"

namespace Thalor::Framework::IO {

/// Makes the four operations of IStreamable out of one listing of the fields. Derive from Record or SavableRecord.
template <std::derived_from<IStreamable> Contract>
class ListedRecord : public Contract {
public:
    void Save(XmlElement& element, XmlSaveStream& stream) const override;
    void WriteXml(XmlWriter& writer, std::string_view name, XmlSaveStream& stream) const override;
    void Save(BinarySaveStream& stream) const override;
    void Load(const XmlElement& element, XmlLoadStream& stream) override;
    /// Reads the fields one child at a time, and holds a tree of no more than one child that is no record.
    void ReadXml(XmlReader& reader, XmlLoadStream& stream) override;
    void Load(BinaryLoadStream& stream) override;

protected:
    /// Names every stored field, in stored order, and does nothing else.
    virtual void ListFields(FieldList& fields) = 0;

    /// Runs after a load of either form that raised no error.
    virtual void OnLoaded() {}

    /// Runs a pass that only reads the fields.
    void Inspect(FieldList::Pass pass) const;
};

extern template class ListedRecord<IStreamable>;
extern template class ListedRecord<ISavable>;

/// A stored record with no dirty flag.
///
///     struct Gift : IO::Record {
///         int32_t Id = 0;
///         std::vector<std::string> Tags;
///
///         void ListFields(IO::FieldList& fields) override
///         {
///             fields("Id", Id);
///             fields("Tags", Tags);
///         }
///     };
class Record : public ListedRecord<IStreamable> {};

/// A stored record that knows when it needs saving. Declare its fields as `Tracked<T>` and they need no setters: the
/// record is dirty once one of them, or a savable record nested in any listed field, has changed.
class SavableRecord : public ListedRecord<ISavable> {
public:
    bool IsDirty() const override;
    void ClearDirty() override;

    /// Marks a change that no tracked field has seen.
    void SetDirty() { m_IsDirty = true; }

protected:
    /// Loading leaves the record clean.
    void OnLoaded() override { ClearDirty(); }

private:
    bool m_IsDirty = false;
};

}  // namespace Thalor::Framework::IO
