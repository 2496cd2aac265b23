/*
 * Declares the records for a player's standing, saved game, name change and ban. They are plain
 * data without checks of their own, and each lists its members through Fields. The state and error
 * enums have fixed numbers, with 0 as the ordinary case that a fresh record starts from.
 */
#pragma once

#include "online/service/Ids.h"
#include "online/service/Record.h"

namespace Ovrel::Service {

// A fresh record says Normal, so any other state, NotFound included, has to be set explicitly.
enum class PlayerState : uint8_t { Normal = 0, InvalidUser = 1, BadNameBanned = 2, CheatSoftBanned = 3, NotFound = 4 };

enum class SaveOnlineErrorType : uint8_t {
    None = 0,
    InvalidEmailAddress = 1,
    InvalidCode = 2,
    SaveGameNotFound = 3,
    EmailUsedBefore = 4,
    ServerError = 5
};

/// A player's standing in their league.
struct PlayerLeagueData : Record {
    // Qualified because the member hides the type of the same name inside the record.
    Service::LeagueId LeagueId{};
    int32_t Medals = 0;
    int32_t TotalMedals = 0;
    int32_t Power = 0;
    int64_t XP = 0;
    PlayerState State{};
    int64_t StateEndTime = 0;

    void Fields(FieldList field) override;
};

/// What the server holds of a player.
struct PlayerLoadData : Record {
    Bytes Data;
    Bytes Info;
    Service::LeagueId LeagueId{};
    int32_t Medals = 0;
    int32_t TotalMedals = 0;
    PlayerState State{};
    int64_t StateEndTime = 0;
    std::string SquadId;
    std::string Name;
    int32_t SquadPoints = 0;

    void Fields(FieldList field) override;
};

/// What the server is given to hold.
struct PlayerSaveData : Record {
    std::string UserId;
    std::string Name;
    Service::LeagueId LeagueId{};
    Bytes Data;
    Bytes Info;
    int32_t Medals = 0;
    int32_t AllTimeMedals = 0;
    int32_t SquadPoints = 0;
    int32_t Power = 0;
    int64_t XP = 0;
    std::string Email;
    int32_t Golds = 0;
    int32_t Cash = 0;

    void Fields(FieldList field) override;
};

struct PlayerInfoData : Record {
    PlayerState State{};
    Bytes Info;

    void Fields(FieldList field) override;
};

struct EnableSaveOnlineData : Record {
    std::string UserId;
    std::string SaveToken;
    std::string Email;

    void Fields(FieldList field) override;
};

// Error starts as None, so a failure has to be entered before the record is passed on.
struct SaveOnlineResultData : Record {
    std::string UserId;
    SaveOnlineErrorType Error{};

    void Fields(FieldList field) override;
};

struct UserNameChangeData : Record {
    std::string Id;
    std::string OldName;
    std::string NewName;

    void Fields(FieldList field) override;
};

struct BanUserData : Record {
    std::string UserId;
    PlayerState State{};
    int64_t EndTime = 0;

    void Fields(FieldList field) override;
};

// Unlike BanUserData it carries a second state, History, beside the one that EndTime accompanies.
struct UserBanStateData : Record {
    std::string UserId;
    PlayerState State{};
    PlayerState History{};
    int64_t EndTime = 0;

    void Fields(FieldList field) override;
};

}  // namespace Ovrel::Service
