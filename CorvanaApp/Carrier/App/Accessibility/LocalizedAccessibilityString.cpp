/*
 * Looks keys up in the accessibility table; the second argument is ignored, so it never affects
 * the result.
 */
#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"

#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::string NSLocalizedAccessibilityString(const std::string& key, const std::string&) {
    return getLocalizedString(key, "LocalizableAccessibility");
}

} // namespace veltro
