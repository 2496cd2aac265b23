/*
 * These tests damage, swap or replace stored saves, then restart the game and check what the
 * player is left with. Every test begins with 2500 coins saved, so 2000 afterwards means that the
 * game fell back on defaults, and 2500 means that the save was read. Stored text is reached
 * directly through Prefs under the hashed entry name, below the layer that encrypts and checks it.
 */
#include "engine/storage/Prefs.h"
#include "framework/core/Utility.h"
#include "framework/io/SaveUtil.h"
#include "framework/io/SecurePrefs.h"
#include "game/core/profile/SaveData.h"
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

    static std::string SaveUtil(const IO::IProfile& profile) { return IO::SaveUtil::SaveToXmlContent(profile); }

    const std::string Entry = Framework::Utility::GenerateMD5("KEY_SAVE");
};

TEST_F(SaveSafety, AnEditedSaveGivesAWarningAndDefaultsAndIsNotLost)
{
    const std::string stored = Prefs::GetString(Entry);
    // The checksum is changed and the save itself is not. The stored text stays in its place after
    // the restart, and the next Save moves it aside before writing over it.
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
    // Text written with a different key cannot be read back, which logs an exception. Here the
    // copy is already made during the restart, before any call to Save.
    IO::SecurePrefs::SetString("KEY_SAVE", "<Root />", "the key of another deployment");
    const std::string stored = Prefs::GetString(Entry);
    RestartGame();
    EXPECT_EQ(Logs.Take(LogType::Exception), 1);
    EXPECT_EQ(Coins(), 2000u);
    EXPECT_EQ(Prefs::GetString(Entry + "_Unreadable0"), stored);
}

TEST_F(SaveSafety, AStoredIndexThatNamesNoProfileFallsBackOnTheFirst)
{
    // The literal names pin down how entry names are derived. If that changed, saves already on a
    // device would no longer be found.
    EXPECT_EQ(Entry, "7D3B03DFE657F1E40BB86A3D6D744D26");
    EXPECT_TRUE(Prefs::Has("CHECKSUM7D3B03DFE657F1E40BB86A3D6D744D26"));

    // The list holds an empty entry and then the named one. 7 and -1 lie outside it, and 0 points
    // at the empty entry. In each case the empty entry is dropped, so the named profile ends up
    // first, at index 0.
    for (const int index : {7, -1, 0}) {
        Game::SaveData data;
        const auto named = Saves().CreateNewProfile();
        named->UserId = "kept";
        data.AddProfile(nullptr);
        data.AddProfile(named);
        data.ActiveProfileIndex = index;
        Saves().Save(data);

        RestartGame();
        EXPECT_EQ(Saves().ActiveProfileIndex(), 0) << index;
        EXPECT_EQ(*Profile().UserId, "kept") << index;
    }
}

TEST_F(SaveSafety, AReplacedActiveProfileBringsItsOwnEconomyAndPlayTime)
{
    RunSeconds(5);
    Saves().Save();
    const std::string withCoins = SaveUtil(Profile());

    Database().AddCurrency(CurrencyType::Coin, 1000);
    RunSeconds(50);
    Saves().Save();
    EXPECT_EQ(Coins(), 3500u);

    // The XML taken at 2500 coins replaces a profile that has 3500. The coins must follow the
    // profile, not stay with the running database.
    const auto earlier = Saves().CreateProfile();
    IO::SaveUtil::LoadFromXmlContent(*earlier, withCoins);
    const double playTime = earlier->TotalPlayTime;
    Saves().ReplaceActiveProfile(earlier);
    EXPECT_EQ(Coins(), 2500u);

    // Play time goes on from the loaded value: two seconds are added, and the 50 played in between
    // do not leak in.
    RunSeconds(2);
    Saves().Save();
    EXPECT_NEAR(Profile().TotalPlayTime, playTime + 2, 0.1);
    RestartGame();
    EXPECT_EQ(Coins(), 2500u);
}

TEST_F(SaveSafety, ACloudProfileWinsOnlyWithAClearLeadAndThenBringsItsEconomy)
{
    const auto cloudCopy = [](double lead) {
        Game::Profile copy;
        IO::SaveUtil::LoadFromXmlContent(copy, IO::SaveUtil::SaveToXmlContent(Profile()));
        copy.TotalPlayTime += lead;
        return ToBytes(IO::SaveUtil::SaveToXmlContent(copy));
    };
    // Both copies are made while the profile still has 2500 coins, and then the local coins are
    // spent. A later total of 0 or 2500 therefore tells which side won.
    const Bytes near = cloudCopy(29), ahead = cloudCopy(31);
    Database().AddCurrency(CurrencyType::Coin, -2500);

    // A lead of 29 seconds is too small and the broken XML is logged and ignored, so the local
    // profile stays. The lead of 31 seconds wins, and its coins survive a save and a restart.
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
