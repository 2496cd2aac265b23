#include "../framework/io/SampleRecords.h"
#include "Fuzz.h"
#include "framework/io/SaveUtil.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace Thalor::Framework::IO;

/// The error a load gave, if any, and what the record then holds.
std::string Outcome(void (*load)(IStreamable&, std::string_view), std::string_view text)
{
    std::string outcome;
    EveryKind record;
    try {
        load(record, text);
    } catch (const DataFormatError& error) {
        outcome = error.what();
    }
    return outcome + '\n' + SaveUtil::SaveToXmlContent(record);
}

}  // namespace

/// The read that goes one element at a time must end as the read through a whole tree does, in records and errors.
void FuzzOne(Thalor::ByteSpan input)
{
    const std::string_view text = Thalor::AsText(input);
    const std::string streamed = Outcome(SaveUtil::LoadFromXmlContent, text);
    const std::string tree = Outcome(SaveUtil::LoadFromXmlDocument, text);
    if (streamed != tree) {
        std::fprintf(stderr, "The streamed read gave\n%s\nand the tree\n%s\n", streamed.c_str(), tree.c_str());
        std::abort();
    }
}
