/*
 * Enciphers texts with a password and keeps them in the preference store, under the MD5 of their
 * key, with the MD5 of the cipher text in a second entry. SetString writes that pair; GetString
 * compares the two, records the outcome in HasBeenEdited and deciphers in either case. Encrypt and
 * TryDecrypt leave the store alone and also serve callers that keep the text elsewhere.
 */
#include "framework/io/SecurePrefs.h"

#include "engine/core/Crypto.h"
#include "engine/core/Utf8.h"
#include "engine/storage/Prefs.h"
#include "framework/core/Utility.h"

#include <cstdio>

namespace Thalor::Framework::IO::SecurePrefs {
namespace {

// Not stored with the texts, so changing it would make those already stored undecipherable.
constexpr unsigned KeyIterations = 1000;

Bytes DeriveKey(std::string_view password, ByteSpan vector)
{
    // A DES key is as long as a DES block, eight bytes, so the block size serves as the key
    // length.
    return Crypto::DeriveKey(AsBytes(password), vector, KeyIterations, Crypto::DesBlockSize);
}

/// Not through the log, which the remote logger would post.
bool ReportFailure(const char* reason)
{
    std::printf("Can not decipher a text: %s.\n", reason);
    return false;
}

}  // namespace

void SetString(std::string_view key, std::string_view value, std::string_view password)
{
    const std::string hashedKey = Utility::GenerateMD5(key);
    std::string cipherText = Encrypt(value, password);
    // Hashed before the cipher text is moved away below.
    Prefs::SetString(GetCheckSumKey(hashedKey), Utility::GenerateMD5(cipherText));
    Prefs::SetString(hashedKey, std::move(cipherText));
    Prefs::Flush();
}

std::string GetString(std::string_view key, std::string_view password)
{
    const std::string hashedKey = Utility::GenerateMD5(key);
    const std::string cipherText = Prefs::GetString(hashedKey);
    HasBeenEdited =
        !Prefs::Has(hashedKey) || Prefs::GetString(GetCheckSumKey(hashedKey)) != Utility::GenerateMD5(cipherText);

    std::string text;
    TryDecrypt(cipherText, password, text);
    return text;
}

std::string GetString(std::string_view key, std::string_view defaultValue, std::string_view password)
{
    return HasKey(key) ? GetString(key, password) : std::string(defaultValue);
}

bool HasKey(std::string_view key)
{
    return Prefs::Has(Utility::GenerateMD5(key));
}

void CopyAside(std::string_view key)
{
    const std::string hashedKey = Utility::GenerateMD5(key);
    std::string copyKey;
    // The empty name forces the first round. If "_Unreadable0" is taken, the second round tries
    // "_Unreadable1".
    for (int number = 0; copyKey.empty() || Prefs::Has(copyKey); ++number)
        copyKey = hashedKey + "_Unreadable" + std::to_string(number);

    Prefs::SetString(copyKey, Prefs::GetString(hashedKey));
    // The checksum covers the cipher text and not its name, so it still matches under the new one.
    Prefs::SetString(GetCheckSumKey(copyKey), Prefs::GetString(GetCheckSumKey(hashedKey)));
}

std::string GetCheckSumKey(std::string_view hashedKey)
{
    return std::string("CHECKSUM").append(hashedKey);
}

std::string Encrypt(std::string_view text, std::string_view password)
{
    Bytes message = Crypto::RandomBytes(Crypto::DesBlockSize);
    // The vector is both salt and start of the chain, so the cipher text may join it only
    // afterwards.
    const Bytes cipher = Crypto::EncryptDes(AsBytes(text), DeriveKey(password, message), message);
    message.insert(message.end(), cipher.begin(), cipher.end());
    return Crypto::ToBase64(message);
}

bool TryDecrypt(std::string_view cipherText, std::string_view password, std::string& text)
{
    const bool isEmpty = cipherText.empty();
    const std::optional<Bytes> message = Crypto::FromBase64(cipherText);
    text.clear();
    if (isEmpty)
        return false;
    if (!message)
        return ReportFailure("it is not Base64");
    // The least is 16 bytes: the vector and one cipher block.
    if (message->size() < 2 * Crypto::DesBlockSize)
        return ReportFailure("it is too short");

    const ByteSpan vector = ByteSpan(*message).first(Crypto::DesBlockSize);
    const ByteSpan cipher = ByteSpan(*message).subspan(Crypto::DesBlockSize);
    const std::optional<Bytes> plain = Crypto::DecryptDes(cipher, DeriveKey(password, vector), vector);
    if (!plain)
        return ReportFailure("the key is wrong or the text is damaged");

    text = Utf8::SkipByteOrderMark(AsText(*plain));
    return true;
}

}  // namespace Thalor::Framework::IO::SecurePrefs
