/*
 * Lays lessons over the battle HUD and over the main menu, and makes the panel of tips. The
 * lessons of one canvas share its mask, and each holds a single page made by AddPage. Battle
 * lessons go through AddDrill, which leaves the highlighted control usable; a menu lesson ends on
 * the button it points at or, if it has none, on a click or key. Controls are looked up by object
 * name, so the HUD or the start page has to be complete before its lessons are added.
 */
#include "content/menus/Lessons.h"

#include "content/ui/Kit.h"
#include "framework/ui/TutorialPage.h"
#include "game/battle/hud/CoolerNote.h"
#include "game/core/GameDatabase.h"
#include "game/core/catalogue/EquipmentEntities.h"
#include "game/menus/GameMainMenu.h"
#include "game/menus/tutorials/LearnTutorial.h"
#include "game/menus/tutorials/StateLessons.h"
#include "game/menus/tutorials/Tutorials.h"

namespace Thalor::Content {

using namespace Kit;
using namespace Game;

namespace {

/// A lesson of the battle lets the fight go on at this pace while it is read.
constexpr float ReadingPace = 0.1f;
/// Seconds before a click or key goes on, which is as long as a page stays up for a player who keeps firing.
constexpr float LeastReadingTime = 2;
// Goes to each page as MaxDuration beside LeastReadingTime as MinDuration, so it has to stay the
// larger of the two.
constexpr float MostReadingTime = 12;

// The offsets in AddPage are measured against this size: 620 wide, less 140 for the icon and 34 at
// the end, leaves 446 for the text.
constexpr Vector2 InfoSize{620, 180};

// What the lessons of one canvas have in common. It holds references, so it must not outlive the
// object it was made from.
struct Lessons {
    SceneObject& Root;
    MainTutorials& Manager;
    UI::RectMask& Mask;
    Box Info;  ///< Where each page's explanation stands.
};

Lessons AddLessons(SceneObject& object, const Box& info)
{
    AddCanvas(object, Order::Tutorial);
    UI::RectMask& mask = AddTutorialMask(object);
    return {object, object.Add<MainTutorials>(), mask, info.Fixed()};
}

// The id comes from LessonIds and must differ for each lesson, since the profile remembers them by
// it. The menu lessons keep the time scale of 1, and those of the battle pass ReadingPace.
template <std::derived_from<UI::Tutorial> T>
T& AddLesson(const Lessons& lessons, std::string name, int id, float timeScale = 1)
{
    T& lesson = Group(lessons.Root, std::move(name)).Add<T>();
    lesson.Id = id;
    lesson.Mask = lessons.Mask;
    lesson.TimeScale = timeScale;
    // Tested at compile time, so that a lesson type without a Manager, such as those of the menu
    // may be, still compiles.
    if constexpr (std::derived_from<T, LearnTutorial>)
        lesson.Manager = lessons.Manager;
    return lesson;
}

/// A page that highlights the target, if any. Without a button it ends on any click or key.
UI::TutorialPage& AddPage(const Lessons& lessons, UI::Tutorial& lesson, std::string key, std::string_view icon,
                          SceneObject* target, UiButton* button = nullptr)
{
    auto& page = Group(lesson, "Page").Add<UI::TutorialPage>();
    page.TextKey = std::move(key);
    page.TargetButton = button;
    if (target)
        page.TargetMask = RectTransform::Of(*target);
    // True only when there is a button to wait for. A drill has a target but passes no button, so
    // it stays false there.
    page.HideOnTarget = button != nullptr;
    page.MinDuration = LeastReadingTime;
    page.MaxDuration = MostReadingTime;

    UiImage& info = Hidden(Panel(lesson, lessons.Info));
    page.Info = info.GetObject();
    page.InfoTD = lessons.Info.Placement;
    Icon(info, icon, At::Left(34, 6, 88, 88));
    // Without a button the bottom inset grows from 30 to 58, to clear the line below it, which
    // starts 24 from the edge, is 28 high and so reaches up to 52.
    page.Text = Value(info, At::Fill(140, 34, 34, button ? 30 : 58), Style::Body.Sized(23).Wrapped().Start());
    if (!button)
        Label(info, "LessonGoOn", At::BottomBand(24, 28, 34), Style::Small.Sized(17).End());
    lesson.Pages.emplace_back(page);
    return page;
}

/// A page of the battle, which lets the control that it highlights, and the keys that its text names, work as it shows.
void AddDrill(const Lessons& lessons, UI::Tutorial& lesson, std::string key, std::string_view icon,
              SceneObject& control, std::initializer_list<Key> keys)
{
    // The control goes in as the target and not as a button, so the page keeps its go-on line.
    UI::TutorialPage& page = AddPage(lessons, lesson, std::move(key), icon, &control);
    page.TargetTakesTouches = true;
    page.Keys = keys;
}

}  // namespace

// The names are looked up at once, so the HUD must already hold the seven controls as well as the
// CoolerNote object.
void AddBattleLessons(SceneObject& object, SceneObject& hud)
{
    const Lessons lessons = AddLessons(object, At::Top(0, 96, InfoSize.x, InfoSize.y));
    const auto on = [&hud](std::string_view name) -> SceneObject& { return hud.RequireDescendant(name); };

    AddDrill(lessons, AddLesson<LearnFire>(lessons, "Fire", LessonIds::Fire, ReadingPace), "LessonFire",
             "icon_mouse_left", on("Fire"), {Key::MouseLeft});
    AddDrill(lessons, AddLesson<LearnAim>(lessons, "Aim", LessonIds::Aim, ReadingPace), "LessonAim", "icon_mouse_right",
             on("Aim"), {Key::MouseRight});
    AddDrill(lessons, AddLesson<LearnMap>(lessons, "Map", LessonIds::Map, ReadingPace), "LessonMap", "icon_turn_left",
             on("Map"), {Key::A, Key::D});
    AddDrill(lessons, AddLesson<LearnGoldenFire>(lessons, "GoldenFire", LessonIds::GoldenFire, ReadingPace),
             "LessonGoldenFire", "icon_coin", on("GoldenBullet"), {Key::Digit1});
    AddDrill(lessons, AddLesson<LearnBigFire>(lessons, "BigFire", LessonIds::BigFire, ReadingPace), "LessonBigFire",
             "icon_fire", on("BigBullet"), {Key::Q});
    AddDrill(lessons, AddLesson<LearnArmor>(lessons, "Armor", LessonIds::Armor, ReadingPace), "LessonArmor",
             "icon_armor", on("Armor"), {Key::Digit2});

    // Kept in a variable, unlike the six before it, because the HUD's CoolerNote is given this
    // lesson too.
    auto& heat = AddLesson<LearnWpHot>(lessons, "WeaponHot", LessonIds::WeaponHot, ReadingPace);
    AddDrill(lessons, heat, "LessonWeaponHot", "icon_heat", on("Cooler"), {Key::Digit3});
    hud.RequireDescendant("CoolerNote").Require<CoolerNote>().Tutorial = heat;
}

// Reads menu.StartPage straight away, so it can run only after the start page and its buttons are
// made.
void AddMenuLessons(SceneObject& object, GameMainMenu& menu)
{
    const Lessons lessons = AddLessons(object, At::Center(0, 70, InfoSize.x, InfoSize.y));
    SceneObject& start = menu.StartPage->GetObject();
    const auto button = [&start](std::string_view name) { return &start.RequireDescendant(name).Require<UiButton>(); };
    // The lesson's type arrives as an empty std::type_identity value, from which T is deduced. An
    // ordinary call of a generic lambda has no place to name T outright.
    const auto addLesson = [&]<class T>(std::type_identity<T>, std::string name, int id) -> T& {
        T& lesson = AddLesson<T>(lessons, std::move(name), id);
        lesson.StartPage = *menu.StartPage;
        return lesson;
    };

    UiButton& challenges = *button("Challenges");
    // The same button serves twice: its object is what the page highlights, and the button itself
    // is what ends the page.
    AddPage(lessons, addLesson(std::type_identity<ChallengTutorial>(), "Challenge", LessonIds::Challenge),
            "LessonChallenge", "icon_trophy", &challenges.GetObject(), &challenges);

    UiButton& equipment = *button("Equipment");
    auto& item = addLesson(std::type_identity<ItemUnlockTutorial>(), "ItemUnlocked", LessonIds::ItemUnlocked);
    item.ItemId = ArmorEntity::CatalogueId;
    AddPage(lessons, item, "LessonItemUnlocked", "icon_shield", &equipment.GetObject(), &equipment);

    UiButton& next = *button("NextWeapon");
    auto& weapon =
        addLesson(std::type_identity<WPIsAvailableTutorial>(), "WeaponAvailable", LessonIds::WeaponAvailable);
    // The id after the lowest one: if the ids began at 1, the lesson would be about weapon 2. The
    // database instance must exist by now.
    weapon.WeaponId = GameDatabase::Instance()->MinWeaponId() + 1;
    AddPage(lessons, weapon, "LessonWeaponAvailable", "icon_right", &next.GetObject(), &next);

    auto& night = addLesson(std::type_identity<DayLightTutorial>(), "Night", LessonIds::Night);
    night.Time = GlobalSettings::DayLight::Night;
    // Highlights the mission without passing a button, so this page goes on with any click or key.
    AddPage(lessons, night, "LessonNight", "icon_star_on", &start.RequireDescendant("Mission"));
}

void AddTips(Node parent, const Box& box)
{
    struct Tip {
        std::string_view Key;
        std::string_view Icon;
    };
    // The size is written out. A seventh entry does not compile until it is raised, and taking one
    // away without lowering it leaves a tip with an empty key.
    constexpr std::array<Tip, 6> Tips{{
        {"TipRepair", "icon_repair"},
        {"TipCombo", "icon_skull"},
        {"TipGolden", "icon_coin"},
        {"TipChests", "icon_chest2"},
        {"TipDaily", "icon_gift"},
        {"TipUpgrade", "icon_upgrade"},
    }};

    UiImage& plate = Plate(parent, box);
    auto& tips = plate.GetObject().Add<Tutorials>();
    tips.Text = Value(plate, At::Fill(104, 10, 24, 10), Style::Body.Sized(22).Wrapped().Start());
    for (const Tip& tip : Tips) {
        // All six icons are made on the same spot and would overlap, so each entry carries its own
        // icon's object to tell which one belongs to it.
        const UiImage& icon = Icon(plate, tip.Icon, At::Left(24, 0, 64, 64));
        tips.Data.push_back({std::string(tip.Key), nullptr, {icon.GetObject()}});
    }
}

}  // namespace Thalor::Content
