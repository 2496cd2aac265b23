#pragma once

namespace Thalor::Content {

struct StartPage;

/// Whether the games service knows the player.
bool IsSignedIn();

/// The leaderboard's page and its button.
void AddLeaderboard(const StartPage& start);
/// The sign-in button, the user id and the notice of a cloud save.
void AddAccount(const StartPage& start);

}  // namespace Thalor::Content
