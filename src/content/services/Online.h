#pragma once

namespace Thalor::Content {

/// Comes before the other services, so that it hears what goes wrong in them.
void CreateLogger();
/// The account client, the version notice and, where the deployment names a server for it, the tracker.
void CreateOnlineServices();

}  // namespace Thalor::Content
