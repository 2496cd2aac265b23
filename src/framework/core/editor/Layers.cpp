/*
 * Loads the layer groups from a TOML asset on first access and hands out the same instance
 * afterwards. The integers under each group's key are combined into one mask.
 */
#include "framework/core/editor/Layers.h"

#include "engine/core/DataNode.h"
#include "engine/platform/Assets.h"
#include "engine/storage/Files.h"
#include "framework/core/math/MathHelper.h"

namespace Thalor::Framework {
namespace {

RunWide<std::optional<Layers>> s_Instance;

Layers Read(const DataNode& asset)
{
    Layers layers{asset["class_name"].AsText(), asset["namespace"].AsText(), asset["build_path"].AsText()};
    for (const DataNode& group : asset["groups"].Items())
        layers.Groups.push_back({group.Key(), MathHelper::GetLayerMask(group.AsInts())});
    return layers;
}

}  // namespace

Layers& Layers::Instance()
{
    if (!*s_Instance) {
        const std::filesystem::path file = Assets::Path(fmt::format("{}.toml", AssetName));
        // Without the file the defaults of the struct stand; with it, all three names are taken
        // from the file.
        s_Instance = Files::Exists(file) ? Read(DataNode::Load(file)) : Layers();
    }
    return **s_Instance;
}

}  // namespace Thalor::Framework
