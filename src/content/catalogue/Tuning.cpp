/*
 * Turns entries of the tuning files into checked values: Load opens a file, and the other helpers
 * read a node and either return a value that keeps their rule or call Fail on the node at fault.
 * ReadPrice and ReadCurve are built from the smaller checks.
 */
#include "content/catalogue/Tuning.h"

#include "engine/platform/Assets.h"
#include "framework/modules/LinearCurve.h"

namespace Thalor::Content::Tuning {

using Framework::Managers::CurrencyType;
using Framework::Managers::Price;

DataNode Load(std::string_view name)
{
    return DataNode::Load(Assets::Path(fmt::format("tuning/{}.toml", name)));
}

Price ReadPrice(const DataNode& node)
{
    // Equal answers mean both currencies or neither, and both cases are refused.
    if (node.Has("coins") == node.Has("diamonds"))
        node.Fail("must be a price such as { coins = 300 } or { diamonds = 5 }");
    return node.Has("coins") ? Price(AtLeast(0, node["coins"]), CurrencyType::Coin)
                             : Price(AtLeast(0, node["diamonds"]), CurrencyType::Diamond);
}

void ReadCurve(const DataNode& node, Framework::Modules::LinearCurve& curve)
{
    curve.StartValue = node.Has("start") ? node["start"].AsFloat() : 0;
    curve.Levels.clear();
    for (const DataNode& range : SomeItems(node["ranges"])) {
        const auto [level, growth] = ReadPair(range);
        // Ranges must climb: the first level is at least 1, and after [5, 10] the next must be at
        // least 6.
        const int lowest = curve.Levels.empty() ? 1 : curve.Levels.back().Level + 1;
        curve.Levels.push_back({AtLeast(lowest, level), Positive(growth)});
    }
}

float Positive(const DataNode& node)
{
    if (node.AsFloat() <= 0)
        node.Fail("must be above 0");
    return node.AsFloat();
}

int AtLeast(int least, const DataNode& node)
{
    if (node.AsInt() < least)
        node.Fail(fmt::format("must be at least {}", least));
    return node.AsInt();
}

// Returned by value, so a loop can run over SomeItems(Load(name)) even when the loaded node is
// gone.
std::vector<DataNode> SomeItems(const DataNode& node)
{
    std::vector<DataNode> items = node.Items();
    if (items.empty())
        node.Fail("must not be empty");
    return items;
}

std::pair<DataNode, DataNode> ReadPair(const DataNode& node)
{
    const std::vector<DataNode> items = node.Items();
    if (items.size() != 2)
        node.Fail("must be a list of two");
    return {items[0], items[1]};
}

}  // namespace Thalor::Content::Tuning
