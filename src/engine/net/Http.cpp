/*
 * Runs HTTP requests through libcurl without blocking, all on one multi handle owned by
 * HttpClient. Making a Transfer adds an easy handle to it, and HttpClient::BeforeUpdate drives
 * them all once a frame. During that call curl hands pieces of the body to Receive; afterwards
 * Finish records the status and error of each transfer that has ended. A null Handle is what marks
 * a request as done, whether it finished or was refused at the start, and releasing a request
 * early closes its handle.
 */
#include "engine/net/Http.h"

#include "engine/core/Math.h"
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <curl/curl.h>

namespace Thalor::Engine {
namespace {

constexpr int FirstErrorStatus = 400;

// Other codes share the default, so 418 is reported as "418 Request Failed".
std::string_view ReasonFor(int status)
{
    switch (status) {
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Request Failed";
    }
}

}  // namespace

// Curl holds the address of this object for its callback and its private pointer, so it must
// neither be copied nor move. The unique_ptr in HttpRequest keeps it in place while the request
// itself is moved.
struct HttpRequest::Transfer {
    Transfer(std::string_view url, const std::optional<std::string>& form, const HttpOptions& options);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { Close(); }

    void Finish(CURLcode result);
    void Close();
    static size_t Receive(const char* data, size_t, size_t size, void* self);

