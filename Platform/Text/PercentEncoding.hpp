#pragma once

#include <string>
#include <string_view>

namespace platform {

// Percent-encoding of UTF-8 bytes: "%" and two upper-case hexadecimal digits
// per byte.
class PercentEncoding {
public:
    // Appends every byte of `bytes` encoded.
    static void append(std::string& out, std::string_view bytes);
    // `text` with every byte for which `keep` is false encoded.
    template <typename Keep>
    static std::string encode(std::string_view text, Keep keep) {
        std::string out;
        out.reserve(text.size());
        for (char c : text) {
            if (keep(static_cast<unsigned char>(c))) {
                out.push_back(c);
            } else {
                append(out, std::string_view(&c, 1));
            }
        }
        return out;
    }
    // `text` with every "%XX" escape decoded; a "%" without two hexadecimal
    // digits after it stays as it is. With `plusIsSpace` (form encoding) a "+"
    // is a blank.
    static std::string decode(std::string_view text, bool plusIsSpace = false);
    // ASCII letters, digits and "-", ".", "_", "~" (RFC 3986 unreserved).
    static bool isUnreserved(unsigned char c);
};

} // namespace platform
