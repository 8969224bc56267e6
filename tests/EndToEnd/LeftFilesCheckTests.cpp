#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Platform/System/AppContainer.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "tests/EndToEnd/ChildProcess.hpp"
#include "tests/EndToEnd/LeftFilesCheck.hpp"

namespace veltro::testing {
namespace left_files_check_tests {

namespace fs = std::filesystem;

// What a file may hold after a run and what it may not.
TEST(LeftFilesCheck, FindsCardNumbersCodesAndBankNumbersButNotMaskedOrOrdinaryDigits) {
    const std::vector<std::string> secrets{"987654321"};
    struct Case {
        const char* what;
        std::string bytes;
        std::string finding;  // empty: nothing may be found
    };
    const Case cases[] = {
        {"a card number in a log line", "posting card 4111111111111111 now", "a card number ending 1111"},
        {"a card number in groups", "number: 3782 822463 10005", "a card number ending 0005"},
        {"a card number in a JSON body", R"({"number":"6011111111111117"})", "a card number ending 1117"},
        {"a security code after its key", R"({"securityCode":"737"})", "a security code"},
        {"a code written as a setting", "cvv2=4821\n", "a security code"},
        {"a bank account number after its key", R"({"accountNumber": "000123456789"})", "a bank account number"},
        {"a fixture bank number anywhere", "paid from 987654321 today", "a fixture secret ending 4321"},
        {"a masked card number", R"({"number":"************1111"})", ""},
        {"a masked bank number", R"({"accountNumber":"*****4321"})", ""},
        {"a time stamp in milliseconds", "at 1766039528000 ms", ""},
        {"digits failing the check", "order 4111111111111112", ""},
        {"a phone number", "5555550100", ""},
        {"a field name alone", "cvvField accountNumberField", ""},
        {"a date", "2026-03-15 12:00", ""},
        {"a card number in dashed fours", "card 4111-1111-1111-1111 saved", "a card number ending 1111"},
        {"an identifier whose digit groups would join into a card-like number",
         "vendor 9f1c2e7a-b3dc-4123-8123-45678900a2bc", ""},
        {"an identifier whose decimal groups and the start of its last group read as a card number",
         "vendor 8EC9A88F-4111-1111-1111-1111ABCDEF01", ""},
        {"a hex token holding a card-like run of digits", "token 3fab4111111111111111c9e2 kept", ""},
        {"an identifier whose first group ends in four digits", "id abcd4111-1111-1111-1111-ef0123456789", ""},
        {"a card token in a body", R"({"paymentToken":"ephtok-3-6f1c2e7a-b3dc-4123"})", "a card token"},
        {"the tokenizer's address", "POST /api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found = LeftFilesCheck::findingsIn(c.bytes, secrets);
        if (c.finding.empty()) {
            EXPECT_TRUE(found.empty()) << found.front();
            continue;
        }
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front().rfind(c.finding, 0), 0u) << found.front();
    }
}

// A short code is found wherever it stands as a value, and not where a random
// id or a longer number happens to hold its digits.
TEST(LeftFilesCheck, ACodeIsFoundAsAValueButNotInsideARandomIdOrALongerNumber) {
    struct Case {
        const char* what;
        std::string bytes;
        bool holds;
    };
    const Case cases[] = {
        {"in a JSON body", R"({"securityCode":"7391"})", true},
        {"as a setting", "code=7391\n", true},
        {"the whole file", "7391", true},
        {"after a chance match in the same file", "7C8F1A2B-7391F00D 7391", true},
        {"inside a vendor id's last group", "8EC9A88F-1B2C-4D3E-9F0A-1B7391C2D3E4", false},
        {"inside a longer number", "port 37391, at 1767391200", false},
        {"nowhere", "nothing to see", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LeftFilesCheck::holdsCode(c.bytes, "7391"), c.holds);
    }
    EXPECT_TRUE(LeftFilesCheck::holdsCode(R"({"cvv":"7391"})", "\"7391\"")) << "a code given with its quotes";
    // A short secret a test registers is looked for the same way.
    EXPECT_TRUE(LeftFilesCheck::findingsIn("8EC9A88F-1B2C-4D3E-9F0A-1B4829130D3E", {"482913"}).empty());
    EXPECT_FALSE(LeftFilesCheck::findingsIn(R"({"pin":"482913"})", {"482913"}).empty());
}

// The scan walks every folder but the Sandbox's fixture copies, and the
// fixtures' own numbers are among the secrets.
TEST(LeftFilesCheck, ScansEveryFileButTheSandboxFixtureCopies) {
    const auto root = platform::AppContainer::root() / "left-files-check";
    fs::create_directories(root / "Library" / "Caches");
    std::ofstream(root / "Library" / "Caches" / "answer.json") << R"({"pan":"5555555555554444"})";
    std::ofstream(root / "plain.txt") << "nothing to see";
    const auto fixtures = root / "copied-fixtures";
    fs::create_directories(fixtures);
    std::ofstream(fixtures / "accounts.json") << "{}";
    std::ofstream(fixtures / "payment-cards.json") << R"({"cards":[{"number":"4111111111111111"}]})";

    const auto secrets =
        LeftFilesCheck::fixtureSecrets(sandbox::SandboxOptions::defaultFixturesDir() / "payment-cards.json");
    EXPECT_NE(std::find(secrets.begin(), secrets.end(), "378282246310005"), secrets.end());
    EXPECT_NE(std::find(secrets.begin(), secrets.end(), "987654321"), secrets.end());

    const auto findings = LeftFilesCheck::scan(root, secrets);
    ASSERT_FALSE(findings.empty());
    for (const auto& finding : findings) {
        EXPECT_EQ(finding.file.filename(), "answer.json") << finding.what;
        EXPECT_EQ(finding.what.find("5555555555554444"), std::string::npos) << "only the last digits are named";
    }
    // The environment checks the container after this test: nothing is left.
    fs::remove_all(root);
}

// A secret only the logs must not hold (the cache may keep it): found in a
// file of a "Logs" folder and in a *.log file, not in the cache.
TEST(LeftFilesCheck, LogSecretsAreLookedForInTheLogsOnly) {
    const auto root = platform::AppContainer::root() / "left-files-logs";
    fs::create_directories(root / "Logs");
    fs::create_directories(root / "Library" / "Caches");
    const std::string loan = "LN100000001-1-1";
    std::ofstream(root / "Logs" / "qa.log") << "RESPONSE {\"loanNumber\":\"" << loan << "\"}";
    std::ofstream(root / "Logs" / "entries") << "GET /loan/document?loanNumber=" << loan;
    std::ofstream(root / "trace.log") << loan;
    std::ofstream(root / "Library" / "Caches" / "answer.json") << R"({"loanNumber":")" << loan << R"("})";
    std::ofstream(root / "Logs" / "masked.log") << "loanNumber=********";

    std::vector<std::string> found;
    for (const auto& finding : LeftFilesCheck::scanLogs(root, {loan})) {
        found.push_back(fs::relative(finding.file, root).string());
        EXPECT_EQ(finding.what.find(loan), std::string::npos) << "only the last characters are named";
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"Logs/entries", "Logs/qa.log", "trace.log"}));
    EXPECT_TRUE(LeftFilesCheck::scanLogs(root, {}).empty());
    fs::remove_all(root);
}

