#pragma once

namespace Thalor::Content {

struct StartPage;

/// The page of daily rewards and chests, its button, and the two that appear when something can be collected.
void AddRewards(const StartPage& start);

}  // namespace Thalor::Content
