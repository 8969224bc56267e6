#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "Platform/Text/PercentEncoding.hpp"
#include "Platform/Text/Unicode.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {
namespace {

constexpr std::size_t kMaxDepth = 512;

// Why `value` cannot be written as JSON, or nothing when it can. Walks with an
// explicit stack so that deep input cannot exhaust the call stack here.
template <typename Json>
std::optional<std::string> unwritableReason(const Json& value) {
    std::vector<std::pair<const Json*, std::size_t>> pending{{&value, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > kMaxDepth) {
            return "JSON nesting is too deep";
        }
        switch (node->type()) {
            case nlohmann::json::value_t::number_float:
                if (!std::isfinite(node->template get<double>())) {
                    return "Invalid number value (infinite or NaN) in JSON write";
                }
                break;
            case nlohmann::json::value_t::string:
                if (!platform::Unicode::isValidUTF8(node->template get_ref<const std::string&>())) {
                    return "Invalid UTF-8 text in JSON write";
                }
                break;
            case nlohmann::json::value_t::object:
                for (const auto& [key, member] : node->items()) {
                    if (!platform::Unicode::isValidUTF8(key)) {
                        return "Invalid UTF-8 key in JSON write";
                    }
                    pending.emplace_back(&member, depth + 1);
                }
                break;
            case nlohmann::json::value_t::array:
                for (const auto& element : *node) {
                    pending.emplace_back(&element, depth + 1);
                }
                break;
            case nlohmann::json::value_t::binary:
                return "Invalid type in JSON write";
            default:
                break;
        }
    }
    return std::nullopt;
}

// Why `dictionary` cannot be written as a dictionary, or nothing when it can.
template <typename Json>
std::optional<std::string> dictionaryUnwritableReason(const Json& dictionary) {
    if (!dictionary.is_object()) {
        return "Invalid top-level type in JSON write";
    }
    return unwritableReason(dictionary);
}

// Compact JSON of a dictionary, or the reason it cannot be written.
template <typename Json>
std::pair<std::optional<std::string>, std::string> compactJSON(const Json& dictionary) {
    if (auto reason = dictionaryUnwritableReason(dictionary)) {
        return {std::nullopt, *reason};
    }
    try {
        return {dictionary.dump(), ""};
    } catch (const nlohmann::json::exception& e) {
        return {std::nullopt, e.what()};
    }
}

template <typename Json>
void writePretty(const Json& value, std::size_t depth, std::string& out) {
    const std::string indent((depth + 1) * 2, ' ');
    const std::string closingIndent(depth * 2, ' ');
    if (value.is_object()) {
        out += "{\n";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) {
                out += ",\n";
            }
            first = false;
            out += indent;
            out += nlohmann::json(key).dump();
            out += " : ";
            writePretty(member, depth + 1, out);
        }
        out += "\n" + closingIndent + "}";
    } else if (value.is_array()) {
        out += "[\n";
        bool first = true;
        for (const auto& element : value) {
            if (!first) {
                out += ",\n";
            }
            first = false;
            out += indent;
            writePretty(element, depth + 1, out);
        }
        out += "\n" + closingIndent + "]";
    } else {
        out += value.dump();
    }
}

// Plain decimal form of a number: no exponent, no trailing ".0".
template <typename Json>
std::optional<std::string> plainNumber(const Json& number) {
    if (number.is_number_integer()) {
        return number.dump();
    }
    const double value = number.template get<double>();
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc{}) {
        return std::nullopt;
    }
    return std::string(buffer, result.ptr);
}

// The text a member's value takes in a form body, or nothing.
template <typename Json>
std::optional<std::string> formText(const Json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return value.template get<std::string>();
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return plainNumber(value);
        case nlohmann::json::value_t::boolean:
            return value.template get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::null:
            return "";
        case nlohmann::json::value_t::object:
        case nlohmann::json::value_t::array:
            if (unwritableReason(value)) {
                return std::nullopt;
            }
            try {
                return value.dump();
            } catch (const nlohmann::json::exception&) {
                return std::nullopt;
            }
        default:
            return std::nullopt;
    }
}

// Percent-encodes all but the RFC 3986 unreserved characters; nothing for
// text that is not valid UTF-8.
std::optional<std::string> formEncode(const std::string& text) {
    if (!platform::Unicode::isValidUTF8(text)) {
        return std::nullopt;
    }
    return platform::PercentEncoding::encode(text, platform::PercentEncoding::isUnreserved);
}

