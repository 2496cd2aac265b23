#pragma once

namespace Thalor::Content {

struct StartPage;

/// The page of challenges, and its button with the count of those that can be claimed.
void AddChallenges(const StartPage& start);

}  // namespace Thalor::Content
