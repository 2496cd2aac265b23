/*
 * Keeps game time, real time and the physics backlog in one shared g_Clocks, without locks.
 * BeginFrame measures or assumes the frame's length, scales it and adds it to game time and to the
 * backlog. NextPhysicsStep then takes the backlog off one step at a time, and has to be called
 * until it returns false, since that last call switches Delta back to the frame's length.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace Thalor::Engine::Time {
namespace {

using WallClock = std::chrono::steady_clock;

/// However fine the step is set, a frame runs no more of them than this.
constexpr int MaxPhysicsStepsPerFrame = 16;
constexpr float MinPhysicsStep = 1e-4f;

struct Clocks {
    WallClock::time_point Start = WallClock::now();
    double VirtualFrameTime = 0;
    double VirtualNow = 0;
    double RealAtFrameStart = 0;
    double Game = 0;
    double UnsteppedTime = 0;  ///< Game time that physics has yet to catch up with.
    float FrameDelta = 0;
    float RealDelta = 0;
    float Scale = 1;
    float PhysicsStep = 0.02f;
    int64_t Frame = 0;
    bool IsInPhysicsStep = false;
} g_Clocks;

}  // namespace

double Now()
{
    return g_Clocks.Game;
}

float Delta()
{
    return g_Clocks.IsInPhysicsStep ? g_Clocks.PhysicsStep : g_Clocks.FrameDelta;
}

double RealNow()
{
    if (Driver::IsVirtual())
        return g_Clocks.VirtualNow;
    return std::chrono::duration<double>(WallClock::now() - g_Clocks.Start).count();
}

float RealDelta()
{
    return g_Clocks.RealDelta;
}

int64_t FrameCount()
{
    return g_Clocks.Frame;
}

float Scale()
{
    return g_Clocks.Scale;
}

void SetScale(float scale)
{
    g_Clocks.Scale = scale > 0 ? scale : 0;
}

float PhysicsStep()
{
    return g_Clocks.PhysicsStep;
}

void SetPhysicsStep(float seconds)
{
    g_Clocks.PhysicsStep = seconds > MinPhysicsStep ? seconds : MinPhysicsStep;
}

float PhysicsStepShare()
{
    // Shortening the step can leave more than a whole one owing, hence the cap.
    return std::min(float(g_Clocks.UnsteppedTime / g_Clocks.PhysicsStep), 1.0f);
}

void AccountForPause(double realSeconds)
{
    g_Clocks.VirtualNow += realSeconds;
    // Moving the frame's start forward keeps the pause out of the next measured frame.
    g_Clocks.RealAtFrameStart += realSeconds;
}

void Driver::Reset(double virtualFrameTime)
{
    // A fresh Clocks also restarts the wall clock and puts scale and step back to 1 and 0.02.
    g_Clocks = {.VirtualFrameTime = virtualFrameTime};
}

bool Driver::IsVirtual()
{
    return g_Clocks.VirtualFrameTime > 0;
}

void Driver::BeginFrame()
{
    // Has to come before RealNow, which returns this value on the virtual clock.
    g_Clocks.VirtualNow += g_Clocks.VirtualFrameTime;
    const double now = RealNow();
    const double elapsed =
        IsVirtual() ? g_Clocks.VirtualFrameTime : std::clamp(now - g_Clocks.RealAtFrameStart, 0.0, MaxFrameTime);
    const double scaled = elapsed * g_Clocks.Scale;

    ++g_Clocks.Frame;
    g_Clocks.RealAtFrameStart = now;
    g_Clocks.RealDelta = float(elapsed);
    g_Clocks.FrameDelta = float(scaled);
    g_Clocks.Game += scaled;
    // With a step of 0.02 at most 0.32 s may wait: a 0.1 s frame at scale 4 adds 0.4, and physics
    // skips the other 0.08.
    g_Clocks.UnsteppedTime =
        std::min(g_Clocks.UnsteppedTime + scaled, double(g_Clocks.PhysicsStep) * MaxPhysicsStepsPerFrame);
}

bool Driver::NextPhysicsStep()
{
    // The first test holds physics still at scale 0, even with a whole step owing.
    g_Clocks.IsInPhysicsStep = g_Clocks.FrameDelta > 0 && g_Clocks.UnsteppedTime >= g_Clocks.PhysicsStep;
    if (g_Clocks.IsInPhysicsStep)
        g_Clocks.UnsteppedTime -= g_Clocks.PhysicsStep;
    return g_Clocks.IsInPhysicsStep;
}

}  // namespace Thalor::Engine::Time
