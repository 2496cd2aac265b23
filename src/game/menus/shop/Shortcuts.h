#pragma once

#include "engine/scene/Component.h"
#include "framework/managers/economy/Task.h"

/// The ways to shorten a wait, which repairs and upgrades share. A task can end while a question about it is open, so
/// each looks at it again when the answer comes.
namespace Thalor::Game::Shortcuts {

using Framework::Managers::Task;

enum class Wait : uint8_t { Repair, Upgrade };

/// Whether the task is still in the database and not yet due.
bool HasTimeLeft(const Task& task);

/// Asks for diamonds. Once they are paid, the task ends at the next tick and `skipped` is called.
void OfferSkip(Component& owner, std::shared_ptr<Task> task, Wait wait, std::function<void()> skipped);

/// Draws whether a new task of so many seconds may be shortened by a video.
bool DrawVideoChance(Wait wait, float duration);
/// False for no task.
bool HasVideoChance(const Task* task, Wait wait);
/// Asks, and on Yes shows the video.
void OfferVideo(Component& owner, const Task& task, Wait wait, std::function<void(bool, bool)> result);
/// Ends a short wait and halves a long one, once for each task, and saves.
void GrantVideoReward(Task& task);

}  // namespace Thalor::Game::Shortcuts
