#pragma once

#include <optional>
#include <string>
#include <vector>

namespace veltro {

// Conversions of texts that screens show or act on. Lengths count
// user-perceived characters.
class StringConversions {
public:
    // A content-server text with its placeholders "${name}" (no line break
    // inside) filled, left to right, from the arguments in order; names are
    // not looked up. Each value goes in literally: a "%" or "%@" in a value or
    // elsewhere in the text stays as it is. A placeholder without an argument
    // becomes empty.
    static std::string aemFormat(const std::string& format, const std::vector<std::string>& arguments);
    // 10 or more characters: the first 6 and "..."; shorter: unchanged.
    static std::string wrappedName(const std::string& name);
    // "telprompt://" and the text, when that forms a link.
    static std::optional<std::string> getPhoneNumberURL(const std::string& number);
    // "" gives " "; otherwise the text and " mi.".
    static std::string toDistanceInMiles(const std::string& distance);
    // The colour text as it came.
    static std::string toHexString(const std::string& text);
};

} // namespace veltro
