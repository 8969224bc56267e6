#pragma once

#include <string>

namespace veltro {

// The spoken text of an accessibility key, from the accessibility string table
// ("LocalizableAccessibility"), apart from the visible texts; the key itself
// when the table lacks it. The comment only documents the key, so it
// defaults to none: most lookups here document nothing.
std::string NSLocalizedAccessibilityString(const std::string& key, const std::string& comment = "");

} // namespace veltro
