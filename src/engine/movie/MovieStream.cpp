/*
 * Opens a movie with FFmpeg and turns one of its tracks into bitmaps or into stereo float samples.
 * The base constructor opens the container, picks the track and opens its codec. DecodeNext then
 * pulls decoded frames, feeding packets whenever the codec asks for more, and leaves the result in
 * m_Frame. Both derived streams read that one frame, so what they say about the current picture or
 * sound changes with the next decode.
 */
#include "engine/movie/MovieStream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Thalor::Engine {
namespace {

/// Movies come from feeds, so playlists and scripts, which name further files, are not among these.
constexpr const char* Containers = "mov,matroska,ogg,avi";
// The product is 9,437,184 pixels. The codec refuses larger frames, so a small file cannot demand
// enormous buffers.
constexpr int64_t MaxPixels = 4096 * 2304;
/// Seconds. A wild time stamp must not hold a viewer who cannot leave.
constexpr double LongestPicture = 2;
constexpr double UsualFrameLength = 1.0 / 30;

// FFmpeg reports failure as a negative code. Zero and positive results pass through, so a caller
// can go on to compare them.
int Check(int result)
{
    if (result >= 0)
        return result;
    char reason[AV_ERROR_MAX_STRING_SIZE]{};
    av_strerror(result, reason, sizeof reason);
    throw MovieError(reason);
}

template <class T>
T* Check(T* made)
{
    if (!made)
        throw MovieError("Its format is not supported");
    return made;
}

AVFormatContext* OpenContainer(const std::filesystem::path& file)
{
    // This level is global to FFmpeg: its log falls silent for the whole process, and failures
    // show only as MovieError.
    av_log_set_level(AV_LOG_QUIET);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", Containers, 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);

    AVFormatContext* container = nullptr;
    // The explicit prefix keeps a colon in the path from being read as the end of a protocol name.
    const int result = avformat_open_input(&container, ("file:" + file.string()).c_str(), nullptr, &options);
    // Opening leaves the options it did not use in the dictionary, which must be freed before
    // Check can throw. A failed open leaves no container to close.
    av_dict_free(&options);
    Check(result);
    return container;
}

}  // namespace

// FFmpeg's closing functions null the pointer whose address they get. Here that is just the local
// copy; the unique_ptr never calls this for null.
void MovieStream::Releaser::operator()(AVFormatContext* file) const
{
    avformat_close_input(&file);
}

void MovieStream::Releaser::operator()(AVCodecContext* codec) const
{
    avcodec_free_context(&codec);
}

void MovieStream::Releaser::operator()(AVPacket* packet) const
{
    av_packet_free(&packet);
}

void MovieStream::Releaser::operator()(AVFrame* frame) const
{
    av_frame_free(&frame);
}

void MovieStream::Releaser::operator()(SwsContext* scaler) const
{
    sws_freeContext(scaler);
}

void MovieStream::Releaser::operator()(SwrContext* resampler) const
{
    swr_free(&resampler);
}

// Without a track of the wanted kind m_Track stays null and no codec is opened. DecodeNext then
// reports the end at once, which is an error for pictures and plain silence for sound.
MovieStream::MovieStream(const std::filesystem::path& file, Kind kind)
    : m_File(OpenContainer(file)), m_Frame(Check(av_frame_alloc())), m_Packet(Check(av_packet_alloc()))
{
    Check(avformat_find_stream_info(m_File.get(), nullptr));
    const AVMediaType type = kind == Kind::Pictures ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    const int index = av_find_best_stream(m_File.get(), type, -1, -1, nullptr, 0);
    if (index < 0)
        return;

    m_Track = m_File->streams[index];
    for (AVStream* other : std::span(m_File->streams, m_File->nb_streams))
        if (other != m_Track)
            other->discard = AVDISCARD_ALL;
    OpenCodec();
}

void MovieStream::OpenCodec()
{
    const AVCodec* decoder = Check(avcodec_find_decoder(m_Track->codecpar->codec_id));
    m_Codec.reset(Check(avcodec_alloc_context3(decoder)));
    Check(avcodec_parameters_to_context(m_Codec.get(), m_Track->codecpar));
    // The limit and the time base are set before the codec opens, so that they hold from the first
    // packet on.
    m_Codec->max_pixels = MaxPixels;
    m_Codec->pkt_timebase = m_Track->time_base;
    Check(avcodec_open2(m_Codec.get(), decoder, nullptr));
}

bool MovieStream::DecodeNext()
{
    if (!m_Track)
        return false;
    int result = 0;
    // EAGAIN means that the codec needs more input, as one frame may take several packets. The
    // loop ends because, once FeedCodec has signalled the end of the file, the codec answers with
    // its remaining frames and then with AVERROR_EOF.
    while ((result = avcodec_receive_frame(m_Codec.get(), m_Frame.get())) == AVERROR(EAGAIN))
        FeedCodec();
    return result != AVERROR_EOF && Check(result) == 0;
}

void MovieStream::FeedCodec()
{
    // The one packet is reused, so the data of the previous read must be let go first.
    av_packet_unref(m_Packet.get());
    const int result = av_read_frame(m_File.get(), m_Packet.get());
    // A null packet starts draining: frames that the codec still holds back for reordering come
    // out before the end is reported. Without it the last pictures would be lost.
    if (result == AVERROR_EOF)
        Check(avcodec_send_packet(m_Codec.get(), nullptr));
    else if (Check(result) == 0 && m_Packet->stream_index == m_Track->index)
        Check(avcodec_send_packet(m_Codec.get(), m_Packet.get()));
}

