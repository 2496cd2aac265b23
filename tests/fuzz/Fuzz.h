#pragma once

#include "engine/core/Bytes.h"

/// Each fuzz target defines this. It catches the errors that its decoder is allowed to give; any other exception,
/// a crash or a sanitizer report fails the run.
void FuzzOne(Thalor::ByteSpan input);
