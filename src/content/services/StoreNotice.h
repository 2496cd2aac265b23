#pragma once

namespace Thalor::Content {

/// The notice, over every scene, that tells whether the progress is saved.
void CreateStoreNotice();

}  // namespace Thalor::Content
