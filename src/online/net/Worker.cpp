/*
 * Runs one message connection over a Socket: senders frame and write on their own threads, while
 * one I/O thread loops in Receive and hands complete messages to OnMessage. The current m_Socket
 * decides who owns the connection. Close, Start and the receiving thread each swap it under
 * m_StateMutex, and a receiver that finds another socket there withdraws silently. Start must come
 * before Receive. Socket writes take the separate m_SendMutex, so a slow write does not hold up
 * state queries.
 */
#include "online/net/Worker.h"

#include "online/net/Framing.h"
#include "online/net/Logger.h"

namespace Thalor::Net {

Worker::Worker(Translator translator, int bufferSize)
    : m_MessageTranslator(std::move(translator)), m_BufferSize(bufferSize)
{
    // Checks the member, because the parameter has been moved from by now.
    CheckArguments(m_MessageTranslator, bufferSize);
}

void Worker::CheckArguments(const Translator& translator, int bufferSize)
{
    if (!translator)
        throw std::invalid_argument("Invalid MessageTranslator");
    if (bufferSize < MinBufferSize)
        throw std::invalid_argument(
            fmt::format("Invalid bufferSize. size of buffer must be at least {} bytes", MinBufferSize));
}

std::exception_ptr Worker::Exception() const
{
    const std::scoped_lock lock(m_StateMutex);
    return m_Exception;
}

std::shared_ptr<Socket> Worker::CurrentSocket() const
{
    const std::scoped_lock lock(m_StateMutex);
    return m_Socket;
}

void Worker::Start(std::shared_ptr<Socket> socket)
{
    const std::scoped_lock lock(m_StateMutex);
    // Shutting down the old socket wakes its receiver, which then finds a different current socket
    // and ends without raising Closed.
    if (m_Socket)
        m_Socket->Shutdown();
    m_Socket = std::move(socket);
    m_Exception = nullptr;
}

void Worker::SendMessage(const Net::Message& msg)
{
    if (const std::shared_ptr<Socket> socket = CurrentSocket())
        Send(*socket, msg);
    else
        Logger::LogError("Can not send message via diconnected connection");
}

void Worker::Send(Socket& socket, const Net::Message& msg)
{
    const Bytes frame = Frame(msg);
    // asio may write a frame in several pieces, so two senders without this lock could interleave
    // theirs.
    const std::scoped_lock lock(m_SendMutex);
    socket.Send(frame);
}

void Worker::Close()
{
    // Taken first, so that the receiving thread does not report the peer's answer to the goodbye as a second close.
    const std::shared_ptr<Socket> socket = [this] {
        const std::scoped_lock lock(m_StateMutex);
        return std::exchange(m_Socket, nullptr);
    }();

    std::exception_ptr writeError;
    if (socket) {
        try {
            Send(*socket, DisconnectMessage());
        } catch (const std::system_error&) {
            writeError = std::current_exception();
        }
        socket->Shutdown();
    }
    // The write error waits until the handlers have run, so a failed goodbye still raises Closed.
    OnClosed();
    if (writeError)
        std::rethrow_exception(writeError);
}

void Worker::Receive(Socket& socket)
{
    std::exception_ptr failure;
    try {
        DeliverMessages(socket);
    } catch (const std::exception& error) {
        if (CurrentSocket().get() == &socket)
            LogReceiveError(error);
        else
            Logger::WriteDebug("Errors", "Socket has been closed");
        failure = std::current_exception();
    }
    CloseConnection(socket, failure);
}

void Worker::DeliverMessages(Socket& socket)
{
    Bytes dataBuffer(m_BufferSize);
    MessageReader reader(*m_MessageTranslator, m_BufferSize);
    // The buffer holds at least MinBufferSize bytes, so a count of 0 means the end of the stream
    // and not a full buffer.
    while (const size_t count = socket.Receive(dataBuffer)) {
        reader.Append(ByteSpan(dataBuffer).first(count));
        while (const std::unique_ptr<Net::Message> message = reader.Next()) {
            // Asked again for each message, as a handler or another thread may have closed the
            // connection while parsed input was still waiting.
            if (CurrentSocket().get() != &socket)
                return;
            OnMessage(*message);
            if (message->Type() == MessageType::Disconnect)
                return;
        }
    }
}

void Worker::LogReceiveError(const std::exception& error) const
{
    const auto* socketError = dynamic_cast<const std::system_error*>(&error);
    if (socketError && socketError->code() == std::errc::connection_reset)
        Logger::LogMessage(fmt::format("Client {} Disconnected", Name));
    else
        Logger::LogError(error);
}

void Worker::CloseConnection(Socket& socket, std::exception_ptr error)
{
    {
        const std::scoped_lock lock(m_StateMutex);
        if (m_Socket.get() != &socket)
            return;
        m_Socket = nullptr;
        m_Exception = std::move(error);
    }
    // Done after the lock is released: a handler may ask for Exception or IsConnected, which take
    // the same non-recursive mutex.
    socket.Shutdown();
    OnClosed();
}

}  // namespace Thalor::Net
