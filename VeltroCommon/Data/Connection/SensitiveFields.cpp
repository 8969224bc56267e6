#include "VeltroCommon/Data/Connection/SensitiveFields.hpp"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "Platform/Text/PercentEncoding.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace veltro {
namespace {

std::string normalise(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        if (c == '_' || c == '-' || c == ' ') {
            continue;
        }
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

bool carriesMaskedValue(std::string_view text) {
    return text.find(SensitiveFields::maskedValueMarker) != std::string_view::npos;
}

bool isQueryOnlyField(std::string_view key) {
    const auto normalised = normalise(key);
    const auto& names = SensitiveFields::queryFieldNames();
    return std::find(names.begin(), names.end(), normalised) != names.end();
}

// Reads the text as a stream of JSON events without building a document, and
// stops at the first sensitive key or masked value. Large answers are only scanned once, and
// no depth of nesting costs more than a counter.
class SensitiveKeyScan : public nlohmann::json::json_sax_t {
public:
    enum class Outcome { clean, sensitive, tooDeep, notJSON };
    Outcome outcome = Outcome::clean;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t& value) override {
        if (carriesMaskedValue(value)) {
            outcome = Outcome::sensitive;
            return false;
        }
        return true;
    }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    bool key(string_t& name) override {
        if (SensitiveFields::isSensitiveBodyField(name)) {
            outcome = Outcome::sensitive;
            return false;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        outcome = Outcome::notJSON;
        return false;
    }

private:
    int depth_ = 0;
    bool enter() {
        if (++depth_ > JSONParser::maxDepth) {
            outcome = Outcome::tooDeep;
            return false;
        }
        return true;
    }
    bool leave() {
        --depth_;
        return true;
    }
};

// Calls visit(name, valueBegin, valueEnd) for each "name=value" field.
template <typename Visit>
void forEachFormField(std::string_view text, Visit visit) {
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('&', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        auto field = text.substr(start, end - start);
        auto eq = field.find('=');
        auto name = platform::PercentEncoding::decode(field.substr(0, eq), true);
        std::size_t valueBegin = eq == std::string_view::npos ? end : start + eq + 1;
        visit(name, valueBegin, end);
        start = end + 1;
    }
}

bool formCarries(std::string_view text) {
    bool found = false;
    forEachFormField(text, [&](const std::string& name, std::size_t valueBegin, std::size_t valueEnd) {
        if (SensitiveFields::isSensitiveBodyField(name) ||
            carriesMaskedValue(platform::PercentEncoding::decode(text.substr(valueBegin, valueEnd - valueBegin), true))) {
            found = true;
        }
    });
    return found || carriesMaskedValue(text);
}

} // namespace

const std::vector<std::string>& SensitiveFields::headerNames() {
    static const std::vector<std::string> names{
        "access_token", "authorization", "Cookie", "Set-Cookie", "X-acf-sensor-data", "Proxy-Authorization",
        // the client key of the device-session request
        "client_id",
        // the device's push token
        "APNSToken",
    };
    return names;
}

const std::vector<std::string>& SensitiveFields::bodyFieldNames() {
    static const std::vector<std::string> names{
        // credentials
        "password", "newpassword", "currentpassword", "oldpassword", "confirmpassword", "verifypassword",
        "pin", "accountpin", "newpin", "currentpin", "securitypin", "passcode",
        "securityanswer", "answer", "currentanswer", "newanswer", "securityquestionanswer",
        // tokens and secrets
        "token", "accesstoken", "refreshtoken", "idtoken", "authtoken", "clientsecret", "clientid", "otp",
        // cards and banks
        "cardnumber", "creditcardnumber", "debitcardnumber", "pan", "cvv", "cvv2", "cvc", "securitycode",
        "accountnumber", "bankaccountnumber", "routingnumber",
        // identity
        "ssn", "socialsecuritynumber", "taxid",
        // wallet payments
        "paymentdata",
        // the chat service's bearer token in the engagement answer
        "nuanceaccesstoken",
        // the token of a card number in an order's payment
        "cardephemeraltoken",
        // the id of a started password reset: with it a new password can be set
        "transactionid",
        // the serial number of a device the customer trades in
        "tradeinesn", "deviceesn",
        // the number of a lease's installment agreement (it names the loan)
        "loannumber",
        // the customer's contact details and street addresses (an order's
        // contact, billing and shipping address, a pickup appointment)
        "phone", "phonenumber", "contactnumber", "email", "emailaddress", "address1", "address2",
        "addressline1", "addressline2",
        // a line's phone number, among them the number a new line transfers
        // in from another carrier
        "ptn",
        // the numbers of a text-message preference: the line a notice goes
        // to, the lines that can take one, a plan's messaging number
        "preferenceopted", "textcapableptns", "vctextptn",
    };
    return names;
}

const std::vector<std::string>& SensitiveFields::queryFieldNames() {
    static const std::vector<std::string> names{"customername", "emailaddress",
                                                // the device's position a store search is made at
                                                "latitude", "longitude"};
    return names;
}

bool SensitiveFields::isSensitiveHeader(std::string_view name) {
    const auto& names = headerNames();
    return std::any_of(names.begin(), names.end(), [&](const std::string& candidate) {
        return candidate.size() == name.size() &&
               std::equal(candidate.begin(), candidate.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    });
}

bool SensitiveFields::isSensitiveBodyField(std::string_view key) {
    auto normalised = normalise(key);
    const auto& names = bodyFieldNames();
    return std::find(names.begin(), names.end(), normalised) != names.end();
}

bool SensitiveFields::bodyCarriesSensitiveFields(std::string_view body) {
    if (body.empty()) {
        return false;
    }
    SensitiveKeyScan scan;
    nlohmann::json::sax_parse(body.begin(), body.end(), &scan, nlohmann::json::input_format_t::json, true, false);
    switch (scan.outcome) {
    case SensitiveKeyScan::Outcome::clean:
        return false;
    case SensitiveKeyScan::Outcome::sensitive:
    // A document too deep to read may hide anything: it is never shown.
    case SensitiveKeyScan::Outcome::tooDeep:
        return true;
    case SensitiveKeyScan::Outcome::notJSON:
        break;
    }
    return formCarries(body);
}

std::string SensitiveFields::maskedURL(std::string_view url) {
    auto queryAt = url.find('?');
    if (queryAt == std::string_view::npos) {
        return std::string(url);
    }
    auto fragmentAt = url.find('#', queryAt);
    auto queryEnd = fragmentAt == std::string_view::npos ? url.size() : fragmentAt;
    auto query = url.substr(queryAt + 1, queryEnd - queryAt - 1);

    std::string out(url.substr(0, queryAt + 1));
    std::size_t copied = 0;
    forEachFormField(query, [&](const std::string& name, std::size_t valueBegin, std::size_t valueEnd) {
        const bool sensitive =
            isSensitiveBodyField(name) || isQueryOnlyField(name) ||
            carriesMaskedValue(platform::PercentEncoding::decode(query.substr(valueBegin, valueEnd - valueBegin), true));
        if (sensitive && valueBegin < valueEnd) {
            out.append(query.substr(copied, valueBegin - copied));
            out.append(mask);
            copied = valueEnd;
        }
    });
    out.append(query.substr(copied));
    out.append(url.substr(queryEnd));
    return out;
}

} // namespace veltro
