#pragma once

#include <cstdint>

namespace Thalor::Engine {

/// The clocks, in seconds from the start of the run.
namespace Time {

/// A long stall counts as one frame of this length in game time.
inline constexpr double MaxFrameTime = 0.1;

/// Game time: constant within a frame, and still at time scale 0.
double Now();
/// Game time since the last frame; during a physics step, the length of the step.
float Delta();
/// Real time, which no scale touches. On the virtual clock it moves only between frames.
double RealNow();
/// Real time since the last frame, capped like a frame.
float RealDelta();
/// 1 in the first frame.
int64_t FrameCount();

float Scale();
/// Takes effect from the next frame. Negative values count as 0.
void SetScale(float scale);
/// Game time per physics step; 0.02 at first.
float PhysicsStep();
void SetPhysicsStep(float seconds);
/// How far game time has run past the last physics step, as a share of a step: for drawing bodies between steps.
float PhysicsStepShare();

/// Tells the clocks that frames stood still for this long (a movie): real time runs on and game time does not jump.
void AccountForPause(double realSeconds);

/// What the frame loop drives the clocks with.
namespace Driver {
/// With a `virtualFrameTime` above 0 every frame is exactly that long, however long it really takes.
void Reset(double virtualFrameTime);
bool IsVirtual();
void BeginFrame();
/// True, with Delta() switched to the step's length, while another physics step is due in this frame.
bool NextPhysicsStep();
}  // namespace Driver

}  // namespace Time
}  // namespace Thalor::Engine
