#pragma once

#include "engine/core/Bytes.h"

#include <string>

namespace Thalor::Net {

/// An IPv4 address.
struct IPAddress {
    std::array<uint8_t, 4> Octets{};

    static constexpr IPAddress Any() { return {}; }
    static constexpr IPAddress Loopback() { return {{127, 0, 0, 1}}; }
    /// Throws std::invalid_argument for a malformed text.
    static IPAddress Parse(const std::string& text);

    bool operator==(const IPAddress&) const = default;
};

/// One end of a TCP connection. Calls block, and throw std::system_error. One thread may receive while another sends
/// and a third shuts it down.
class Socket {
public:
    static std::shared_ptr<Socket> Connect(IPAddress address, int port);

    virtual ~Socket() = default;
    /// 0 once either side has shut down.
    virtual size_t Receive(std::span<uint8_t> buffer) = 0;
    virtual void Send(ByteSpan bytes) = 0;
    virtual void Shutdown() noexcept = 0;
};

/// A listening TCP socket. Calls throw std::system_error.
class Listener {
public:
    /// Port 0 takes any free one.
    static std::shared_ptr<Listener> Open(IPAddress address, int port, int backlog);

    virtual ~Listener() = default;
    virtual int Port() const = 0;
    /// Blocks until a peer connects.
    virtual std::shared_ptr<Socket> Accept() = 0;
    /// Frees the port and makes Accept throw, from any thread.
    virtual void Shutdown() noexcept = 0;
};

enum class AddressFamily : uint8_t { IPv4, IPv6 };

/// The first such address of this host's name; empty when it has none.
std::string HostAddress(AddressFamily family);

}  // namespace Thalor::Net
