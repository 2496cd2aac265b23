#pragma once

#include "engine/core/DataNode.h"
#include "framework/managers/economy/Price.h"

namespace Thalor::Framework::Modules {
class LinearCurve;
}

/// Reads the designers' files in assets/tuning. Everything here throws DataError, with file, line and key.
namespace Thalor::Content::Tuning {

/// "weapons" is assets/tuning/weapons.toml.
DataNode Load(std::string_view name);

/// `{ coins = 300 }` or `{ diamonds = 5 }`.
Framework::Managers::Price ReadPrice(const DataNode& node);
/// `{ start = 80, ranges = [[last level, growth per level], ...] }`; `start` may be left out.
void ReadCurve(const DataNode& node, Framework::Modules::LinearCurve& curve);

/// A number above 0.
float Positive(const DataNode& node);
int AtLeast(int least, const DataNode& node);
/// The items of a list or table that must not be empty.
std::vector<DataNode> SomeItems(const DataNode& node);
/// The two items of a list such as [3, 250].
std::pair<DataNode, DataNode> ReadPair(const DataNode& node);

}  // namespace Thalor::Content::Tuning
