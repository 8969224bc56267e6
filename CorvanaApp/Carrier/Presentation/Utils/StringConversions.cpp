/*
 * Turns texts into the form a screen shows or acts on; the functions keep no state and do not call
 * one another. Filling "${name}" placeholders works on UTF-8 bytes: one helper looks for the
 * closing brace and asks another at each byte whether a line ends there. Shortening a name counts
 * user-perceived characters instead, so it does not cut inside one.
 */
#include "CorvanaApp/Carrier/Presentation/Utils/StringConversions.hpp"

#include <string_view>

#include "Platform/Text/Graphemes.hpp"
#include "VeltroCommon/Shared/Utilities/URLComponents.hpp"

namespace veltro {

namespace {

// The line terminators a placeholder may not span (those of ICU's ".").
bool lineTerminatorAt(std::string_view text, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c >= 0x0A && c <= 0x0D) {
        return true;
    }
    // The size test comes first, so a sequence cut off by the end of the text counts as no line
    // break.
    if (c == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) == 0x85) {
        return true;  // U+0085
    }
    if (c == 0xE2 && at + 2 < text.size() && static_cast<unsigned char>(text[at + 1]) == 0x80) {
        const unsigned char last = static_cast<unsigned char>(text[at + 2]);
        return last == 0xA8 || last == 0xA9;  // U+2028, U+2029
    }
    return false;
}

// The end (one past "}") of the placeholder opening at `at`, if it closes
// before a line break.
std::optional<std::size_t> placeholderEnd(std::string_view text, std::size_t at) {
    // Starts after "${" and takes the first "}", so "${}" counts too and "${ab}" at 0 ends at 5.
    for (std::size_t i = at + 2; i < text.size(); ++i) {
        if (text[i] == '}') {
            return i + 1;
        }
        if (lineTerminatorAt(text, i)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

std::string StringConversions::aemFormat(const std::string& format, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(format.size());
    std::size_t next = 0;
    std::size_t at = 0;
    while (at < format.size()) {
        if (format.compare(at, 2, "${") == 0) {
            if (auto end = placeholderEnd(format, at)) {
                if (next < arguments.size()) {
                    out += arguments[next];
                }
                // Counts even when the arguments have run out: "${a}-${b}" with {"x"} gives "x-".
                ++next;
                at = *end;
                continue;
            }
        }
        // An unclosed "${" ends up here: only the "$" is copied and scanning goes on at the "{".
        out.push_back(format[at]);
        ++at;
    }
    return out;
}

std::string StringConversions::wrappedName(const std::string& name) {
    if (platform::Graphemes::count(name) < 10) {
        return name;
    }
    return platform::Graphemes::prefix(name, 6) + "...";
}

std::optional<std::string> StringConversions::getPhoneNumberURL(const std::string& number) {
    std::string link = "telprompt://" + number;
    // The parse is only a test; the link goes back as built, not rewritten.
    if (!URLComponents::parse(link)) {
        return std::nullopt;
    }
    return link;
}

std::string StringConversions::toDistanceInMiles(const std::string& distance) {
    return distance.empty() ? std::string(" ") : distance + " mi.";
}

std::string StringConversions::toHexString(const std::string& text) { return text; }

} // namespace veltro
