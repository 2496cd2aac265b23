#pragma once

#include "engine/core/Object.h"

#include <filesystem>
#include <fstream>

namespace Thalor::Playtest {

class Driver;

/// Writes what the player hears to a file, with a second file that tells which screen each stretch of it belongs to.
///
/// The playtest opens no sound device: its clock is virtual, and a device would play the mix in real time however fast
/// the frames run. So every frame mixes its own length of sound, through the same mixer and limiter that feed a device,
/// and the capture is that mix: raw 32-bit floats, little-endian, two channels interleaved, 44,100 frames a second, as
/// SDL's disk driver writes the game's device. The screens file has a line for each stretch: the frame of the capture
/// at which it begins, the screen's name, and how many frames the limiter had turned down by then.
class SoundCapture : public Object {
public:
    explicit SoundCapture(const std::filesystem::path& file);
    ~SoundCapture() override;

    /// Records one sitting of the game, from now until it stops.
    void Watch(Driver& driver);

private:
    void Take();
    void Mark(const std::string& screen);

    std::ofstream m_Mix;
    std::ofstream m_Screens;
    int64_t m_Frames = 0;
    std::string m_Screen;
    int64_t m_LimitedInEarlierSittings = 0;
    int64_t m_LimitedInSitting = 0;
};

}  // namespace Thalor::Playtest
