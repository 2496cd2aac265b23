#pragma once

#include <stdexcept>

namespace Thalor::Engine {

/// A part of the engine that lives for the whole run and works at fixed points of every frame: physics, sound, the
/// renderer. The phases are declared in the order of a frame. Runtime.cpp lists the facilities; within a phase they
/// work in that order. They outlive every scene object, template and cached asset.
class Facility {
public:
    Facility() = default;
    Facility(const Facility&) = delete;
    Facility& operator=(const Facility&) = delete;
    virtual ~Facility() = default;

    /// Once per physics step, after every PhysicsUpdate.
    virtual void StepPhysics(float /*stepLength*/) {}
    /// After the frame's Starts and before its Updates.
    virtual void BeforeUpdate() {}
    /// After Updates and tasks, before LateUpdates.
    virtual void Animate() {}
    /// When everything has its place for this frame.
    virtual void AfterLateUpdate() {}
    /// Also called when nothing is drawn (see Screen::IsDrawing), for what game logic waits on: visibility, the GUI
    /// pass.
    virtual void Draw() {}
};

/// Makes the run's one T reachable as `T::Get()`: `class Mixer : public FacilityOf<Mixer>`.
template <class T>
class FacilityOf : public Facility {
public:
    static T& Get()
    {
        if (!s_Instance)
            throw std::logic_error("The engine is not running");
        return static_cast<T&>(*s_Instance);
    }
    /// Null outside a run.
    static T* Find() { return static_cast<T*>(s_Instance); }

protected:
    FacilityOf() { s_Instance = this; }
    ~FacilityOf() override { s_Instance = nullptr; }

private:
    static inline FacilityOf* s_Instance = nullptr;
};

}  // namespace Thalor::Engine
