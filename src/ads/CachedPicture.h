#pragma once

#include <memory>
#include <string>

namespace Thalor::Engine {
class Texture;
}

namespace Thalor::Advertisement {

/// A picture that a feed's files keep in the ad folder, read to be shown. Null for a missing file. One that holds no
/// picture is deleted, so that it is fetched again. Nothing here throws.
std::shared_ptr<Texture> LoadTexture(const std::string& path);

}  // namespace Thalor::Advertisement
