#include "engine/canvas/SpriteAtlas.h"

#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/render/Texture.h"

namespace Thalor::Engine {

namespace {

std::array<float, 4> ReadFourLengths(const DataNode& node)
{
    const std::vector<float> lengths = node.AsFloats();
    if (lengths.size() != 4 || !std::ranges::all_of(lengths, [](float length) { return length >= 0; }))
        node.Fail("must be four numbers, none below 0");
    return {lengths[0], lengths[1], lengths[2], lengths[3]};
}

Sprite ReadSprite(const DataNode& node, const std::shared_ptr<Texture>& texture, float pixelsPerUnit)
{
    const Vector2 image(texture->Width(), texture->Height());
    const auto [x, y, width, height] = ReadFourLengths(node["rect"]);
    // Checked before the divisions below, so a sprite covers at least one pixel and stays within
    // the image.
    if (width < 1 || height < 1 || x + width > image.x || y + height > image.y)
        node["rect"].Fail("must be a part of the image");

    Edges border;
    if (node.Has("border")) {
        const auto [left, top, right, bottom] = ReadFourLengths(node["border"]);
        border = {left, top, right, bottom};
        if (border.Horizontal() > width || border.Vertical() > height)
            node["border"].Fail("is larger than the sprite");
    }
    // The file counts y from the top, Uv from the bottom: in an image 256 high, a rect at y 0 with
    // height 96 starts at 1 - 96 / 256 = 0.625. At scale 2 its Size is 48.
    return {.Texture = texture,
            .Uv = {x / image.x, 1 - (y + height) / image.y, width / image.x, height / image.y},
            .Size = Vector2(width, height) / pixelsPerUnit,
            .Border = border * (1 / pixelsPerUnit)};
}

std::shared_ptr<Sprite> MakeStandIn()
{
    Bitmap pixel(1, 1);
    pixel.SetPixel(0, 0, Color::Hex(0xFF00FF));
    auto sprite = Sprite::FromTexture(std::make_shared<Texture>(std::move(pixel)));
    // FromTexture made it one unit large, after its single pixel.
    sprite->Size = Vector2(64);
    return sprite;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& file)
{
    auto atlas = std::make_shared<SpriteAtlas>();
    // Set before reading, since Read finds the image beside this file and Find names it in the
    // log.
    atlas->m_File = file;
    try {
        atlas->Read(DataNode::Load(file));
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    return atlas;
}

void SpriteAtlas::Read(const DataNode& root)
{
    const float pixelsPerUnit = root.Has("scale") ? root["scale"].AsFloat() : 1;
    // Written as a negation so that NaN fails too.
    if (!(pixelsPerUnit > 0))
        root["scale"].Fail("must be above 0");

    const auto texture = Assets::Load<Texture>((m_File.parent_path() / root["image"].AsText()).string());
    texture->SetWrap(TextureWrap::Clamp);
    texture->IgnoresTextureLimit = true;
    for (const DataNode& entry : root["sprites"].Items())
        m_Sprites[entry.Key()] = std::make_shared<Sprite>(ReadSprite(entry, texture, pixelsPerUnit));
}

const std::shared_ptr<Sprite>& SpriteAtlas::Find(std::string_view name)
{
    if (const auto found = m_Sprites.find(name); found != m_Sprites.end())
        return found->second;
    Log::Error("{} has no sprite \"{}\"", m_File.string(), name);
    return m_Sprites[std::string(name)] = MakeStandIn();
}

}  // namespace Thalor::Engine
