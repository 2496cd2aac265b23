#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Geometry.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/collections/QuickSort.h"

namespace Thalor::Engine {
class Camera;
class HttpRequest;
class Renderer;
}  // namespace Thalor::Engine

namespace Thalor::Framework::Utility {

using Framework::QuickSort;

// Web replies and requests

/// The reply as text, inflated when it is gzip. Throws std::runtime_error when that is damaged or exceeds 16 MiB.
std::string GetText(const HttpRequest& request);
std::string GetText(ByteSpan reply);

/// Gzip, then Base64.
std::string CompressString(std::string_view text);
/// Throws std::runtime_error for anything that CompressString did not make.
std::string UnCompressString(std::string_view packed);

/// Appends today's local date as a query, so that caches on the way treat each day's request as new.
std::string UntiCacheURL(std::string_view url);
/// 32 upper-case hexadecimal digits.
std::string GenerateMD5(std::string_view text);
bool IsEmailValid(std::string_view email);

// Random choice

/// An index drawn by weight; the last one when all weights are 0, and -1 when there are none.
/// Throws std::out_of_range for a negative weight.
int RandomByChance(std::span<const float> weights);
int RandomByChance(std::span<const float> weights, float totalWeight);
/// An index drawn evenly; -1 when `count` is 0. A single choice uses up no random number.
int RandomIndex(size_t count);

// The view

/// Whether the point is inside the main camera's viewport and not behind it; false without a main camera.
bool IsVisible(Vector3 point);
bool IsVisible(Vector3 point, const Camera& camera);
bool IsVisible(const Renderer& renderer, const Camera& camera);
Rect ScreenRect();

/// The vector with the given components replaced.
Vector3 Modify(Vector3 vector, std::optional<float> x, std::optional<float> y = {}, std::optional<float> z = {});

// Scene objects

/// Switches the objects of a list of Refs or pointers, to scene objects or to components. Empty ones are skipped.
template <std::ranges::input_range Objects>
void Activate(const Objects& objects, bool active)
{
    for (const auto& item : objects) {
        if (!item)
            continue;
        if constexpr (requires { item->GetObject(); })
            item->GetObject().SetActive(active);
        else
            item->SetActive(active);
    }
}

/// True for the root itself too.
inline bool IsInHierarchy(const SceneObject& root, const SceneObject& child)
{
    return child.IsWithin(root);
}
/// The names below `root` down to `child`, joined with "/"; from the top of the hierarchy when it is not below `root`.
std::string GetPath(const SceneObject* root, const SceneObject& child);
/// The children leave the parent at once, and are destroyed at the end of the frame.
void DestroyChildren(SceneObject& parent);
void Destroy(std::span<const Ref<SceneObject>> objects);

/// The place of the very object in a list of Refs or pointers; -1 when it is not there.
template <std::ranges::forward_range Array, class T>
int IndexOf(const Array& array, const T* object)
{
    const auto found =
        std::ranges::find_if(array, [&](const auto& item) { return (item ? &*item : nullptr) == object; });
    return found != std::ranges::end(array) ? int(std::ranges::distance(std::ranges::begin(array), found)) : -1;
}

}  // namespace Thalor::Framework::Utility
