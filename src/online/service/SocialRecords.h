/*
 * Records for messages, player search and friends. A message, or a collection of them, turns into
 * a ReadMessageInput through GetInput, which copies the ids, so the request does not depend on its
 * source afterwards. Search and friend rows carry a block of bytes beside their plain fields.
 * Numbers and strings start at zero or empty, which is also what a missing key loads as.
 */
#pragma once

#include "online/service/Record.h"

namespace Ovrel::Service {

// Travels as one byte, so a new kind needs a number of its own and the present ones must not move.
enum class MessageType : uint8_t {
    None = 0,
    Notification = 1,
    InvitedToSquad = 2,
    JoinRequestAnswered = 3,
    RequestFriendship = 4,
    FriendshipRequestAnswered = 5,
    FriendshipCanceled = 6
};

struct ReadMessageInput : Record {
    // None after loading without the key, but saving writes none as an empty array, so the
    // difference does not survive a round trip.
    std::optional<std::vector<int64_t>> MessageIds;

    void Fields(FieldList field) override;
};

struct MessageData : Record {
    int64_t MessageId = 0;
    std::string SenderId;
    std::string RecieverId;
    MessageType Type{};
    Bytes Data;

    /// The request that marks it as read.
    ReadMessageInput GetInput() const;

    void Fields(FieldList field) override;
};

struct MessageCollectionData : Record {
    std::vector<MessageData> Messages;

    /// The request that marks them all as read.
    ReadMessageInput GetInput() const;

    void Fields(FieldList field) override;
};

struct PlayerSearchInput : Record {
    std::string Name;
    int32_t Page = 0;

    void Fields(FieldList field) override;
};

struct SearchUserData : Record {
    std::string UserId;
    Bytes Data;
    bool IsOnline = false;

    void Fields(FieldList field) override;
};

struct PlayerSearchResult : Record {
    std::vector<SearchUserData> Users;

    void Fields(FieldList field) override;
};

struct MakeFriendsInput : Record {
    std::string UserId1;
    std::string UserId2;

    void Fields(FieldList field) override;
};

struct FriendUserData : Record {
    std::string UserId;
    Bytes Data;
    bool IsOnline = false;
    int32_t Wins = 0;
    int32_t Loses = 0;
    // A byte, not a user id, unlike WinnerId in FriendsBattleData.
    uint8_t LastWinner = 0;

    void Fields(FieldList field) override;
};

struct FriendsData : Record {
    std::vector<FriendUserData> Friends;

    void Fields(FieldList field) override;
};

/// A player's record against their friends.
struct BattlesData : Record {
    std::string UserId;
    std::vector<FriendUserData> Friends;

    void Fields(FieldList field) override;
};

/// The result of one battle.
struct FriendsBattleData : Record {
    std::string UserId1;
    std::string UserId2;
    std::string WinnerId;

    void Fields(FieldList field) override;
};

/// Asks for any player within a range of experience.
struct RandomUserInputData : Record {
    int64_t MinXP = 0;
    int64_t MaxXP = 0;

    void Fields(FieldList field) override;
};

}  // namespace Ovrel::Service
