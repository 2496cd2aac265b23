#pragma once

/// The one place where the layers are joined. The game, its playtests, its benchmark and its tests all start here,
/// inside a Runtime.
namespace Thalor::App {

/// Loads the data files, makes the services that last for the run, and plugs the higher layers into the lower ones.
/// Throws DataError, with file, line and key, for a bad entry. The preference store must have been read: see Boot.
void StartServices();

/// StartServices, and then the first scene. While another program holds the preference store, a screen that says so
/// comes first, and the rest follows in the frame in which the store has been read.
void Boot();

}  // namespace Thalor::App
