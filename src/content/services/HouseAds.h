#pragma once

#include "content/ui/Box.h"

namespace Thalor::Advertisement {
class AdvertisementPage;
}

namespace Thalor::Content {

/// The service that advertises our other apps.
void BuildHouseAds(SceneObject& object);
/// The service of our own videos, with the banner that follows each.
void BuildOwnVideos(SceneObject& object);

/// A page for the house ad of this run.
Advertisement::AdvertisementPage& AddHouseAdPage(Kit::Node menu);

}  // namespace Thalor::Content
