#pragma once

#include "engine/core/Bytes.h"
#include "engine/tasks/Coroutine.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Thalor::Engine {

/// Names and values, sent in this order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    double Timeout = 30;                  ///< Seconds for the whole exchange, on the wall clock.
    size_t SizeLimit = size_t(16) << 20;  ///< Bytes of the reply's body.
};

/// One request, which starts when it is made, never blocks a frame and is cancelled when it is released. Only http and
/// https are spoken, also after a redirect, and certificates are checked. Main thread only.
///
///     const HttpRequest request = HttpRequest::Get(url);
///     co_await request;
///     if (!request.Failed())
///         Read(request.Text());
class HttpRequest {
public:
    /// Hops followed before a request fails. A few cover a move to https and a change of host; an endless chain ends.
    static constexpr long MaxRedirects = 5;

    static HttpRequest Get(std::string_view url, const HttpOptions& options = {});
    static HttpRequest Post(std::string_view url, const HttpForm& form, const HttpOptions& options = {});

    /// Percent-encodes everything but letters, digits and "-._~".
    static std::string Escape(std::string_view text);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool IsDone() const;
    /// An empty or bad address and a status of 400 or more are failures like any other, and keep the body.
    bool Failed() const { return !Error().empty(); }
    /// Such as "404 Not Found"; empty on success.
    const std::string& Error() const;
    /// 0 without a reply.
    int Status() const;
    ByteSpan Body() const;
    /// Moves the body out of a request that is done, which then has none: for one too large to read in a frame, which
    /// the worker may read instead.
    Bytes TakeBody();
    std::string_view Text() const { return AsText(Body()); }
    /// 0..1; stays 0 until the end when the server names no length.
    float Progress() const;

    WaitDone<HttpRequest> operator co_await() const { return WaitDone(*this); }

private:
    friend class HttpClient;
    struct Transfer;

    explicit HttpRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> m_Transfer;
};

}  // namespace Thalor::Engine
