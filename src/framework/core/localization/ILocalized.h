#pragma once

#include <cstdint>

namespace Thalor::Framework {

/// The order in which components follow a change of language: layouts first, then what is laid out in them.
enum class LocalizedKind : uint8_t {
    Material,
    HorizontalLayoutGroup,
    VerticalLayoutGroup,
    Image,
    Text,
    TextAlignment,
    Transform,
    RtlTransform,
    RtlImageFill,
};

/// A component that follows the selected language. Localization finds it by itself, on any active object.
class ILocalized {
public:
    virtual ~ILocalized() = default;

    virtual LocalizedKind Kind() const = 0;
    /// Also called while the component is disabled or has not started, and when its language is already the right one.
    virtual void FollowLanguage() = 0;
};

}  // namespace Thalor::Framework
