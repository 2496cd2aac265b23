/*
 * Puts a whole weapon together in the constructor of WeaponRig, working on the nodes of the loaded
 * model. The order of its steps matters: the nodes, the player and the pools must exist before any
 * gun is added, and the main gun comes first because the other guns, the sights and the finishes
 * refer to it through Gun(). Each gun follows the same path: AddProjectile fills in its shots and
 * reserves pools for them, and only then come the sounds, which are sized by the number of
 * projectiles. Guns with a kick also wrap the model's recoiling part in another slide.
 */
#include "content/weapons/WeaponRig.h"

#include "content/audio/Levels.h"
#include "content/audio/Sounds.h"
#include "content/battle/PlayerRig.h"
#include "engine/animation/Model.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Assets.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "framework/managers/CacheGroup.h"
#include "framework/modules/UVShift.h"
#include "framework/weapons/Bullet.h"
#include "framework/weapons/presentation/ShakeOnFire.h"
#include "game/battle/player/Player.h"
#include "game/battle/weapons/Aiming.h"
#include "game/battle/weapons/BarrelShooter.h"
#include "game/battle/weapons/FiringEffects.h"
#include "game/battle/weapons/GunParts.h"
#include "game/battle/weapons/WeaponDelay.h"
#include "game/battle/weapons/WeaponLineOfSight.h"
#include "game/core/GameDatabase.h"
#include "game/core/Layers.h"

