#pragma once

#include "online/net/Worker.h"

namespace Thalor::Net {

/// The calling end of a connection. It must not be destroyed by one of its own handlers.
class Client final : public Worker {
public:
    Client(Translator translator, int bufferSize) : Worker(std::move(translator), bufferSize) {}
    ~Client() override;

    /// Of the last Connect; none and 0 once closed.
    std::optional<IPAddress> IP() const;
    int Port() const;

    /// Blocks. A failure is logged and raises `Closed`.
    void Connect(IPAddress ip, int port);
    void Connect(const std::string& ipText, int port) { Connect(IPAddress::Parse(ipText), port); }

protected:
    void OnClosed() override;

private:
    void SetPeer(std::optional<IPAddress> ip, int port);

    mutable std::mutex m_PeerMutex;
    std::optional<IPAddress> m_IP;
    int m_Port = 0;
    IoThreads m_Threads;
};

}  // namespace Thalor::Net
