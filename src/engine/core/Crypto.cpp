/*
 * Adapts Nettle's digests, key derivation, DES and text encodings to owning vectors and strings,
 * and draws random bytes from the kernel. Both DES directions build a DesChain, which checks the
 * sizes, prepares the key and holds the running CBC vector. A key or vector of the wrong size
 * throws, whereas input that cannot be decoded gives an empty optional.
 */
#include "engine/core/Crypto.h"

#include <nettle/base16.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>
#include <nettle/pbkdf2.h>
#include <nettle/sha1.h>
#include <sys/random.h>

#include <system_error>

namespace Thalor::Engine::Crypto {
namespace {

/// Nettle wants a valid pointer even for no bytes.
const uint8_t* DataOf(ByteSpan bytes)
{
    // Static, so the pointer stays valid after the return.
    static constexpr uint8_t Nothing = 0;
    return bytes.empty() ? &Nothing : bytes.data();
}

// Serves one message: the CBC calls overwrite Vector with the last cipher block, so each call
// builds its own chain.
struct DesChain {
    DesChain(ByteSpan key, ByteSpan vector)
    {
        if (key.size() != DesBlockSize || vector.size() != DesBlockSize)
            throw std::invalid_argument("A DES key and its vector have 8 bytes each");
        des_set_key(&Cipher, key.data());
        std::ranges::copy(vector, Vector.begin());
    }

    des_ctx Cipher;
    std::array<uint8_t, DesBlockSize> Vector;
};

// Nettle's CBC calls the cipher through a pointer that takes an untyped context. This wrapper has
// exactly that signature and restores the type, which avoids casting the function pointer.
template <auto Transform>
void ApplyDes(const void* cipher, size_t length, uint8_t* to, const uint8_t* from)
{
    Transform(static_cast<const des_ctx*>(cipher), length, to, from);
}

}  // namespace

Bytes Md5(ByteSpan data)
{
    md5_ctx context;
    Bytes digest(MD5_DIGEST_SIZE);
    md5_init(&context);
    md5_update(&context, data.size(), DataOf(data));
    md5_digest(&context, digest.size(), digest.data());
    return digest;
}

Bytes Sha1(ByteSpan data)
{
    sha1_ctx context;
    Bytes digest(SHA1_DIGEST_SIZE);
    sha1_init(&context);
    sha1_update(&context, data.size(), DataOf(data));
    sha1_digest(&context, digest.size(), digest.data());
    return digest;
}

Bytes DeriveKey(ByteSpan password, ByteSpan salt, unsigned iterations, size_t length)
{
    // PBKDF2 needs at least one iteration. For the same inputs, a shorter key is the beginning of
    // a longer one.
    Bytes key(length);
    pbkdf2_hmac_sha1(password.size(), DataOf(password), iterations, salt.size(), DataOf(salt), length, key.data());
    return key;
}

Bytes RandomBytes(size_t count)
{
    Bytes bytes(count);
    for (size_t filled = 0; filled < count;) {
        // The kernel may give fewer bytes than asked, or none when a signal interrupts; the loop
        // counts an interruption as 0 bytes and asks again for the rest.
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "No random source");
        filled += size_t(std::max<ssize_t>(got, 0));
    }
    return bytes;
}

Bytes EncryptDes(ByteSpan plain, ByteSpan key, ByteSpan vector)
{
    DesChain chain(key, vector);
    // From 1 to 8, never 0: 13 bytes get 3 bytes of value 3, and 16 bytes get a whole block of 8s,
    // so the last byte always tells how much to remove.
    const size_t padding = DesBlockSize - plain.size() % DesBlockSize;
    Bytes data(plain.size() + padding, uint8_t(padding));
    std::ranges::copy(plain, data.begin());
    cbc_encrypt(&chain.Cipher, ApplyDes<des_encrypt>, DesBlockSize, chain.Vector.data(), data.size(), data.data(),
                data.data());
    return data;
}

std::optional<Bytes> DecryptDes(ByteSpan cipher, ByteSpan key, ByteSpan vector)
{
    DesChain chain(key, vector);
    // Padding makes even an empty message one block long, and back() below needs a byte.
    if (cipher.empty() || cipher.size() % DesBlockSize != 0)
        return std::nullopt;

    Bytes data(cipher.size());
    cbc_decrypt(&chain.Cipher, ApplyDes<des_decrypt>, DesBlockSize, chain.Vector.data(), data.size(), data.data(),
                cipher.data());

    const uint8_t padding = data.back();
    // The range is tested before the count, which keeps the iterator inside the last block.
    if (padding == 0 || padding > DesBlockSize || std::count(data.end() - padding, data.end(), padding) != padding)
        return std::nullopt;
    data.resize(data.size() - padding);
    return data;
}

std::string ToHex(ByteSpan data)
{
    std::string text(BASE16_ENCODE_LENGTH(data.size()), '\0');
    base16_encode_update(text.data(), data.size(), DataOf(data));
    return text;
}

std::string ToBase64(ByteSpan data)
{
    std::string text(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
    base64_encode_raw(text.data(), data.size(), DataOf(data));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text)
{
    base64_decode_ctx context;
    base64_decode_init(&context);
    // Room for the most that the text can hold; the decoder reports the real number in `length`,
    // which is smaller with padding or white space.
    Bytes data(BASE64_DECODE_LENGTH(text.size()));
    size_t length = data.size();
    // The update rejects foreign characters, and the final call rejects text that stops inside a
    // group.
    if (!base64_decode_update(&context, &length, data.data(), text.size(), text.data()) ||
        !base64_decode_final(&context))
        return std::nullopt;
    data.resize(length);
    return data;
}

}  // namespace Thalor::Engine::Crypto
