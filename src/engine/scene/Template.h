#pragma once

#include "engine/scene/SceneObject.h"

namespace Thalor::Engine {

/// A recipe for a scene object: a builder, and one inert prototype made by it. Every instance is built afresh, so
/// what is written into the prototype does not reach the instances. Templates last for the run; keep a Ref.
class Template final : public Object {
public:
    /// The template of this path, which is made with `build` on the first call: one path always gives one template.
    static Template& Define(std::string_view path, ObjectBuilder build);
    /// Null when nothing was defined under this path.
    static Template* Find(std::string_view path);

    Template(std::string path, ObjectBuilder build);
    ~Template() override;

    const std::string& Path() const { return m_Path; }
    /// The last piece of the path, which instances get as their name.
    std::string_view Name() const;

    /// Built on first use. Its components can be read and written and never run a step.
    SceneObject& Prototype();

    /// A new root of the active scene, where the builder put it. It is as active as the builder left it.
    SceneObject& Instantiate() const;
    /// It is in place before any OnCreate runs.
    SceneObject& Instantiate(Vector3 position, Quaternion rotation) const;
    /// Keeps the builder's pose as its local pose.
    SceneObject& Instantiate(SceneObject& parent) const;
    /// Runs the builder on an object that is itself being built: for scenes, and for variants of a template.
    void BuildInto(SceneObject& object) const { m_Build(object); }

private:
    std::string m_Path;
    ObjectBuilder m_Build;
    std::unique_ptr<SceneObject> m_Prototype;
};

}  // namespace Thalor::Engine