    CURL* Handle = nullptr;  ///< Null once the request is done.
    size_t SizeLimit;
    Bytes Body;
    std::string Error;
    int Status = 0;
};

HttpRequest::Transfer::Transfer(std::string_view url, const std::optional<std::string>& form,
                                const HttpOptions& options)
    : SizeLimit(options.SizeLimit)
{
    // A zero byte would cut the address short at c_str(). Returning here leaves Handle null, so
    // the request is done at once, with its error set.
    if (url.empty() || url.find('\0') != std::string_view::npos) {
        Error = "Invalid address";
        return;
    }

    // Comes before curl_easy_init, because the first call sets up curl as a whole.
    CURLM* transfers = HttpClient::Get().Transfers();
    Handle = curl_easy_init();
    if (!Handle)
        throw std::bad_alloc();
    // Curl copies the string, so the temporary may go.
    curl_easy_setopt(Handle, CURLOPT_URL, std::string(url).c_str());
    curl_easy_setopt(Handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(Handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(Handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, cancelling a request would wait for a name look-up that hangs.
    curl_easy_setopt(Handle, CURLOPT_QUICK_EXIT, 1L);
    // Rounded up and at least 1, since 0 would mean no time limit to curl: 0.0004 seconds becomes
    // 1 millisecond.
    curl_easy_setopt(Handle, CURLOPT_TIMEOUT_MS, long(std::max(1, Math::CeilToInt(options.Timeout * 1000))));
    curl_easy_setopt(Handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(Handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(Handle, CURLOPT_PRIVATE, this);
    // Setting the fields is what turns the request into a POST, even with an empty form. Curl
    // measures the text up to its first zero byte, and Escape leaves none in it.
    if (form)
        curl_easy_setopt(Handle, CURLOPT_COPYPOSTFIELDS, form->c_str());
    curl_multi_add_handle(transfers, Handle);
}

// Curl always passes 1 as the unnamed size of an element, so the other one is the number of bytes.
size_t HttpRequest::Transfer::Receive(const char* data, size_t, size_t size, void* self)
{
    Transfer& transfer = *static_cast<Transfer*>(self);
    // Body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and 90
    // received, a piece of 11 is refused whole and the transfer ends with CURLE_WRITE_ERROR.
    if (size > transfer.SizeLimit - transfer.Body.size())
        return CURL_WRITEFUNC_ERROR;
    // Room at once for the whole body that the server names, within the limit, so that a large one is not copied again
    // each time it outgrows its buffer.
    curl_off_t length = 0;
    // Only the first piece finds Body empty. An unknown length is reported as -1, which the clamp
    // turns into 0.
    if (transfer.Body.empty() &&
        curl_easy_getinfo(transfer.Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        transfer.Body.reserve(size_t(std::clamp<curl_off_t>(length, 0, curl_off_t(transfer.SizeLimit))));
    transfer.Body.insert(transfer.Body.end(), data, data + size);
    return size;
}

// A failed transfer takes precedence over the status in the error text. Everything is read from
// the handle before Close frees it.
void HttpRequest::Transfer::Finish(CURLcode result)
{
    long status = 0;
    curl_easy_getinfo(Handle, CURLINFO_RESPONSE_CODE, &status);
    Status = int(status);

    if (result == CURLE_WRITE_ERROR)
        Error = "The reply is too large";
    else if (result != CURLE_OK)
        Error = curl_easy_strerror(result);
    else if (Status >= FirstErrorStatus)
        Error = fmt::format("{} {}", Status, ReasonFor(Status));
    Close();
}

// Runs again in the destructor after Finish; the exchange has left null by then, which curl
// ignores.
void HttpRequest::Transfer::Close()
{
    // Cleaning a handle up also takes it out of the running transfers.
    curl_easy_cleanup(std::exchange(Handle, nullptr));
}

HttpRequest::HttpRequest(std::unique_ptr<Transfer> transfer) : m_Transfer(std::move(transfer)) {}
// These are defined here because destroying the unique_ptr needs the complete Transfer, which the
// header only declares.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(std::string_view url, const HttpOptions& options)
{
    return HttpRequest(std::make_unique<Transfer>(url, std::nullopt, options));
}

HttpRequest HttpRequest::Post(std::string_view url, const HttpForm& form, const HttpOptions& options)
{
    std::string body;
    // A body that is no longer empty marks every pair after the first: {q, "a b"} and {n, "5"}
    // give "q=a%20b&n=5".
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
    return HttpRequest(std::make_unique<Transfer>(url, body, options));
}

std::string HttpRequest::Escape(std::string_view text)
{
    // Curl takes a length of 0 as a request to measure the text itself, which a string_view with
    // no terminator would not survive.
    if (text.empty())
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, text.data(), int(text.size())),
                                                              curl_free);
    if (!escaped)
        throw std::bad_alloc();
    return escaped.get();
}

bool HttpRequest::IsDone() const
{
    return !m_Transfer->Handle;
}

const std::string& HttpRequest::Error() const
{
    return m_Transfer->Error;
}

int HttpRequest::Status() const
{
    return m_Transfer->Status;
}

ByteSpan HttpRequest::Body() const
{
    return m_Transfer->Body;
}

Bytes HttpRequest::TakeBody()
{
    // While the transfer runs, Receive still appends to the body, so the caller gets an empty one
    // and nothing is disturbed.
    return IsDone() ? std::exchange(m_Transfer->Body, {}) : Bytes();
}

float HttpRequest::Progress() const
{
    if (IsDone())
        return 1;
    curl_off_t length = 0;
    curl_easy_getinfo(m_Transfer->Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? Math::Clamp01(float(Body().size()) / float(length)) : 0;
}

HttpClient::~HttpClient()
{
    // A null pointer also means that curl_global_init was never called, so there is nothing to
    // balance.
    if (!m_Transfers)
        return;
    curl_multi_cleanup(m_Transfers);
    curl_global_cleanup();
}

void* HttpClient::Transfers()
{
    if (!m_Transfers) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Transfers = curl_multi_init();
    }
    return m_Transfers;
}

void HttpClient::BeforeUpdate()
{
    if (!m_Transfers)
        return;

    // Does what can be done now without waiting, and calls Receive for the data that has arrived.
    curl_multi_perform(m_Transfers, &m_Running);
    int count = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_Transfers, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is copied out before Finish runs, since closing the handle makes the message
        // invalid.
        static_cast<HttpRequest::Transfer*>(transfer)->Finish(message->data.result);
    }
}

}  // namespace Thalor::Engine
