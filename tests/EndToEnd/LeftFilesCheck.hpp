#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace veltro::testing {

// What every end-to-end test leaves behind is checked for payment secrets.
//
// The test runner gives each test a fresh application container; around each
// test a global environment points the temporary folder into that container
// and copies the system (QA) log into <container>/Logs/qa.log. When the test
// has ended, every regular file under the container is read as bytes and must
// not hold:
//   - a card number, bank account number or other secret of the Sandbox's
//     payment fixtures, or one a test registered with addSecret() (one
//     shorter than eight characters, a PIN, only as a value of its own);
//   - a run of 13 to 19 digits (single spaces or dashes between groups allowed)
//     that starts like a card brand and passes the Luhn check;
//   - a security code (3 or 4 digits) or a bank account number (4 to 17
//     digits) written after a key that names it ("securityCode", "cvv",
//     "accountNumber"…);
//   - a card token of the Sandbox's tokenizer ("ephtok-" and its number).
// A log (a file in a "Logs" folder or named *.log) must not hold either a
// secret a test registered with addLogSecret(), one that other files such as
// the response cache may keep (a loan's number).
// Copies of the Sandbox's fixture tree that a test put in the container are
// the server's files and are skipped. A finding fails the test that left it;
// it names the file and the rule, and shows at most the last four digits.
class LeftFilesCheck {
public:
    struct Finding {
        std::filesystem::path file;
        std::string what;
    };

    // What the bytes of one file hold that they must not, one line per finding.
    static std::vector<std::string> findingsIn(std::string_view bytes, const std::vector<std::string>& secrets);
    // Every regular file below `root`, fixture trees skipped.
    static std::vector<Finding> scan(const std::filesystem::path& root, const std::vector<std::string>& secrets);
    // The logs below `root` that hold one of `secrets`.
    static std::vector<Finding> scanLogs(const std::filesystem::path& root, const std::vector<std::string>& secrets);
    static bool isLog(const std::filesystem::path& file);
    // The card numbers (the declined card's too) and the bank account number of
    // the Sandbox's payment-cards.json; none when the file cannot be read.
    static std::vector<std::string> fixtureSecrets(const std::filesystem::path& paymentCardsFile);

    // A secret a test types that the fixtures do not hold (a bank account
    // number, a code); checked at the end of the current test.
    static void addSecret(std::string secret);
    static std::vector<std::string> addedSecrets();
    // A file where secrets belong (the keychain's own store) that the check
    // at the end of the current test does not read.
    static void allowFile(std::filesystem::path file);
    static bool isAllowed(const std::filesystem::path& file);
    // A secret no log may hold, checked at the end of the current test.
    static void addLogSecret(std::string secret);
    static std::vector<std::string> addedLogSecrets();

    // Whether `bytes` hold `code` (a security code, a PIN) as a value of its
    // own: a match inside a longer run of letters and digits (a random id's
    // hex, a time stamp) is chance, not the code, and is passed over.
    static bool holdsCode(std::string_view bytes, std::string_view code);

    static bool passesLuhn(std::string_view digits);
    // 13 to 19 digits starting like Visa, Mastercard, Amex, Discover or Diners.
    static bool looksLikeCardNumber(std::string_view digits);
};

} // namespace veltro::testing
