/*
 * Puts an inventory with one group on a box that acts as the carrier, and checks what happens to
 * guns that are picked up, equipped, put away and dropped. Tests make guns with MakeGun, hand them
 * to Bag and read the outcome from Group, from the gun's parent, tag and components, or from the
 * log. The fixture turns AutoEquip on, so the first pickup goes to the hand unless a test turns it
 * off. Frames must run wherever a delay or a destruction has to take effect before a check.
 */
#include "framework/managers/inventory/Inventory.h"

#include "engine/render/MeshRenderer.h"
#include "framework/managers/CacheLifeTime.h"
#include "framework/modules/DelayedSwitch.h"
#include "framework/weapons/Weapon.h"
#include "framework/weapons/WeaponItem.h"
#include "support/EngineTest.h"
#include "support/PhysicsProps.h"

namespace Thalor::Framework::Managers {
namespace {

using Weapons::WeaponItem;

class InventoryTest : public EngineTest {
protected:
    static constexpr float LifeTime = 2;

    InventoryTest()
    {
        Carrier = MakeBox({0, 1, 0}).GetObject();
        Carrier->Tag = "Player";
        // The callback creates the group and keeps it in Group, so the lines below that set its
        // slot and AutoEquip must come after Add.
        Bag = Carrier->Add<Inventory>([&](Inventory& inventory) { Group = inventory.Groups.emplace_back(); });
        Group->EquipSlot = Carrier->AddChild("Hand").GetTransform();
        Group->EquipSlot->SetLocalPosition({2, 0, 0});
        Group->AutoEquip = true;
    }

    static WeaponItem& MakeGun(int type)
    {
        // Captures type by reference, so it must not be run after MakeGun has returned.
        const auto build = [&](SceneObject& gun) {
            gun.Tag = "Loot";
            gun.GetTransform().SetPosition({5, 0, 0});
            gun.Add<BoxCollider>();
            gun.Add<Rigidbody>();
            gun.Add<MeshRenderer>();
            gun.Add<Modules::DelayRender>();
            gun.Add<CacheLifeTime>().LifeTime = LifeTime;
            gun.Add<Weapons::Weapon>().Projectiles.emplace_back().DefaultAmmo = 100;
            auto& item = gun.Add<WeaponItem>();
            item.ItemType = type;
            item.Trigger = gun.AddChild("Trigger");
            item.SlotLocalPosition = {0, 0, 1};
        };
        return SceneObject::Create("Gun", build).Require<WeaponItem>();
    }

    void UseHolsters(int count)
    {
        Group->DisarmMode = InventoryItemDisarmMode::AttachToSlot;
        for (int i = 0; i < count; ++i)
            Group->DisarmSlots.emplace_back(Carrier->AddChild(fmt::format("Holster{}", i)).GetTransform());
    }

    static std::string PlaceOf(const WeaponItem& item)
    {
        return item.GetObject().Parent() ? item.GetObject().Parent()->Name : "World";
    }

