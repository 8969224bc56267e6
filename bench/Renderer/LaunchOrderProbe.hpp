#pragma once

#include <string>

// Which of the program's functions a launch runs: what `scripts/launch-order`
// lays out first in a release program. Only a build compiled with
// `-finstrument-functions` and VELTRO_ORDER_PROBE records anything (every
// function's entry is noted once, from any thread); in every other build both
// calls do nothing.
namespace launchorder {

// Forgets what ran so far (the benchmark's own start, before the launch's fork).
void forget();

// Writes the entry address of every function that ran since, one a line in
// hexadecimal, then "MAPS" and the process's mappings (to take the program's
// load address off).
void write(const std::string& path);

} // namespace launchorder
