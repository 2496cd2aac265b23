#pragma once

#include "engine/canvas/UiImage.h"
#include "framework/core/time/TimeWatch.h"
#include "game/battle/hud/HudButton.h"
#include "game/core/catalogue/GameEntity.h"

namespace Thalor::Game {

class EquipmentItemEntity;
class Player;

/// Base of the buttons whose use costs money. A press is ignored without a living player.
class ItemHudButton : public HudButton {
protected:
    /// Spends it and saves.
    static void Pay(const Price& price);
};

/// Puts on new armour once the old is used up. Armour that is being upgraded is not worn in this battle.
class ArmorHudButton : public ItemHudButton {
protected:
    void Start() override;
    void OnPressed() override;

private:
    Coroutine TakeOffIfUpgrading();
};

/// Switches golden fire, which the gun pays for shot by shot.
class GoldenBulletHudButton : public ItemHudButton {
public:
    Ref<SceneObject> Active;  ///< Shown while golden fire is on. It starts hidden.

    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool active);

protected:
    void Update() override;
    void OnPressed() override;

private:
    bool m_IsActive = false;
};

/// An item that recharges, in real time, at the start of the battle and after each use. Its button is there only from
/// the level that unlocks it.
class ItemHudReloadButton : public ItemHudButton {
public:
    Ref<UiImage> ReloadFill;           ///< Full when the item is ready.
    Ref<SceneObject> ReloadIndicator;  ///< Shown while it recharges.

    bool IsReloading() const { return m_ReloadTW.IsEnabled(); }
    /// Empties the fill. The recharge starts only if the player could pay for a use.
    void Reload();
    void EndReload();

protected:
    void Start() override;
    void Update() override;
    void OnPressed() override;

    virtual int UnlockLevel() const = 0;
    virtual Price GetPrice() const = 0;
    virtual float ReloadTime() const = 0;
    /// False when nothing came of it, so that nothing is paid.
    virtual bool Use(Player& player) = 0;
    /// After the payment.
    virtual void OnUsed() { Reload(); }

private:
    Framework::TimeWatch m_ReloadTW;
    bool m_Initialized = false;
};

/// Fires the big weapon. The recharge waits until the shot has left.
class BigBulletHudButton : public ItemHudReloadButton {
protected:
    void Update() override;
    void OnDisable() override;

    int UnlockLevel() const override { return 0; }
    Price GetPrice() const override;
    float ReloadTime() const override;
    bool Use(Player& player) override;
    void OnUsed() override {}

private:
    Framework::TimeWatch m_ReloadDelay;
};

/// A recharging item that takes its figures from the catalogue's equipment.
class EquipmentHudButton : public ItemHudReloadButton {
protected:
    virtual const EquipmentItemEntity& Item() const = 0;

    int UnlockLevel() const override;
    Price GetPrice() const override;
    float ReloadTime() const override;
};

class CoolerHudButton : public EquipmentHudButton {
public:
    /// The same as a press.
    void CoolDown() { OnPressed(); }

protected:
    const EquipmentItemEntity& Item() const override;
    bool Use(Player& player) override;
};

class ExpBarrelHudButton : public EquipmentHudButton {
protected:
    const EquipmentItemEntity& Item() const override;
    bool Use(Player& player) override;
};

class SlowMotionHudButton : public EquipmentHudButton {
protected:
    const EquipmentItemEntity& Item() const override;
    bool Use(Player& player) override;
};

/// Puts the item button of its object out of use for this battle, if the item is being upgraded.
class ItemCheckUpgrading : public Component {
public:
    int EntityId = 501;
    Ref<SceneObject> Upgrading;              ///< Shown in that case.
    std::vector<Ref<SceneObject>> Disables;  ///< Hidden in that case.

protected:
    void Start() override;
};

}  // namespace Thalor::Game
