#pragma once

#include "online/net/Message.h"
#include "online/net/Socket.h"
#include "online/net/Threading.h"

namespace Thalor::Net {

/// One connection that carries messages. Any thread may call it. It raises `Message` on its receiving thread, and
/// `Closed` on whichever thread closed it: a handler that needs the scene hands its work to the main thread.
class Worker {
public:
    static constexpr int MinBufferSize = 16;
    using Translator = std::shared_ptr<const IMessageTranslator>;

    std::string Name;
    SharedEvent<Worker&> Closed;
    SharedEvent<Worker&, const Net::Message&> Message;

    virtual ~Worker() = default;

    /// Throws std::invalid_argument for a missing translator or too small a buffer.
    static void CheckArguments(const Translator& translator, int bufferSize);

    bool IsConnected() const { return CurrentSocket() != nullptr; }
    /// The error that ended the connection, if one did.
    std::exception_ptr Exception() const;

    /// Blocks until the message is written; a write error is thrown.
    void SendMessage(const Net::Message& msg);
    /// Says goodbye to the peer, if it can, and closes. If the goodbye cannot be written, it closes and then throws.
    void Close();

protected:
    Worker(Translator translator, int bufferSize);

    virtual void OnClosed() { Closed.Raise(*this); }
    virtual void OnMessage(const Net::Message& msg) { Message.Raise(*this, msg); }

    /// Takes over a connected socket, and lets go of any that it had. Receive must follow, on an I/O thread.
    void Start(std::shared_ptr<Socket> socket);
    /// Delivers the socket's messages until the connection is closed.
    void Receive(Socket& socket);
    /// Closes without a word to the peer or to any handler.
    void Abandon() { Start(nullptr); }

private:
    std::shared_ptr<Socket> CurrentSocket() const;
    void Send(Socket& socket, const Net::Message& msg);
    void DeliverMessages(Socket& socket);
    void LogReceiveError(const std::exception& error) const;
    void CloseConnection(Socket& socket, std::exception_ptr error = nullptr);

    const Translator m_MessageTranslator;
    const size_t m_BufferSize;

    mutable std::mutex m_StateMutex;
    std::shared_ptr<Socket> m_Socket;
    std::exception_ptr m_Exception;
    std::mutex m_SendMutex;
};

}  // namespace Thalor::Net
