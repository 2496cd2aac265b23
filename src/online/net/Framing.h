#pragma once

#include "online/net/Message.h"

namespace Thalor::Net {

/// The largest body that a peer may announce.
inline constexpr int32_t MaxMessageSize = 16 << 20;

/// A message's header and body.
Bytes Frame(const Message& message);

/// Turns a byte stream back into messages, however it is cut.
class MessageReader {
public:
    /// It warns once of a message that does not fit in `bufferSize`. The translator must outlive it.
    MessageReader(const IMessageTranslator& translator, size_t bufferSize);

    void Append(ByteSpan received);

    /// Null until a whole message is there. Messages of unknown types are logged and passed over. Throws
    /// DataFormatError for a bad size or body, after which the stream is out of step.
    std::unique_ptr<Message> Next();

private:
    std::optional<MessageHeader> WholeMessageHeader();

    const IMessageTranslator& m_MessageTranslator;
    size_t m_BufferSize;
    Bytes m_Pending;
    size_t m_Consumed = 0;
    bool m_WarnedOfSize = false;
};

}  // namespace Thalor::Net
