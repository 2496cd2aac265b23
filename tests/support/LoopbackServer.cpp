/*
 * Answers HTTP requests from a table of handlers, so that a test can script replies and read back
 * what was sent. One listener thread accepts connections, and each request reaches State::Answer,
 * which records it, looks up the handler for its path, waits out the reply's delay and sends. The
 * test's thread and the server's threads share the table and the record under State's Mutex.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>

namespace Thalor {
namespace {

constexpr const char* Host = "127.0.0.1";
constexpr const char* ContentType = "application/octet-stream";

void Send(const LoopbackServer::Reply& reply, httplib::Response& response)
{
    response.status = reply.Status;
    // A redirect goes out without the reply's Body, whatever CutShort says.
    if (!reply.RedirectTo.empty())
        return response.set_redirect(reply.RedirectTo);
    if (!reply.CutShort)
        return response.set_content(reply.Body, ContentType);

    // The full size is announced but half is written, and returning false ends the transfer: a
    // body of 10 bytes stops after 5.
    response.set_content_provider(reply.Body.size(), ContentType, [body = reply.Body](size_t, size_t, auto& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
    });
}

}  // namespace

struct LoopbackServer::State {
    void Answer(const httplib::Request& incoming, httplib::Response& response)
    {
        // A field sent twice keeps one value, since Fields is a map.
        const Request request{incoming.method,
                              incoming.path,
                              incoming.target,
                              incoming.body,
                              {incoming.params.begin(), incoming.params.end()}};

        std::unique_lock lock(Mutex);
        Received.push_back(request);
        // The handler is copied so that it can run unlocked and may itself call Handle or
        // Requests. An unknown path yields an empty function here, which becomes the 404 below.
        const auto handler = Handlers[request.Path];
        lock.unlock();

        const Reply reply = handler ? handler(request) : Reply{.Body = "Nothing here", .Status = 404};
        lock.lock();
        // The wait gives up the lock, so a delayed reply does not hold up other requests.
        Closing.wait_for(lock, std::chrono::duration<double>(reply.Delay), [this] { return IsClosing; });
        Send(reply, response);
    }

    httplib::Server Server;
    int Port = 0;
    std::thread Listener;

    std::mutex Mutex;
    std::condition_variable Closing;
    bool IsClosing = false;
    std::map<std::string, std::function<Reply(const Request&)>> Handlers;
    std::vector<Request> Received;
};

LoopbackServer::LoopbackServer() : m_State(std::make_unique<State>())
{
    httplib::Server& server = m_State->Server;
    const auto answer = std::bind_front(&State::Answer, m_State.get());
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    // A connection that is kept open would hold up the server's end.
    server.set_keep_alive_max_count(1).set_keep_alive_timeout(1);

    m_State->Port = server.bind_to_any_port(Host);
    if (m_State->Port < 0)
        throw std::runtime_error("No free port on the loopback address");
    m_State->Listener = std::thread([&server] { server.listen_after_bind(); });
    // Returning earlier would let the destructor call stop before the server listens.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    {
        // Set under the lock, so that a reply about to wait cannot miss the notification.
        const std::scoped_lock lock(m_State->Mutex);
        m_State->IsClosing = true;
    }
    m_State->Closing.notify_all();
    m_State->Server.stop();
    m_State->Listener.join();
}

void LoopbackServer::Handle(const std::string& path, std::function<Reply(const Request&)> handler)
{
    const std::scoped_lock lock(m_State->Mutex);
    m_State->Handlers[path] = std::move(handler);
}

void LoopbackServer::Serve(const std::string& path, std::string body)
{
    Handle(path, [body = std::move(body)](const Request&) { return Reply{body}; });
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return std::string("http://") + Host + ":" + std::to_string(m_State->Port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const
{
    const std::scoped_lock lock(m_State->Mutex);
    std::vector<Request> requests = m_State->Received;
    std::erase_if(requests, [&](const Request& request) { return !path.empty() && request.Path != path; });
    return requests;
}

}  // namespace Thalor
