#pragma once

#include "engine/core/Event.h"

#include <string>

/// The machine that the game runs on.
namespace Thalor::Engine::Device {

/// 32 hexadecimal digits, drawn at random once and kept in the data folder.
std::string Id();
std::string Model();
std::string OperatingSystem();
int MemoryMegabytes();
int ProcessorCount();

/// Whether a screen that takes fingers is attached, so that a text can ask for a tap rather than a click.
bool HasTouchScreen();

/// Rumbles the game controller, if there is one that can.
void Vibrate(float seconds);
/// Hands an address to the system's browser as one argument, never through a shell. Anything but an http, https,
/// mailto or store address is refused with a warning. Only a run with a window really opens it.
bool OpenUrl(std::string_view url);

inline StaticEvent<float> Vibrated;
inline StaticEvent<std::string_view> UrlOpened;

}  // namespace Thalor::Engine::Device
