#include "framework/io/settings/GameSecrets.h"

#include "framework/io/SecurePrefs.h"

namespace Thalor::Plugins {

namespace SecurePrefs = Framework::IO::SecurePrefs;

std::string GameSecrets::EncryptionKey()
{
    if (!m_EncryptionKey)
        m_EncryptionKey = Stream().GetString(EncryptionKeyName, "");
    return *m_EncryptionKey;
}

void GameSecrets::SetEncryptionKey(std::string_view value)
{
    m_EncryptionKey = value;
    Stream().Set(EncryptionKeyName, value);
}

std::string GameSecrets::LoadString(std::string_view key)
{
    std::string text;
    SecurePrefs::TryDecrypt(Stream().GetString(key, ""), EncryptionKey(), text);
    return text;
}

void GameSecrets::SaveString(std::string_view key, std::string_view text)
{
    Stream().Set(key, text.empty() ? std::string() : SecurePrefs::Encrypt(text, EncryptionKey()));
}

std::string GameSecrets::Read(Entry& entry)
{
    if (!entry.Cached)
        entry.Cached = LoadString(entry.Key);
    return *entry.Cached;
}

void GameSecrets::Write(Entry& entry, std::string_view value)
{
    entry.Cached = value;
    SaveString(entry.Key, value);
}

}  // namespace Thalor::Plugins
