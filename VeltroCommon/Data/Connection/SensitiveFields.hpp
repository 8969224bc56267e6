#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltro {

// The one list of what the debug banners never show and what a redirect to
// another origin never carries: credential header fields, and body fields that
// hold passwords, PINs, security answers, card or bank numbers, tokens, the
// id of a password reset, the serial number of a traded-in device, the number
// of an installment agreement's loan, the phone number of a line (one
// transferred in from another carrier too), or the customer's phone number,
// e-mail address and street address.
// Values the chat wraps as masked for its agent (maskedValueMarker ...) and
// the customer's name, e-mail address and position (latitude, longitude) in
// URL queries are never shown either.
class SensitiveFields {
public:
    static constexpr std::string_view mask = "********";
    // The opening of a value the chat sends to its agent as masked data.
    static constexpr std::string_view maskedValueMarker = "((masked{[";

    // Header names, compared without regard to case.
    static const std::vector<std::string>& headerNames();
    // Body field names in normalised form (lower case, no "_" or "-").
    static const std::vector<std::string>& bodyFieldNames();
    // Names masked only in URL queries (normalised as above): the customer's
    // name, e-mail address and position.
    static const std::vector<std::string>& queryFieldNames();

    static bool isSensitiveHeader(std::string_view name);
    // "cardNumber", "card_number" and "CARD-NUMBER" all count.
    static bool isSensitiveBodyField(std::string_view key);

    // True when a JSON body holds a sensitive key at any depth, or a
    // form-encoded body (or URL query) holds a sensitive field name, or any of
    // them holds a value marked as masked. A JSON body nested too deeply to
    // read counts as sensitive.
    static bool bodyCarriesSensitiveFields(std::string_view body);

    // The URL with the values of sensitive query fields (body or query-only
    // names, or values marked as masked) replaced by the mask.
    static std::string maskedURL(std::string_view url);
};

} // namespace veltro
