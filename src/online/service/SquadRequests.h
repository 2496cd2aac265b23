/*
 * Records that ask the service to find, create, change, join or leave a squad, and those that
 * carry the answers. CreateSquadOutput, JoinSquadOutput and SquadState hold their outcome as an
 * enum. When its key is missing, the outcome loads as zero, which is Failed or None and not a
 * success.
 */
#pragma once

#include "online/service/Record.h"

namespace Ovrel::Service {

// Shared by JoinSquadOutput and SquadState, so renumbering would alter the wire format of both. A
// number outside this list is loaded as it is, so a switch over it needs a default.
enum class JoinSquadState : uint8_t {
    None = 0,
    Joined = 1,
    Requested = 2,
    Rejected = 3,
    SquadIsFull = 4,
    NotEnoughMedals = 5,
    AlreadyJoined = 6,
    JoinedAnotherSquad = 7
};

// Test for Success by name, not for a non-zero value: NameIsTooShort is 1 and is still a refusal.
enum class CreateSquadResult : uint8_t {
    Failed = 0,
    NameIsTooShort = 1,
    NameIsTooLong = 2,
    ContainsForbiddenWords = 3,
    NameIsAlreadyTaken = 4,
    Success = 200
};

struct LoadDivisionInput : Record {
    std::string SquadId;
    std::string UserId;

    void Fields(FieldList field) override;
};

struct SquadSearchInput : Record {
    std::string Name;
    double Longitude = 0;
    double Latitude = 0;
    int32_t Page = 0;

    void Fields(FieldList field) override;
};

struct NewSquadInput : Record {
    std::string LeaderUserId;
    std::string Name;
    double Longitude = 0;
    double Latitude = 0;
    int32_t Icon = 0;
    int32_t MinAllTimeMedals = 0;
    bool MemberNeedAccepted = false;
    std::string Message;

    void Fields(FieldList field) override;
};

struct CreateSquadOutput : Record {
    std::string SquadId;
    CreateSquadResult Result{};

    void Fields(FieldList field) override;
};

// Has no longitude or latitude, unlike NewSquadInput, so a change request carries no position.
struct ModifySquadInput : Record {
    std::string LeaderUserId;
    std::string SquadId;
    std::string Name;
    int32_t Icon = 0;
    int32_t MinAllTimeMedals = 0;
    bool MemberNeedAccepted = false;
    std::string Message;

    void Fields(FieldList field) override;
};

struct LeaveJoinSquadInput : Record {
    std::string SquadId;
    std::string UserId;
    std::string LeaderId;

    void Fields(FieldList field) override;
};

struct JoinSquadOutput : Record {
    std::string SquadId;
    std::string SquadName;
    JoinSquadState State{};

    void Fields(FieldList field) override;
};

/// A leader's answer to a request to join.
struct AnswerJoinSquadInput : Record {
    std::string LeaderUserId;
    std::string SquadId;
    std::string RequestedUserId;
    bool Accepted = false;

    void Fields(FieldList field) override;
};

/// How a player stands with a squad.
struct SquadState : Record {
    std::string SquadId;
    JoinSquadState State{};
    std::string SquadName;

    void Fields(FieldList field) override;
};

struct SquadNameChangeData : Record {
    std::string Id;
    std::string LeaderId;
    std::string OldName;
    std::string NewName;

    void Fields(FieldList field) override;
};

}  // namespace Ovrel::Service
