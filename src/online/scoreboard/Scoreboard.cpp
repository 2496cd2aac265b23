/*
 * Sends score posts and list queries as web forms, one at a time, and parks each outcome in
 * members and flags. Exchange fills them when the reply arrives, and Update raises the events
 * later.
 */
#include "online/scoreboard/Scoreboard.h"

#include "online/web/RaisedFlag.h"
#include "online/web/Reply.h"

namespace Thalor::Framework {

void Scoreboard::Post(std::span<const Field> fields)
{
    if (m_IsBusy)
        return;
    HttpForm form;
    std::string hashed;
    for (const Field& field : fields) {
        form.emplace_back(field.Name, field.Value);
        // Only marked values enter the hash, in field order: marked "ann" and "50" give "ann50".
        if (field.Hash)
            hashed += field.Value;
    }
    StartTask(Exchange(PostUrl(), Web::Signed(std::move(form), hashed, Security()), m_PostResult, m_CallPostCompleted));
}

void Scoreboard::Get(std::string_view id)
{
    if (m_IsBusy)
        return;
    const HttpForm form{{"limit", std::to_string(ItemCount)}, {"id", std::string(id)}};
    StartTask(Exchange(GetUrl(), form, m_GetResult, m_CallGetCompleted));
}

Coroutine Scoreboard::Exchange(std::string url, HttpForm form, std::string& result, bool& callCompleted)
{
    // Holds off Post and Get until the coroutine ends.
    const Web::RaisedFlag busy(m_IsBusy);
    result.clear();
    const Web::Reply reply = co_await Web::ReplyTo(HttpRequest::Post(url, form));
    m_Error = reply.Error;
    result = reply.Text;
    m_CallGetError |= reply.Failed();
    callCompleted = true;
}

void Scoreboard::Update()
{
    // Each flag is cleared before its handler runs, so a throwing handler is not called again for
    // the same reply.
    if (std::exchange(m_CallGetError, false))
        OnGetError();
    if (std::exchange(m_CallPostCompleted, false))
        OnPostCompleted();
    if (std::exchange(m_CallGetCompleted, false))
        OnGetCompleted();
}

}  // namespace Thalor::Framework
