#pragma once

#include "online/net/Worker.h"

#include <atomic>

namespace Thalor::Net {

class Server;

/// A connection that a server has accepted.
class ServerWorker final : public Worker {
public:
    Net::Server& Server;

    ServerWorker(Translator translator, int bufferSize, Net::Server& server);

protected:
    void OnClosed() override;

private:
    friend class Net::Server;

    std::atomic<bool> m_HasLeftServer = false;
};

/// Accepts connections on a port. Any thread may call it, but it must not be destroyed by one of its own handlers.
class Server {
public:
    using WorkerPtr = std::shared_ptr<ServerWorker>;

    const int BufferSize;
    IPAddress LocalAddress = IPAddress::Any();
    /// Raised on the new connection's thread, before its first message.
    SharedEvent<Server&, ServerWorker&> ClientConnected;
    SharedEvent<Server&, ServerWorker&> ClientDisconnected;

    Server(Worker::Translator translator, int bufferSize);
    virtual ~Server();

    static std::string GetMyIP() { return HostAddress(AddressFamily::IPv4); }
    static std::string GetMyIPV6() { return HostAddress(AddressFamily::IPv6); }

    /// Port 0 takes any free one. Throws std::logic_error when already listening, std::system_error for a port in use.
    void Start(int port, int backlog);
    void Close();

    bool IsListening() const;
    int Port() const { return m_Port; }

    /// The open connections, in the order of their arrival. Null for a position or a name that none has.
    size_t ClientCount() const;
    WorkerPtr operator[](size_t index) const;
    WorkerPtr operator[](std::string_view name) const;

protected:
    /// A class that overrides these calls Close in its own destructor.
    virtual void OnClientConnected(ServerWorker& worker) { ClientConnected.Raise(*this, worker); }
    virtual void OnClientDisconnected(ServerWorker& worker) { ClientDisconnected.Raise(*this, worker); }

private:
    friend class ServerWorker;

    bool IsListeningOn(const Listener& listener) const;
    void AcceptClients(Listener& listener);
    void OnClientConnect(const Listener& listener, const std::shared_ptr<Socket>& socket);
    void NotifyWorkerDisconnected(ServerWorker& worker);

    const Worker::Translator m_MessageTranslator;
    std::atomic<int> m_Port = 0;

    mutable std::mutex m_Mutex;
    std::vector<WorkerPtr> m_WorkerList;
    std::shared_ptr<Listener> m_Listener;
    int m_IdGenerator = 0;
    IoThreads m_Threads;
};

}  // namespace Thalor::Net
