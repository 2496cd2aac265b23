/*
 * Decodes the input as DivisionData twice, first through the whole encoder and then as a bare tree
 * from the binary reader. Each attempt catches its own DataFormatError, so the second runs even
 * when the first fails.
 */
#include "Fuzz.h"

#include "online/encoding/Encoder.h"
#include "online/service/SquadRecords.h"

using namespace Ovrel;

void FuzzOne(Thalor::ByteSpan input)
{
    try {
        Encoding::Encoder::Decode<Service::DivisionData>(input);
    } catch (const Encoding::DataFormatError&) {
    }

    // Few mutations survive inflating, so the tree is also read directly.
    try {
        Thalor::Bytes plain(input.begin(), input.end());
        Thalor::Net::MessageStream stream(plain);
        Encoding::Encoder::DBinaryReader reader(stream);
        Encoding::DictionaryStream root;
        root.ReadFrom(reader);
        Service::DivisionData().Load(root);
    } catch (const Encoding::DataFormatError&) {
    }
}
