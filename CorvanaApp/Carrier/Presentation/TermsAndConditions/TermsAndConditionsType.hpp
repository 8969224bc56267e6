#pragma once

namespace veltro {

// The kinds of terms the native terms screen shows.
enum class TermsAndConditionsType { WIRELESS };

} // namespace veltro
