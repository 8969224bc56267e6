/*
 * Feeds tables of text and expected verdict to the input rules, and pins the lengths, characters
 * and checksums at which each verdict flips. Rules for a finished entry sit beside limits that
 * also accept empty or partial text, so the same short input can fail one and pass the other. The
 * expiry rule depends on the current date, so its tests set the run loop's clock before calling
 * it, once with written cases and once with the expiries found in the Sandbox's fixtures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro {
namespace input_validators_tests {

// Text is given as raw UTF-8 bytes. A literal is split after an escape when the next letter is a
// hex digit, as in "\xB1" "a", because the escape would otherwise swallow it.
struct Case {
    std::string text;
    bool expected;
};

// EXPECT lets the remaining cases run after a failure, and the message names the rule and the text
// that failed.
void expectAll(const char* rule, const std::function<bool(const std::string&)>& check, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(check(c.text), c.expected) << rule << "(\"" << c.text << "\")";
    }
}

TEST(InputValidators, PresenceNameAndPhoneRules) {
    expectAll("isValidString", isValidString,
              {{"", false}, {"   ", false}, {"word\xF0\x9F\x98\x80", false}, {"word\xE2\x98\x80", false},
               {"caf\xC3\xA9", true}, {"word\xF0\x9F\xA9\xB0", true}});
    // Letters of any script pass, and so do the Roman numeral characters U+2169 and U+2163, while
    // decimal digits fail, Arabic ones included. A no-break space counts as a space, tab and
    // newline do not, and punctuation alone is no name.
    expectAll("isValidName", isValidName,
              {{"Mary-Ann", true}, {"O'Neil", true}, {"O\xE2\x80\x99" "Brien", true}, {"St. John", true},
               {"Jos\xC3\xA9 Mar\xC3\xAD" "a", true}, {"Pe\xC3\xB1" "a", true},
               {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", true}, {"  Anna Lee  ", true}, {"   ", false}, {"Anna2", false},
               {"Jo@n", false}, {"Ann_Lee", false}, {"-", false}, {"' .", false}, {"Ann\xC2\xA0Lee", true},
               {"Louis \xE2\x85\xA9\xE2\x85\xA3", true}, {"Ann\tLee", false}, {"Ann\nLee", false},
               {"Ann\xF0\x9F\x98\x80", false}, {"\xD9\xA3", false}, {"Ann\xFF", false}});
    expectAll("isValidPhoneNumber", isValidPhoneNumber,
              {{"(555)123-4567", true}, {"+5551234567", true}, {"(555) 123-4567", false}, {"15551234567", false}});
    expectAll("isValidUsername", isValidUsername, {{"user_1", true}, {"user1", false}, {"user 12", false}});
    // The longest password is 33 characters: "A1!" plus 30 letters passes, plus 31 fails. Of the
    // symbols tried, "!" counts and "%" does not.
    expectAll("isValidPassword", isValidPassword,
              {{"Abcdefg1!", true}, {"Abcdefg1%", false}, {"A1!" + std::string(31, 'a'), false},
               {"A1!" + std::string(30, 'a'), true}});
    // 12 to 20 ASCII letters or digits. The last case has twelve characters, but the accented one
    // is not ASCII.
    expectAll("isValidESN", isValidESN,
              {{"ABCDEF123456", true}, {"ABCDEF12345", false}, {"ABCDEF12345-", false}, {std::string(20, '7'), true},
               {std::string(21, '7'), false}, {"ABCDEF 123456", false}, {"ABCDEF12345\xC3\x89", false}});
    expectAll("isZipCodeValid", isZipCodeValid, {{"12345", true}, {"abcde", true}, {"1234", false}});
}

TEST(InputValidators, EmailAcceptsOnlyPlainDotSeparatedAddresses) {
    // The last label needs at least two letters and no digit, and no label may start or end with a
    // hyphen.
    expectAll("isValidEmail", isValidEmail,
              {{"jane.doe+bills@mail.example.com", true}, {"JANE.DOE@MAIL.EXAMPLE.COM", true},
               {".jane@mail.example", false}, {"jane.@mail.example", false}, {"ja..ne@mail.example", false},
               {"jane@mail.e", false}, {"jane@mail.ex4", false}, {"jane@-mail.example", false},
               {"jane@mail-.example", false}, {"o'neil@mail.example", false}, {"\"jane\"@mail.example", false},
               {"jane@[127.0.0.1]", false}, {"jane@@mail.example", false}});
    EXPECT_TRUE(isValidPhoneOrEmail("555-123-4567"));
    EXPECT_TRUE(isValidPhoneOrEmail("jane@mail.example"));
    EXPECT_FALSE(isValidPhoneOrEmail("jane"));
}

// Security codes and PINs are digits only, whatever the keyboard let through;
// account numbers refuse a sign.
TEST(InputValidators, SecretsAndAccountNumbersAreDigitsOnly) {
    // Three or four ASCII digits: "-12" has the right length and reads as a number, and three
    // Arabic digits are digits too, yet both fail.
    expectAll("isCvvValid", isCvvValid,
              {{"123", true}, {"1234", true}, {"12", false}, {"12345", false}, {"12a", false}, {"1 3", false},
               {"-12", false}, {"\xD9\xA1\xD9\xA2\xD9\xA3", false}});
    expectAll("isValidPIN", isValidPIN,
              {{"12345", false}, {"123456", true}, {"1234567890", true}, {"12345678901", false},
               {"abcdef", false}, {"12345a", false}, {"+12345", false}});
    // Blanks around the number are trimmed before counting: the second case is 19 characters long
    // but holds 17 digits, the most allowed.
    expectAll("isValidAccountNumber", isValidAccountNumber,
              {{"12345", true}, {" 12345678901234567 ", true}, {"1234", false}, {std::string(18, '1'), false},
               {"-12345", false}, {"+12345", false}, {"12a45", false}});
    // Only the upper bound and the digits count here, so an entry still being typed passes.
    expectAll("checkCvvLimit", checkCvvLimit, {{"", true}, {"123", true}, {"1234", true}, {"12345", false}, {"1a", false}});
    expectAll("checkPINLength", checkPINLength,
              {{"", true}, {"1234567890", true}, {"12345678901", false}, {"12x", false}, {"1 2", false}});
    expectAll("checkAccountNumber", checkAccountNumber,
              {{std::string(17, '9'), true}, {std::string(18, '9'), false}, {"-1", false}, {"+1", false}});
}

TEST(InputValidators, AmountsCardsAndRoutingNumbers) {
    // "nan" and "inf" are refused although number parsers commonly read them, and 1e999 is beyond
    // the range of a double.
    expectAll("isValidAmount", isValidAmount,
              {{"$1,234.56", true}, {"", false}, {"abc", false}, {"nan", false}, {"inf", false}, {"-inf", false},
               {"1e3", true}, {"-5", true}, {"12a", false}, {" 12", false}, {"1e999", false}});
    // The Luhn sum of 4111111111111111 is 8 for the doubled 4, 14 for seven doubled ones and 8 for
    // the rest: 30, a multiple of ten. Ending in 2 it is 31 and fails.
    expectAll("isValidCardNumber", isValidCardNumber,
              {{"4111111111111111", true}, {" 4111111111111111\n", true}, {"4111111111111112", false},
               {"41111111111111", false}, {"41111111111111111", false}, {"0411111111111111", false},
               {"378282246310005", true}, {"9111111111111116", false}});
    // Weights 3, 7, 1 repeat over the digits and the sum must be a multiple of ten: 123456780
    // gives 94 + 8·7 + 0 = 150, and ending in 9 it gives 159. Text without digits would sum to 0,
    // so it has to be refused separately.
    expectAll("isValidRoutingNumber", isValidRoutingNumber,
              {{"123456780", true}, {"123456789", false}, {"12345678", false}, {"1234567800", false},
               {"abcdefghi", false}, {"         ", false},
               // the letter is skipped: 1·3+2·7+3·1+4·3+5·7+6·1+7·3 = 94, plus 8·7
               {"1234567a0", false}, {"1234567a8", true}});
}

TEST(InputValidators, ExpiryIsReadAsMonthAndTwoDigitYearAgainstTheDeviceCalendar) {
    auto loop = platform::TestRunLoop::install();
    // Noon in the middle of the month is in March 2025 in every time zone, so the verdicts do not
    // depend on where the test runs.
    loop->clock()->setNow(testsupport::utc(2025, 3, 15, 12));
    // A card is good through its month, so 03/25 has not expired. Text that cannot be read also
    // gives false: "1/2025" and " 1/25" would be past if they were read. Month 13 is not refused
    // as such; the year decides, as 13/19 shows.
    expectAll("hasExpirationDateExpired", hasExpirationDateExpired,
              {{"02/25", true}, {"03/25", false}, {"04/25", false}, {"12/24", true}, {"1/2025", false},
               {"00/30", false}, {" 1/25", false}, {"0325", false}, {"13/30", false}, {"13/19", true},
               {"1.0/9", false}, {"02/2", false}, {"a/b/c", false}});
}

// Every card expiry the Sandbox's fixtures serve (stored methods' "expDate",
// the sales wallet's cards' "expirationDate"), as the server writes it.
struct ServedExpiry {
    std::string text;
    std::string file;
};
// Walks the whole document and appends to the caller's list, keeping duplicates. Values that are
// neither object nor array end the walk.
void collectCardExpiries(const nlohmann::json& value, const std::string& file, std::vector<ServedExpiry>& into) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            // "expirationDate" counts only next to a "creditCardNumber" in the same object, so
            // expiries of other things stay out.
            const bool card = key == "expDate" || (key == "expirationDate" && value.contains("creditCardNumber"));
            if (card && item.is_string()) into.push_back({item.get<std::string>(), file});
            collectCardExpiries(item, file, into);
        }
    } else if (value.is_array()) {
        for (const auto& item : value) collectCardExpiries(item, file, into);
    }
}

// The stored expiries the screens test come from the server: each form it
// sends reads as a month and year (long past by 2099, still to come in 2020).
TEST(InputValidators, EveryExpiryTheServerSendsReadsAsADate) {
    auto loop = platform::TestRunLoop::install();
    std::vector<ServedExpiry> served;
    const auto fixtures = sandbox::SandboxOptions().fixturesDir;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(fixtures)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions off, a file that does not parse yields a discarded value, neither object
        // nor array, and adds nothing to the list.
        const auto document = nlohmann::json::parse(in, nullptr, false);
        collectCardExpiries(document, std::filesystem::relative(entry.path(), fixtures).string(), served);
    }
    // Without this an empty list would pass both loops below unnoticed.
    ASSERT_GE(served.size(), 10u);
    // Unreadable text gives false, so only the 2099 round shows that a form is read; the 2020
    // round shows that the answer follows the date.
    loop->clock()->setNow(testsupport::utc(2099, 1, 15));
    for (const auto& c : served) EXPECT_TRUE(hasExpirationDateExpired(c.text)) << c.text << " of " << c.file << ", in 2099";
    loop->clock()->setNow(testsupport::utc(2020, 1, 15));
    for (const auto& c : served) EXPECT_FALSE(hasExpirationDateExpired(c.text)) << c.text << " of " << c.file << ", in 2020";
}

TEST(InputValidators, InputLimits) {
    // Letters with combining marks, spaces, hyphen, period and both apostrophes pass. The en dash,
    // the tab and a lone lead byte do not.
    expectAll("checkSpecialCharacter", checkSpecialCharacter,
              {{"", true}, {"ab cd", true}, {"ab\xC2\xA0" "cd", true}, {"ab3", false}, {std::string(256, 'a'), false},
               {"\xC3\xA9", true}, {"O'", true}, {"\xE2\x80\x99", true}, {"-", true}, {".", true},
               {"e\xCC\x81", true}, {"\xD0\x98", true}, {"@", false}, {"_", false}, {"\"", false}, {"\xE2\x80\x93", false},
               {"\xF0\x9F\x98\x80", false}, {"\xC3", false}, {"\t", false}});
    expectAll("checkNumeric", checkNumeric, {{"", true}, {"123", true}, {"12 3", false}});
    // Ten digits with two hyphens pass although they are longer than the eleven digits refused, so
    // the limit is not on the text's length.
    expectAll("checkPhoneNumber", checkPhoneNumber, {{"555-123-4567", true}, {"55512345678", false}});
    expectAll("checkRoutingNumber", checkRoutingNumber, {{"1234567890", true}, {"12345678901", false}});
    expectAll("checkEmailLength", checkEmailLength, {{std::string(254, 'a'), true}, {std::string(255, 'a'), false}});
    // The limit counts characters as a reader sees them: 255 letters with their marks take 765
    // bytes and still pass.
    expectAll("checkDefaultLength", checkDefaultLength,
              {{std::string(255, 'a'), true}, {std::string(256, 'a'), false},
               // a letter with its combining mark is one character
               {[] { std::string s; for (int i = 0; i < 255; ++i) s += "e\xCC\x81"; return s; }(), true}});
    expectAll("checkZipLimit", checkZipLimit, {{"12345", true}, {"123456", false}});
    expectAll("checkCardNumber", checkCardNumber, {{std::string(16, '4'), true}, {std::string(17, '4'), false}});
    expectAll("checkNickName", checkNickName, {{std::string(14, 'n'), true}, {std::string(15, 'n'), false}});
}

} // namespace input_validators_tests
} // namespace veltro