// Run only by the next test, in a second run of this program: it passes by
// itself but leaves a card number in the application's folder.
TEST(LeftFilesCheckPlanted, DISABLED_LeavesACardNumberBehind) {
    const auto folder = platform::AppContainer::root() / "Documents";
    fs::create_directories(folder);
    std::ofstream(folder / "planted-note.txt") << "paid with 5105 1051 0510 5100\n";
}

// The end-to-end environment fails a test that left a card number in its
// folder, naming the file, although the test itself passed.
TEST(LeftFilesCheck, ATestThatLeavesACardNumberEndsFailedNamingTheFile) {
    // The second run gives the planted test a process of its own, as the suites run.
    const char* forking = std::getenv("VELTRO_TEST_FORK");
    const std::optional<std::string> previous = forking ? std::optional<std::string>(forking) : std::nullopt;
    ::setenv("VELTRO_TEST_FORK", "1", 1);
    const auto run = runChild({"/proc/self/exe", "--gtest_filter=LeftFilesCheckPlanted.*",
                               "--gtest_also_run_disabled_tests"});
    if (previous) {
        ::setenv("VELTRO_TEST_FORK", previous->c_str(), 1);
    } else {
        ::unsetenv("VELTRO_TEST_FORK");
    }
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("a file the test left holds a card number ending 5100: Documents/planted-note.txt"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("[  FAILED  ] LeftFilesCheckPlanted.DISABLED_LeavesACardNumberBehind"),
              std::string::npos)
        << run.output;
}

} // namespace left_files_check_tests
} // namespace veltro::testing
