#include "online/web/Reply.h"

#include "engine/core/Strings.h"
#include "framework/core/Utility.h"

namespace Thalor::Web {

std::vector<std::string> Reply::Pieces() const
{
    std::vector<std::string> pieces = Strings::Split(Text, '|');
    std::erase(pieces, "");
    return pieces;
}

void Reply::Report() const
{
    if (const std::string& message = Failed() ? Error : Text; !message.empty())
        Log::Info("{}", message);
}

Reply ReplyTo::await_resume() const
{
    Reply reply{m_Request.Error(), {}};
    try {
        reply.Text = Framework::Utility::GetText(m_Request);
    } catch (const std::runtime_error& error) {
        if (!reply.Failed())
            reply.Error = error.what();
    }
    return reply;
}

HttpForm Signed(HttpForm form, std::string_view checkedValues, std::string_view salt)
{
    form.emplace_back("hash",
                      Strings::ToLower(Framework::Utility::GenerateMD5(std::string(checkedValues).append(salt))));
    return form;
}

}  // namespace Thalor::Web
