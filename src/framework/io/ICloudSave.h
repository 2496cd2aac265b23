#pragma once

#include "engine/core/Bytes.h"

namespace Thalor::Framework::IO {

/// The saved-game slots of a games service, as far as the save manager needs them.
class ICloudSave {
public:
    virtual ~ICloudSave() = default;

    /// Whether the player is signed in and the slot was read in this run, so that writing loses no newer progress.
    virtual bool CanCommit(std::string_view slot) const = 0;
    /// Starts the upload; nobody waits for its result.
    virtual void Commit(std::string_view slot, ByteSpan data, std::string_view description) = 0;
};

}  // namespace Thalor::Framework::IO
