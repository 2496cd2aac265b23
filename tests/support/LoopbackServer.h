#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Thalor {

/// An HTTP server on a free port of 127.0.0.1. Handlers run on its own threads; an unknown path gives 404.
class LoopbackServer {
public:
    struct Request {
        std::string Method;
        std::string Path;
        std::string Target;  ///< The path with its query, as sent.
        std::string Body;
        std::map<std::string, std::string> Fields;  ///< Of the query and the form, decoded.
    };

    struct Reply {
        std::string Body;
        int Status = 200;
        std::string RedirectTo;
        double Delay = 0;       ///< Wall-clock seconds before answering; the server's end cuts it short.
        bool CutShort = false;  ///< Announces the whole body and hangs up after half of it.
    };

    LoopbackServer();
    ~LoopbackServer();

    /// For GET and POST. A later call for the same path replaces the earlier one.
    void Handle(const std::string& path, std::function<Reply(const Request&)> handler);
    void Serve(const std::string& path, std::string body);

    std::string Url(const std::string& path) const;
    /// An address at which connections are refused.
    static std::string DeadUrl() { return "http://127.0.0.1:1/"; }
    /// What has arrived so far, in order; for one path or for all.
    std::vector<Request> Requests(const std::string& path = {}) const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Thalor
