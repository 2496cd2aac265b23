/*
 * Checks the packet format, the saved records and the league, squad and rank rules. Written and
 * Packed produce the wire bytes, so that Encoder can be held against bytes set down by hand or fed
 * packets altered at a known offset. The record tests save to a tree of entries and child nodes,
 * compare its bytes with a tree built by hand, then load it back. The rule tests build rows of
 * falling scores, let the calculation place and group them, and compare a one-line summary.
 */
#include "engine/core/Compression.h"
#include "online/encoding/Encoder.h"
#include "online/service/DivisionDesc.h"
#include "online/service/LeagueDesc.h"
#include "online/service/LeagueRecords.h"
#include "online/service/LinearCurve.h"
#include "online/service/PlayerRecords.h"
#include "online/service/ReportRecords.h"
#include "online/service/SocialRecords.h"
#include "online/service/SquadRecords.h"
#include "online/service/SquadRequests.h"

#include <gmock/gmock.h>

#include <functional>

namespace Ovrel::Service {
namespace {

using namespace Encoding;
using testing::ElementsAre;
namespace Compression = Thalor::Engine::Compression;

// Version 1 in two bytes, the root's name behind its length, the number of entries in four bytes,
// one entry as tag 4, key 1 and the value 5, and last the number of children, 0. Numbers are
// little-endian. Tests patch this by offset: the version starts at 0, the tag is at 11, the key at
// 12 and the value at 13 to 16.
const Bytes IntFive = {1, 0, 4, 'R', 'o', 'o', 't', 1, 0, 0, 0, 4, 1, 5, 0, 0, 0, 0, 0, 0, 0};

Bytes Written(const StreamObject& node)
{
    Thalor::Net::MessageStream stream;
    Encoder::DBinaryWriter writer(stream);
    node.WriteTo(writer);
    return {stream.GetBuffer().begin(), stream.GetBuffer().end()};
}

// Raw deflate data is followed by the plain length in four bytes, lowest first. `extraLength`
// makes that length lie: for the 21 bytes of IntFive, -22 states a length of -1.
Bytes Packed(const Bytes& plain, int extraLength = 0)
{
    Bytes packet = Compression::Compress(plain, Compression::Container::RawDeflate);
    for (int shift = 0; shift < 32; shift += 8)
        packet.push_back(uint8_t((int(plain.size()) + extraLength) >> shift));
    return packet;
}

TEST(Packets, HaveTheirAgreedBytes)
{
    IntData five;
    five.Value = 5;
    EXPECT_EQ(Encoder::Encode(five), Packed(IntFive));

    // A packet of version 3 still decodes, and the caller learns its version. Writing the unpacked
    // tree again gives version 1, not the version that was read.
    Bytes newer = IntFive;
    newer[0] = 3;
    uint16_t version = 0;
    EXPECT_EQ(Encoder::Decode<IntData>(Packed(newer), version).Value, 5);
    EXPECT_EQ(version, 3);
    EXPECT_EQ(Written(Encoder::Unpack(Packed(newer))), IntFive);

    // Get adds a missing child, so the bare call is enough to have WC written with no entries and
    // no children. The string becomes tag 8, key 1, the length 3 and its characters.
    DictionaryStream root;
    root.Set(1, "abc");
    root.Get("WC");
    EXPECT_EQ(Written(root), (Bytes{1,   0, 4, 'R', 'o', 'o', 't', 1,   0, 0, 0, 8, 1, 3, 'a', 'b',
                                    'c', 1, 0, 0,   0,   2,   'W', 'C', 0, 0, 0, 0, 0, 0, 0,   0}));
}

TEST(Packets, EveryTagReadsBackAsItselfAndAsNothingElse)
{
    // The position in this list is the tag expected on the wire, from 0 for bool to 19 for a list
    // of bool, so the order must not change. Each value differs from T(), the default passed to
    // Read, or a missing entry would pass unnoticed.
    const EntryValue values[] = {true,
                                 uint8_t(2),
                                 2.5,
                                 int16_t(-3),
                                 -4,
                                 int64_t(-5),
                                 int8_t(-6),
                                 7.5f,
                                 std::string("هشت"),
                                 uint16_t(9),
                                 10u,
                                 uint64_t(11),
                                 u'د',
                                 Bytes{13},
                                 std::vector<int64_t>{14},
                                 std::vector{15},
                                 std::vector{16.f},
                                 std::u16string(u"\U0001F600x"),
                                 std::vector<std::string>{"18", ""},
                                 std::vector{true, false}};
    for (uint8_t tag = 0; const EntryValue& value : values) {
        std::visit(
            [&]<class T>(const T& typed) {
                DictionaryStream root;
                root.Set(1, typed);
                // A second Set under the same key must not win: the value read back below is still
                // `typed`, not T().
                root.Set(1, T());
                const Bytes plain = Written(root);
                EXPECT_EQ(plain[11], tag);
                const DictionaryStream read = Encoder::Unpack(Packed(plain));
                EXPECT_TRUE(read.Read(1, T()) == typed) << int(tag);
                // Entries are not converted, not even from a narrower integer: reading the int16_t
                // as int32_t throws. Tag 4 is the int32_t itself, so that one is read as int64_t
                // instead.
                EXPECT_THROW(tag == 4 ? read.GetInt64(1, 0) : read.GetInt32(1, 0), InvalidCastError);
            },
            value);
        ++tag;
    }
}

TEST(Packets, DamagedOrGreedyOnesAreRefused)
{
    const auto changed = [](size_t at, Bytes bytes) {
        Bytes plain = IntFive;
        std::ranges::copy(bytes, plain.begin() + ptrdiff_t(at));
        return Packed(plain);
    };
    // Depths 0 to MaxDepth make MaxDepth + 1 levels below the root, one more than the limit names.
    DictionaryStream deep;
    StreamObject* node = &deep;
    for (int depth = 0; depth <= StreamObject::MaxDepth; ++depth)
        node = &node->Get("");

    // ErrorDataCollection takes the value under key 1 as its number of errors, so bytes 13 to 16
    // act as a list length. "unknown tag" is 20, one past the last, and "huge array" states
    // 2147483647 elements. "wrong type" uses tag 7, whose value also takes four bytes, so the
    // packet still parses and just the typed read can refuse it.
    const std::pair<const char*, Bytes> cases[] = {
        {"no length", {1, 2, 3}},
        {"not deflated", {0xFF, 0xFF, 0xFF, 1, 0, 0, 0}},
        {"shorter than it says", Packed(Bytes(IntFive.begin(), IntFive.end() - 4), 4)},
        {"negative length", Packed(IntFive, -22)},
        {"huge length", Packed(IntFive, 1 << 30)},
        {"unknown tag", changed(11, {20})},
        {"huge array", changed(11, {14, 1, 0xFF, 0xFF, 0xFF, 0x7F})},
        {"huge list", changed(13, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"negative list", changed(13, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"wrong type", changed(11, {7})},
        {"too deep", Packed(Written(deep))},
    };
    for (const auto& [name, packet] : cases)
        EXPECT_THROW(Encoder::Decode<ErrorDataCollection>(packet), DataFormatError) << name;
    // The unchanged packet gives five errors, so the refusals above come from the changes.
    EXPECT_EQ(Encoder::Decode<ErrorDataCollection>(Packed(IntFive)).Errors.size(), 5u);
}

TEST(Records, ADivisionTravelsWithItsNestedSquadsUnderTheAgreedNames)
{
    DivisionData division;
    division.PlayerSquad.XP = int64_t(1) << 40;
    division.PlayerSquad.Power = 77;
    division.PlayerSquad.Members.resize(3);
    division.PlayerSquad.Members[2].Degree = SquadDegree(4);
    // Five cards, not eight: such an array is written as eight zero bytes, as the check of M_2
    // shows.
    division.PlayerSquad.Members[2].Warcards.DonatedCards = Bytes{1, 2, 3, 4, 5};
    division.Squads.emplace_back().Name = "شیران";
    division.RequestedJoinUsers.emplace_back().Data = {9};

    const Bytes packet = Encoder::Encode(division);
    DictionaryStream root = Encoder::Unpack(packet);
    EXPECT_EQ(root.Get("PS").GetInt32(10, 0), 77);
    EXPECT_EQ(root.Get("PS").GetInt32(22, 0), 3);
    EXPECT_EQ(root.Get("PS").Get("M_2").Get("WC").GetByteArray(4, {}), Bytes(8));
    EXPECT_EQ(root.Get("SQ_0").GetString(2, ""), "شیران");
    EXPECT_TRUE(root.HasObject("RJ_0"));

    auto loaded = Encoder::Decode<DivisionData>(packet);
    EXPECT_EQ(loaded.PlayerSquad.XP, division.PlayerSquad.XP);
    EXPECT_EQ(loaded.PlayerSquad.Members[2].Degree, SquadDegree(4));
    // Comparing whole packets also covers fields without a check of their own: a value that Load
    // dropped would be missing here.
    EXPECT_EQ(Encoder::Encode(loaded), packet);
}

TEST(Records, AnEmptyNodeLoadsAsDefaults)
{
    DictionaryStream empty;
    DivisionData division;
    division.Load(empty);
    EXPECT_TRUE(division.IsEnabled);

    ReadMessageInput input;
    input.Load(empty);
    EXPECT_FALSE(input.MessageIds);

    // Loading adds the nodes of the nested parts to the tree it reads, so the tree passed in may
    // change.
    RewardData().Load(empty);
    EXPECT_TRUE(empty.HasObject("L") && empty.HasObject("D") && empty.HasObject("I"));
    EXPECT_TRUE(Encoder::Decode<FriendsData>(Packed(IntFive)).Friends.empty());
}

/// A record as it is saved, beside the tree that the server expects of it, written entry by entry.
struct Layout {
    const char* Name;
    std::function<void(StreamObject&)> Save;
    std::function<void(StreamObject&)> Expected;
    /// Saves what was loaded from the saved tree.
    std::function<void(StreamObject&, StreamObject&)> Reload;
};

// Save works on its own copy of the record, and `mutable` allows a Save that is not const. Reload
// starts from a new Kind instead of that copy, so a field that Load skips stays at its default and
// shows as a difference.
template <class Kind>
Layout LayoutOf(const char* name, Kind record, std::function<void(StreamObject&)> expected)
{
    return {name, [=](StreamObject& node) mutable { record.Save(node); }, std::move(expected),
            [](StreamObject& saved, StreamObject& node) {
                Kind loaded;
                loaded.Load(saved);
                loaded.Save(node);
            }};
}

TEST(Records, PlayersAndLeaguesTravelUnderTheAgreedKeysAndTags)
{
    PlayerLoadData load;
    load.Data = {1};
    load.LeagueId = LeagueId::Gold2;
    load.Medals = 3;
    load.TotalMedals = 4;
    load.State = PlayerState::CheatSoftBanned;
    load.StateEndTime = int64_t(1) << 33;
    load.SquadId = "sq";
    load.Name = "نام";
    load.SquadPoints = 8;

    PlayerSaveData save;
    save.UserId = "u";
    save.Name = "n";
    save.LeagueId = LeagueId::Champion;
    save.Info = {2, 3};
    save.Medals = 5;
    save.AllTimeMedals = 6;
    save.SquadPoints = 7;
    save.Power = 8;
    save.XP = 9;
    save.Email = "e";
    save.Golds = 10;
    save.Cash = 11;

    LeagueData league;
    league.Id = LeagueId::Bronze1;
    league.EndTime = 12;
    league.IsEnable = true;
    league.Users.resize(2);
    league.Users[1].UserId = "second";
    league.Users[1].Data = {4};
    league.Users[1].Medals = 13;
    league.Users[1].AllTimeMedals = 14;
    league.Users[1].LeagueId = LeagueId::Bronze1;
    league.Users[1].IsOnline = true;

    RewardData reward;
    reward.League.League = LeagueId::Elite3;
    reward.League.Place = 2;
    reward.League.Reward = 100;
    reward.League.Taked = true;
    reward.Division.NewDivision = DivisionId::Division1;
    reward.Division.PreDivision = DivisionId::Division2;
    reward.Division.SquadName = "s";
    reward.Division.SquadIcon = 3;
    reward.InviteFriend.Count = 5;

    const auto user = [](StreamObject& node, const char* id, uint8_t league, int32_t medals, int32_t allTime,
                         bool online, Bytes data) {
        node.Set(1, std::string(id));
        node.Set(2, league);
        node.Set(3, medals);
        node.Set(4, allTime);
        node.Set(5, online);
        node.Set(6, std::move(data));
    };
    const Layout layouts[] = {
        LayoutOf("load", load,
                 [](StreamObject& node) {
                     // Enums travel as one byte, here Gold2 as 11. The type given to Set picks the
                     // tag: a plain 11 would be written with tag 4 instead of 1.
                     node.Set(1, uint8_t(11));
                     node.Set(2, 3);
                     node.Set(3, 4);
                     node.Set(4, uint8_t(3));
                     node.Set(5, int64_t(1) << 33);
                     node.Set(6, "sq");
                     node.Set(7, 8);
                     node.Set(8, "نام");
                     node.Set(9, Bytes{1});
                     node.Set(10, Bytes{});
                 }),
        LayoutOf("save", save,
                 [](StreamObject& node) {
                     node.Set(1, "u");
                     node.Set(2, "n");
                     node.Set(3, uint8_t(19));
                     // Keys 4 to 7 hold Medals, AllTimeMedals, SquadPoints and Power, set to 5, 6,
                     // 7 and 8 above, hence key + 1.
                     for (uint8_t key = 4; key <= 7; ++key)
                         node.Set(key, int32_t(key + 1));
                     node.Set(8, int64_t(9));
                     node.Set(9, 10);
                     node.Set(10, 11);
                     node.Set(11, "e");
                     node.Set(12, Bytes{});
                     node.Set(13, Bytes{2, 3});
                 }),
        LayoutOf("league", league,
                 [&](StreamObject& node) {
                     node.Set(1, uint8_t(6));
                     node.Set(2, true);
                     node.Set(3, int64_t(12));
                     node.Set(4, 2);
                     user(node.Get("User_0"), "", 0, 0, 0, false, {});
                     user(node.Get("User_1"), "second", 6, 13, 14, true, {4});
                 }),
        LayoutOf("reward", reward,
                 [](StreamObject& node) {
                     StreamObject& league = node.Get("L");
                     league.Set(1, true);
                     league.Set(2, uint8_t(13));
                     league.Set(3, 2);
                     league.Set(4, 100);
                     StreamObject& division = node.Get("D");
                     division.Set(1, false);
                     division.Set(2, uint8_t(8));
                     division.Set(3, uint8_t(7));
                     for (uint8_t key = 4; key <= 7; ++key)
                         division.Set(key, 0);
                     division.Set(8, "");
                     division.Set(9, "s");
                     division.Set(10, 3);
                     StreamObject& invite = node.Get("I");
                     invite.Set(1, false);
                     invite.Set(2, 5);
                 }),
    };
    for (const Layout& layout : layouts) {
        DictionaryStream saved, expected, reloaded;
        layout.Save(saved);
        layout.Expected(expected);
        // Bytes are compared, not values, so a wrong tag or an extra entry fails too.
        EXPECT_EQ(Written(saved), Written(expected)) << layout.Name;
        layout.Reload(saved, reloaded);
        EXPECT_EQ(Written(reloaded), Written(expected)) << layout.Name;
    }
}

TEST(Records, MissingOrEmptyArraysLoadAsNoneAndAMistypedEntryIsRefused)
{
    DictionaryStream root;
    PlayerInfoData info;
    // Filled beforehand to show that Load clears old content when the entry is missing.
    info.Info = {1};
    info.Load(root);
    EXPECT_TRUE(info.Info.empty());
    root.Set(2, Bytes{});
    info.Load(root);
    EXPECT_TRUE(info.Info.empty());

    DictionaryStream online;
    // A byte of 1 does not pass for a bool, since key 5 must carry the bool tag.
    online.Set(5, uint8_t(1));
    EXPECT_THROW(LeagueUserData().Load(online), InvalidCastError);

    DictionaryStream users;
    // The count promises two users but one node exists. The other loads with defaults, and looking
    // for it adds User_1 to the tree.
    users.Set(4, 2);
    users.Get("User_0").Set(1, "first");
    LeagueData league;
    league.Load(users);
    ASSERT_EQ(league.Users.size(), 2u);
    EXPECT_EQ(league.Users[0].UserId, "first");
    EXPECT_EQ(league.Users[1].UserId, "");
    EXPECT_TRUE(users.HasObject("User_1"));
}

TEST(Records, CardsCloseRanksAndMessagesNameThemselves)
{
    WarcardData cards;
    EXPECT_FALSE(cards.HasDonatedCard() || cards.HasEmptyCard());
    // 0 marks an empty slot. Rearrange moves 3, 5, 7 and 1 to the front in their old order and
    // keeps all eight slots, so the first empty one is index 4.
    cards.DonatedCards = Bytes{3, 0, 5, 0, 0, 7, 1, 0};
    cards.Rearrange();
    EXPECT_EQ(cards.DonatedCards, (Bytes{3, 5, 7, 1, 0, 0, 0, 0}));
    EXPECT_EQ(cards.GetFirstEmptySlot(), 4);

    MessageCollectionData inbox;
    for (int id : {7, 9, 4})
        inbox.Messages.emplace_back().MessageId = id;
    EXPECT_THAT(*inbox.GetInput().MessageIds, ElementsAre(7, 9, 4));
    // An id that is not in the squad gives a member carrying that id, not a failure.
    EXPECT_EQ(SquadInfoData().GetMember("stranger").UserId, "stranger");
}

// One row serves as league user, squad and squad member, with Score returned as both medals and
// points. TotalMedals and Power are 0 for all rows, so they cannot break a tie. Place starts at 0,
// so the places in a summary must come from the calculation.
struct Row final : LeagueDesc::IUser<int>, DivisionDesc::ISquad<int>, DivisionDesc::ISquadUser<int> {
    int Score = 0;
    int Place = 0;

    int Medals() const override { return Score; }
    int Points() const override { return Score; }
    int TotalMedals() const override { return 0; }
    int Power() const override { return 0; }
    int Order() const override { return Place; }
    void SetOrder(int order) override { Place = order; }
    const int& Data() const override { return Score; }
};

/// Scores fall from `best` to no less than 0. The worst comes first, to be sorted.
template <class Item>
Table<Item> Rows(int count, int best, int step = 1)
{
    // The loop counts down to 0, so the best row is added last. Rows(8, 55, 10) gives 0, 0, 5, 15,
    // 25, 35, 45, 55; the first two would be -15 and -5 without the lower bound.
    Table<Item> table;
    while (count-- > 0) {
        const auto row = std::make_shared<Row>();
        row->Score = std::max(0, best - count * step);
        table.push_back(row);
    }
    return table;
}

/// "label:last place" for each group.
template <class Groups, class Label>
std::string Summary(const Groups& groups, Label label)
{
    // A group must hold at least one item, because its last one is read.
    std::string text;
    for (const auto& group : groups)
        text += fmt::format("{}{}:{}", text.empty() ? "" : " ", label(group), group[group.Count() - 1]->Order());
    return text;
}

TEST(Rules, LeaguesMovePlayersAsTheServerDoes)
{
    using enum LeagueId;
    // Read "+1:21 +0:30 -1:40" as places 1 to 21 going up a league, 22 to 30 staying and 31 to 40
    // going down. A move that nobody makes has no group, as in the Champion row. For Rookie1 the
    // scores fall by 5, so place 11, the last to go up, has 150.
    const struct {
        LeagueId League;
        int Count, Best, Step;
        const char* Expected;
    } cases[] = {
        {Bronze2, 40, 40, 1, "+1:21 +0:30 -1:40"}, {Gold2, 30, 25, 1, "+1:3 +0:23 -1:30"},
        {Rookie1, 35, 200, 5, "+1:11 +0:35"},      {Bronze2, 29, 20, 1, "+0:29"},
        {Bronze1, 29, 20, 1, "+0:20 -1:29"},       {Champion, 40, 40, 1, "+0:30 -1:40"},
        {Gold3, 40, 40, 1, "+1:4 +0:40"},
    };
    for (const auto& test : cases) {
        auto users = Rows<LeagueDesc::IUser<int>>(test.Count, test.Best, test.Step);
        const auto move = [&](const auto& section) {
            return fmt::format("{:+}", int(section.League()) - int(test.League));
        };
        EXPECT_EQ(Summary(LeagueDesc::CalcLeagueAdvancement(users, test.League), move), test.Expected);
    }
    // Champion is 19, so 20 lies past the last league and has no description.
    EXPECT_FALSE(LeagueDesc::GetDesc(LeagueId(20)));
}

TEST(Rules, DivisionsMoveAndPaySquadsAsTheServerDoes)
{
    using enum DivisionId;
    // In the first row places 1 and 2 go up to D4, 3 to 18 stay and 19 and 20 go down. A new group
    // starts when either the reward or the division changes, which is why 1246 appears twice.
    // Lower rewards are halves rounded down, such as 623 to 311. With 10 squads in Division5
    // nobody moves.
    const std::tuple<DivisionId, int, const char*> cases[] = {
        {Division5, 20, "D4=2492:1 D4=1246:2 D5=1246:4 D5=623:8 D5=311:10 D5=0:18 D6=0:20"},
        {Division5, 10, "D5=2492:1 D5=1246:4 D5=623:5 D5=0:10"},
        {Division8, 15, "D7=416:1 D8=208:4 D8=104:7 D8=0:14 D8=0:15"},
        {Division1, 20, "D1=6645:1 D1=3322:2 D1=3322:4 D1=1661:8 D1=830:10 D1=0:18 D2=0:20"},
    };
    // The ids run against the names: Division5 is 4, and 9 - 4 gives D5.
    const auto outcome = [](const auto& group) { return fmt::format("D{}={}", 9 - int(group.Division), group.Reward); };
    for (const auto& [division, count, expected] : cases) {
        auto squads = Rows<DivisionDesc::ISquad<int>>(count, 100);
        EXPECT_EQ(Summary(DivisionDesc::CalcSquadAdvancement(squads, division), outcome), expected);
    }

    // The scores are 55, 45, 35, 25, 15, 5, 0 and 0, and the two members without points get
    // nothing. Each lower share is half the one before, rounded up: 125, 63, 32. EndPosition is
    // the bound of the tier, not of the members in it, so 6-10 holds just place 6.
    auto members = Rows<DivisionDesc::ISquadUser<int>>(8, 55, 10);
    const auto share = [](const auto& group) {
        return fmt::format("{}-{}={}", group.StartPosition, group.EndPosition, group.Reward);
    };
    EXPECT_EQ(Summary(DivisionDesc::CalcSquadUserReward(members, 1000), share), "1-1=125:1 2-5=63:5 6-10=32:6 7-8=0:8");
    // With nothing to share there are no tiers, and one group holds all eight members.
    EXPECT_EQ(Summary(DivisionDesc::CalcSquadUserReward(members, 0), share), "1-8=0:8");
}

TEST(Rules, RanksFollowExperience)
{
    for (int rank = 1; int64_t xp : {0, 10000, 30000, 50000, 100000, 165000, 335000, 555000, 825000, 1145000})
        EXPECT_EQ(DivisionDesc::GetXP(rank++), xp);
    EXPECT_EQ(DivisionDesc::GetXP(102), INT64_MIN);

    using Pairs = std::vector<std::pair<int, int>>;
    // GetXP(2) is 10000, and there rank 3 begins, while 9999 is still rank 2. An XP of 0 alone
    // gives rank 1. Exactly 100000, which is GetXP(5), still counts as rank 5.
    for (auto [xp, rank] :
         Pairs{{0, 1}, {1, 2}, {9999, 2}, {10000, 3}, {30000, 4}, {50000, 5}, {100000, 5}, {1000000, 10}})
        EXPECT_EQ(DivisionDesc::GetRank(xp), rank);
    for (auto [rank, members] : Pairs{{0, 8}, {6, 16}, {7, 18}, {50, 60}, {70, 60}})
        EXPECT_EQ(DivisionDesc::GetMaxMember(rank), members);
    for (auto [members, rank] : Pairs{{7, 1}, {8, 3}, {59, 49}, {60, 50}})
        EXPECT_EQ(DivisionDesc::GetNextRankToIncreaseMembers(members), rank);

    // Starts at 1 so that the 0 must come from the call. At 15000 the progress through rank 3 is
    // (15000 - 10000) / (30000 - 10000) = 0.25.
    float percent = 1;
    DivisionDesc::GetRank(0, percent);
    EXPECT_EQ(percent, 0);
    DivisionDesc::GetRank(15000, percent);
    EXPECT_EQ(percent, 0.25f);

    LinearCurve plain, tabled;
    EXPECT_THROW(tabled.PreCalculate(400), std::out_of_range);
    tabled.PreCalculate(399);
    // The table must not change an answer, not even for level 401, which lies beyond its end.
    for (const LinearCurve& curve : {plain, tabled}) {
        for (auto [level, value] : Pairs{{0, 0}, {1, 5}, {200, 1003}, {300, 1810}, {399, 3295}, {401, 3325}})
            EXPECT_EQ(curve.MaxValueOfLevel(level), value);
        // A level's greatest value already counts for the next level: MaxValueOfLevel(200) is
        // 1003, and LevelOfValue(1003) is 201.
        for (auto [value, level] : Pairs{{0, 0}, {4, 1}, {5, 2}, {995, 200}, {1003, 201}, {3295, 400}, {3296, 399}})
            EXPECT_EQ(curve.LevelOfValue(value), level);
    }
}

}  // namespace
}  // namespace Ovrel::Service
