#pragma once

namespace veltro {

// Whose figures a usage row gives: the line's own, or a pool the lines of the
// plan share (the pool itself, or one line's share of it).
enum class UsageType {
    individual,
    shared,
};

// How close a usage row is to its allowance; an earlier case is the worse one.
enum class UsageStatus {
    critical,  // the allowance is used up
    warning,   // close to the allowance
    green,
};

} // namespace veltro
