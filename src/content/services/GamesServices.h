#pragma once

namespace Thalor::Content {

/// The bridge to the games service. The desktop's local service is also given its achievements, one for each of the
/// catalogue's challenges, and its screens.
void CreateGamesServices();

}  // namespace Thalor::Content
