#pragma once

#include "engine/audio/StereoFrame.h"
#include "engine/render/Bitmap.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;
struct SwsContext;

namespace Thalor::Engine {

class MovieError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Decodes one track of a movie file, frame by frame. Each track opens the file for itself, so that sound can be read
/// ahead of the pictures with no queue between them. Whatever is wrong with the file is a MovieError.
class MovieStream {
protected:
    enum class Kind : uint8_t { Pictures, Sound };

    struct Releaser {
        void operator()(AVFormatContext* file) const;
        void operator()(AVCodecContext* codec) const;
        void operator()(AVPacket* packet) const;
        void operator()(AVFrame* frame) const;
        void operator()(SwsContext* scaler) const;
        void operator()(SwrContext* resampler) const;
    };
    template <class T>
    using Owned = std::unique_ptr<T, Releaser>;

    MovieStream(const std::filesystem::path& file, Kind kind);
    ~MovieStream() = default;

    /// Fills m_Frame. False at the end, and when the file has no such track.
    bool DecodeNext();

    Owned<AVFormatContext> m_File;
    AVStream* m_Track = nullptr;
    Owned<AVFrame> m_Frame;

private:
    void OpenCodec();
    void FeedCodec();

    Owned<AVCodecContext> m_Codec;
    Owned<AVPacket> m_Packet;
};

class PictureStream : MovieStream {
public:
    /// Stands at the first picture.
    explicit PictureStream(const std::filesystem::path& file);

    /// Moves on to the next picture; false when there is none.
    bool Advance();
    /// Seconds at which the current picture is due; after the last one, at which the movie ends.
    double DueTime() const { return m_DueTime; }
    /// Seconds, as the file claims; 0 when it does not say.
    double Duration() const;
    /// Width over height, as it is meant to be seen.
    float Aspect() const;
    Bitmap Picture();

private:
    double FrameLength() const;

    Owned<SwsContext> m_Scaler;
    int64_t m_Stamp = 0;
    double m_DueTime = 0;
};

class SoundStream : MovieStream {
public:
    explicit SoundStream(const std::filesystem::path& file) : MovieStream(file, Kind::Sound) {}

    /// The next stretch of sound at MixRate, valid until the next call; none at the end, and for a silent movie.
    std::optional<std::span<const StereoFrame>> Read();

private:
    Owned<SwrContext> m_Resampler;
    std::vector<StereoFrame> m_Block;
};

}  // namespace Thalor::Engine
