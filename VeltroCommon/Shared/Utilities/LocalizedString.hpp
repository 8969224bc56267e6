#pragma once

#include <string>

namespace veltro {

// The application's text for a localisation key, from the main string table
// of the device's content language: the resource "Localizable_es.json" when
// the language is Spanish, else "Localizable_en.json" (a flat JSON object of
// key to text). The key itself comes back when the table lacks it, when the
// table is missing or unreadable, or when the entry is not text.
std::string getLocalizedString(const std::string& key);

} // namespace veltro