PictureStream::PictureStream(const std::filesystem::path& file) : MovieStream(file, Kind::Pictures)
{
    if (!DecodeNext())
        throw MovieError("It has no pictures");
    // The first picture is due at 0 whatever its stamp, because m_DueTime adds up only the
    // differences between stamps.
    m_Stamp = m_Frame->best_effort_timestamp;
}

bool PictureStream::Advance()
{
    if (!DecodeNext()) {
        // The last picture has no successor to measure against, so it gets the usual length. Every
        // further call past the end would add that length again.
        m_DueTime += FrameLength();
        return false;
    }
    const int64_t before = std::exchange(m_Stamp, m_Frame->best_effort_timestamp);
    const bool isStamped = before != AV_NOPTS_VALUE && m_Stamp != AV_NOPTS_VALUE;
    // With a time base of 1/1000, stamps 1000 and 1040 give 0.04 seconds. A picture without a
    // stamp makes both the step to it and the step from it fall back on FrameLength.
    const double step = isStamped ? (double(m_Stamp) - double(before)) * av_q2d(m_Track->time_base) : FrameLength();
    // A stamp that runs backwards counts as 0, so due times never decrease; a jump of 60 seconds
    // counts as 2.
    m_DueTime += std::clamp(step, 0.0, LongestPicture);
    return true;
}

double PictureStream::FrameLength() const
{
    const AVRational rate = m_Track->avg_frame_rate;
    return rate.num > 0 && rate.den > 0 ? std::min(1 / av_q2d(rate), LongestPicture) : UsualFrameLength;
}

// The track's own length comes first, in units of its time base, then the container's, in
// AV_TIME_BASE units. An unknown length is negative in FFmpeg and fails both tests.
double PictureStream::Duration() const
{
    if (m_Track->duration > 0)
        return double(m_Track->duration) * av_q2d(m_Track->time_base);
    return m_File->duration > 0 ? double(m_File->duration) / AV_TIME_BASE : 0;
}

// Pixels need not be square: 720 by 576 with 16:15 pixels gives 1.333 instead of 1.25. An unset
// ratio has a zero numerator and counts as square.
float PictureStream::Aspect() const
{
    const AVRational pixel = m_Frame->sample_aspect_ratio;
    const double stretch = pixel.num > 0 && pixel.den > 0 ? av_q2d(pixel) : 1;
    return float(stretch * m_Frame->width / m_Frame->height);
}

Bitmap PictureStream::Picture()
{
    const AVFrame& frame = *m_Frame;
    // The call reuses the old scaler if size and format are unchanged, and otherwise frees it and
    // makes another. It therefore takes over ownership, which is why the pointer is released to
    // it.
    m_Scaler.reset(Check(sws_getCachedContext(m_Scaler.release(), frame.width, frame.height,
                                              AVPixelFormat(frame.format), frame.width, frame.height, AV_PIX_FMT_RGBA,
                                              SWS_BILINEAR, nullptr, nullptr, nullptr)));

    // The scaler writes whole vectors, past the end of a row that is not padded as its own frames are.
    const Owned<AVFrame> rgba(Check(av_frame_alloc()));
    Check(sws_scale_frame(m_Scaler.get(), rgba.get(), &frame));

    Bitmap picture(frame.width, frame.height);
    const size_t rowSize = size_t(frame.width) * size_t(picture.BytesPerPixel());
    // Rows are copied bottom up: of four rows, row 0 lands in row 3. They go one by one because
    // linesize can exceed rowSize by the padding.
    for (int row = 0; row < frame.height; ++row)
        std::copy_n(rgba->data[0] + ptrdiff_t(row) * rgba->linesize[0], rowSize,
                    picture.Bytes().subspan(size_t(frame.height - 1 - row) * rowSize).begin());
    return picture;
}

std::optional<std::span<const StereoFrame>> SoundStream::Read()
{
    if (!DecodeNext())
        return std::nullopt;
    // The resampler is kept between calls because it carries samples over from one block to the
    // next.
    if (!m_Resampler)
        m_Resampler.reset(Check(swr_alloc()));

    const Owned<AVFrame> stereo(Check(av_frame_alloc()));
    av_channel_layout_default(&stereo->ch_layout, 2);
    stereo->format = AV_SAMPLE_FMT_FLT;
    stereo->sample_rate = MixRate;
    // Some files give a channel count but no arrangement. The usual arrangement for that count
    // tells the resampler how to mix down to stereo.
    if (m_Frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&m_Frame->ch_layout, m_Frame->ch_layout.nb_channels);
    // The first call configures the resampler from the two frames and each call allocates the
    // output. Should the input format change midway, FFmpeg returns an error and Check throws.
    Check(swr_convert_frame(m_Resampler.get(), stereo.get(), m_Frame.get()));

    const auto* samples = reinterpret_cast<const StereoFrame*>(stereo->data[0]);
    m_Block.assign(samples, samples + stereo->nb_samples);
    return m_Block;
}

}  // namespace Thalor::Engine
