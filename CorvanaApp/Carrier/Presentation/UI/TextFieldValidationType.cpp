/*
 * Answers what a form field needs to know about its text: whether the finished value passes,
 * whether typing may go on, which message names an error and how a value is normalized. A single
 * constant table ties a kind to its raw value and message key, and the lookups in both directions
 * scan it. The checks switch on the object's kind and hand the text to the shared validators, with
 * the card expiry and two-letter state rules partly worked out here. The steps do not call each
 * other: "3/27" passes validateInput only if the caller has put it through normalizedValue first.
 */
#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"

#include "CorvanaApp/Carrier/App/StateNames.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace veltro {

namespace {

using Kind = TextFieldValidationType::Kind;

// The views point at string literals, so the raw values and keys handed out stay valid for the
// whole run. An empty errorKey means the kind has no message.
struct KindRow {
    Kind kind;
    std::string_view raw;
    std::string_view errorKey;
};

// The one table of the kinds: raw value and error key.
constexpr std::array<KindRow, 22> kKindRows{{
    {Kind::Empty, "Empty", ""},
    {Kind::CVV, "CVV", "Validation.CVV.Alert"},
    {Kind::ZIP, "ZIP", "Validation.ZipCode.Alert"},
    {Kind::Email, "Email", "Validation.Email.Alert"},
    {Kind::Amount, "Amount", ""},
    {Kind::Name, "Name", "Validation.Name.Alert"},
    {Kind::CardNumber, "CardNumber", "Validation.Card.Number.Alert"},
    {Kind::PhoneNumber, "PhoneNumber", "Validation.Phone.Number.Alert"},
    {Kind::None, "None", ""},
    {Kind::RoutingNumber, "RoutingNumber", "Validation.Routing.Number.Alert"},
    {Kind::AccountNumber, "AccountNumber", "Validation.Account.Number.Alert"},
    {Kind::NickName, "Nickname", "Validation.NickName.Length.Alert"},
    {Kind::ExpDate, "Expdate", "Validation.Expiration.Alert"},
    {Kind::PaymentDate, "PaymentDate", ""},
    {Kind::DOB, "DOB", ""},
    {Kind::State, "State", ""},
    {Kind::TwoLetterState, "TwoLetterState", ""},
    {Kind::Pin, "Pin", "ChangePIN.InvalidMessage"},
    {Kind::EmailOrPhone, "EmailOrPhone", "Validation.EmailOrPhone.Alert"},
    {Kind::Username, "Username", "Invalid.Username"},
    {Kind::Password, "Password", "Invalid.Password"},
    {Kind::ESN, "ESN", "Validation.ESN.Error.Message"},
}};

const KindRow& rowOf(Kind kind) {
    for (const auto& row : kKindRows) {
        if (row.kind == kind) return row;
    }
    // The fallback goes by position: None is the ninth row, index 8. A row inserted or moved ahead
    // of it must change this index too, or a kind without a row takes on another kind's raw value
    // and key.
    return kKindRows[8];  // None
}

// Empty text counts as digits only, so callers have to check the length themselves.
bool digitsOnly(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// "MM/YY" with a month from 01 to 12.
bool isMonthYear(const std::string& text) {
    // The length test comes first, so the fixed positions read below exist.
    if (text.size() != 5 || text[2] != '/') return false;
    const std::string_view month(text.data(), 2);
    const std::string_view year(text.data() + 3, 2);
    if (!digitsOnly(month) || !digitsOnly(year)) return false;
    // "09/27" gives 0 * 10 + 9 = 9 and passes; "00/27" gives 0 and "13/30" gives 13, both refused.
    const int m = (month[0] - '0') * 10 + (month[1] - '0');
    return m >= 1 && m <= 12;
}

} // namespace

std::shared_ptr<const TextFieldValidationType> TextFieldValidationType::make(Kind kind) {
    return std::make_shared<const TextFieldValidationType>(kind);
}

// The match is exact, and two raw values differ in case from their kinds: "Nickname" and
// "Expdate". Unknown text gives nullopt, not None.
std::optional<TextFieldValidationType::Kind> TextFieldValidationType::kindFromRawValue(std::string_view raw) {
    for (const auto& row : kKindRows) {
        if (row.raw == raw) return row.kind;
    }
    return std::nullopt;
}

std::string_view TextFieldValidationType::rawValue(Kind kind) { return rowOf(kind).raw; }

const std::vector<TextFieldValidationType::Kind>& TextFieldValidationType::allKinds() {
    // Built once in table order and never freed, so the returned reference holds even during
    // program exit.
    static const auto* kinds = [] {
        auto* all = new std::vector<Kind>;
        for (const auto& row : kKindRows) all->push_back(row.kind);
        return all;
    }();
    return *kinds;
}

// Compares raw values rather than types, so no cast is needed; a null validator is of no kind.
bool TextFieldValidationType::isKind(const TextFieldValidator* validator, Kind kind) {
    return validator && validator->getRawValue() == rawValue(kind);
}

bool TextFieldValidationType::validateInput(const std::string& text) const {
    switch (kind_) {
        case Kind::Empty: return isValidString(text);
        case Kind::CVV: return isCvvValid(text);
        case Kind::ZIP: return isZipCodeValid(text);
        case Kind::Email: return isValidEmail(text);
        case Kind::Amount: return isValidAmount(text);
        case Kind::Name: return isValidName(text);
        case Kind::CardNumber: return isValidCardNumber(text);
        case Kind::PhoneNumber: return isValidPhoneNumber(text);
        case Kind::RoutingNumber: return isValidRoutingNumber(text);
        case Kind::AccountNumber: return isValidAccountNumber(text);
        // An expiry date is a real month and year, and not a past month: the
        // expiry rule calls "13/30" or "ab/cd" not expired, so "not empty and
        // not expired" alone would pass a date no card carries, which would go
        // out with the card and come back as a refused payment instead of
        // being named at the field.
        case Kind::ExpDate: return isMonthYear(text) && !hasExpirationDateExpired(text);
        case Kind::Pin: return isValidPIN(text);
        case Kind::EmailOrPhone: return isValidPhoneOrEmail(text);
        case Kind::Username: return isValidUsername(text);
        case Kind::Password: return isValidPassword(text);
        case Kind::ESN: return isValidESN(text);
        // These kinds accept whatever they are given, empty text included.
        case Kind::None:
        case Kind::NickName:
        case Kind::PaymentDate:
        case Kind::DOB:
        case Kind::State: return true;
        // Only a code the state picker offers: an empty or made-up state never
        // passes, since an address with no real state goes out to be refused
        // by the server (or lands a card's billing address nowhere).
        case Kind::TwoLetterState: {
            // The local keeps one list alive for both iterators. The comparison neither trims nor
            // changes case.
            const auto codes = StateNames::twoLetterStateCode();
            return std::find(codes.begin(), codes.end(), text) != codes.end();
        }
    }
    // A new kind without a case above would end here and be accepted unchecked.
    return true;
}

std::string TextFieldValidationType::getRawValue() const { return std::string(rawValue(kind_)); }

bool TextFieldValidationType::restrictInput(const std::string& text) const {
    switch (kind_) {
        case Kind::CVV: return checkCvvLimit(text);
        case Kind::ZIP: return checkNumeric(text) && checkZipLimit(text);
        case Kind::Email: return checkEmailLength(text);
        case Kind::CardNumber: return checkCardNumber(text);
        case Kind::PhoneNumber: return checkPhoneNumber(text);
        case Kind::RoutingNumber: return checkRoutingNumber(text);
        case Kind::AccountNumber: return checkAccountNumber(text);
        case Kind::NickName: return checkNickName(text);
        case Kind::Pin: return checkPINLength(text);
        // Kinds without a limit of their own, ExpDate and Name among them, share the general
        // length check.
        default: return checkDefaultLength(text);
    }
}

bool TextFieldValidationType::liveInputCheck(const std::string& text) const {
    return kind_ == Kind::Name ? checkSpecialCharacter(text) : true;
}

std::string_view TextFieldValidationType::errorMessageKey() const { return rowOf(kind_).errorKey; }

std::string TextFieldValidationType::getErrorMessage() const {
    const auto key = errorMessageKey();
    // An empty key skips the localization lookup.
    return key.empty() ? std::string() : getLocalizedString(std::string(key));
}

// Turns " 3/2027 " into "03/27". Text it cannot read comes back exactly as given, untrimmed. The
// month's range is not checked: "13/2030" becomes "13/30", which validateInput then refuses.
std::string TextFieldValidationType::normalizedValue(const std::string& text) const {
    if (kind_ != Kind::ExpDate) return text;
    const std::string trimmed = trim(text);
    const auto slash = trimmed.find('/');
    if (slash == std::string::npos || trimmed.find('/', slash + 1) != std::string::npos) return text;
    std::string month = trimmed.substr(0, slash);
    std::string year = trimmed.substr(slash + 1);
    // An empty year gets past digitsOnly and is turned away by the length test below.
    if (month.empty() || month.size() > 2 || !digitsOnly(month) || !digitsOnly(year)) return text;
    // Only years 2000 to 2099 are shortened; "1999" falls through to the length test and leaves
    // the text unchanged.
    if (year.size() == 4 && year.compare(0, 2, "20") == 0) {
        year = year.substr(2);
    } else if (year.size() != 2) {
        return text;
    }
    if (month.size() == 1) month = "0" + month;
    return month + "/" + year;
}

} // namespace veltro
