#include "online/servercontrol/GiftChecker.h"

#include "engine/core/Strings.h"
#include "framework/core/RootInstance.h"
#include "framework/io/settings/GameSecrets.h"
#include "online/servercontrol/Account.h"
#include "online/web/RaisedFlag.h"
#include "online/web/Reply.h"

namespace Thalor::ServerControl {

using Plugins::GameSecrets;

void GiftChecker::OnCreate()
{
    if (!Framework::ClaimRootInstance(s_Instance, *this))
        return;
    GiftId = 0;
    Gifts.reset();
}

void GiftChecker::OnDestroy()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

void GiftChecker::Check()
{
    const std::string userId = Account::ActiveUserId();
    if (!m_IsChecking && !userId.empty() && !GameSecrets::Instance().GiftCheckUrl().empty())
        StartTask(Ask(userId));
}

Coroutine GiftChecker::Ask(std::string userId)
{
    const Web::RaisedFlag checking(m_IsChecking);
    const HttpForm form = Account::Signed({{"userid", userId}}, userId);
    const Web::Reply reply = co_await Web::ReplyTo(HttpRequest::Post(GameSecrets::Instance().GiftCheckUrl(), form));
    Read(reply);
}

/// "success|item|amount|amount..."
void GiftChecker::Read(const Web::Reply& reply)
{
    constexpr size_t IdPiece = 1, FirstAmountPiece = 2;
    if (!reply.Begins(Web::Reply::Success))
        return reply.Report();
    const std::vector<std::string> pieces = reply.Pieces();
    if (pieces.size() <= FirstAmountPiece)
        return Log::Info("invalid gift result format : {}", reply.Text);

    const std::optional<int32_t> id = Strings::Parse<int32_t>(pieces[IdPiece]);
    if (!id)
        return Gifts.reset();
    GiftId = *id;
    Gifts.emplace();
    for (const std::string& amount : std::span(pieces).subspan(FirstAmountPiece))
        Gifts->push_back(Strings::Parse<int32_t>(amount).value_or(0));
}

}  // namespace Thalor::ServerControl
