#pragma once

#include "engine/core/RunWide.h"

#include <string>
#include <string_view>

/// Texts in the preference store, enciphered, under hashed names, each with a checksum entry beside it.
/// The cipher and the checksum only deter casual editing. They are what stored saves, the deployment file and the
/// account service speak, so they cannot be swapped for stronger ones. Main thread only.
namespace Thalor::Framework::IO::SecurePrefs {

/// Whether the value that GetString read last was missing, or lacked a matching checksum.
inline RunWide<bool> HasBeenEdited;

/// Stores the value and its checksum in one flush.
void SetString(std::string_view key, std::string_view value, std::string_view password);
/// The empty text when the value is missing or cannot be deciphered. Sets HasBeenEdited.
std::string GetString(std::string_view key, std::string_view password);
/// For a missing value, gives `defaultValue` and leaves HasBeenEdited alone.
std::string GetString(std::string_view key, std::string_view defaultValue, std::string_view password);
bool HasKey(std::string_view key);

/// Copies the value's two entries, as they stand, to the first free names ending in "_Unreadable0", "_Unreadable1"
/// and so on. The copy is stored with the next flush.
void CopyAside(std::string_view key);

/// The name of the checksum entry for an already hashed key.
std::string GetCheckSumKey(std::string_view hashedKey);

/// Base64 of a fresh 8-byte vector and the DES-CBC cipher text. The key is PBKDF2 of the password, salted with the
/// vector.
std::string Encrypt(std::string_view text, std::string_view password);
/// On failure `text` is empty, and the reason (never any of the data) is a line on standard output.
bool TryDecrypt(std::string_view cipherText, std::string_view password, std::string& text);

}  // namespace Thalor::Framework::IO::SecurePrefs
