#pragma once

#include "online/net/MessageStream.h"

namespace Thalor::Net {

/// The built-in types. A protocol adds numbers of its own.
struct MessageType {
    static constexpr int32_t Disconnect = 0;
    static constexpr int32_t Text = 1;
};

/// What precedes every message's body on the wire.
struct MessageHeader {
    static constexpr size_t HeaderSize = 8;

    int32_t SizeInBytes = 0;  ///< Of the body.
    int32_t Type = 0;

    void ReadFrom(MessageStream& stream);
    void ReadFrom(std::span<uint8_t> data, size_t offset);
    void WiteTo(MessageStream& stream) const;
    void WiteTo(std::span<uint8_t> data, size_t startIndex) const;
};

class Message {
public:
    int32_t SizeInBytes = 0;  ///< Of the body, on a message that was received.

    virtual ~Message() = default;
    virtual int32_t Type() const = 0;
    virtual void WriteData(MessageStream& stream) const = 0;
    virtual void ReadData(MessageStream& stream) = 0;
};

/// The last word on a connection.
class DisconnectMessage final : public Message {
public:
    int32_t Type() const override { return MessageType::Disconnect; }
    void WriteData(MessageStream& stream) const override { stream.Write(true); }
    void ReadData(MessageStream& stream) override { stream.ReadBoolean(); }
};

class TextMessage final : public Message {
public:
    std::optional<std::string> Text;  ///< An empty one arrives as none.

    explicit TextMessage(std::optional<std::string> text = {}) : Text(std::move(text)) {}

    int32_t Type() const override { return MessageType::Text; }
    void WriteData(MessageStream& stream) const override;
    void ReadData(MessageStream& stream) override;
};

/// Knows the message classes of a protocol. Connections call it from their own threads.
class IMessageTranslator {
public:
    virtual ~IMessageTranslator() = default;
    /// A new, empty message; null for an unknown type.
    virtual std::unique_ptr<Message> Translate(int32_t messageType) const = 0;
};

class DefaultMessageTranslator : public IMessageTranslator {
public:
    std::unique_ptr<Message> Translate(int32_t messageType) const override;
};

}  // namespace Thalor::Net
