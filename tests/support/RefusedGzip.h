#pragma once

#include "engine/core/Compression.h"

#include <string>
#include <vector>

namespace Thalor {

/// A reply of each kind that a reader of gzip refuses, named for the kind.
struct RefusedGzip {
    std::string Kind;
    std::string Body;

    static std::vector<RefusedGzip> All()
    {
        using namespace Compression;
        // A few kilobytes that inflate to more than a reply may be.
        const Bytes bomb = Compress(Bytes(DefaultSizeLimit + 1, ' '), Container::Gzip);
        const std::string packed(AsText(bomb));
        return {{"damaged", "\x1F\x8B damaged"},
                {"cut short", packed.substr(0, packed.size() / 2)},
                {"beyond the size limit", packed}};
    }
};

}  // namespace Thalor
