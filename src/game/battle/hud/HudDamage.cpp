/*
 * Shows the player that damage was taken, and from where. A hit reaches the static entry point,
 * which passes it to the current instance; that turns a direction mark towards the source, flashes
 * the screen red and shakes the camera. The marks are created once and reused in a ring. Blood
 * drops and the low-health image work on their own, from being enabled and from the player's
 * health.
 */
#include "game/battle/hud/HudDamage.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "framework/cameras/CameraShake.h"
#include "framework/core/Utility.h"
#include "framework/core/health/Health.h"
#include "game/battle/hud/BloodDropController.h"
#include "game/battle/hud/EndLifeDamage.h"
#include "game/battle/hud/HudTools.h"
#include "game/core/ActorManager.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

constexpr float MarkLinger = 0.2f;     ///< Seconds that a mark stays active after its fade.
constexpr float ShakeReach = 0.5f;     ///< Metres.
constexpr float DropInterval = 0.05f;  ///< Seconds between looks at the drops' delays.

float FlashOf(const HitEventArgs& hit)
{
    // Tried in order, and the first match wins. A hit of none of these types flashes at full
    // strength.
    constexpr std::pair<HitType, float> Flashes[] = {
        {HitType::Bullet, 0.3f}, {HitType::Explosion, 0.6f}, {HitType::Hit1, 0.45f}, {HitType::Hit2, 0.9f}};
    for (const auto& [type, alpha] : Flashes)
        if (hit.IsTypeOf(type))
            return alpha;
    return 1;
}

Vector2 DirectionOnScreen(const Camera& camera, Vector3 point)
{
    const Vector3 projected = camera.WorldToViewportPoint(point);
    // The viewport runs from 0 to 1, so 0.5 is its middle. Scaling to pixels keeps the angle true
    // on a wide screen: the corner (1, 1) at 1920 by 1080 becomes (960, 540).
    const Vector2 direction = (Vector2(projected) - 0.5f) * Screen::Size();
    // What is behind the camera projects onto the opposite side.
    return projected.z < 0 ? -direction : direction;
}

}  // namespace

void HudDamageDirection::SetDirection(float angle)
{
    GetObject().SetActive(true);
    auto& fading = GetObject().Require<Fading>();
    fading.FadeToZero(true);
    // Begun anew with each hit, so a mark reused in mid-fade is not hidden by its earlier
    // deadline.
    m_TW.Begin(fading.FadeOutTime + MarkLinger);
    GetTransform().SetLocalEulerAngles({0, 0, angle});
}

void HudDamageDirection::Update()
{
    if (m_TW.IsEnabledAndOver()) {
        m_TW.End();
        GetObject().SetActive(false);
    }
}

void HudDamage::OnDamage(Vector3 position, const HitEventArgs& args)
{
    if (s_Instance)
        s_Instance->Damage(position, args);
}

void HudDamage::ShowBlood()
{
    if (s_Instance)
        s_Instance->Blood->Fade();
}

void HudDamage::OnCreate()
{
    s_Instance = this;
    RedScreen->SetAlpha(0);
    Blood->SetAlpha(0);
    Shake->Validate();

    // At least one mark is made whatever MaxCount says, because PointTowards indexes the list and
    // takes a remainder by its size.
    for (int i = 0; i < std::max(MaxCount, 1); ++i) {
        SceneObject& mark = Prefab->Instantiate(GetObject());
        RectTransform::Of(mark).Stretch();
        mark.SetActive(false);
        m_Damages.push_back(mark.Require<HudDamageDirection>());
    }
}

void HudDamage::Update()
{
    // Damage only sets the alpha; the fade back is driven from here.
    if (RedScreen->Alpha() > Fading::EpsilonAlpha)
        RedScreen->FadeToZero();
}

void HudDamage::Damage(Vector3 position, const HitEventArgs& args)
{
    if (const Camera* camera = Camera::Main())
        PointTowards(DirectionOnScreen(*camera, position));
    RedScreen->SetAlpha(FlashOf(args));
    // Comes after PointTowards, which aims the shake. Without a camera, the direction of the
    // previous hit remains. A dead player still gets the flash, but no shake.
    if (HudTools::LivePlayer())
        CameraShake::RaiseShakeAll(this, Shake, position);
}

void HudDamage::PointTowards(Vector2 direction)
{
    // The angle to straight up has no side, so the sign of x supplies it: a source to the right
    // gives a negative, clockwise turn.
    m_Damages[m_Index]->SetDirection(-Math::Sign(direction.x) * Math::Angle(direction, Vector2(0, 1)));
    // Once all marks are in use, the oldest is taken over.
    m_Index = (m_Index + 1) % m_Damages.size();

    Shake->Directions.front() = {Math::Normalized(direction) * ShakeReach, 0};
    // Flipped at random, so that repeated hits do not all tilt the view the same way.
    if (Random::Value() < 0.5f)
        Shake->Roll = -Shake->Roll;
}

void BloodDropController::OnEnable()
{
    // Drops are kept and reused between enablings. Delays must not become shorter than this list,
    // as ShowDrops reads one delay for each drop.
    while (m_Drops.size() < Delays.size())
        m_Drops.push_back(Prefab->Instantiate(GetObject()));
    Utility::Activate(m_Drops, false);
    // Ends a run still under way, so that two do not switch the same drops.
    StopAllTasks();
    StartTask(ShowDrops());
}

Coroutine BloodDropController::ShowDrops()
{
    const double start = Time::Now();
    // Ends once the longest delay has passed, about 0.9 seconds with the default ones.
    while (!std::ranges::all_of(m_Drops, [](const auto& drop) { return drop->IsActive(); })) {
        co_await WaitSeconds(DropInterval);
        for (size_t i = 0; i < m_Drops.size(); ++i)
            m_Drops[i]->SetActive(Time::Now() - start >= Delays.at(i));
    }
}

void EndLifeDamage::Update()
{
    const Ref player = ActorManager::MainActor();
    if (!player)
        return;
    const Health& health = *player->GetHealth();
    // Runs backwards from Percent to zero: with 0.4, a health share of 0.4 gives 0, 0.2 gives 0.5,
    // and 0 gives a fully opaque image.
    m_Image->Color.A = Math::InverseLerp(Percent, 0, health.CurrentHealth() / health.MaxHealth);
    m_Image->SetEnabled(m_Image->Color.A > 0);
}

}  // namespace Thalor::Game
