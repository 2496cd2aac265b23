#pragma once

#include "online/encoding/StreamObject.h"

/// The records and rules of the league, squad and friends service.
namespace Ovrel::Service {

using Encoding::Bytes;
using Encoding::StreamObject;

/// What a record lists its fields to, in their order on the wire. One listing either saves or loads.
class FieldList {
public:
    /// The longest list that a peer may announce.
    static constexpr int32_t MaxListLength = 10'000;

    FieldList(StreamObject& node, bool isSaving) : m_Node(node), m_IsSaving(isSaving) {}

    template <Encoding::EntryType T>
    void operator()(uint8_t key, T& field, const T& whenMissing = {})
    {
        if (m_IsSaving)
            m_Node.Set(key, field);
        else
            field = m_Node.Read(key, whenMissing);
    }

    template <class T>
    requires std::is_enum_v<T>
    void operator()(uint8_t key, T& field)
    {
        auto number = uint8_t(field);
        (*this)(key, number);
        field = T(number);
    }

    /// An array that is none when its key is missing. None is saved as empty.
    template <class T>
    void operator()(uint8_t key, std::optional<T>& field)
    {
        if (m_IsSaving)
            m_Node.Set(key, field.value_or(T()));
        else
            field = m_Node.HasKey(key) ? std::optional(m_Node.Read(key, T())) : std::nullopt;
    }

    void Child(std::string_view name, Encoding::IStreamable& record);

    /// The count goes under the key, and each item into the child named by the prefix and its index.
    template <class T>
    void List(uint8_t countKey, std::string_view prefix, std::vector<T>& items)
    {
        items.resize(Count(countKey, items.size()));
        for (size_t i = 0; i < items.size(); ++i)
            Child(fmt::format("{}{}", prefix, i), items[i]);
    }

private:
    size_t Count(uint8_t key, size_t size);

    StreamObject& m_Node;
    bool m_IsSaving;
};

/// A plain value that lists its fields once, for both saving and loading. Times are in the server's unit, and the
/// byte arrays `Data` and `Info` are the server's business: an empty one is none.
class Record : public Encoding::IStreamable {
public:
    void Save(StreamObject& writer) override { Fields({writer, true}); }
    void Load(StreamObject& reader) override { Fields({reader, false}); }

protected:
    virtual void Fields(FieldList field) = 0;
};

}  // namespace Ovrel::Service
