#pragma once

#include "engine/net/Http.h"
#include "engine/scene/Component.h"

namespace Thalor::Framework::IO {
class IProfile;
}

namespace Thalor::ServerControl {

/// The client of the account service: a user id for the active profile, a copy of the profile under that id, and an
/// e-mail address by which the id is found again. Every operation answers through its result event; none is retried.
class CloudInterface : public Component {
public:
    using IProfile = Framework::IO::IProfile;

    /// Success, and the active profile's user id.
    Event<bool, const std::string&> RequestIdResult;
    /// The text to hand to LoadGame; none when nothing was received.
    Event<const std::optional<std::string>&> LoadFromCloudByIdResult;
    Event<bool> SaveCloudByIdResult;
    // A reply raises these two while IsVerifing still holds.
    Event<bool> SendVerificationResult;
    Event<bool> VerifyCodeResult;

    static Ref<CloudInterface> Instance() { return s_Instance; }

    /// The id that waits to be released, or the empty text. It is sent at every start until the service confirms.
    static const std::string& UserIdToFree();
    static void SetUserIdToFree(std::string_view userId);

    /// Gets a user id for the active profile, or reports at once the one it has.
    void RequestId();
    void LoadFromCloudById();
    /// Applies a downloaded text, if its profile is well ahead of the local one. False when the text is unusable.
    bool LoadGame(const std::optional<std::string>& content);
    /// Refused until a download of this run has succeeded, so that progress on the service is never overwritten unseen.
    void SaveCloudById(const IProfile& profile);
    /// Asks the service to mail a code.
    void SendVerification(std::string_view email);
    /// On success the active profile takes the user id that belongs to the address, and its old one is released.
    void VerifyCode(std::string_view email, std::string_view code);
    void FreeUserId();
    void Free(std::string_view userId);

    /// A user-id request or a download is running.
    bool IsLoading() const { return m_IsLoading; }
    bool IsSaving() const { return m_IsSaving; }
    bool IsVerifing() const { return m_IsVerifing; }
    /// Whether the last download returned a text.
    bool GameLoaded() const { return m_GameLoaded; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Start() override;

    /// Called for every failed user-id request or download, for a derived class to tell the player.
    virtual void ShowError() {}
    /// Whether a cloud profile that is ahead may take the local one's place.
    virtual bool ReplaceConflictedProfile(const IProfile& localProfile, const IProfile& cloudProfile);

    void OnSendVerificationResult(bool success) { SendVerificationResult.Raise(success); }
    void OnVerifyCodeResult(bool success) { VerifyCodeResult.Raise(success); }

private:
    Coroutine AskForValue(std::string url, HttpForm form, std::string_view operation,
                          std::optional<std::string>& value);
    Coroutine AskForId();
    Coroutine Download(std::string userId);
    Coroutine Upload(HttpForm form);
    Coroutine Register(HttpForm form);
    Coroutine Verify(HttpForm form, std::string email);
    Coroutine Release(std::string userId);
    void Merge(const std::shared_ptr<IProfile>& cloudProfile);

    static inline Ref<CloudInterface> s_Instance;
    bool m_IsLoading = false;
    bool m_IsSaving = false;
    bool m_IsVerifing = false;
    bool m_IsBusy = false;  ///< A release is running.
    bool m_GameLoaded = false;
};

}  // namespace Thalor::ServerControl
