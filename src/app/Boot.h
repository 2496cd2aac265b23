#pragma once

/// The one place where the layers are joined. The game, its playtests, its benchmark and its tests all start here,
/// inside a Runtime.
namespace Thalor::App {

/// Loads the data files, makes the services that last for the run, and plugs the higher layers into the lower ones.
/// Throws DataError, with file, line and key, for a bad entry.
void StartServices();

/// StartServices, and then the first scene.
void Boot();

}  // namespace Thalor::App
