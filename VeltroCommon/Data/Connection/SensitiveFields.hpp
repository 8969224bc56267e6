#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltro {

// The one list of what the debug banners never show and what a redirect to
// another origin never carries: credential header fields, and body fields that
// hold passwords, PINs, security answers, card or bank numbers or tokens.
class SensitiveFields {
public:
    static constexpr std::string_view mask = "********";

    // Header names, compared without regard to case.
    static const std::vector<std::string>& headerNames();
    // Body field names in normalised form (lower case, no "_" or "-").
    static const std::vector<std::string>& bodyFieldNames();

    static bool isSensitiveHeader(std::string_view name);
    // "cardNumber", "card_number" and "CARD-NUMBER" all count.
    static bool isSensitiveBodyField(std::string_view key);

    // True when a JSON body holds a sensitive key at any depth, or a
    // form-encoded body (or URL query) holds a sensitive field name. A JSON
    // body nested too deeply to read counts as sensitive.
    static bool bodyCarriesSensitiveFields(std::string_view body);

    // The URL with the values of sensitive query fields replaced by the mask.
    static std::string maskedURL(std::string_view url);
};

} // namespace veltro
