#include "content/audio/Sounds.h"

#include "engine/platform/Assets.h"

namespace Thalor::Content {

namespace {

/// The variants are counted once per run: a template's builder asks for them at every spawn.
struct Variants {
    AudioClips Clips;

    static std::shared_ptr<Variants> Load(const std::filesystem::path& stem)
    {
        const auto file = [&](size_t number) { return fmt::format("{}{}.ogg", stem.string(), number); };
        auto variants = std::make_shared<Variants>();
        if (const std::string only = stem.string() + ".ogg"; std::filesystem::exists(only)) {
            variants->Clips = {AudioClip::Load(only)};
            return variants;
        }
        do
            variants->Clips.push_back(AudioClip::Load(file(variants->Clips.size() + 1)));
        while (std::filesystem::exists(file(variants->Clips.size() + 1)));
        return variants;
    }
};

}  // namespace

std::shared_ptr<AudioClip> Sound(std::string_view name)
{
    return Assets::Load<AudioClip>(fmt::format("sounds/{}.ogg", name));
}

AudioClips Sounds(std::string_view name)
{
    return Assets::Load<Variants>(fmt::format("sounds/{}", name))->Clips;
}

}  // namespace Thalor::Content
