#pragma once

namespace Thalor {

/// The most that the process has held resident since it began, in megabytes.
double PeakResidentMegabytes();
/// What is resident now, in megabytes.
double ResidentMegabytes();

/// Starts a new peak for PeakSinceResetMegabytes.
void ResetPeakResident();
/// The most that the process has held resident since ResetPeakResident, or since it began, in megabytes.
double PeakSinceResetMegabytes();

}  // namespace Thalor
