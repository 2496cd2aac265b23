/*
 * Keeps one template for each path and makes objects from its build function. Instances run that
 * function anew instead of copying the prototype, which is built on first use and stays outside
 * any scene.
 */
#include "engine/scene/Template.h"

#include "engine/scene/World.h"

namespace Thalor::Engine {

Template& Template::Define(std::string_view path, ObjectBuilder build)
{
    // The first definition of a path wins, and a later build function is dropped.
    if (Template* known = Find(path))
        return *known;
    auto made = std::make_unique<Template>(std::string(path), std::move(build));
    return *World::Get().Templates.emplace(path, std::move(made)).first->second;
}

Template* Template::Find(std::string_view path)
{
    const auto& templates = World::Get().Templates;
    const auto found = templates.find(path);
    return found == templates.end() ? nullptr : found->second.get();
}

Template::Template(std::string path, ObjectBuilder build) : m_Path(std::move(path)), m_Build(std::move(build)) {}

Template::~Template() = default;

std::string_view Template::Name() const
{
    // "Props/Lamp" gives "Lamp". Without a slash, rfind returns npos, and adding 1 wraps to 0, so
    // the whole path is the name.
    return std::string_view(m_Path).substr(m_Path.rfind('/') + 1);
}

SceneObject& Template::Prototype()
{
    if (!m_Prototype) {
        auto prototype = std::make_unique<SceneObject>(SceneObject::Passkey(), std::string(Name()));
        m_Build(*prototype);
        // Stored only once built, so a build that throws is tried again next time.
        m_Prototype = std::move(prototype);
    }
    return *m_Prototype;
}

SceneObject& Template::Instantiate() const
{
    return SceneObject::Create(std::string(Name()), m_Build);
}

SceneObject& Template::Instantiate(Vector3 position, Quaternion rotation) const
{
    return SceneObject::Create(std::string(Name()), [&](SceneObject& object) {
        m_Build(object);
        // Overrides any pose the build set, before any step runs.
        object.GetTransform().SetPose(position, rotation);
    });
}

SceneObject& Template::Instantiate(SceneObject& parent) const
{
    return parent.AddChild(std::string(Name()), m_Build);
}

}  // namespace Thalor::Engine
