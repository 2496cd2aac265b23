#pragma once

#include "online/service/Ids.h"
#include "online/service/Record.h"

namespace Ovrel::Service {

/// A member's rank in the squad.
enum class SquadDegree : uint8_t {
    Private = 0,
    Corporal = 1,
    CoLeader = 2,
    Leader = 3,
    Sergeant = 5,
    SergeantMajor = 6,
    Lieutenant = 7,
    Captain = 8,
    Major = 9,
    Colonel = 10
};

/// The cards that a member has donated: one byte a slot, 0 for an empty one.
struct WarcardData : Record {
    std::string UserId;
    bool DonatedBuddy = false;
    std::optional<Bytes> DonatedCards;
    int32_t Reputation = 0;

    static constexpr size_t SlotCount = 8;

    /// Replaces a missing array, or one of another length, with empty slots.
    void Validate();
    bool HasDonatedCard() const;
    bool HasEmptyCard() const { return GetFirstEmptySlot() >= 0; }
    /// -1 when there is none.
    int GetFirstEmptySlot() const;
    /// Moves the cards to the front, in their order.
    void Rearrange();

    void Save(StreamObject& writer) override;

    void Fields(FieldList field) override;
};

struct SquadUserData : Record {
    std::string UserId;
    int32_t Points = 0;
    Service::LeagueId LeagueId{};
    SquadDegree Degree{};
    int32_t Order = 0;
    bool IsOnline = false;
    Bytes Data;
    WarcardData Warcards;

    void Fields(FieldList field) override;
};

struct SquadData : Record {
    std::string SquadId;
    int32_t Points = 0;
    int32_t Wins = 0;
    int32_t BattleWins = 0;
    int32_t BattleLosses = 0;
    std::string Name;
    int32_t BestPoints = 0;
    std::string LeaderUserId;
    DivisionId Division{};
    int32_t Medals = 0;
    int32_t BestMedals = 0;
    int32_t Power = 0;
    int32_t TotalMedals = 0;
    int64_t XP = 0;
    int32_t Icon = 0;
    int32_t GlobalPosition = 0;
    double Longitude = 0;
    double Latitude = 0;
    int32_t MinAllTimeMedals = 0;
    bool MemberNeedAccepted = false;
    std::string Message;
    std::vector<SquadUserData> Members;

    void Fields(FieldList field) override;
};

struct PlayerSquadInfoData : Record {
    std::string UserId;
    Bytes Info;

    void Fields(FieldList field) override;
};

struct SquadInfoData : Record {
    std::string SquadId;
    std::vector<PlayerSquadInfoData> Members;

    /// For a stranger, a record with only the id.
    PlayerSquadInfoData GetMember(std::string_view userId) const;

    void Fields(FieldList field) override;
};

/// A squad as a row of a division or of a search.
struct DivisionSquadData : Record {
    std::string SquadId;
    std::string Name;
    int32_t Members = 0;
    int32_t Points = 0;
    int32_t Icon = 0;
    double Longitude = 0;
    double Latitude = 0;
    int32_t Medals = 0;
    int32_t TotalMedals = 0;
    int64_t Xp = 0;
    int32_t MinAllTimeMedals = 0;
    bool MemberNeedAccepted = false;
    DivisionId Division{};

    void Fields(FieldList field) override;
};

/// A division's table, with the player's own squad and those who ask to join it.
struct DivisionData : Record {
    DivisionId Id{};
    int64_t EndTime = 0;
    SquadData PlayerSquad;
    std::vector<DivisionSquadData> Squads;
    std::vector<SquadUserData> RequestedJoinUsers;
    bool IsEnabled = false;

    void Fields(FieldList field) override;
};

struct SquadSearchResult : Record {
    std::vector<DivisionSquadData> Squads;

    void Fields(FieldList field) override;
};

}  // namespace Ovrel::Service
