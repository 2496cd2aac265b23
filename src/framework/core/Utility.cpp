/*
 * Gathers stateless helpers for web text, weighted choice, visibility and scene objects. Overloads
 * with fewer arguments work out the missing one, such as the body, the total weight or the main
 * camera, and pass it on. Packed text goes through gzip and then Base64, and is unpacked in the
 * opposite order.
 */
#include "framework/core/Utility.h"

#include "engine/core/Calendar.h"
#include "engine/core/Compression.h"
#include "engine/core/Crypto.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/core/StaticBehaviour.h"
#include "framework/core/screen/GameScreen.h"
#include "framework/core/text/EmailAddress.h"

namespace Thalor::Framework::Utility {
namespace {

// The first byte of a gzip stream. It is a control character, with which readable text does not
// normally begin.
constexpr uint8_t GzipMark = 0x1F;

std::string Decompress(ByteSpan gzip)
{
    return std::string(AsText(Compression::Decompress(gzip, Compression::Container::Gzip)));
}

}  // namespace

std::string GetText(const HttpRequest& request)
{
    return GetText(request.Body());
}

std::string GetText(ByteSpan reply)
{
    return !reply.empty() && reply.front() == GzipMark ? Decompress(reply) : std::string(AsText(reply));
}

std::string CompressString(std::string_view text)
{
    return Crypto::ToBase64(Compression::Compress(AsBytes(text), Compression::Container::Gzip));
}

std::string UnCompressString(std::string_view packed)
{
    const std::optional<Bytes> gzip = Crypto::FromBase64(packed);
    if (!gzip)
        throw std::runtime_error("The compressed text is not Base64");
    return Decompress(*gzip);
}

std::string UntiCacheURL(std::string_view url)
{
    const bool hasQuery = url.find('?') != std::string_view::npos;
    // "a" is joined with "?", "a?b=1" with "&", and "a?" with nothing.
    const std::string_view joint = url.ends_with('?') ? "" : hasQuery ? "&" : "?";
    const CalendarTime today = Calendar::LocalNow();
    return fmt::format("{}{}{}{}{}", url, joint, today.Year(), today.Month(), today.Day());
}

std::string GenerateMD5(std::string_view text)
{
    return Strings::ToUpper(Crypto::ToHex(Crypto::Md5(AsBytes(text))));
}

bool IsEmailValid(std::string_view email)
{
    return Text::IsEmailAddress(email);
}

int RandomByChance(std::span<const float> weights)
{
    float total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] < 0)
            throw std::out_of_range(fmt::format("chances[{}]: chance must be greater than zero", i));
        total += weights[i];
    }
    return RandomByChance(weights, total);
}

int RandomByChance(std::span<const float> weights, float totalWeight)
{
    const float draw = Random::Range(0.0f, totalWeight);
    // This start value is the answer when no weight is positive: the last index, or -1 for an
    // empty list.
    int chosen = int(weights.size()) - 1;
    float sum = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        // Only a positive weight can become the choice. With weights 2, 3, 0 and a draw of 5, no
        // running sum exceeds the draw, yet the result is 1, not the weightless 2. The same holds
        // when the caller's total is larger than the real sum.
        if (weights[i] > 0)
            chosen = i;
        sum += weights[i];
        // The comparison is strict: with weights 2 and 3, a draw of exactly 2 belongs to index 1.
        if (draw < sum)
            break;
    }
    return chosen;
}

int RandomIndex(size_t count)
{
    // The fallback covers both small cases: 0 for one item, -1 for none.
    return count > 1 ? Random::Range(0, int(count)) : int(count) - 1;
}

bool IsVisible(Vector3 point)
{
    const Camera* camera = Camera::Main();
    return camera && IsVisible(point, *camera);
}

bool IsVisible(Vector3 point, const Camera& camera)
{
    const Vector3 seen = camera.WorldToViewportPoint(point);
    // Points on the viewport's edges, at 0 or 1, count as visible.
    return seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && seen.z >= 0;
}

bool IsVisible(const Renderer& renderer, const Camera& camera)
{
    return camera.Sees(renderer.WorldBounds());
}

Rect ScreenRect()
{
    return GameScreen::ScreenRect();
}

Vector3 Modify(Vector3 vector, std::optional<float> x, std::optional<float> y, std::optional<float> z)
{
    // An absent value keeps the old component, while a given 0 does replace it.
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

std::string GetPath(const SceneObject* root, const SceneObject& child)
{
    std::vector<std::string> names;
    // Climbs from the child and puts each name in front. For A/B/C with A as root this gives
    // "B/C"; the root itself gives an empty path.
    for (const SceneObject* step = &child; step && step != root; step = step->Parent())
        names.insert(names.begin(), step->Name);
    return Strings::Join(names, "/");
}

void DestroyChildren(SceneObject& parent)
{
    // A copy is walked because SetParent changes the parent's list of children.
    for (SceneObject* child : std::vector(parent.Children().begin(), parent.Children().end())) {
        // Doomed first, so that a child of an inactive parent does not wake up on becoming a root.
        child->Destroy();
        child->SetParent(nullptr);
    }
}

void Destroy(std::span<const Ref<SceneObject>> objects)
{
    for (const Ref<SceneObject>& object : objects) {
        if (!object)
            continue;
        const auto* behaviour = object->Get<StaticBehaviour>();
        // Skips an object whose StaticBehaviour has already been through OnDestroy; one without
        // that component is destroyed regardless.
        if (!behaviour || !behaviour->IsDestroyed())
            object->Destroy();
    }
}

}  // namespace Thalor::Framework::Utility
