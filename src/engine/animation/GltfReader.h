#pragma once

#include "engine/core/Bytes.h"

#include <memory>
#include <string>

namespace Thalor::Engine {

class Model;

/// Reads the content of a .glb file, mirroring x to get from glTF's right-handed space to the engine's. It opens no
/// other file. Throws when the content is damaged.
std::shared_ptr<Model> ReadGltf(std::string name, ByteSpan file);

}  // namespace Thalor::Engine
