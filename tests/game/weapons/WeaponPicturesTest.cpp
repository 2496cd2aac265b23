/*
 * Fires three shots from each weapon in an offscreen daytime scene and checks that each visibly
 * changes the picture. The fixture loads the scene before mounting the weapon in it; FireAndSnap
 * compares a snapshot from before the trigger with one from three frames after the shot, and saves
 * the later one as a PNG.
 */
#include "ShootingRange.h"
#include "engine/platform/Screen.h"
#include "game/core/GlobalSettings.h"

namespace Thalor::Game {
namespace {

/// Each weapon on the daytime field, pictured just after each of its three shots leaves it.
class WeaponPictures : public ShootingRange, public testing::WithParamInterface<int> {
protected:
    WeaponPictures() : ShootingRange(Display::Offscreen)
    {
        Screen::SuspendDrawing(true);
        Scenes::Load(GlobalSettings::SceneOf(GlobalSettings::DayLight::Day));
        RunFrames();
        Mount(GetParam());
    }

    /// Gives the share of the picture that the shot changed.
    float FireAndSnap(Framework::Weapons::Weapon& weapon, std::string_view shot)
    {
        const Bitmap before = Snapshot();
        bool hasFired = false;
        const Subscription listening = weapon.Shoot.Add([&] { hasFired = true; });
        RunUntil([&] { return weapon.CanFire(); });
        weapon.StartFire();
        EXPECT_TRUE(RunUntil([&] { return hasFired; }, 4)) << shot;
        RunFrames(3);
        const Bitmap after = Snapshot();
        // The trigger is held until the second picture is taken, so a weapon that shows something
        // only while firing is still caught.
        weapon.StopFire();
        weapon.Shoot.Remove(listening);
        after.SavePng(PicturePath(fmt::format("weapon-{}-{}", GetParam(), shot)));
        RunSeconds(2.5);

        int changed = 0;
        for (int y = 0; y < after.Height(); y += 2)
            for (int x = 0; x < after.Width(); x += 2)
                changed += after.Pixel(x, y) != before.Pixel(x, y);
        // Every second pixel of every second row is compared. A 640 by 360 picture gives 320 * 180
        // = 57600 samples, so the 0.002 asked for below means at least 116 changed ones.
        return float(changed) / float(after.Width() / 2 * (after.Height() / 2));
    }
};

// The end of the range is exclusive: the weapon ids are 101 to 107.
INSTANTIATE_TEST_SUITE_P(, WeaponPictures, testing::Range(101, 108));

TEST_P(WeaponPictures, EachShotShowsItsFlightOrFlash)
{
    MakeDummy({0, 1.5f, 30}, 1.5f);
    AimAt({0, 1.5f, 30});
    Gun->SetIsGoldenFireEnable(false);
    EXPECT_GT(FireAndSnap(*Gun, "silver"), 0.002f);
    Gun->SetIsGoldenFireEnable(true);
    RunSeconds(0.2);
    EXPECT_GT(FireAndSnap(*Gun, "golden"), 0.002f);
    EXPECT_GT(FireAndSnap(*Gunner->BigWP, "big"), 0.002f);
}

}  // namespace
}  // namespace Thalor::Game
