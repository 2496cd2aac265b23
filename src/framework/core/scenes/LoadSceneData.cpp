/*
 * Describes which scenes to load, with their progress shares and the one to make active, and lists
 * these fields for the record system.
 */
#include "framework/core/scenes/LoadSceneData.h"

namespace Thalor::Framework {

LoadSceneData::SceneData::SceneData(std::string name, float percent, bool setAsActive)
    : Name(std::move(name)), Percent(percent), SetAsActive(setAsActive)
{}

void LoadSceneData::SceneData::ListFields(IO::FieldList& fields)
{
    fields("Name", Name);
    fields("Percent", Percent);
    fields("SetAsActive", SetAsActive);
}

LoadSceneData LoadSceneData::FromNames(const std::vector<std::string>& sceneNames)
{
    std::vector<SceneData> scenes;
    // Four names get 0.25 each. The emptiness test runs before the element is added, so it is true
    // for the first name alone; an empty list never reaches the division.
    for (const std::string& name : sceneNames)
        scenes.emplace_back(name, 1 / float(sceneNames.size()), scenes.empty());
    return LoadSceneData(std::move(scenes));
}

std::vector<std::string> LoadSceneData::Names() const
{
    std::vector<std::string> names;
    for (const SceneData& scene : *Scenes)
        names.push_back(*scene.Name);
    return names;
}

void LoadSceneData::ListFields(IO::FieldList& fields)
{
    fields("Scenes", Scenes);
}

}  // namespace Thalor::Framework
