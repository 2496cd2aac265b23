#pragma once

#include "engine/core/Bytes.h"

namespace Thalor::Engine::Compression {

enum class Container : uint8_t { RawDeflate, Gzip };

inline constexpr size_t DefaultSizeLimit = size_t(16) << 20;

Bytes Compress(ByteSpan data, Container container);

/// Inflates to the end of the stream; bytes after it are ignored. Throws std::runtime_error when the data is damaged,
/// cut short or inflates to more than `sizeLimit` bytes.
Bytes Decompress(ByteSpan data, Container container, size_t sizeLimit = DefaultSizeLimit);

}  // namespace Thalor::Engine::Compression
