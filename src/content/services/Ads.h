#pragma once

namespace Thalor::Content {

/// The app setting, the banner switch and the rewarded-video mediation with its overlays.
void CreateAdServices();

}  // namespace Thalor::Content
