#pragma once

#include <optional>
#include <regex>
#include <string>

namespace testsupport {

// The number the text mode prints in front of what shows `label` on `screen`
// ("3) [Continue]", "- 7) Call care now", "5) <Payment amount: $182.45>", a
// box by its caption: "4) [ ] Choose this store"); the last one when several do.
inline std::optional<std::string> textModeNumberOf(const std::string& screen, const std::string& label) {
    // A terminal ends its lines in "\r\n".
    static const std::regex acts(R"((\d+)\) (?:\[[ x]\] )?\[?(.*?)(?=\]| \d+\) |\r|\n|$))");
    std::optional<std::string> found;
    for (auto it = std::sregex_iterator(screen.begin(), screen.end(), acts); it != std::sregex_iterator(); ++it) {
        if ((*it)[2].str().rfind(label, 0) == 0) found = (*it)[1].str();
    }
    return found;
}

} // namespace testsupport
