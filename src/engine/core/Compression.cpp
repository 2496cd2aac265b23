/*
 * Packs and unpacks whole buffers in memory with zlib, as gzip or bare deflate data. Compress
 * makes one call into a buffer of worst-case size, while Decompress works through a fixed chunk
 * because the plain size is not known beforehand. Failures throw, and a guard then releases the
 * zlib state.
 */
#include "engine/core/Compression.h"

#define ZLIB_CONST
#include <zlib.h>

namespace Thalor::Engine::Compression {
namespace {

/// zlib reads the container from the sign and the size of the window.
int WindowBits(Container container)
{
    // Adding 16 selects the gzip header and trailer; a negative size means bare data without
    // header or checksum.
    return container == Container::Gzip ? MAX_WBITS + 16 : -MAX_WBITS;
}

z_stream StreamOver(ByteSpan data)
{
    if (data.size() > std::numeric_limits<uInt>::max())
        throw std::runtime_error("Too much data for one compressed stream");
    // The stream only points at the data, which must outlive it. The fields left out are zero,
    // which selects zlib's own allocator.
    return {.next_in = data.data(), .avail_in = uInt(data.size())};
}

}  // namespace

Bytes Compress(ByteSpan data, Container container)
{
    constexpr int MemoryLevel = 8;
    z_stream stream = StreamOver(data);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(container), MemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);

    Bytes packed(deflateBound(&stream, data.size()));
    stream.next_out = packed.data();
    stream.avail_out = uInt(packed.size());
    // deflateBound leaves room to finish in a single call, so any other status is an error.
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("Compression failed");
    packed.resize(stream.total_out);
    return packed;
}

Bytes Decompress(ByteSpan data, Container container, size_t sizeLimit)
{
    z_stream stream = StreamOver(data);
    if (inflateInit2(&stream, WindowBits(container)) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);

    Bytes plain;
    std::array<uint8_t, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = uInt(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that runs out before the end of the stream gives Z_BUF_ERROR and lands here, as
        // does empty input.
        if (status != Z_OK && status != Z_STREAM_END)
            throw std::runtime_error("The compressed data is damaged or cut short");
        // Tested before the chunk is appended, so `plain` never grows beyond the limit.
        if (stream.total_out > sizeLimit)
            throw std::runtime_error("The compressed data inflates beyond the size limit");
        plain.insert(plain.end(), chunk.data(), stream.next_out);
    }
    return plain;
}

}  // namespace Thalor::Engine::Compression
