#pragma once

#include "engine/canvas/Sprite.h"

#include <filesystem>
#include <map>
#include <string>

namespace Thalor::Engine {

class DataNode;

/// Many sprites on one texture, so that a screen made of them is drawn in few calls. A TOML file describes it:
///
///     image = "kit.png"  # Beside this file.
///     scale = 2          # Pixels per canvas unit; 1 when left out.
///     [sprites]
///     coin = { rect = [0, 0, 96, 96] }  # x, y, width, height in pixels from the top left.
///     panel = { rect = [100, 0, 128, 128], border = [40, 40, 40, 40] }  # Left, top, right, bottom.
class SpriteAtlas {
public:
    /// Logs a bad file and gives an atlas of stand-ins.
    static std::shared_ptr<SpriteAtlas> Load(const std::filesystem::path& file);

    /// An unknown name is logged once and gets a stand-in.
    const std::shared_ptr<Sprite>& Find(std::string_view name);

private:
    void Read(const DataNode& root);

    std::filesystem::path m_File;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_Sprites;
};

}  // namespace Thalor::Engine
