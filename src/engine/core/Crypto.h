#pragma once

#include "engine/core/Bytes.h"

#include <optional>
#include <string>

/// The digests, the cipher and the encodings that the stored forms and the servers use.
namespace Thalor::Engine::Crypto {

Bytes Md5(ByteSpan data);
Bytes Sha1(ByteSpan data);
/// PBKDF2 with HMAC-SHA1.
Bytes DeriveKey(ByteSpan password, ByteSpan salt, unsigned iterations, size_t length);
/// From the system's cryptographic source.
Bytes RandomBytes(size_t count);

inline constexpr size_t DesBlockSize = 8;

/// DES in CBC mode with PKCS#7 padding. Key and vector are one block each, or std::invalid_argument is thrown.
Bytes EncryptDes(ByteSpan plain, ByteSpan key, ByteSpan vector);
/// None when the length or the padding is wrong.
std::optional<Bytes> DecryptDes(ByteSpan cipher, ByteSpan key, ByteSpan vector);

/// Lower case.
std::string ToHex(ByteSpan data);
std::string ToBase64(ByteSpan data);
/// White space is skipped; none for anything else that is not Base64.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace Thalor::Engine::Crypto
