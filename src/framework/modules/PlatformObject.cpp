/*
 * Compares each listed entry with the platform fixed at compile time and switches the entry's
 * object on or off to match, with one extra object as the fallback.
 */
#include "framework/modules/PlatformObject.h"

#ifdef __APPLE__
#include <TargetConditionals.h>
#endif

namespace Thalor::Framework::Modules {

std::string_view PlatformObject::PlatformData::Name() const
{
    // The order must follow RuntimePlatform, whose value is the index; at() throws
    // std::out_of_range for a value beyond the names.
    constexpr std::array names{"Linux", "Windows", "MacOS", "Android", "IPhone"};
    return names.at(size_t(Platform));
}

RuntimePlatform PlatformObject::RunningPlatform()
{
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return TARGET_OS_IPHONE ? RuntimePlatform::IPhone : RuntimePlatform::MacOS;
#elif defined(_WIN32)
    return RuntimePlatform::Windows;
#else
    return RuntimePlatform::Linux;
#endif
}

void PlatformObject::OnCreate()
{
    bool isListed = false;
    for (const PlatformData& entry : Platforms) {
        const bool matches = entry.Platform == RunningPlatform();
        // An entry without an object still counts as listed and so keeps EditorObject from being
        // switched on.
        isListed = isListed || matches;
        if (entry.Object)
            entry.Object->SetActive(matches);
    }
    if (!isListed && EditorObject)
        EditorObject->SetActive(true);
}

}  // namespace Thalor::Framework::Modules
