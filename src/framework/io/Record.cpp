/*
 * Makes each stored operation by wrapping its source or target in a pass and running ListFields,
 * whose calls do the work field by field. Binary passes run the listing once, so its order is the
 * format. XML loads run it once per child element, so there the order does not matter. Each load
 * ends in OnLoaded, which an exception skips.
 */
#include "framework/io/Record.h"

namespace Thalor::Framework::IO {

template <std::derived_from<IStreamable> Contract>
void ListedRecord<Contract>::Save(XmlElement& element, XmlSaveStream& stream) const
{
    Inspect(FieldList::SaveXml{element, stream});
}

template <std::derived_from<IStreamable> Contract>
void ListedRecord<Contract>::WriteXml(XmlWriter& writer, std::string_view name, XmlSaveStream& stream) const
{
    writer.Start(name);
    Inspect(FieldList::WriteXml{writer, stream});
    writer.End();
}

template <std::derived_from<IStreamable> Contract>
void ListedRecord<Contract>::Save(BinarySaveStream& stream) const
{
    Inspect(FieldList::SaveBinary{stream});
}

template <std::derived_from<IStreamable> Contract>
void ListedRecord<Contract>::Load(const XmlElement& element, XmlLoadStream& stream)
{
    // When a name occurs twice, the later child overwrites what the earlier one loaded.
    for (const XmlElement& child : element) {
        FieldList fields(FieldList::LoadXml{child, stream});
        ListFields(fields);
    }
    OnLoaded();
}

template <std::derived_from<IStreamable> Contract>
void ListedRecord<Contract>::ReadXml(XmlReader& reader, XmlLoadStream& stream)
{
    std::string_view name;
    // Captures `name` by reference, so one function serves every child; the listing is counted
    // only when a record field asks.
    const std::function<size_t()> countFields = [&] {
        size_t found = 0;
        FieldList count(FieldList::CountXml{name, found});
        ListFields(count);
        return found;
    };
    while (reader.NextChild()) {
        FieldList::XmlChild child{reader.Current().Name, reader, countFields};
        // Views the child's own copy of the name, which stays valid while a field moves the reader
        // on.
        name = child.Name;
        FieldList fields(FieldList::ReadXml{child, stream});
        ListFields(fields);
        // No field claimed this element, so it is still unread and must be passed before the next
        // child.
        if (!child.Tree && !child.Streamed)
            reader.Skip();
    }
    OnLoaded();
}

template <std::derived_from<IStreamable> Contract>
void ListedRecord<Contract>::Load(BinaryLoadStream& stream)
{
    FieldList fields(FieldList::LoadBinary{stream});
    ListFields(fields);
    OnLoaded();
}

template <std::derived_from<IStreamable> Contract>
void ListedRecord<Contract>::Inspect(FieldList::Pass pass) const
{
    // The listing is not const because loading shares it; the passes that come through here write nothing.
    FieldList fields(pass);
    const_cast<ListedRecord*>(this)->ListFields(fields);
}

// The header declares these two as extern, so another Contract needs its own line here.
template class ListedRecord<IStreamable>;
template class ListedRecord<ISavable>;

bool SavableRecord::IsDirty() const
{
    // Starting from the record's own flag keeps a SetDirty call in the answer; the fields can only
    // turn it on.
    bool found = m_IsDirty;
    Inspect(FieldList::FindDirty{found});
    return found;
}

void SavableRecord::ClearDirty()
{
    m_IsDirty = false;
    FieldList fields(FieldList::ClearDirty{});
    ListFields(fields);
}

}  // namespace Thalor::Framework::IO