template <typename Json>
std::optional<std::string> formURLEncoded(const Json& dictionary) {
    if (!dictionary.is_object()) {
        showDebugMessage("Couldn't convert parameters to form url: the parameters are not a dictionary",
                         std::nullopt, __FILE__, __func__, __LINE__);
        return std::nullopt;
    }
    std::string body;
    bool first = true;
    for (const auto& [key, value] : dictionary.items()) {
        const auto encodedKey = formEncode(key);
        const auto text = formText(value);
        const auto encodedValue = text ? formEncode(*text) : std::nullopt;
        if (!encodedKey || !encodedValue) {
            // Values may be secrets (passwords); only the key is named.
            const std::string name = platform::Unicode::isValidUTF8(key) ? key : "(key is not valid UTF-8)";
            showDebugMessage("Couldn't convert parameters to form url: " + name, std::nullopt, __FILE__, __func__,
                             __LINE__);
            return std::nullopt;
        }
        if (!first) {
            body += '&';
        }
        first = false;
        body += *encodedKey;
        body += '=';
        body += *encodedValue;
    }
    return body;
}

template <typename Json>
std::optional<std::string> pretty(const Json& value) {
    if (!(value.is_object() || value.is_array()) || unwritableReason(value)) {
        return std::nullopt;
    }
    try {
        std::string out;
        writePretty(value, 0, out);
        return out;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// A copy of `value` with every no-break space in its keys and text values
// made a plain space; a key that then equals an earlier one replaces its value.
// The caller has checked the depth.
nlohmann::ordered_json withPlainSpaces(const nlohmann::ordered_json& value) {
    static const std::string kNoBreakSpace = "\xC2\xA0";
    auto plain = [](std::string text) {
        for (auto at = text.find(kNoBreakSpace); at != std::string::npos; at = text.find(kNoBreakSpace, at + 1)) {
            text.replace(at, kNoBreakSpace.size(), " ");
        }
        return text;
    };
    if (value.is_string()) {
        return plain(value.get<std::string>());
    }
    if (value.is_array()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& element : value) out.push_back(withPlainSpaces(element));
        return out;
    }
    if (value.is_object()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (const auto& [key, member] : value.items()) out[plain(key)] = withPlainSpaces(member);
        return out;
    }
    return value;
}

// Compact JSON of a dictionary; on failure `failed` and the reason go to the
// debug log under the caller's name.
template <typename Json>
std::optional<std::string> compactOrLog(const Json& dictionary, const std::string& failed, const char* function,
                                        int line) {
    auto [data, reason] = compactJSON(dictionary);
    if (!data) {
        showDebugMessage(failed + reason, std::nullopt, __FILE__, function, line);
    }
    return data;
}

} // namespace

std::optional<std::string> toData(const nlohmann::json& dictionary) {
    return compactOrLog(dictionary, "Converting Dictionary to Data Failed ", __func__, __LINE__);
}

std::optional<std::string> toData(const nlohmann::ordered_json& dictionary) {
    return compactOrLog(dictionary, "Converting Dictionary to Data Failed ", __func__, __LINE__);
}

std::optional<std::string> toString(const nlohmann::json& dictionary) {
    return compactOrLog(dictionary, "Converting Dictionary to String Failed ", __func__, __LINE__);
}

std::optional<std::string> formURLEncodedFormat(const nlohmann::json& dictionary) {
    return formURLEncoded(dictionary);
}

std::optional<std::string> formURLEncodedFormat(const nlohmann::ordered_json& dictionary) {
    return formURLEncoded(dictionary);
}

std::optional<std::string> prettyJSON(const nlohmann::json& value) { return pretty(value); }

std::optional<std::string> prettyJSON(const nlohmann::ordered_json& value) { return pretty(value); }

std::optional<nlohmann::ordered_json> removeBackSpaceString(const nlohmann::ordered_json& dictionary) {
    if (auto reason = dictionaryUnwritableReason(dictionary)) {
        showDebugMessage("Converting Dictionary to String Failed " + *reason, std::nullopt, __FILE__, __func__,
                         __LINE__);
        return std::nullopt;
    }
    return withPlainSpaces(dictionary);
}

std::optional<nlohmann::json> removeBackSpaceString(const nlohmann::json& dictionary) {
    auto text = toString(dictionary);
    if (!text) {
        return std::nullopt;
    }
    static const std::string kNoBreakSpace = "\xC2\xA0";
    std::string cleaned;
    cleaned.reserve(text->size());
    std::size_t from = 0;
    for (std::size_t at = text->find(kNoBreakSpace); at != std::string::npos; at = text->find(kNoBreakSpace, from)) {
        cleaned.append(*text, from, at - from);
        cleaned += ' ';
        from = at + kNoBreakSpace.size();
    }
    cleaned.append(*text, from, std::string::npos);
    return toDictionary(cleaned);
}

} // namespace veltro

namespace veltro {
std::optional<std::string> toData(const nlohmann::json& dictionary, std::string& reason) {
    auto [data, why] = compactJSON(dictionary);
    if (!data) {
        reason = why.rfind("Invalid", 0) == 0 || why.rfind("JSON", 0) == 0 ? why : "JSON write failed";
    }
    return data;
}
} // namespace veltro
