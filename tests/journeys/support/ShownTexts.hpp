#pragma once

#include <string>
#include <vector>

namespace journeys {

// Texts as the program shows them on this desktop, by the program's own
// formatters and the Sandbox's copy for the desktop's language.
class ShownTexts {
public:
    // The month's name as the date picker shows it ("October", "octubre").
    static std::string monthName(unsigned month);
    // The Sandbox's text `english`, whose each "{}" stands for a value (an
    // amount), as this desktop reads it with `values` in their places.
    static std::string copyWith(const std::string& english, const std::vector<std::string>& values);
};

} // namespace journeys
