#include "online/net/Message.h"

namespace Thalor::Net {

void MessageHeader::ReadFrom(MessageStream& stream)
{
    SizeInBytes = stream.ReadInt32();
    Type = stream.ReadInt32();
}

void MessageHeader::ReadFrom(std::span<uint8_t> data, size_t offset)
{
    MessageStream stream(data);
    stream.CanRead = true;
    stream.Seek(int64_t(offset), SeekOrigin::Begin);
    ReadFrom(stream);
}

void MessageHeader::WiteTo(MessageStream& stream) const
{
    stream.Write(SizeInBytes);
    stream.Write(Type);
}

void MessageHeader::WiteTo(std::span<uint8_t> data, size_t startIndex) const
{
    MessageStream stream(data);
    stream.CanWrite = true;
    stream.Seek(int64_t(startIndex), SeekOrigin::Begin);
    WiteTo(stream);
}

void TextMessage::WriteData(MessageStream& stream) const
{
    const bool hasText = Text && !Text->empty();
    stream.Write(hasText);
    if (hasText)
        stream.Write(*Text);
}

void TextMessage::ReadData(MessageStream& stream)
{
    if (stream.ReadBoolean())
        Text = stream.ReadString();
}

std::unique_ptr<Message> DefaultMessageTranslator::Translate(int32_t messageType) const
{
    switch (messageType) {
    case MessageType::Disconnect: return std::make_unique<DisconnectMessage>();
    case MessageType::Text: return std::make_unique<TextMessage>();
    default: return nullptr;
    }
}

}  // namespace Thalor::Net
