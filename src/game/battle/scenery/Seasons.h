#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Thalor::Game {

/// Swaps materials for their seasonal variants when it is created. A season once selected stays for the whole run.
class SeasonMaterials : public Component {
public:
    enum class Season : int32_t { Default = 0, Spring = 1 };

    struct MaterialData {
        std::shared_ptr<Material> Source;
        std::shared_ptr<Material> Replace;
    };

    struct SeasonData {
        SeasonMaterials::Season Season = Season::Default;
        std::vector<MaterialData> Materials;

        /// Null for a material that stays.
        std::shared_ptr<Material> GetReplaced(const std::shared_ptr<Material>& material) const;
    };

    static inline RunWide<std::optional<SeasonData>> SelectedSeason;

    std::vector<Ref<SceneObject>> Roots;  ///< The active renderers on and below these take part.
    std::vector<SeasonData> Seasons;

    /// By the device's date: spring lies between 11 March and 11 May.
    static Season FindSeason();
    /// The list with the selected season's replacements.
    static MaterialList GetMaterials(MaterialList materials);

protected:
    void OnCreate() override;
};

/// Shows objects only in their season, each time it is enabled.
class SeasonObject : public Component {
public:
    struct ObjectData {
        SeasonMaterials::Season Season = SeasonMaterials::Season::Default;
        std::vector<Ref<SceneObject>> Objects;

        std::string_view Name() const { return Season == SeasonMaterials::Season::Spring ? "Spring" : "Default"; }
    };

    std::vector<ObjectData> Data;

protected:
    void OnEnable() override;
};

}  // namespace Thalor::Game
