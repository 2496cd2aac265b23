#pragma once

#include "engine/core/Color.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Thalor::Engine {

/// A bad or missing entry of a data file. The message reads "file:line: key: what is wrong".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value, array or table of a TOML file. Every read is checked and throws DataError, so a loader is a plain list:
///
///     const DataNode soldier = DataNode::Load(Assets::Path("tuning/enemies.toml"))["Soldier1"];
///     entity.Health = soldier["health"].AsFloat();
class DataNode {
public:
    static DataNode Load(const std::filesystem::path& file);
    /// `name` stands for the file in error messages.
    static DataNode Parse(std::string_view text, std::string_view name);

    bool Has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;
    /// The elements of an array, or the entries of a table in the order of the file.
    std::vector<DataNode> Items() const;
    /// The key that this node has in its table.
    const std::string& Key() const { return m_Key; }
    bool IsTable() const;
    bool IsArray() const;
    bool IsText() const;

    bool AsBool() const;
    int AsInt() const;
    /// Whole numbers are accepted too.
    float AsFloat() const { return float(AsDouble()); }
    double AsDouble() const;
    std::string AsText() const;
    /// From "#RRGGBB" or "#RRGGBBAA".
    Color AsColor() const;
    Vector2 AsVector2() const;
    std::vector<int> AsInts() const;
    std::vector<float> AsFloats() const;
    std::vector<std::string> AsTexts() const;

    /// Rejects this entry for a reason of the caller's own.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Node;

    DataNode(std::shared_ptr<const Node> node, std::string path, std::string key);
    std::vector<float> AsFloats(size_t count) const;

    std::shared_ptr<const Node> m_Node;
    std::string m_Path;  ///< From the root, for messages.
    std::string m_Key;
};

}  // namespace Thalor::Engine
