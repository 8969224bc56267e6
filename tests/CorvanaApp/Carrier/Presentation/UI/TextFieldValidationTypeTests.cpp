/*
 * Checks the rules that decide what a text field accepts, one kind of field at a time, mostly
 * through tables of texts and expected results. Three questions are kept apart: whether a finished
 * text is valid, whether a text may stand in the field at all, and whether typed or pasted
 * characters are let in. A text can pass one and fail another, so each has its own table. The
 * expiry rules depend on the current month and therefore run under a test clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro {
namespace text_field_validation_type_tests {

using Kind = TextFieldValidationType::Kind;

// Serves both the table for finished texts and the table for limits; the test decides which check
// the expected result belongs to.
struct Case {
    Kind kind;
    std::string text;
    bool expected;
};

// Makes an owned string of the raw value, used for comparisons and to name the kind in failure
// messages.
std::string nameOf(Kind kind) { return std::string(TextFieldValidationType::rawValue(kind)); }

TEST(TextFieldValidationType, RawValuesNameTheKindsExactly) {
    ASSERT_EQ(TextFieldValidationType::allKinds().size(), 22u);
    for (auto kind : TextFieldValidationType::allKinds()) {
        // Turning each kind into its raw value and back must return the same kind, which also
        // proves that no two kinds share a raw value.
        EXPECT_EQ(TextFieldValidationType::kindFromRawValue(nameOf(kind)), kind) << nameOf(kind);
        EXPECT_EQ(TextFieldValidationType::make(kind)->getRawValue(), nameOf(kind));
    }
    // The raw value differs from the enumerator in its capitals: "Nickname" stands for NickName.
    // The lookup is exact, so the enumerator's own spelling is refused in the loop below.
    EXPECT_EQ(TextFieldValidationType::kindFromRawValue("Nickname"), Kind::NickName);
    EXPECT_EQ(TextFieldValidationType::kindFromRawValue("Expdate"), Kind::ExpDate);
    for (const char* other : {"NickName", "ExpDate", "cvv", "", "Zip"}) {
        EXPECT_FALSE(TextFieldValidationType::kindFromRawValue(other)) << other;
    }
    // Two separately made objects are equal when their kinds are equal; identity plays no part.
    EXPECT_TRUE(*TextFieldValidationType::make(Kind::ZIP) == *TextFieldValidationType::make(Kind::ZIP));
    EXPECT_TRUE(TextFieldValidationType::isKind(TextFieldValidationType::make(Kind::CVV).get(), Kind::CVV));
    // A null type has no kind, so the question is answered with false and needs no check by the
    // caller.
    EXPECT_FALSE(TextFieldValidationType::isKind(nullptr, Kind::CVV));
}

TEST(TextFieldValidationType, TheEmptyTextIsValidOnlyForKindsThatAcceptAnything) {
    // Kind::Empty is deliberately absent from this list: despite its name it refuses an empty
    // text, and it is the kind that demands some content.
    const std::vector<Kind> acceptEmpty{Kind::None, Kind::NickName, Kind::PaymentDate, Kind::DOB, Kind::State};
    for (auto kind : TextFieldValidationType::allKinds()) {
        const bool expected = std::find(acceptEmpty.begin(), acceptEmpty.end(), kind) != acceptEmpty.end();
        auto type = TextFieldValidationType::make(kind);
        EXPECT_EQ(type->validateInput(""), expected) << nameOf(kind);
        // The empty text must be allowed in the field for every kind, even where it is not valid,
        // or a user could not clear the field.
        EXPECT_TRUE(type->restrictInput("")) << nameOf(kind);
    }
}

TEST(TextFieldValidationType, CompleteTextsAreJudgedByTheirKind) {
    // Routing and card numbers must pass a check sum, not just a digit count. With the weights 3,
    // 7, 1 repeated, 123456780 sums to 150, a multiple of 10, while 123456789 gives 159. By the
    // Luhn sum 4111111111111111 gives 30 and the number ending in 2 gives 31. "inf" is listed
    // because the C library's number parsing accepts it, yet it is no amount.
    const std::vector<Case> cases{
        {Kind::Empty, "   ", false},
        {Kind::Empty, "ab cd", true},
        {Kind::Empty, "hi \xF0\x9F\x98\x80", false},
        {Kind::PhoneNumber, "555-123-4567", true},
        {Kind::PhoneNumber, "(555)123-4567", true},
        {Kind::PhoneNumber, "5551234567", true},
        {Kind::PhoneNumber, "(555) 123-4567", false},
        {Kind::PhoneNumber, "15551234567", false},
        {Kind::RoutingNumber, "123456780", true},
        {Kind::RoutingNumber, "123456789", false},
        {Kind::ZIP, "1234", false},
        {Kind::ZIP, "12345", true},
        {Kind::Amount, "$1,234.50", true},
        {Kind::Amount, "12", true},
        {Kind::Amount, "abc", false},
        {Kind::Amount, "inf", false},
        {Kind::CVV, "123", true},
        {Kind::CVV, "1234", true},
        {Kind::CVV, "12a", false},
        {Kind::Pin, "123456", true},
        {Kind::Pin, "12345a", false},
        {Kind::Pin, "12345", false},
        {Kind::Name, "Mary Ann", true},
        {Kind::Name, "Zo\xC3\xAB", true},
        {Kind::AccountNumber, "-12345", false},
        {Kind::AccountNumber, "000123456789", true},
        {Kind::CardNumber, "4111111111111111", true},
        {Kind::CardNumber, "4111111111111112", false},
        {Kind::Username, "pat.smith", true},
        {Kind::ESN, "ABC123456789", true},
        {Kind::ESN, "ABC12345", false},
        {Kind::EmailOrPhone, "pat@example.com", true},
        {Kind::EmailOrPhone, "555-123-4567", true},
        {Kind::EmailOrPhone, "pat", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFieldValidationType::make(c.kind)->validateInput(c.text), c.expected)
            << nameOf(c.kind) << " \"" << c.text << "\"";
    }
}

TEST(TextFieldValidationType, LimitsSayWhatAFieldMayHold) {
    // These limits apply to text that may still be incomplete, so they are not the validity rules.
    // Ten digits may stand in a routing field although the valid number above has nine, and
    // "(555)123-4567" is refused here although it is valid as a finished phone number. Pairs such
    // as 10 and 11 digits for a PIN, or 14 and 15 letters for a nickname, mark the exact edge.
    const std::vector<Case> cases{
        {Kind::CVV, "1234", true},
        {Kind::CVV, "12345", false},
        {Kind::CVV, "12a", false},
        {Kind::ZIP, "12345", true},
        {Kind::ZIP, "123456", false},
        {Kind::ZIP, "12a", false},
        {Kind::Pin, std::string(10, '1'), true},
        {Kind::Pin, std::string(11, '1'), false},
        {Kind::Pin, "1a", false},
        {Kind::PhoneNumber, "555-123-4567", true},
        {Kind::PhoneNumber, "(555)123-4567", false},
        {Kind::RoutingNumber, "1234567890", true},
        {Kind::CardNumber, std::string(16, '4'), true},
        {Kind::CardNumber, std::string(17, '4'), false},
        {Kind::AccountNumber, "+123", false},
        {Kind::NickName, std::string(14, 'a'), true},
        {Kind::NickName, std::string(15, 'a'), false},
        {Kind::None, std::string(255, 'a'), true},
        {Kind::None, std::string(256, 'a'), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFieldValidationType::make(c.kind)->restrictInput(c.text), c.expected)
            << nameOf(c.kind) << " \"" << c.text << "\"";
    }
    // An apostrophe can be part of an email address, so the key must not be blocked while typing.
    EXPECT_TRUE(TextFieldValidationType::make(Kind::Email)->liveInputCheck("'"));
}

// A person's name as it is written, in any alphabet: what is typed goes in
// (a run of keys, or a whole name pasted) and the name is valid; a digit or
// another symbol is refused as it is typed, and a name of punctuation alone
// is not valid.
TEST(TextFieldValidationType, ANameTakesTheLettersApostrophesAndHyphensOfRealNames) {
    struct NameCase {
        // The two results differ only for "-" and "'": each must be let in as a first key, but
        // neither is a name by itself.
        std::string text;
        bool typed;
        bool valid;
    };
    // Some literals are split in two because a hex escape in C++ takes in every hex digit that
    // follows. Written in one piece, "\xB1a" would be read as a single escape and the letter would
    // be lost; the same goes for the B in "Brien". Keep the split when adding names.
    const std::vector<NameCase> cases{
        {"Mary Ann", true, true},
        {"O'Brien", true, true},
        {"O\xE2\x80\x99" "Brien", true, true},
        {"Smith-Jones", true, true},
        {"Pe\xC3\xB1" "a", true, true},
        {"Jos\xC3\xA9", true, true},
        {"Zo\xC3\xAB", true, true},
        {"Jos" "e\xCC\x81", true, true},
        {"Martin Luther King Jr.", true, true},
        {"\xC3\x81lvaro de la Pe\xC3\xB1" "a", true, true},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", true, true},
        {"-", true, false},
        {"'", true, false},
        {"Anna2", false, false},
        {"Jo@n", false, false},
        {"Ann_Lee", false, false},
        {"Ann/Lee", false, false},
        {"Ann\xF0\x9F\x98\x80", false, false},
    };
    auto name = TextFieldValidationType::make(Kind::Name);
    for (const auto& c : cases) {
        EXPECT_EQ(name->liveInputCheck(c.text), c.typed) << "typing \"" << c.text << "\"";
        EXPECT_EQ(name->validateInput(c.text), c.valid) << "\"" << c.text << "\"";
    }
    // The same check is asked about single keys, since typing delivers one character at a time
    // while the table above passes whole names.
    for (const char* key : {"'", "\xE2\x80\x99", "-", ".", " ", "\xC3\xB1"}) {
        EXPECT_TRUE(name->liveInputCheck(key)) << "the key \"" << key << "\"";
    }
    for (const char* key : {"1", "@", "#", "_", "/", "\""}) {
        EXPECT_FALSE(name->liveInputCheck(key)) << "the key \"" << key << "\"";
    }
    // All the letters are allowed here, so only the length of 256 can be the reason for the
    // refusal.
    EXPECT_FALSE(name->liveInputCheck(std::string(256, 'a'))) << "the length limit holds";
}

// An expiry date is a real month and year and not a past month; a month 13 or
// letters never pass, whatever their shape.
TEST(TextFieldValidationType, ExpiryDatesAreRealMonthsFromThisMonthOn) {
    // Validity depends on today's month, so the clock is set first. In June 2026 "05/26" has
    // passed, while "06/26" still counts because a card is good through its month.
    auto loop = platform::TestRunLoop::install();
    loop->clock()->setNow(testsupport::utc(2026, 6, 10, 12));
    auto expiry = TextFieldValidationType::make(Kind::ExpDate);
    // The shape is strict: "6/26" names a month that would be valid but lacks the leading zero.
    const std::vector<std::pair<std::string, bool>> cases{
        {"05/26", false}, {"06/26", true}, {"01/27", true}, {"12/45", true},
        {"13/30", false}, {"00/30", false}, {"ab/cd", false}, {"June", false}, {"", false}, {"6/26", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(expiry->validateInput(text), valid) << text;
}

TEST(TextFieldValidationType, AnExpiryFromOutsideTheKeyboardIsKeptAsMonthAndTwoDigitYear) {
    auto expiry = TextFieldValidationType::make(Kind::ExpDate);
    // Only the shape is changed: spaces are trimmed, the month is padded to two digits and a year
    // such as 2026 is cut to 26. The month is not judged, so "13/2026" becomes "13/26" and is left
    // for validation to refuse. "3/1999" stays whole, since cutting it to 99 would turn it into
    // another year.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"3/2026", "03/26"}, {"03/2026", "03/26"}, {"3/26", "03/26"}, {" 12/2030 ", "12/30"},
        {"03/26", "03/26"},  {"13/2026", "13/26"}, {"3/1999", "3/1999"}, {"3/202", "3/202"}, {"March", "March"},
    };
    for (const auto& [scanned, kept] : cases) EXPECT_EQ(expiry->normalizedValue(scanned), kept) << scanned;
    // Other kinds hand the value back untouched, even when it looks like an expiry date.
    EXPECT_EQ(TextFieldValidationType::make(Kind::Name)->normalizedValue("3/2026"), "3/2026");
}

TEST(TextFieldValidationType, ErrorTextsComeFromTheKindsKey) {
    // These kinds have no error text of their own, so a caller must be ready for an empty message.
    for (auto kind : {Kind::Empty, Kind::Amount, Kind::None, Kind::PaymentDate, Kind::DOB, Kind::State,
                      Kind::TwoLetterState}) {
        EXPECT_EQ(TextFieldValidationType::make(kind)->getErrorMessage(), "") << nameOf(kind);
    }
    EXPECT_EQ(TextFieldValidationType::make(Kind::ZIP)->getErrorMessage(), "Enter a 5-digit ZIP code.");
    EXPECT_EQ(TextFieldValidationType::make(Kind::Pin)->errorMessageKey(), "ChangePIN.InvalidMessage");
    EXPECT_EQ(TextFieldValidationType::make(Kind::NickName)->errorMessageKey(), "Validation.NickName.Length.Alert");
}

// A two-letter state passes only as a code the state picker offers.
TEST(TextFieldValidationType, ATwoLetterStateIsACodeOfThePicker) {
    // The match is exact: lower case, a leading space and the full state name all fail, and so
    // does "ZZ", which has the right shape but is no code on the list.
    const std::pair<const char*, bool> cases[] = {
        {"IL", true}, {"DC", true}, {"", false}, {"il", false}, {"ZZ", false}, {"Illinois", false}, {" IL", false},
    };
    auto type = TextFieldValidationType::make(Kind::TwoLetterState);
    for (const auto& [text, valid] : cases) EXPECT_EQ(type->validateInput(text), valid) << '"' << text << '"';
}

} // namespace text_field_validation_type_tests
} // namespace veltro
