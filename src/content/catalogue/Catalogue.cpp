/*
 * Builds the tree of game data under one root object: a database component on the root itself, and
 * entities on child objects. The builders take their values from the tuning files through the
 * Tuning helpers, which throw when a value is out of range. BuildCatalogue sets the order: the
 * database comes first because the curves, rules and rewards are written into it, then enemies,
 * weapons, equipment and challenges hang their objects below the root. Many ids come from a fixed
 * base plus a place or an enum value, so the order of entries and of calls decides them.
 */
#include "content/catalogue/Catalogue.h"

#include "content/catalogue/Tuning.h"
#include "game/core/GameDatabase.h"
#include "game/core/catalogue/CashChestEntity.h"
#include "game/core/challenges/Challenges.h"
#include "game/core/profile/Profile.h"

namespace Thalor::Content {
namespace {

using namespace Game;
using namespace Tuning;
using Framework::Modules::Formula;
using Framework::Modules::LinearCurve;
using Framework::Modules::XpFormula;

// Saves hold these ids, so they never change. What hangs below an entity has ten times its id, plus its place.
constexpr int EnemyClassesId = 200;
// An enemy's id is this plus the number of its EnemyType, so a new type in the middle of that enum
// would shift the ids of those after it.
constexpr int FirstEnemyId = 201;
// Chests count up from here in the order of their list: the third is 603.
constexpr int FirstChestId = 601;
// Challenges count up from here in the order in which Items gives them, so a new one must come
// after the rest to leave saved ids alone.
constexpr int FirstChallengeId = 701;

// The new child object holds the component, and the caller gets only a reference to it.
template <class T>
T& AddItem(SceneObject& parent, std::string name, int id)
{
    T& item = parent.AddChild(std::move(name)).Add<T>();
    item.Id = id;
    return item;
}

// The place is the number of children the parent has before this one is made, since the argument
// is worked out before AddItem runs. A challenge 701 without children gives its upgrade the id
// 7010, and a second child would get 7011. With more than ten children the ids would run into
// those below 702.
template <class T>
T& AddBelow(const Entity& parent, std::string name)
{
    return AddItem<T>(parent.GetObject(), std::move(name), parent.Id * 10 + parent.GetObject().ChildCount());
}

// Fills what weapons and equipment share. The node's key is both the object's name and the text
// key, and with Desc after it the key of the description, so renaming an entry also changes which
// texts it asks for.
template <class T>
T& AddOffer(SceneObject& root, const DataNode& node, int id)
{
    T& offer = AddItem<T>(root, node.Key(), id);
    offer.NameKey = node.Key();
    offer.DescKey = node.Key() + "Desc";
    offer.UnlockLevel = AtLeast(0, node["unlock_level"]);
    return offer;
}

// Curve has to be LinearCurve or derive from it, because ReadCurve takes a LinearCurve reference.
template <class Curve>
Curve& AddCurve(SceneObject& object, const DataNode& node)
{
    Curve& curve = object.Add<Curve>();
    ReadCurve(node, curve);
    return curve;
}

// An empty list throws in SomeItems, so the result has at least one price.
std::vector<Price> ReadPrices(const DataNode& node)
{
    std::vector<Price> prices;
    for (const DataNode& item : SomeItems(node))
        prices.push_back(ReadPrice(item));
    return prices;
}

// Progression

void AddCurves(GameDatabase& database, const DataNode& curves)
{
    // Several curves of one type go on this object, so the type alone cannot tell them apart.
    SceneObject& root = database.GetObject();
    database.AttackPerWave = AddCurve<Formula>(root, curves["attacks_per_wave"]);
    database.AttackDifficulty = AddCurve<Formula>(root, curves["attack_difficulty"]);
    database.BallanceDifficulty = AddCurve<Formula>(root, curves["balance_difficulty"]);
    database.WaveRewardCoin = AddCurve<XpFormula>(root, curves["wave_coins"]);
    database.WaveRewardXp = AddCurve<XpFormula>(root, curves["wave_xp"]);
    database.XpRewardFormula = AddCurve<XpFormula>(root, curves["level_diamonds"]);
    database.XpFormula = AddCurve<XpFormula>(root, curves["level_xp"]);
    database.VideoReward = AddCurve<LinearCurve>(root, curves["video_coins"]);
}

void ReadRules(GameDatabase& database, const DataNode& file)
{
    const DataNode attacks = file["attacks"];
    database.DirectionChangeFactor = Positive(attacks["direction_change_factor"]);
    // The pair holds the least share first and the greatest second.
    database.MinReinforcePercent = attacks["reinforce_share"].AsVector2().x;
    database.MaxReinforcePercent = attacks["reinforce_share"].AsVector2().y;
    database.WaveLife = AtLeast(0, attacks["plan_replays"]);
    database.MaxPolygon = AtLeast(1, attacks["max_polygon"]);

    const DataNode combos = file["combos"];
    database.MaxCombo = AtLeast(1, combos["longest"]);
    database.MaxXPComboPercent = combos["xp_bonus"].AsFloat();
    database.MaxCointComboPercent = combos["coin_bonus"].AsFloat();

    const DataNode video = file["waiting"]["video"];
    database.DiamondPerMinute = Positive(file["waiting"]["diamonds_per_minute"]);
    database.MinDurationReducibleTaskByVideo = video["offer_above_minutes"].AsFloat();
    database.MaxDurationOfFullSkipTaskByVideo = video["finish_below_minutes"].AsFloat();
    database.MaxVideoChance = video["first_chance"].AsFloat();
    database.MinVideoChance = video["least_chance"].AsFloat();
    database.VideoChanceReduceStep = video["chance_step"].AsFloat();
}

void AddRewards(GameDatabase& database, const DataNode& rewards)
{
    database.SaveMePrices = ReadPrices(rewards["revive_prices"]);
    database.DailyRewards = ReadPrices(rewards["daily"]);
    for (int id = FirstChestId; const DataNode& node : SomeItems(rewards["chests"])) {
        auto& chest = AddItem<CashChestEntity>(database.GetObject(), "Chest", id++);
        chest.Interval = Positive(node["seconds"]);
        chest.Reward = ReadPrice(node["reward"]);
    }
}

// Enemies

void AddEnemy(EnemyClassEntity& classes, EnemyType type, const DataNode& node)
{
    // The start difficulty goes on the list that all types share, and the other values on the
    // enemy's own object, so one entry of the file ends up in two places.
    classes.Enemies.push_back({type, node["start_difficulty"].AsFloat()});

    auto& enemy = AddItem<EnemyEntity>(classes.GetObject(), node.Key(), FirstEnemyId + int(type));
    enemy.NameKey = node.Key();
    enemy.Type = type;
    // Worked out from the type, so the file cannot put an enemy in a different class.
    enemy.Class = EnemyClassEntity::GetClass(type);
    enemy.Difficulty = AtLeast(1, node["difficulty"]);
    enemy.Chance = Positive(node["chance"]);
    enemy.Polygon = AtLeast(0, node["polygon"]);
    enemy.Health = Positive(node["health"]);
    enemy.Damage = Positive(node["damage"]);
    enemy.CoinReward = AtLeast(0, node["coins"]);
    enemy.XpReward = AtLeast(0, node["xp"]);
    enemy.HudColor = node["hud_color"].AsColor();

    auto& count = enemy.GetObject().Add<EnemyCountByDifficulty>();
    count.StartCount = AtLeast(1, node["count"]["first"]);
    // StartCount has to be read first, as it is the lower bound here: with first = 3, most = 2
    // throws and most = 3 is allowed.
    count.MaxCount = AtLeast(count.StartCount, node["count"]["most"]);
    count.DeltaDifficulty = Positive(node["count"]["span"]);
}

// The curve and the class chances sit on the Enemies object itself, and the enemies become its
// children. Each chance is stored at the index of its EnemyClass value.
EnemyClassEntity& AddEnemies(SceneObject& root, const DataNode& file)
{
    auto& classes = AddItem<EnemyClassEntity>(root, "Enemies", EnemyClassesId);
    AddCurve<Formula>(classes.GetObject(), file["classes_per_wave"]);
    for (int i = 0; i < EnemyClassCount; ++i)
        classes.Classes[size_t(i)] = {EnemyClass(i), Positive(file["class_chance"][NameOf(EnemyClass(i))])};

    // Drops whatever the list held, so that it ends with one entry for each type in AllEnemyTypes,
    // in that order.
    classes.Enemies.clear();
    for (const EnemyType type : AllEnemyTypes)
        AddEnemy(classes, type, file["types"][NameOf(type)]);
    return classes;
}

// Weapons

void AddBullet(const WeaponEntity& weapon, const std::string& kind, const DataNode& node)
{
    auto& bullet = AddBelow<BulletEntity>(weapon, kind + "Bullet");
    // The weapon's own path must be set by now: weapons/x and Silver give weapons/xSilver.
    bullet.ImagePath = weapon.ImagePath + kind;
    bullet.Damage = Positive(node["damage"]);
    bullet.FireInterval = Positive(node["interval"]);
    bullet.Spread = Vector2(node["spread"].AsFloat());
    bullet.Price = ReadPrice(node["price"]);
}

// The number counts from 1: weapon 1 gets FirstWeaponId itself, MenuWeapon1 and GameWeapon1.
// Moving an entry within the list therefore changes its id and its prefabs together.
void AddWeapon(SceneObject& root, int number, const DataNode& node)
{
    auto& weapon = AddOffer<WeaponEntity>(root, node, Profile::FirstWeaponId + number - 1);
    weapon.MenuPrefabPath = fmt::format("Weapons/MenuWeapon{}", number);
    weapon.GamePrefabPath = fmt::format("Weapons/GameWeapon{}", number);
    // A weapon without a picture entry uses its key as the name of its image.
    weapon.ImagePath = "weapons/" + (node.Has("picture") ? node["picture"].AsText() : node.Key());

    weapon.BuyPrice = ReadPrice(node["price"]);
    weapon.EarlyAccessPrice = ReadPrice(node["early_access_price"]);
    weapon.Power = AtLeast(0, node["ratings"]["power"]);
    weapon.RateOfFire = AtLeast(0, node["ratings"]["rate_of_fire"]);
    weapon.Strength = AtLeast(0, node["ratings"]["strength"]);
    weapon.MaxShoot = AtLeast(1, node["max_shots"]);
    weapon.RepairPrice = ReadPrice(node["repair_price"]);
    weapon.RepairTime = Positive(node["repair_seconds"]);
    weapon.ComboInterval = Positive(node["combo_seconds"]);
    weapon.HotPerShoot = Positive(node["heat"]["per_shot"]);
    weapon.CoolSpeed = Positive(node["heat"]["cooling"]);
    weapon.CoolDelay = Positive(node["heat"]["delay"]);

    // These four calls take the next four places below the weapon, so their order is part of the
    // saved ids.
    AddBelow<Entity>(weapon, "Shoots");
    AddBullet(weapon, "Silver", node["silver"]);
    AddBullet(weapon, "Golden", node["golden"]);
    AddBullet(weapon, "Big", node["big"]);
}

// Equipment

template <class Item>
Item& AddEquipmentItem(SceneObject& root, const DataNode& node)
{
    // The id belongs to the item's type, so a second item of the same type would repeat it.
    Item& item = AddOffer<Item>(root, node, Item::CatalogueId);
    item.ImageName = node.Key();
    item.ReloadTime = Positive(node["recharge_seconds"]);
    // The loop below appends to this list. Prices has to be empty here too, as the loop takes an
    // empty Prices to mean the first level.
    item.XpValues.clear();

    auto& upgrade = AddBelow<EntityUpgrade>(item, "Upgrade");
    for (const DataNode& level : SomeItems(node["levels"])) {
        // The first level has nothing to be upgraded from, so its upgrade entry is not read. Three
        // levels in the file give three prices and three XP values but two upgrade levels.
        if (!item.Prices.empty())
            upgrade.Levels.push_back(
                {.Duration = Positive(level["upgrade"]["seconds"]), .Prices = {ReadPrice(level["upgrade"]["price"])}});
        item.Prices.push_back(ReadPrice(level["price"]));
        item.XpValues.push_back(AtLeast(1, level["xp"]));
    }
    return item;
}

// Keeps the order of the levels list, so an index means the same level here as in Prices.
std::vector<float> PerLevel(const DataNode& item, std::string_view key)
{
    std::vector<float> values;
    for (const DataNode& level : item["levels"].Items())
        values.push_back(Positive(level[key]));
    return values;
}

void AddEquipment(SceneObject& root, const DataNode& file)
{
    // The right side of an assignment is evaluated first, so PerLevel runs before the item exists.
    // It accepts an empty list, and AddEquipmentItem then throws for it.
    AddEquipmentItem<ArmorEntity>(root, file["Armor"]).HealthLevels = PerLevel(file["Armor"], "health");
    AddEquipmentItem<CoolerEntity>(root, file["Cooler"]).DurationLevels = PerLevel(file["Cooler"], "seconds");
    AddEquipmentItem<SlowMotionEntity>(root, file["SlowMotion"]).DurationLevels =
        PerLevel(file["SlowMotion"], "seconds");

    auto& barrel = AddEquipmentItem<ExpBarrelEntity>(root, file["Barrel"]);
    // Runs over the prices that AddEquipmentItem has just filled in, so each level of the barrel
    // gets its own template.
    for (int level = 0; level < std::ssize(barrel.Prices); ++level)
        barrel.Barrels.emplace_back(Template::Find(BarrelPath(level)));
}

// Challenges

ChallengeEntity& AddKillChallenge(SceneObject& object, const DataNode& node)
{
    // A damage or enemy condition that is left out keeps the component's own default, while a
    // missing slow motion entry is set to false.
    auto& challenge = object.Add<KillEnemyChallenge>();
    challenge.SlowMotion = node.Has("in_slow_motion") && node["in_slow_motion"].AsBool();
    if (node.Has("by_explosion") && node["by_explosion"].AsBool()) {
        challenge.AnyDamage = false;
        challenge.HitType = Framework::HitType::Explosion;
    }
    if (node.Has("enemy")) {
        const std::optional<EnemyType> type = ParseEnemyType(node["enemy"].AsText());
        // Fail throws, so the type is known to hold a value when it is read below.
        if (!type)
            node["enemy"].Fail("is no enemy type");
        challenge.AnyEnemy = false;
        challenge.EnemyType = *type;
    }
    return challenge;
}

// Picks the component by the entry's kind. The last Fail throws, so the function cannot end
// without returning a challenge.
ChallengeEntity& AddChallengeOfKind(SceneObject& object, const DataNode& node)
{
    const std::string kind = node["kind"].AsText();
    if (kind == "kill")
        return AddKillChallenge(object, node);
    if (kind == "combo")
        return object.Add<MaxComboChallenge>();
    if (kind == "unhurt")
        return object.Add<NoWaveDamageChallenge>();
    if (kind == "wave")
        return object.Add<ReachLevelChallenge>();
    if (kind == "equipment")
        return object.Add<EqUpgradeChallenge>();
    node["kind"].Fail("is no kind of challenge");
}

void AddChallenge(SceneObject& root, int id, const DataNode& node)
{
    ChallengeEntity& challenge = AddChallengeOfKind(root.AddChild(node.Key()), node);
    challenge.Id = id;
    challenge.AchievementId = node.Key();
    // The key Combo gives ChallengeCombo for the title and ChallengeComboDesc for the description.
    challenge.TitleKey = "Challenge" + node.Key();
    challenge.DescFormatKey = challenge.TitleKey + "Desc";
    for (const DataNode& level : SomeItems(node["levels"])) {
        const auto [count, diamonds] = ReadPair(level);
        // The pair [10, 5] asks for a count of 10 and pays 5 diamonds. A count of 0 throws, but a
        // reward of 0 is allowed.
        challenge.Levels.push_back({AtLeast(1, count), AtLeast(0, diamonds)});
    }
    // Comes after the loop because it makes as many upgrade levels as the challenge has levels.
    // They keep their default values.
    AddBelow<EntityUpgrade>(challenge, "Upgrade").Levels.resize(challenge.Levels.size());
}

}  // namespace

void BuildCatalogue(SceneObject& root)
{
    auto& database = root.Add<GameDatabase>();
    const DataNode progression = Load("progression");
    AddCurves(database, progression["curves"]);
    ReadRules(database, progression);
    AddRewards(database, progression["rewards"]);

    database.EnemyData = AddEnemies(root, Load("enemies"));
    // At least one weapon is required, while the list of challenges further down may be empty.
    for (int number = 1; const DataNode& weapon : SomeItems(Load("weapons")))
        AddWeapon(root, number++, weapon);
    AddEquipment(root, Load("equipment"));
    for (int id = FirstChallengeId; const DataNode& challenge : Load("challenges").Items())
        AddChallenge(root, id++, challenge);
}

// Levels count from 0 and the paths from 1: level 0 is Projectiles/Barrel1.
std::string BarrelPath(int level)
{
    return fmt::format("Projectiles/Barrel{}", level + 1);
}

}  // namespace Thalor::Content
