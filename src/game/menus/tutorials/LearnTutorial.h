#pragma once

#include "game/menus/tutorials/MainTutorials.h"

namespace Thalor::Game {

/// A lesson of the battle, which falls due a while after something has happened.
class LearnTutorial : public Framework::UI::Tutorial {
public:
    Ref<MainTutorials> Manager;

    /// The delay is in real seconds for a lesson that slows the game, else in game seconds.
    void SetAsAvailable(float delay);
    /// Once due, a lesson on a battle item also waits for the item to have recharged, so that the key it names acts.
    bool IsAvailable() override { return m_IsAvailable && AreItsItemsReady(); }

protected:
    void Update() override;

private:
    bool AreItsItemsReady() const;

    Framework::TimeWatch m_TW;
    bool m_IsAvailable = false;
    bool m_IsOffered = false;  ///< To the manager, since it fell due and its items were ready.
};

/// Falls due when an attack of its choosing begins, once a scene.
class AttackLesson : public LearnTutorial {
protected:
    void Start() override;
    void OnDestroy() override;

    virtual bool IsDueAt(int attackNumber) const = 0;
    /// Seconds.
    virtual float Delay() const { return 5; }

private:
    void Hear(int attackNumber);
};

/// How to fire, at the first attack.
class LearnFire : public AttackLesson {
protected:
    bool IsDueAt(int attackNumber) const override { return attackNumber == 1; }
    float Delay() const override { return 2; }
};

/// How to use the sights, at the second attack.
class LearnAim : public AttackLesson {
protected:
    bool IsDueAt(int attackNumber) const override { return attackNumber == 2; }
};

/// What the map shows, at the fourth attack.
class LearnMap : public AttackLesson {
protected:
    bool IsDueAt(int attackNumber) const override { return attackNumber == 4; }
};

/// What golden shots are for, at the sixth attack.
class LearnGoldenFire : public AttackLesson {
protected:
    bool IsDueAt(int attackNumber) const override { return attackNumber == 6; }
};

/// What the big shot is for, in the attack that brings the first giant.
class LearnBigFire : public AttackLesson {
protected:
    bool IsDueAt(int attackNumber) const override;
};

/// How to put on armour, after the first hit that leaves the player below half health.
class LearnArmor : public LearnTutorial {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Hear();
};

/// How to cool an over-hot weapon. The HUD's cooler hint makes it available.
class LearnWpHot : public LearnTutorial {};

}  // namespace Thalor::Game
