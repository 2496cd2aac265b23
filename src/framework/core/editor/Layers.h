#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Framework {

/// Named groups of physics layers, and where an authoring tool writes the class of masks that it makes of them.
/// The game's own masks are in its code.
struct Layers {
    struct LayerGroup {
        std::string Name;
        LayerMask Layers = 0;
    };

    static constexpr std::string_view AssetName = "Layers";

    std::string ClassName = "Layers";
    std::string Namespace;
    std::string BuildPath = "Scripts";
    std::vector<LayerGroup> Groups;

    /// Read from "Layers.toml" on first use; as a new asset when that is not packaged.
    static Layers& Instance();
};

}  // namespace Thalor::Framework