namespace Thalor::Content {
namespace {

using namespace Effects;
using namespace Framework;
using namespace Framework::Weapons;
using Game::Layers;
using Shots::Flight;

// Used for the shots and for the convergence of the sight alike, so that the sight settles on what
// a shot can hit.
constexpr LayerMask ShotLayers = Layers::GroundAndCollision | Layers::EnemyCollider;
constexpr float ShotRange = 200;
/// The share of a shot's damage that its blast deals to everyone near.
constexpr float BlastShare = 0.4f;
constexpr float BigKick = 0.16f;

/// One shot, and then so many seconds of loading.
void LoadSingly(WeaponProjectile& projectile, float seconds)
{
    // A clip of one is empty after each shot, so the reload time becomes the time between shots.
    // AddProjectile switches endless ammunition on, so this has to be called after it.
    projectile.InfinitAmmo = false;
    projectile.InfinitClip = true;
    projectile.ClipSize = 1;
    projectile.ReloadTime = projectile.CompleteReloadTime = seconds;
}

/// On an object of its own, since a wind-up silences its AudioSource when it ends.
WeaponSound& AddReport(Weapon& gun)
{
    SceneObject& report = gun.GetObject().AddChild("Report");
    report.Add<AudioSource>().Volume = Levels::Weapon;
    auto& sound = report.Add<WeaponSound>();
    sound.Weapon = gun;
    // One entry for each projectile, so the projectiles must be there first. Callers fill the
    // entries through front() and back(), which need at least one.
    sound.Sounds.resize(gun.Projectiles.size());
    return sound;
}

void AddWindUp(Weapon& gun, const std::string& name)
{
    gun.GetObject().Add<AudioSource>().Volume = Levels::Weapon;
    WeaponLoopSound::SoundData sounds;
    sounds.Start = Sound("weapons/" + name);
    // Sized like the report's sounds, so this too must wait until the gun has its projectiles.
    gun.GetObject().Add<WeaponLoopSound>().Sounds.assign(gun.Projectiles.size(), sounds);
}

void BuildOverheatSteam(SceneObject& steam)
{
    steam.Add<AudioSource>();
    ParticleSystem& puffs = Steady(Upward(AddSmoke(steam, 0.4f, 0, Tints::Steam)), 24);
    puffs.GetTransform().SetLocalPosition({0, -0.15f, -0.4f});
    puffs.Shape = {.Type = EmitterShape::Kind::Box, .Size = {0.3f, 1, 0.05f}};
}

void BuildAimingLine(SceneObject& sight)
{
    constexpr Color Red = Color::Hex(0xFF3020);
    auto& line = sight.Add<LineRenderer>();
    line.SetMaterial(MaterialOf(Look::Streak));
    // The line is drawn in the sight's own space, so it moves and turns with the gun.
    line.UseWorldSpace = false;
    line.StartWidth = 0.012f;
    line.EndWidth = 0.1f;
    line.Colors = Gradient::Between(Red.WithAlpha(0.25f), Red.WithAlpha(0.6f));

    auto& aim = sight.Add<Game::WeaponLineOfSight>();
    aim.End = sight.AddChild("End");
    aim.MinScale = 0.05f;
    ParticleSystem& dot = Steady(AddGlow(*aim.End, 1.2f, Red, 0.1f), 40);
    dot.SetMaterial(MaterialOf(Look::Fire));
    // Drawn half a metre back towards the gun, so that the dot does not sink into the surface it
    // marks.
    dot.GetTransform().SetLocalPosition({0, 0, -0.5f});
}

/// Bright bands, which the gold finish scrolls along the gun.
std::shared_ptr<Texture> MakeBands()
{
    constexpr int Width = 32;
    Bitmap bands(Width, 1);
    for (int x = 0; x < Width; ++x) {
        // Half a sine wave across the texture, and the fourth power narrows its peak: the middle
        // pixel is white, while one a quarter of the way in has sin = 0.71 and is only 0.25 of the
        // way there. Both ends are close to grey, so the bands repeat without a seam.
        const float wave = std::sin(Math::Pi * float(x) / Width);
        bands.SetPixel(x, 0, Math::Lerp(Color::Hex(0xC0C0C0), Color::White, std::pow(wave, 4.0f)));
    }
    // Repeat is needed because the scrolling moves the coordinates past the edge.
    return std::make_shared<Texture>(std::move(bands), TextureFilter::Bilinear, TextureWrap::Repeat);
}

std::shared_ptr<Material> Coated(const Material& plain, Color tint, Color glow)
{
    // Works on a copy, since the plain material is still worn by the gun. Whatever is not set
    // here, such as the main texture, carries over from it.
    auto coated = std::make_shared<Material>(plain);
    coated->SetColor(tint);
    coated->SetColor("_EmissionColor", glow);
    coated->SetColor("_SpecColor", tint);
    coated->SetFloat("_Rim", 0.12f);
    return coated;
}

}  // namespace

// The design is kept by reference and must outlive the rig. The GameDatabase must already be there
// and hold the design's entity, since the entity is looked up before anything is built.
WeaponRig::WeaponRig(SceneObject& root, const WeaponDesign& design)
    : m_Root(root), m_Design(design),
      m_Entity(*Ref(Game::GameDatabase::Instance()->Find<Game::WeaponEntity>(design.EntityId))),
      m_Model(Assets::Load<Model>("models/weapons/" + design.Name + ".glb"))
{
    m_Model->Instantiate(root);
    m_Player = &AddPlayerRig(root);
    m_Pools = &root.AddChild("Pools").Add<Managers::CacheGroup>();
    // Shots in flight must not hang from the weapon, or they would turn along with it.
    m_Pools->MakeAsChild = false;

    AddMainGun();
    AddBigGun();
    AddBarrelShooter();
    AddSights();
    AddFinishes();
}

Game::GunnerWeapon& WeaponRig::Gun() const
{
    // Can be used only once AddMainGun has set WP.
    return *m_Player->WP;
}

Weapon& WeaponRig::BigGun() const
{
    return *m_Player->BigWP;
}

/// It stays below the muzzle, at the height of an enemy's waist: short throws are measured from it.
SceneObject& WeaponRig::AddGunObject(std::string name)
{
    constexpr float BelowTrunnions = 0.8f;
    SceneObject& gun = Node("Yaw").AddChild(std::move(name));
    gun.Tag = Game::Tags::Player;
    gun.GetTransform().SetLocalPosition({0, -BelowTrunnions, Node("Muzzle").GetTransform().LocalPosition().z});
    return gun;
}

WeaponProjectile& WeaponRig::AddProjectile(Weapon& gun, std::string_view spawnPoint, Template& bullet,
                                           const Shots::Style& style, int inFlight)
{
    // The prototype tells what else a shot needs: besides the bullet, each landing and the trail
    // get a pool of the same size. A round with one landing, a trail and `inFlight` of 18 reserves
    // three pools of 18.
    const auto& prototype = bullet.Prototype().Require<Bullet>();
    m_Pools->Caches.emplace_back(bullet, inFlight);
    for (const Ref<Template>& landing : prototype.Explosions)
        m_Pools->Caches.emplace_back(landing, inFlight);
    if (prototype.Trail)
        m_Pools->Caches.emplace_back(prototype.Trail, inFlight);

    gun.Source = HitSource::Player;
    // Finish with the returned reference before adding another projectile to the same gun, since a
    // growing list may move its elements.
    WeaponProjectile& projectile = gun.Projectiles.emplace_back();
    projectile.Name = bullet.Name();
    projectile.SpawnPoint = Node(spawnPoint).GetTransform();
    projectile.BulletTemplate = bullet;
    // A beam counts as a raycast too; HitAtSpawn is what sets it apart from a flying shot.
    projectile.Type = style.Flight == Flight::Thrown ? ProjectileType::Curve : ProjectileType::Raycast;
    projectile.HitAtSpawn = style.Flight == Flight::Beam;
    projectile.LayerMask = ShotLayers;
    projectile.InitialSpeed = style.Speed;
    projectile.Range = ShotRange;
    projectile.InfinitAmmo = true;
    projectile.CurveParams.ExactSpeed = true;
    projectile.CurveParams.Torque = 6;
    return projectile;
}

void WeaponRig::AddRound(const std::string& kind, const Shots::Style& style, const Game::BulletEntity& figures)
{
    // The blast's damage is a share of the round's: a figure of 50 gives 20, dealt on top of the
    // direct hit.
    Template& bullet = Shots::Define(m_Design.Name + kind, style, figures.Damage * BlastShare);
    WeaponProjectile& round = AddProjectile(Gun(), "Muzzle", bullet, style, m_Design.IsAutomatic ? 18 : 8);
    if (!m_Design.IsAutomatic)
        LoadSingly(round, figures.FireInterval);
}

void WeaponRig::AddMainGun()
{
    SceneObject& object = AddGunObject("Gun");
    const bool windsUp = !m_Design.WindUp.empty();
    // Both kinds are handled as a GunnerWeapon from here on; only the delayed one gets a wind-up
    // sound.
    Game::GunnerWeapon& gun = windsUp ? object.Add<Game::GunnerWeaponDelay>() : object.Add<Game::GunnerWeapon>();
    m_Player->WP = gun;
    gun.EntityId = m_Design.EntityId;
    gun.HotSmock = Template::Define("Effects/OverheatSteam", BuildOverheatSteam);
    gun.HeatSound = Sound("weapons/Overheat");
    // The order counts: silver is the first projectile and golden the last, and the sounds below
    // are matched to them by front() and back().
    AddRound("Silver", m_Design.Silver, m_Entity.SilverBullet());
    AddRound("Golden", m_Design.Golden, m_Entity.GoldenBullet());

    if (windsUp)
        AddWindUp(gun, m_Design.WindUp);
    const std::string sounds = "weapons/" + m_Design.Name;
    auto& report = AddReport(gun).Sounds;
    report.front().Fires = Sounds(sounds + "Fire");
    report.back().Fires = Sounds(sounds + "GoldenFire");
    report.front().Reload = report.back().Reload = Sound(sounds + "Reload");

    // The recoil takes 0.8 of the golden round's interval and at most half a second, so the gun is
    // back in place before the next golden shot: 0.1 gives 0.08, and 2 gives 0.5.
    AddKick(gun, m_Design.Kick, std::min(m_Entity.GoldenBullet().FireInterval * 0.8f, 0.5f));
    object.Add<WeaponSpreadShake>();
    object.Add<Game::PlayerWeaponShake>().Weapon = {.Intensity = Vector2(0.3f), .FadeOut = 0.1f};
}

void WeaponRig::AddBigGun()
{
    SceneObject& object = AddGunObject("BigGun");
    const bool windsUp = !m_Design.BigWindUp.empty();
    Weapon& gun = windsUp ? object.Add<Game::WeaponDelay>() : object.Add<Weapon>();
    m_Player->BigWP = gun;

    Template& bullet = Shots::DefineBig(m_Design.Name + "Big", m_Design.Big);
    WeaponProjectile& shot = AddProjectile(gun, "BigMuzzle", bullet, m_Design.Big, 1);
    shot.Automatic = 1;
    shot.HitType = HitType::Explosion;
    // Its button recharges in real time, so the gun must be ready sooner, slow motion and all.
    LoadSingly(shot, m_Entity.BigBullet().FireInterval / 4);

    if (windsUp)
        AddWindUp(gun, m_Design.BigWindUp);
    AddReport(gun).Sounds.front().Fires = {Sound("weapons/" + m_Design.Name + "BigFire")};
    // Never gentler than BigKick: a design with a kick of 0.1 would come to 0.14 and gets 0.16,
    // while one of 0.2 gets 0.28.
    AddKick(gun, std::max(BigKick, m_Design.Kick * 1.4f), 0.6f);
    if (m_Design.Big.Flight == Flight::Thrown)
        AimThrowsOf(gun, true);
}

void WeaponRig::AddBarrelShooter()
{
    auto& shooter = AddGunObject("BarrelShooter").Add<Game::BarrelShooter>();
    m_Player->Barrel = shooter;
    // The barrel's template comes from the database and not from the design, so it is the same for
    // every weapon.
    Template& barrel = *Game::GameDatabase::Instance()->ExpBarrel()->GetBarrel();
    // AddProjectile reads only the flight and the speed of a style, so the rest can keep its
    // defaults.
    WeaponProjectile& shot = AddProjectile(shooter, "BarrelMuzzle", barrel, {Flight::Thrown, 35}, 2);
    shot.Automatic = 1;
    shot.HitType = HitType::Explosion;
    LoadSingly(shot, 1);
    AddReport(shooter).Sounds.front().Fires = {Sound("weapons/BarrelThrow")};
    AimThrowsOf(shooter, false);
}

void WeaponRig::AimThrowsOf(Weapon& gun, bool followsPitch) const
{
    auto& assist = gun.GetObject().Add<Game::CurveWeaponAsist>();
    // All throws are aimed by the main gun, so that one must exist by now.
    assist.AimWP = Gun();
    assist.DynamicCurveAngle = followsPitch;
}

/// Each gun slides a carriage of its own, so that their jolts add up.
void WeaponRig::AddKick(Weapon& gun, float kick, float seconds)
{
    // The new slide goes between the recoiling part and its present parent. After two calls the
    // first gun's slide holds the second's, which holds the part, so both offsets add up. Keeping
    // the local pose leaves the part where it was.
    SceneObject& body = Node("Recoil");
    SceneObject& slide = body.Parent()->AddChild("Slide");
    body.SetParent(&slide, KeepPose::Local);

    auto& recoil = slide.Add<Game::GunBackRecoil>();
    recoil.Weapon = gun;
    recoil.Root = slide.GetTransform();
    // Starts halfway back, so that the jolt shows at once. With a kick of 0.2 over 0.5 seconds it
    // is at 0.1 straight away, at 0.2 after 0.06 seconds and home again at 0.5.
    recoil.BackMove = {{0, kick * 0.5f}, {seconds * 0.12f, kick}, {seconds, 0}};

    CameraShakeParams& shake = *gun.GetObject().Add<ShakeOnFire>().Shake;
    shake.ByDistance = false;
    shake.Duration = std::max(seconds * 0.6f, 0.08f);
    shake.Frequency = 0.08f;
    shake.Roll = kick * 4;
    shake.Directions = {Vector3(0.03f, 0.1f, 0) * kick, Vector3(-0.04f, 0.08f, 0) * kick};
}

void WeaponRig::AddSights()
{
    auto& convergence = m_Root.Add<Game::SightConvergence>();
    convergence.Sight = Node("AimEye").GetTransform();
    convergence.SpawnPoints = {Node("Muzzle").GetTransform(), Node("BigMuzzle").GetTransform()};
    convergence.Layers = ShotLayers;
    Gun().LineOfSight = Template::Define("Effects/AimingLine", BuildAimingLine);

    // The silver round alone decides how the main gun aims. A thrown one gets the curve assist and
    // leaves before the straight-line assist is added.
    if (m_Design.Silver.Flight == Flight::Thrown) {
        AimThrowsOf(Gun(), true);
        // The aiming line would go on showing the distance of the last throw.
        Gun().FireStoped.Add(&Gun(), [&gun = Gun()] { gun.Target.reset(); });
        return;
    }
    auto& assist = Gun().GetObject().Add<Game::WeaponAimAsist>();
    assist.NearAngle = 4;
    assist.MaxDistance = 60;
    assist.LerpCurve = {{0, 0, 0, 2}, {1, 1}};
}

void WeaponRig::AddFinishes()
{
    const auto plain = Node("Body").Require<MeshRenderer>().SharedMaterial();
    const auto gold = Coated(*plain, Color::Hex(0xFFE030), Color::Hex(0x664000));
    const auto ice = Coated(*plain, Color::Hex(0xA0E0FF), Color::Hex(0x1C4868));
    gold->SetMainTexture(MakeBands());

    // One scroller is enough for the whole gun, since every piece shares the same gold material.
    auto& flow = Node("Body").Add<Modules::UVShift>();
    flow.Material = gold;
    flow.Speed = {-1.2f, 0};
    for (MeshRenderer* piece : Node("Recoil").GetAllInChildren<MeshRenderer>()) {
        auto& finish = piece->GetObject().Add<Game::PowerMaterial>();
        finish.Weapon = Gun();
        finish.Renderer = piece;
        // Each piece remembers its own material, so pieces that look different can get their own
        // look back.
        finish.Mat = piece->SharedMaterial();
        finish.PowerMat = gold;
        finish.FreezeMat = ice;
    }
}

}  // namespace Thalor::Content
