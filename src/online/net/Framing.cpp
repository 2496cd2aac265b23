#include "online/net/Framing.h"

#include "framework/io/IOErrors.h"
#include "online/net/Logger.h"

namespace Thalor::Net {

Bytes Frame(const Message& message)
{
    MessageStream stream;
    stream.CanWrite = true;
    MessageHeader().WiteTo(stream);
    stream.ResetByteCounter();
    message.WriteData(stream);

    const std::span<uint8_t> frame = stream.GetBuffer();
    MessageHeader{stream.ByteCounter, message.Type()}.WiteTo(frame, 0);
    return {frame.begin(), frame.end()};
}

MessageReader::MessageReader(const IMessageTranslator& translator, size_t bufferSize)
    : m_MessageTranslator(translator), m_BufferSize(bufferSize)
{}

void MessageReader::Append(ByteSpan received)
{
    m_Pending.erase(m_Pending.begin(), m_Pending.begin() + ptrdiff_t(std::exchange(m_Consumed, 0)));
    m_Pending.insert(m_Pending.end(), received.begin(), received.end());
}

std::unique_ptr<Message> MessageReader::Next()
{
    while (const std::optional<MessageHeader> header = WholeMessageHeader()) {
        MessageStream body(
            std::span<uint8_t>(m_Pending).subspan(m_Consumed + MessageHeader::HeaderSize, header->SizeInBytes));
        m_Consumed += MessageHeader::HeaderSize + header->SizeInBytes;

        if (std::unique_ptr<Message> message = m_MessageTranslator.Translate(header->Type)) {
            body.CanRead = true;
            message->SizeInBytes = header->SizeInBytes;
            message->ReadData(body);
            return message;
        }
        Logger::LogWarning(fmt::format("Can not translate message id : {}", header->Type));
    }
    return nullptr;
}

std::optional<MessageHeader> MessageReader::WholeMessageHeader()
{
    const size_t available = m_Pending.size() - m_Consumed;
    if (available < MessageHeader::HeaderSize)
        return std::nullopt;

    MessageHeader header;
    header.ReadFrom(m_Pending, m_Consumed);
    if (header.SizeInBytes < 0 || header.SizeInBytes > MaxMessageSize)
        throw Framework::IO::DataFormatError(fmt::format("Invalid size of message({})", header.SizeInBytes));

    const size_t frameSize = MessageHeader::HeaderSize + header.SizeInBytes;
    if (frameSize > m_BufferSize && !std::exchange(m_WarnedOfSize, true))
        Logger::LogWarning(
            fmt::format("Size of message({}) is greater than buffersize({})", header.SizeInBytes, m_BufferSize));
    return available >= frameSize ? std::optional(header) : std::nullopt;
}

}  // namespace Thalor::Net
