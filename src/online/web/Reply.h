#pragma once

#include "engine/net/Http.h"

namespace Thalor::Web {

/// What a server answered. Our services answer with a word, and put values behind it after bars.
struct Reply {
    static constexpr std::string_view Success = "success";
    static constexpr std::string_view Failure = "failed";

    std::string Error;  ///< Empty unless the transport failed, which includes a body that cannot be inflated.
    std::string Text;   ///< As much as there is, also after an error.

    bool Failed() const { return !Error.empty(); }
    bool Is(std::string_view word) const { return !Failed() && Text == word; }
    bool Begins(std::string_view word) const { return !Failed() && Text.starts_with(word); }
    /// The text between the bars, without the empty pieces.
    std::vector<std::string> Pieces() const;
    /// Logs the error, or else the text, as a plain message. An empty reply logs nothing.
    void Report() const;
};

/// Waits for a request, and releases it: `const Reply reply = co_await ReplyTo(HttpRequest::Get(url));`.
class ReplyTo final : public Wait {
public:
    explicit ReplyTo(HttpRequest request) : m_Request(std::move(request)) {}

    bool IsOver() const override { return m_Request.IsDone(); }
    Reply await_resume() const;

private:
    HttpRequest m_Request;
};

/// The form with its closing field "hash": the MD5 of the values that the service checks, followed by its salt.
HttpForm Signed(HttpForm form, std::string_view checkedValues, std::string_view salt);

}  // namespace Thalor::Web
