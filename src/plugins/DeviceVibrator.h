#pragma once

#include <cstdint>
#include <vector>

/// Android's vibrator service, for lengths and patterns. Off Android it does nothing: Device::Vibrate works everywhere.
namespace Thalor::Plugins::DeviceVibrator {

/// Looks the service up, once. The other operations do this themselves.
void Initialize();
constexpr bool HasVibrator()
{
    return true;
}

/// A short pulse.
void Vibrate();
void Vibrate(int64_t milliseconds);
/// `pattern` alternates pauses and pulses, in milliseconds. `repeat` is the index to loop from, or -1.
void Vibrate(const std::vector<int64_t>& pattern, int32_t repeat);
void CancelVibrate();

}  // namespace Thalor::Plugins::DeviceVibrator
