#include "online/net/Client.h"

#include "online/net/Logger.h"

namespace Thalor::Net {

Client::~Client()
{
    Abandon();
    m_Threads.Wait();
}

std::optional<IPAddress> Client::IP() const
{
    const std::scoped_lock lock(m_PeerMutex);
    return m_IP;
}

int Client::Port() const
{
    const std::scoped_lock lock(m_PeerMutex);
    return m_Port;
}

void Client::SetPeer(std::optional<IPAddress> ip, int port)
{
    const std::scoped_lock lock(m_PeerMutex);
    m_IP = ip;
    m_Port = port;
}

void Client::Connect(IPAddress ip, int port)
{
    SetPeer(ip, port);
    std::shared_ptr<Socket> socket;
    try {
        socket = Socket::Connect(ip, port);
    } catch (const std::system_error& error) {
        Logger::LogError(fmt::format("Connection failed, is the server running? {}", error.what()));
        Close();
        return;
    }
    Start(socket);
    m_Threads.Run([this, socket] { Receive(*socket); });
}

void Client::OnClosed()
{
    Worker::OnClosed();
    // A handler may have connected again.
    if (!IsConnected())
        SetPeer(std::nullopt, 0);
}

}  // namespace Thalor::Net
