#pragma once

namespace Thalor {

/// The most that the process has held resident since it began, in megabytes.
double PeakResidentMegabytes();
/// What is resident now, in megabytes.
double ResidentMegabytes();

}  // namespace Thalor
