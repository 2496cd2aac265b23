/*
 * Reads TOML into light handles that know their path from the root. Load and Parse make the root,
 * and operator[] and Items derive child handles that share ownership of the document. The typed
 * readers check the value first and report a mismatch through Fail, which throws a DataError
 * naming the place in the source.
 */
#include "engine/core/DataNode.h"

#include <toml++/toml.h>

#include <charconv>

namespace Thalor::Engine {

// Value points into the tree that Document owns, so a handle stays valid after the root handle is
// gone.
struct DataNode::Node {
    std::shared_ptr<const toml::table> Document;
    const toml::node* Value;

    std::shared_ptr<const Node> Child(const toml::node& value) const
    {
        return std::make_shared<const Node>(Document, &value);
    }

    template <class Parser>
    static std::shared_ptr<const Node> Root(std::string_view name, Parser parse)
    {
        try {
            // Parsing runs inside this try, which is why it arrives as a callable. The table moves
            // to its shared home before the root pointer is taken from it.
            const auto document = std::make_shared<const toml::table>(parse());
            return std::make_shared<const Node>(document, document.get());
        } catch (const toml::parse_error& error) {
            throw DataError(fmt::format("{}:{}: {}", name, error.source().begin.line, error.description()));
        }
    }
};

namespace {

template <class T>
std::vector<T> ReadEach(const DataNode& array, T (DataNode::*read)() const)
{
    // Items also accepts a table, so a list is demanded here. A bad element fails under its own
    // path, such as sizes[2].
    if (!array.IsArray())
        array.Fail("must be a list");
    std::vector<T> values;
    for (const DataNode& item : array.Items())
        values.push_back((item.*read)());
    return values;
}

std::string Below(const std::string& path, std::string_view key)
{
    // The root has an empty path, so its keys get no leading dot.
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

}  // namespace

DataNode::DataNode(std::shared_ptr<const Node> node, std::string path, std::string key)
    : m_Node(std::move(node)), m_Path(std::move(path)), m_Key(std::move(key))
{}

DataNode DataNode::Load(const std::filesystem::path& file)
{
    return {Node::Root(file.string(), [&] { return toml::parse_file(file.string()); }), {}, {}};
}

DataNode DataNode::Parse(std::string_view text, std::string_view name)
{
    return {Node::Root(name, [&] { return toml::parse(text, name); }), {}, {}};
}

bool DataNode::Has(std::string_view key) const
{
    // False, not an error, for a value that is no table.
    return IsTable() && m_Node->Value->as_table()->contains(key);
}

DataNode DataNode::operator[](std::string_view key) const
{
    if (!IsTable())
        Fail("must be a table");
    // A missing key has no node of its own. A temporary handle on the table with the key's path
    // does the failing, so the message gives the table's line and the full name of what is
    // missing.
    if (!Has(key))
        DataNode(m_Node, Below(m_Path, key), {}).Fail("is missing");
    return {m_Node->Child(*m_Node->Value->as_table()->get(key)), Below(m_Path, key), std::string(key)};
}

std::vector<DataNode> DataNode::Items() const
{
    std::vector<DataNode> items;
    if (const toml::array* array = m_Node->Value->as_array()) {
        // The size before the insertion is the index, so the first path ends in [0]. Elements have
        // no key.
        for (const toml::node& item : *array)
            items.push_back({m_Node->Child(item), fmt::format("{}[{}]", m_Path, items.size()), {}});
        return items;
    }

    if (!IsTable())
        Fail("must be a list or a table");
    for (const auto& [key, value] : *m_Node->Value->as_table())
        items.push_back((*this)[key.str()]);
    // The library keeps a table's entries sorted by key; sorting by source position restores the
    // order in which they were written.
    std::ranges::stable_sort(items, std::less<>(),
                             [](const DataNode& item) { return item.m_Node->Value->source().begin; });
    return items;
}

bool DataNode::IsTable() const
{
    return m_Node->Value->is_table();
}

bool DataNode::IsArray() const
{
    return m_Node->Value->is_array();
}

bool DataNode::IsText() const
{
    return m_Node->Value->is_string();
}

bool DataNode::AsBool() const
{
    if (!m_Node->Value->is_boolean())
        Fail("must be true or false");
    return m_Node->Value->as_boolean()->get();
}

int DataNode::AsInt() const
{
    const auto* number = m_Node->Value->as_integer();
    // TOML integers have 64 bits, so 3000000000 fails here, and so does 2.0, which is a float.
    if (!number || !std::in_range<int>(number->get()))
        Fail("must be a whole number that fits 32 bits");
    return int(number->get());
}

double DataNode::AsDouble() const
{
    // Whole numbers are accepted too. TOML also allows inf and nan, which the finite test turns
    // away.
    const std::optional<double> number = m_Node->Value->value<double>();
    if (!number || !std::isfinite(*number))
        Fail("must be a number");
    return *number;
}

std::string DataNode::AsText() const
{
    if (!IsText())
        Fail("must be a text");
    return m_Node->Value->as_string()->get();
}

Color DataNode::AsColor() const
{
    std::string text = AsText();
    // The size of a literal includes its terminator, which here makes up for the '#': 7 characters
    // for RGB, 9 with alpha.
    if (text.size() == std::size("RRGGBB"))
        text += "FF";

    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so both indexed characters exist. Parsing must reach the end, or
    // a bad digit would cut the number short.
    if (text.size() != std::size("RRGGBBAA") || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end)
        Fail("must be a colour such as \"#E8B23A\"");
    // "#E8B23A" was extended to E8B23AFF: the shift leaves E8B23A, and the low byte gives an alpha
    // of 1.
    return Color::Hex(rgba >> 8, float(rgba & 255) / 255);
}

Vector2 DataNode::AsVector2() const
{
    // The count is checked there, so both elements exist.
    const std::vector<float> v = AsFloats(2);
    return {v[0], v[1]};
}

std::vector<int> DataNode::AsInts() const
{
    return ReadEach(*this, &DataNode::AsInt);
}

std::vector<float> DataNode::AsFloats() const
{
    return ReadEach(*this, &DataNode::AsFloat);
}

std::vector<float> DataNode::AsFloats(size_t count) const
{
    std::vector<float> numbers = AsFloats();
    if (numbers.size() != count)
        Fail(fmt::format("must be a list of {} numbers", count));
    return numbers;
}

std::vector<std::string> DataNode::AsTexts() const
{
    return ReadEach(*this, &DataNode::AsText);
}

void DataNode::Fail(std::string_view problem) const
{
    // A document parsed without a name has no path. A message reads like "ui.toml:12: panel.size:
    // must be a list of 2 numbers".
    const auto& file = m_Node->Document->source().path;
    throw DataError(
        fmt::format("{}:{}: {}: {}", file ? *file : "", m_Node->Value->source().begin.line, m_Path, problem));
}

}  // namespace Thalor::Engine
