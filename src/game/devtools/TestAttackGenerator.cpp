/*
 * Previews one sub-attack for a typed attack number. Generate() reads the number, makes it the
 * profile's, has AttackManager build the sub-attack from the two difficulties that the database
 * gives, and writes totals and order into one label as rich text. Add() serves the step buttons of
 * the number row that the constructor sets up.
 */
#include "game/devtools/TestAttackGenerator.h"

#include "engine/core/Strings.h"
#include "game/attack/AttackManager.h"
#include "game/core/GameDatabase.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {

namespace {

/// A label that wraps its lines, in the default skin's look.
std::shared_ptr<GuiStyle> WrappingLabel()
{
    auto style = std::make_shared<GuiStyle>(GuiSkin::CreateDefault()->Label);
    style->WordWrap = true;
    style->Padding = Edges{10, 8, 10, 8};
    return style;
}

}  // namespace

// The field has to exist before the screen does, since InputNumber is a reference; the private
// constructor binds it first and only then moves the pointer into the number row.
TestAttackGenerator::TestAttackGenerator() : TestAttackGenerator(std::make_shared<Framework::GUI::TextField>()) {}

TestAttackGenerator::TestAttackGenerator(std::shared_ptr<Framework::GUI::TextField> input)
    : DeveloperScreen("AttackPreview"), InputNumber(*input), Result(GetFrame().Controls().Add<Framework::GUI::Label>())
{
    SetRows({48, {1, Framework::GUI::GridUnitType::Star}});
    Result.SetRow(1);
    Result.Style = WrappingLabel();
    InputNumber.Name = "PreviewNumber";
    AddNumberRow(
        GetFrame(), 0, std::move(input), [this](int amount) { Add(amount); }, "Generate", [this] { Generate(); });
}

void TestAttackGenerator::Add(int number)
{
    AddToNumber(InputNumber, number);
}

void TestAttackGenerator::Generate()
{
    const std::optional<int> number = ReadAttackNumber(InputNumber);
    if (!number)
        return;
    const GameDatabase& database = *GameDatabase::Instance();
    // The difficulties below are asked for by number, but WaveNumber() and AttackInWave() take
    // none, so the profile gets the number before they are called.
    SaveGame::MyInstance()->GetProfile().AttackNumber = *number;
    const SubAttackData subAttack =
        AttackManager::CreateSubAttack(database.GetBallanceDifficulty(*number), database.GetAttackDifficulty(*number));

    // Indexed by the enum value, which is why a type outside the catalogue is not counted. It
    // still appears in the list of names: the order A, B, A gives the totals A 2 and B 1, then "A,
    // B, A".
    std::array<int, EnemyTypeCount> counts{};
    for (const EnemyType type : subAttack.Enemies)
        if (IsInCatalogue(type))
            ++counts[size_t(type)];
    std::vector<std::string> present;
    for (const EnemyType type : AllEnemyTypes)
        if (const int count = counts[size_t(type)]; count > 0)
            present.push_back(fmt::format("{}: <b>{}</b>", NameOf(type), count));
    std::vector<std::string> names;
    for (const EnemyType type : subAttack.Enemies)
        names.emplace_back(NameOf(type));

    Result.SetText(fmt::format("Attack Number: <b>{}</b>,   Wave: <b>{}</b>,   Attack: <b>{}</b>\n\n{}\n\n{}", *number,
                               database.WaveNumber(), database.AttackInWave(), Strings::Join(present, ",   "),
                               Strings::Join(names, ", ")));
}

}  // namespace Thalor::Game
