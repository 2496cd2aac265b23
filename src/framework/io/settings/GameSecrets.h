#pragma once

#include "framework/io/settings/Settings.h"

namespace Thalor::Plugins {

/// The account service's addresses, and the secrets that requests and saves are hashed or enciphered with. The
/// deployment file holds them enciphered; each is deciphered once, and reads as the empty text when that fails.
class GameSecrets final : public Settings {
public:
    static constexpr std::string_view EncryptionKeyName = "GS_ENCRYPTION";

    static GameSecrets& Instance() { return InstanceOf<GameSecrets>(); }

    std::string Name() const override { return "Game Secrets"; }

    /// The pass phrase of all other entries, itself stored plainly.
    std::string EncryptionKey();
    void SetEncryptionKey(std::string_view value);

    /// Salts the hashes of requests to the account service.
    std::string MD5() { return Read(m_MD5); }
    void SetMD5(std::string_view value) { Write(m_MD5, value); }

    /// Salts the hashes of the reports on our own videos.
    std::string CustomInterstitialHash() { return Read(m_CustomInterstitialHash); }
    void SetCustomInterstitialHash(std::string_view value) { Write(m_CustomInterstitialHash, value); }

    /// Enciphers the save, on the device and on its way to the account service.
    std::string SaveSecretKey() { return Read(m_SaveSecretKey); }
    void SetSaveSecretKey(std::string_view value) { Write(m_SaveSecretKey, value); }

    // The account service's addresses
    std::string RequestEmailUrl() { return Read(m_RequestEmailUrl); }
    void SetRequestEmailUrl(std::string_view value) { Write(m_RequestEmailUrl, value); }
    std::string VerifyEmailUrl() { return Read(m_VerifyEmailUrl); }
    void SetVerifyEmailUrl(std::string_view value) { Write(m_VerifyEmailUrl, value); }
    std::string FreeUserIdUrl() { return Read(m_FreeUserIdUrl); }
    void SetFreeUserIdUrl(std::string_view value) { Write(m_FreeUserIdUrl, value); }
    std::string SaveGameUrl() { return Read(m_SaveGameUrl); }
    void SetSaveGameUrl(std::string_view value) { Write(m_SaveGameUrl, value); }
    std::string LoadGameUrl() { return Read(m_LoadGameUrl); }
    void SetLoadGameUrl(std::string_view value) { Write(m_LoadGameUrl, value); }
    std::string RequestUserIdUrl() { return Read(m_RequestUserIdUrl); }
    void SetRequestUserIdUrl(std::string_view value) { Write(m_RequestUserIdUrl, value); }
    std::string GiftCheckUrl() { return Read(m_GiftCheckUrl); }
    void SetGiftCheckUrl(std::string_view value) { Write(m_GiftCheckUrl, value); }

    /// Deciphers any entry of the store, past the cache.
    std::string LoadString(std::string_view key);
    void SaveString(std::string_view key, std::string_view text);

private:
    struct Entry {
        std::string_view Key;
        std::optional<std::string> Cached = std::nullopt;
    };

    std::string Read(Entry& entry);
    void Write(Entry& entry, std::string_view value);

    std::optional<std::string> m_EncryptionKey;
    Entry m_MD5{"GS_MD5"};
    Entry m_CustomInterstitialHash{"GS__CUSINTHASH"};
    Entry m_SaveSecretKey{"GS_SECRET"};
    Entry m_RequestEmailUrl{"GS_REGEMAILADRESS"};
    Entry m_VerifyEmailUrl{"GS_VEREMAILADRESS"};
    Entry m_FreeUserIdUrl{"GS_FREEIDADRESS"};
    Entry m_SaveGameUrl{"GS_SAVEGAMEADRESS"};
    Entry m_LoadGameUrl{"GS_LOADIDGAME"};
    Entry m_RequestUserIdUrl{"GS_RQUSERID"};
    Entry m_GiftCheckUrl{"GS_GIFTCHECK"};
};

}  // namespace Thalor::Plugins
