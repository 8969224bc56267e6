#include "KZQLocationSDK/Storage/Model/Managed/KZQStoredJSON.hpp"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

namespace kzq {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// The escape of an ASCII byte as the library writes it, or 0 for a byte
// written as it is; 'u' for the \u00xx form.
constexpr std::array<char, 128> kEscapes = [] {
    std::array<char, 128> escapes{};
    for (int c = 0; c < 0x20; ++c) {
        escapes[static_cast<std::size_t>(c)] = 'u';
    }
    escapes['\b'] = 'b';
    escapes['\t'] = 't';
    escapes['\n'] = 'n';
    escapes['\f'] = 'f';
    escapes['\r'] = 'r';
    escapes['"'] = '"';
    escapes['\\'] = '\\';
    return escapes;
}();

} // namespace

KZQStoredJSON::KZQStoredJSON(std::size_t expectedSize) {
    text_.reserve(expectedSize + 2);
    text_.push_back('{');
}

void KZQStoredJSON::addName(std::string_view name) {
    if (text_.size() > 1) {
        text_.push_back(',');
    }
    // Names are the model's own property names: plain identifiers.
    text_.push_back('"');
    text_.append(name);
    text_.append("\":", 2);
}

bool KZQStoredJSON::add(std::string_view name, std::string_view text) {
    addName(name);
    text_.push_back('"');
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            return false;
        }
        const char escape = kEscapes[byte];
        if (escape == 0) {
            continue;
        }
        text_.append(text.data() + plainFrom, i - plainFrom);
        plainFrom = i + 1;
        if (escape == 'u') {
            const char code[] = {'\\', 'u', '0', '0', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
            text_.append(code, sizeof code);
        } else {
            const char code[] = {'\\', escape};
            text_.append(code, sizeof code);
        }
    }
    text_.append(text.data() + plainFrom, text.size() - plainFrom);
    text_.push_back('"');
    return true;
}

void KZQStoredJSON::add(std::string_view name, double number) {
    addName(name);
    if (!std::isfinite(number)) {
        text_.append("null", 4);
        return;
    }
    // The library's own shortest form of a double, as its dump() writes it.
    std::array<char, 64> digits{};
    const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), number);
    text_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

std::string KZQStoredJSON::finish() && {
    text_.push_back('}');
    return std::move(text_);
}

std::optional<std::string> KZQStoredJSON::dump(const nlohmann::json& values) {
    try {
        return values.dump();
    } catch (const nlohmann::json::type_error&) {
        return std::nullopt;
    }
}

} // namespace kzq