    Ref<SceneObject> Carrier;
    Ref<Inventory> Bag;
    Ref<InventoryGroup> Group;
};

TEST_F(InventoryTest, AWeaponIsPickedUpCarriedInHandAndDropped)
{
    const Ref<WeaponItem> gun = MakeGun(1);
    SceneObject& object = gun->GetObject();
    RunSeconds(0.5);
    EXPECT_TRUE(Bag->Pickup(gun));
    EXPECT_FALSE(object.Require<Renderer>().IsEnabled());
    // Twice the life time passes while the gun is carried; it would be gone by now if
    // CacheLifeTime still counted.
    RunSeconds(LifeTime * 2);

    ASSERT_TRUE(gun);
    // The carrier at (0, 1, 0), the hand's offset (2, 0, 0) and the item's slot offset (0, 0, 1)
    // add up to (2, 1, 1).
    EXPECT_TRUE(IsNear(gun->GetTransform().Position(), {2, 1, 1}));
    EXPECT_EQ(object.Tag, "Player");
    EXPECT_TRUE(object.Require<Renderer>().IsEnabled());
    EXPECT_FALSE(object.Require<Collider>().IsEnabled() || gun->Trigger->IsActive());

    Bag->Drop(gun);
    RunSeconds(1);
    EXPECT_FALSE(gun->Group() || Group->EquippedItem() || Group->PreviousEquippedItem());
    EXPECT_LT(gun->GetTransform().Position().y, -2);
    EXPECT_EQ(object.Tag, "Loot");
    EXPECT_TRUE(object.Require<Collider>().IsEnabled() && gun->Trigger->IsActive());
    EXPECT_FALSE(gun->GetWeapon()->RemoveIgnoreCollider(Carrier->Require<Collider>()));
    RunSeconds(LifeTime);
    EXPECT_FALSE(gun);
}

TEST_F(InventoryTest, ASecondWeaponOfAKindOnlyGivesItsAmmunition)
{
    WeaponItem& held = MakeGun(1);
    Bag->Pickup(held);
    // The held gun starts with 100 rounds. The first twin adds its full 100, the second just 70,
    // so the total ends at 270 and not 300.
    for (const int total : {200, 270}) {
        const Ref<WeaponItem> twin = MakeGun(1);
        RunFrames();
        EXPECT_TRUE(Bag->Pickup(twin));
        RunFrames();
        EXPECT_FALSE(twin);
        EXPECT_EQ(held.GetWeapon()->SelectedProjectile().TotalAmmo(), total);
    }
    EXPECT_EQ(Group->Count(), 1);
}

TEST_F(InventoryTest, AnEmptyHandTakesTheFirstOtherItemButASwapDoesNot)
{
    WeaponItem &first = MakeGun(1), &second = MakeGun(2), &third = MakeGun(3);
    for (WeaponItem* item : {&first, &second, &third})
        Bag->Pickup(item);
    std::vector<int> held;
    Group->EquippedItemChanged.Add(
        [&](InventoryGroup& group) { held.push_back(group.EquippedItem() ? group.EquippedItem()->ItemType : 0); });

    Bag->Equip(third);
    Bag->Disarm(third);
    EXPECT_FALSE(third.GetObject().IsActive());
    first.GetObject().Destroy();
    RunFrames();
    // Equip(third) empties the hand and fills it again: 0, 3. Disarm(third) empties it and the
    // first other item moves in: 0, 1. Destroying that item adds the last 0.
    EXPECT_EQ(held, (std::vector{0, 3, 0, 1, 0}));
    EXPECT_EQ(Group->Count(), 2);

    Bag->DropAll();
    EXPECT_EQ(Group->Count(), 0);
    EXPECT_TRUE(second.GetObject().IsActive() && third.GetObject().IsActive());
}

TEST_F(InventoryTest, HolstersFillEmptyOnesFirstThenTheSelectedOrLightest)
{
    UseHolsters(3);
    Group->AutoEquip = false;
    Group->DisarmSlots[0]->GetObject().AddChild("Flask");
    // The flask occupies Holster0, so two guns take the empty holsters. With none empty, the third
    // goes to the selected slot 0. Index 5 names no holster, so the fourth goes to the first with
    // the fewest children: Holster0 has two, the others one.
    const std::pair<int, std::string> cases[] = {{0, "Holster1"}, {0, "Holster2"}, {0, "Holster0"}, {5, "Holster1"}};
    for (const auto& [selected, expected] : cases) {
        Group->SelectedSlot = selected;
        // The running count gives each gun a new type; a repeated one would be used up as
        // ammunition.
        WeaponItem& gun = MakeGun(Group->Count());
        Bag->Pickup(gun);
        EXPECT_EQ(PlaceOf(gun), expected);
    }
}

TEST_F(InventoryTest, MisuseIsReportedAndChangesNothing)
{
    // Asks for holsters but adds none, which is what makes the later Disarm fail with a warning.
    UseHolsters(0);
    WeaponItem &gun = MakeGun(1), &stranger = MakeGun(2);
    stranger.GroupId = 7;
    Bag->Equip(gun);

    Bag->Disarm(gun);
    EXPECT_EQ(Logs.Take(LogType::Warning, "Invalid DisarmSlots of InventoryGroup id : 0 "), 1);
    Bag->Equip(stranger);
    EXPECT_EQ(Logs.Take(LogType::Error, "Invalid Inventory Group Id"), 1);
    Bag->Disarm(stranger);
    EXPECT_EQ(Logs.Take(LogType::Warning, "Invalid item to Disarm"), 1);
    EXPECT_FALSE(Spawn<Inventory>([](Inventory& thief) { thief.Groups.emplace_back(); }).Pickup(gun));
    EXPECT_EQ(Logs.Take(LogType::Warning, "Inventory Item belongs to another group"), 1);
    EXPECT_THROW(Bag->Pickup(nullptr), std::invalid_argument);

    EXPECT_TRUE(Group->EquippedItem() == &gun);
    EXPECT_EQ(PlaceOf(gun), "Hand");
    EXPECT_TRUE(gun.GetObject().Require<Rigidbody>().IsKinematic());
}

}  // namespace
}  // namespace Thalor::Framework::Managers
