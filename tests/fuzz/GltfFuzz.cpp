#include "Fuzz.h"

#include "engine/animation/GltfReader.h"

void FuzzOne(Thalor::ByteSpan input)
{
    try {
        Thalor::ReadGltf("fuzz", input);
    } catch (const std::exception&) {
        // Model::Load turns any of these into the stand-in.
    }
}
