/*
 * Wraps blocking asio TCP calls behind the Socket and Listener interfaces, so that no caller sees
 * an asio type. Connect and Accept both give a shared TcpSocket, whose owner may block in Receive
 * while other threads send or shut it down. All sockets belong to one static io_context that is
 * never run, as the calls here are synchronous. Failures surface as exceptions, except in Shutdown
 * and in the resolving step of HostAddress.
 */
#include "online/net/Socket.h"

#include <asio/io_context.hpp>
#include <asio/ip/host_name.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

namespace Thalor::Net {

namespace {

using asio::ip::tcp;

/// Blocking calls need a context to belong to, but nobody has to run it.
asio::io_context& Context()
{
    static asio::io_context context;
    return context;
}

tcp::endpoint Endpoint(IPAddress address, int port)
{
    // Checked before the narrowing below, which would wrap 70000 to 4464. Port 0 passes, and lets
    // the system choose when binding.
    if (!std::in_range<uint16_t>(port))
        throw std::out_of_range(fmt::format("{} is no port.", port));
    return {asio::ip::address_v4(address.Octets), uint16_t(port)};
}

class TcpSocket final : public Socket {
public:
    explicit TcpSocket(tcp::socket socket) : m_Socket(std::move(socket)) {}

    size_t Receive(std::span<uint8_t> buffer) override
    {
        std::error_code error;
        const size_t count = m_Socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
        // The peer's orderly end is no error: count is then 0, which ends the reader's loop. Other
        // errors keep their number but take the generic category, which Worker compares with
        // std::errc.
        if (error && error != asio::error::eof)
            throw std::system_error(error.value(), std::generic_category());
        return count;
    }

    void Send(ByteSpan bytes) override { asio::write(m_Socket, asio::buffer(bytes.data(), bytes.size())); }

    void Shutdown() noexcept override
    {
        std::error_code alreadyDown;
        m_Socket.shutdown(tcp::socket::shutdown_both, alreadyDown);
    }

private:
    tcp::socket m_Socket;
};

class TcpListener final : public Listener {
public:
    TcpListener(const tcp::endpoint& endpoint, int backlog) : m_Acceptor(Context(), tcp::v4())
    {
        // Must precede bind, which could otherwise fail while old connections on the port linger.
        m_Acceptor.set_option(tcp::acceptor::reuse_address(true));
        m_Acceptor.bind(endpoint);
        m_Acceptor.listen(backlog);
    }

    int Port() const override { return m_Acceptor.local_endpoint().port(); }
    std::shared_ptr<Socket> Accept() override { return std::make_shared<TcpSocket>(m_Acceptor.accept()); }
    // On Linux this wakes a thread blocked in accept. The descriptor stays open until the object
    // goes, so its number cannot be reused under that thread.
    void Shutdown() noexcept override { ::shutdown(m_Acceptor.native_handle(), SHUT_RDWR); }

private:
    tcp::acceptor m_Acceptor;
};

}  // namespace

IPAddress IPAddress::Parse(const std::string& text)
{
    std::error_code error;
    const auto address = asio::ip::make_address_v4(text, error);
    if (error)
        throw std::invalid_argument(fmt::format("\"{}\" is no IP address.", text));
    return {address.to_bytes()};
}

std::shared_ptr<Socket> Socket::Connect(IPAddress address, int port)
{
    tcp::socket socket(Context());
    socket.connect(Endpoint(address, port));
    return std::make_shared<TcpSocket>(std::move(socket));
}

std::shared_ptr<Listener> Listener::Open(IPAddress address, int port, int backlog)
{
    return std::make_shared<TcpListener>(Endpoint(address, port), backlog);
}

std::string HostAddress(AddressFamily family)
{
    const tcp protocol = family == AddressFamily::IPv4 ? tcp::v4() : tcp::v6();
    std::error_code unknownHost;
    const auto found = tcp::resolver(Context()).resolve(protocol, asio::ip::host_name(), "", unknownHost);
    return found.empty() ? std::string() : found.begin()->endpoint().address().to_string();
}

}  // namespace Thalor::Net
