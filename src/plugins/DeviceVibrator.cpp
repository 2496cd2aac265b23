/*
 * Sends vibration commands to Android's vibrator service through the native bridge. Each command
 * goes through Tell, which first runs Initialize and drops the command when no vibrator handle was
 * found.
 */
#include "plugins/DeviceVibrator.h"

#include "engine/core/RunWide.h"
#include "engine/services/NativeBridge.h"
#include "engine/services/Services.h"

namespace Thalor::Plugins::DeviceVibrator {
namespace {

using NativeHandle = std::shared_ptr<NativeObject>;

constexpr int64_t ShortPulse = 100;  ///< Milliseconds.

struct Handles {
    NativeHandle PlayerClass;
    NativeHandle CurrentActivity;
    NativeHandle Vibrator;
    bool Initialized = false;
};
RunWide<Handles> s_Handles;

void Tell(std::string_view method, const NativeArguments& arguments)
{
    Initialize();
    if (s_Handles->Vibrator)
        s_Handles->Vibrator->Call(method, arguments);
}

}  // namespace

void Initialize()
{
    NativeBridge* android = Services::Get().Android.get();
    Handles& handles = *s_Handles;
    // Without a bridge Initialized stays false, so the next command looks again. Vibrator stays
    // null meanwhile.
    if (!android || handles.Initialized)
        return;
    handles.PlayerClass = android->PlayerClass();
    handles.CurrentActivity = std::get<NativeHandle>(handles.PlayerClass->Field("currentActivity"));
    handles.Vibrator =
        std::get<NativeHandle>(handles.CurrentActivity->Call("getSystemService", {std::string("vibrator")}));
    // Set last: if a lookup above throws, the next call starts the whole chain again instead of
    // keeping half of it.
    handles.Initialized = true;
}

void Vibrate()
{
    Vibrate(ShortPulse);
}

void Vibrate(int64_t milliseconds)
{
    Tell("vibrate", {milliseconds});
}

void Vibrate(const std::vector<int64_t>& pattern, int32_t repeat)
{
    Tell("vibrate", {pattern, repeat});
}

void CancelVibrate()
{
    Tell("cancel", {});
}

}  // namespace Thalor::Plugins::DeviceVibrator
