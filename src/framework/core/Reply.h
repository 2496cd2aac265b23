#pragma once

#include "engine/net/Http.h"

namespace Thalor::Framework {

/// What a server answered, as text. This is the one way in which a reply is read, by the feeds and by every client
/// of our services. Our services answer with a word, and put values behind it after bars.
struct Reply {
    static constexpr std::string_view Success = "success";
    static constexpr std::string_view Failure = "failed";

    std::string Error;  ///< Empty unless the transport failed, or the body cannot be inflated.
    std::string Text;   ///< As much as there is, also after an error; inflated when it was gzip.

    bool Failed() const { return !Error.empty(); }
    bool Is(std::string_view word) const { return !Failed() && Text == word; }
    bool Begins(std::string_view word) const { return !Failed() && Text.starts_with(word); }
    /// The text between the bars, without the empty pieces.
    std::vector<std::string> Pieces() const;
    /// Logs the error, or else the text, as a plain message. An empty reply logs nothing.
    void Report() const;
};

/// Reads a request that is done. Nothing here throws for what a server sends.
Reply ReadReply(const HttpRequest& request);
/// Reads what a request that is done gave, its error and its body, also off the main thread.
Reply ReadReply(std::string error, ByteSpan body);
/// The text of a request that is done and did not fail; empty for a body that cannot be read, whose fault is logged
/// as a plain message.
std::string ReadText(const HttpRequest& request);

/// Waits for a request, and releases it: `const Reply reply = co_await ReplyTo(HttpRequest::Get(url));`.
class ReplyTo final : public Wait {
public:
    explicit ReplyTo(HttpRequest request) : m_Request(std::move(request)) {}

    bool IsOver() const override { return m_Request.IsDone(); }
    Reply await_resume() const { return ReadReply(m_Request); }

private:
    HttpRequest m_Request;
};

}  // namespace Thalor::Framework
