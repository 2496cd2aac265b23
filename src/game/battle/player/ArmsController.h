#pragma once

#include "engine/scene/Component.h"
#include "framework/core/math/Lerp.h"

namespace Thalor::Engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace Thalor::Engine

namespace Thalor::Game {

class ArmsAnimatorManager;
class Player;

/// The first-person arms: they run to the post, take hold of the gun, and sink with the dying player.
/// Only the first one in a scene does anything.
class ArmsController : public Component {
public:
    /// The values of the animator's "In".
    enum Hold : int32_t { Away = 0, OnGun = 1, OnHandle = 2 };

    Ref<Transform> Camera;  ///< The bone that the dead view follows.
    Ref<Transform> RightHand;
    std::shared_ptr<Material> Bloody;

    static Ref<ArmsController> Instance() { return s_Instance; }

    /// Holding the gun, and alive.
    bool IsIn() const;
    /// Runs, hanging on the mount. Without one it stops, and stays where it is.
    void Run(Transform* mount);
    void In();
    void Out();
    void Safe();
    /// Needs the violence option.
    void Blood();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void HangOn(Transform& mount);
    void Sink();
    void Rise();

    static inline Ref<ArmsController> s_Instance;
    Ref<ArmsAnimatorManager> m_AnimatorManager;
    Ref<Player> m_Player;
    Framework::Lerp3 m_DeadOffset;
    Ref<SkinnedMeshRenderer> m_Renderer;
    std::shared_ptr<Material> m_Material;
    bool m_Dead = false;
};

}  // namespace Thalor::Game
