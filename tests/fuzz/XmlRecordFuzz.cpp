#include "../framework/io/SampleRecords.h"
#include "Fuzz.h"
#include "framework/io/SaveUtil.h"

void FuzzOne(Thalor::ByteSpan input)
{
    using namespace Thalor::Framework::IO;
    try {
        EveryKind record;
        SaveUtil::LoadFromXmlContent(record, Thalor::AsText(input));
    } catch (const DataFormatError&) {
    }
}
