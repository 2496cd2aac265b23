/*
 * Reads, decodes and checks a cached picture: a file that cannot be read is left in place, while
 * one that was read but does not decode or is too small is deleted.
 */
#include "ads/CachedPicture.h"

#include "ads/AdFolder.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

namespace Thalor::Advertisement {
namespace {

constexpr int SmallestPicture = 3;  ///< Pixels along each side.

}  // namespace

std::shared_ptr<Texture> LoadTexture(const std::string& path)
{
    Bytes content;
    bool isRead = false;
    if (AdFolder::FileExists(path))
        Log::Guard([&] {
            content = Files::ReadBytes(path);
            isRead = true;
        });
    if (!isRead)
        return nullptr;

    std::shared_ptr<Texture> texture = Texture::Decode(content);
    // Both sides must reach the minimum: a 2 by 500 picture is refused, a 3 by 3 one passes.
    if (!texture || std::min(texture->Width(), texture->Height()) < SmallestPicture) {
        Log::Warning("Deleted {}, which holds no picture, so that it is fetched again",
                     std::filesystem::path(path).filename().string());
        AdFolder::DeleteFile(path);
        return nullptr;
    }
    texture->IgnoresTextureLimit = true;
    return texture;
}

}  // namespace Thalor::Advertisement
