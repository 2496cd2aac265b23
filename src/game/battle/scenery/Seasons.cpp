/*
 * Picks a season by the local date and swaps materials or objects to suit it. SeasonMaterials
 * stores the matching record in SelectedSeason when it is created, and the static GetMaterials
 * reads it from there, so other code can ask for seasonal variants without an instance.
 * SeasonObject does not use the stored record and checks the date anew each time it is enabled.
 */
#include "game/battle/scenery/Seasons.h"

#include "engine/core/Calendar.h"
#include "engine/render/Renderer.h"
#include "framework/core/Utility.h"

namespace Thalor::Game {

std::shared_ptr<Material> SeasonMaterials::SeasonData::GetReplaced(const std::shared_ptr<Material>& material) const
{
    const auto pair = std::ranges::find(Materials, material, &MaterialData::Source);
    return pair == Materials.end() ? nullptr : pair->Replace;
}

SeasonMaterials::Season SeasonMaterials::FindSeason()
{
    const CalendarTime now = Calendar::LocalNow();
    // The limits are built with the current year, so spring returns every year: 20 April is in it,
    // 20 May is not.
    const bool isSpring = now > CalendarTime(now.Year(), 3, 11) && now < CalendarTime(now.Year(), 5, 11);
    return isSpring ? Season::Spring : Season::Default;
}

MaterialList SeasonMaterials::GetMaterials(MaterialList materials)
{
    // The list is the method's own copy, so the caller's stays as it was. With no season selected
    // it goes back unchanged.
    if (const std::optional<SeasonData>& season = *SelectedSeason)
        for (std::shared_ptr<Material>& material : materials)
            if (auto replaced = season->GetReplaced(material))
                material = std::move(replaced);
    return materials;
}

void SeasonMaterials::OnCreate()
{
    const Season season = FindSeason();
    const auto record = std::ranges::find(Seasons, season, &SeasonData::Season);
    // Neither Default nor a season without a record is ever stored. An earlier selection is not
    // cleared either, so it still takes effect below.
    if (season != Season::Default && record != Seasons.end())
        SelectedSeason = *record;
    if (!*SelectedSeason)
        return;

    // The comparison skips renderers for which the season replaces nothing, so their materials are
    // not set again.
    for (const Ref<SceneObject>& root : Roots)
        for (Renderer* renderer : root->GetAllInChildren<Renderer>())
            if (auto materials = GetMaterials(renderer->SharedMaterials()); materials != renderer->SharedMaterials())
                renderer->SetMaterials(std::move(materials));
}

void SeasonObject::OnEnable()
{
    const SeasonMaterials::Season season = SeasonMaterials::FindSeason();
    for (const ObjectData& data : Data)
        Framework::Utility::Activate(data.Objects, data.Season == season);
}

}  // namespace Thalor::Game
