/*
 * Gives the message reader the input in two halves, draining the messages that are ready after
 * each half; DataFormatError is the one exception it lets pass.
 */
#include "Fuzz.h"

#include "framework/io/IOErrors.h"
#include "online/net/Framing.h"

void FuzzOne(Thalor::ByteSpan input)
{
    using namespace Thalor;

    const Net::DefaultMessageTranslator translator;
    Net::MessageReader reader(translator, 16);
    try {
        for (const ByteSpan piece : {input.first(input.size() / 2), input.subspan(input.size() / 2)}) {
            reader.Append(piece);
            while (reader.Next()) {
            }
        }
    } catch (const Framework::IO::DataFormatError&) {
    }
}
