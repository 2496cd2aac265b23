#include "engine/platform/Prefs.h"
#include "framework/core/Utility.h"
#include "framework/io/SaveUtil.h"
#include "framework/io/SecurePrefs.h"
#include "support/GameTest.h"

namespace Thalor::Game {
namespace {

namespace IO = Framework::IO;

class SaveSafety : public GameTest {
protected:
    SaveSafety()
    {
        Database().AddCurrency(CurrencyType::Coin, 500);
        Saves().Save();
    }

    const std::string Entry = Framework::Utility::GenerateMD5("KEY_SAVE");
};

TEST_F(SaveSafety, AnEditedSaveGivesAWarningAndDefaultsAndIsNotLost)
{
    const std::string stored = Prefs::GetString(Entry);
    Prefs::SetString(IO::SecurePrefs::GetCheckSumKey(Entry), "edited");
    RestartGame();
    EXPECT_EQ(Logs.Take(LogType::Warning, "save game modified outside of game"), 1);
    EXPECT_EQ(Coins(), 2000u);
    EXPECT_EQ(Prefs::GetString(Entry), stored);

    Saves().Save();
    EXPECT_EQ(Prefs::GetString(Entry + "_Unreadable0"), stored);
}

TEST_F(SaveSafety, AnUnreadableSaveIsCopiedAsideBeforeItIsReplaced)
{
    IO::SecurePrefs::SetString("KEY_SAVE", "<Root />", "the key of another deployment");
    const std::string stored = Prefs::GetString(Entry);
    RestartGame();
    EXPECT_EQ(Logs.Take(LogType::Exception), 1);
    EXPECT_EQ(Coins(), 2000u);
    EXPECT_EQ(Prefs::GetString(Entry + "_Unreadable0"), stored);
}

TEST_F(SaveSafety, ACloudProfileWinsOnlyWithAClearLeadAndThenBringsItsEconomy)
{
    const auto cloudCopy = [](double lead) {
        Game::Profile copy;
        IO::SaveUtil::LoadFromXmlContent(copy, IO::SaveUtil::SaveToXmlContent(Profile()));
        copy.TotalPlayTime += lead;
        return ToBytes(IO::SaveUtil::SaveToXmlContent(copy));
    };
    const Bytes near = cloudCopy(29), ahead = cloudCopy(31);
    Database().AddCurrency(CurrencyType::Coin, -2500);

    Saves().LoadProfile(near);
    Saves().LoadProfile(AsBytes("<Root"));
    EXPECT_EQ(Logs.Take(LogType::Exception), 1);
    EXPECT_EQ(Coins(), 0u);

    Saves().LoadProfile(ahead);
    Saves().Save();
    RestartGame();
    EXPECT_EQ(Coins(), 2500u);
}

}  // namespace
}  // namespace Thalor::Game
