/*
 * Turns a finished request into a Reply; the overloads end in the one that takes an error and a
 * body, and ReadText builds on them.
 */
#include "framework/core/Reply.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/core/Utility.h"

namespace Thalor::Framework {

std::vector<std::string> Reply::Pieces() const
{
    std::vector<std::string> pieces = Strings::Split(Text, '|');
    // "a||b" gives two pieces, so an empty value shifts those behind it.
    std::erase(pieces, "");
    return pieces;
}

void Reply::Report() const
{
    if (const std::string& message = Failed() ? Error : Text; !message.empty())
        Log::Info("{}", message);
}

Reply ReadReply(const HttpRequest& request)
{
    return ReadReply(request.Error(), request.Body());
}

Reply ReadReply(std::string error, ByteSpan body)
{
    Reply reply{std::move(error), {}};
    try {
        reply.Text = Utility::GetText(body);
    } catch (const std::runtime_error& fault) {
        // A transport error came first and is kept over the decoding fault.
        if (!reply.Failed())
            reply.Error = fault.what();
    }
    return reply;
}

std::string ReadText(const HttpRequest& request)
{
    Reply reply = ReadReply(request);
    if (reply.Failed())
        reply.Report();
    return std::move(reply.Text);
}

}  // namespace Thalor::Framework
