#pragma once

#include <cstdint>

namespace Thalor::Framework::GUI {

/// How a dialog was answered. None stands for no answer yet.
enum class DialogResult : int32_t { None = 0, OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

}  // namespace Thalor::Framework::GUI
