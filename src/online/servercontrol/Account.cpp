#include "online/servercontrol/Account.h"

#include "framework/io/SaveGame.h"
#include "framework/io/settings/GameSecrets.h"
#include "online/web/Reply.h"

namespace Thalor::ServerControl::Account {

using Framework::IO::SaveGame;

std::shared_ptr<Framework::IO::IProfile> ActiveProfile()
{
    const Ref<SaveGame> saves = SaveGame::Instance();
    return saves ? saves->ActiveProfile() : nullptr;
}

std::string ActiveUserId()
{
    const auto profile = ActiveProfile();
    return profile ? *profile->UserId : std::string();
}

HttpForm Signed(HttpForm form, std::string_view checkedValues)
{
    return Web::Signed(std::move(form), checkedValues, Plugins::GameSecrets::Instance().MD5());
}

}  // namespace Thalor::ServerControl::Account
