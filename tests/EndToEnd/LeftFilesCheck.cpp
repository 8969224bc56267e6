/*
 * Searches the files a test run leaves in the app's container for card numbers, security codes,
 * bank account numbers and card tokens, and fails the run for what it finds. LeftFilesEnvironment
 * registers itself with GoogleTest; its SetUp has the system log copied into the container by
 * QALogCopy, and its TearDown writes out what is pending, collects the secrets and runs scan and
 * scanLogs. While scan hands a file's bytes to findingsIn, which combines the known secrets with
 * general patterns, scanLogs looks only for texts barred from logs. Tests add secrets and allowed
 * files through static methods, whose lists share one mutex and are emptied at the end.
 */
#include "tests/EndToEnd/LeftFilesCheck.hpp"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <memory>
#include <thread>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace veltro::testing {

namespace fs = std::filesystem;

namespace left_files_check {

// Guards the three lists below. They are handed out as plain references, so a caller locks first
// and keeps the lock while using the list. Being local statics, they are built on first use and
// can be filled even during another file's static initialisation.
std::mutex& addedMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<std::string>& added() {
    static std::vector<std::string> secrets;
    return secrets;
}
std::vector<fs::path>& allowed() {
    static std::vector<fs::path> files;
    return files;
}

// Texts that only logs must not hold. They are kept apart from added() because other files may
// hold them.
std::vector<std::string>& addedForLogs() {
    static std::vector<std::string> secrets;
    return secrets;
}

// Findings are printed in the test's output, so a long secret is cut to its last four characters.
// The size test keeps the subtraction from wrapping around for texts shorter than four.
std::string lastFour(std::string_view digits) {
    return "ending " + std::string(digits.substr(digits.size() > 4 ? digits.size() - 4 : 0));
}

// Plain comparisons accept any byte of a binary file; std::isdigit must not be given a negative
// char.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Runs of digits where single spaces or dashes may separate groups ("4111 1111 …").
// Whether digit groups split by spaces or dashes are written the way card
// numbers are: fours with a shorter or equal last group, or 4-6-5 / 4-6-4.
// Other groupings (identifiers such as 8-4-4-4-12) are not joined.
bool isCardGrouping(const std::vector<std::size_t>& sizes) {
    // A single group is no grouping; digitRuns reports it as an unbroken run.
    if (sizes.size() < 2) return false;
    if (sizes.size() == 3 && sizes[0] == 4 && sizes[1] == 6 && (sizes[2] == 5 || sizes[2] == 4)) return true;
    // Checks all groups but the last: 4-4-4-4 and 4-4-4-1 pass, 8-4-4-4-12 fails at its first
    // group. The total length is not judged here, so 4-4 passes too, and looksLikeCardNumber later
    // turns its eight digits down.
    for (std::size_t k = 0; k + 1 < sizes.size(); ++k) {
        if (sizes[k] != 4) return false;
    }
    return sizes.back() >= 1 && sizes.back() <= 4;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Every unbroken run of digits, and every stretch of neighbouring groups
// (split by one space or dash) that is grouped like a card number, joined. A
// run or stretch that a letter touches at either end is part of an identifier
// (a hex token such as "3fab4111111111111111c9", the hex groups of a UUID such
// as "…-4111-1111-1111-1111ab…"), not a written card number.
std::vector<std::string> digitRuns(std::string_view bytes) {
    struct Group {
        std::string digits;
        bool letterBefore = false;
        bool letterAfter = false;
    };
    std::vector<std::string> runs;
    std::vector<Group> groups;
    // Ends a chain of neighbouring groups and reports first the single groups, then the joined
    // stretches. A stretch may start at any group, so a number in front does no harm: in "12 4111
    // 1111 1111 1111" the stretches from "12" fail the grouping, while the one from the second
    // group gives all sixteen digits.
    const auto closeSequence = [&] {
        for (const auto& group : groups) {
            if (!group.letterBefore && !group.letterAfter) runs.push_back(group.digits);
        }
        for (std::size_t first = 0; first < groups.size(); ++first) {
            // Only the two ends of a stretch need the letter test. Inside it the groups are split
            // by one space or dash, so no letter can stand there.
            if (groups[first].letterBefore) continue;
            std::vector<std::size_t> sizes;
            std::string joined;
            for (std::size_t last = first; last < groups.size(); ++last) {
                sizes.push_back(groups[last].digits.size());
                joined += groups[last].digits;
                if (!groups[last].letterAfter && isCardGrouping(sizes)) runs.push_back(joined);
            }
        }
        groups.clear();
    };
    Group group;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (isDigit(c)) {
            if (group.digits.empty()) group.letterBefore = i > 0 && isLetter(bytes[i - 1]);
            group.digits.push_back(c);
            continue;
        }
        if (!group.digits.empty()) {
            group.letterAfter = isLetter(c);
            groups.push_back(std::move(group));
        }
        // A moved-from string has no promised content, so the group is made anew before the next
        // digit asks whether it is empty.
        group = Group{};
        // A space or dash joins two groups only with a digit on both sides. Two spaces in a row
        // therefore end the chain, since the first is not followed by a digit.
        const bool separator = (c == ' ' || c == '-') && !groups.empty() && i > 0 && isDigit(bytes[i - 1]) &&
                               i + 1 < bytes.size() && isDigit(bytes[i + 1]);
        if (!separator) closeSequence();
    }
    // Bytes that end in a digit never reach the branch that closes a group, so the last group is
    // added here. Nothing follows it, and letterAfter stays false.
    if (!group.digits.empty()) groups.push_back(std::move(group));
    closeSequence();
    return runs;
}

// Only the text is lowered, so the key must be in lower case already. The cast matters because
// std::tolower is undefined for negative values.
bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view key) {
    if (at + key.size() > text.size()) return false;
    for (std::size_t k = 0; k < key.size(); ++k) {
        if (std::tolower(static_cast<unsigned char>(text[at + k])) != key[k]) return false;
    }
    return true;
}

// Both digit limits are inclusive.
struct KeyedRule {
    std::string_view key;  // lower case
    std::size_t minDigits;
    std::size_t maxDigits;
    const char* what;
};

constexpr std::array<KeyedRule, 8> kKeyedRules{{
    {"securitycode", 3, 4, "a security code"},
    {"security_code", 3, 4, "a security code"},
    {"cvv", 3, 4, "a security code"},
    {"cvc", 3, 4, "a security code"},
    {"cardcode", 3, 4, "a security code"},
    {"accountnumber", 4, 17, "a bank account number"},
    {"account_number", 4, 17, "a bank account number"},
    {"bankaccount", 4, 17, "a bank account number"},
}};

// A value of digits right after the key: up to six quote, colon, equals or
// space characters between (a letter or digit of the key's name, "cvv2", too).
void keyedFindings(std::string_view bytes, std::vector<std::string>& findings) {
    // Each position is tried with each rule, so a key inside a longer name counts as well. In
    // "bankAccountNumber" the rule for "bankaccount" fails at the N that follows, and the one for
    // "accountnumber" matches further on.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (const auto& rule : kKeyedRules) {
            if (!startsWithIgnoringCase(bytes, at, rule.key)) continue;
            std::size_t i = at + rule.key.size();
            // Takes the 2 as part of the name. In "cvv2":"737" it is skipped, the quote, colon and
            // quote make a gap of three, and the three digits that follow are within the limits.
            if (i < bytes.size() && isDigit(bytes[i]) && bytes[i] == '2') ++i;  // cvv2, cvc2
            std::size_t gap = 0;
            while (i < bytes.size() && gap < 6 && std::strchr("\"': =\\", bytes[i]) != nullptr) {
                ++i;
                ++gap;
            }
            // With no separator the name is still going on, as in "cvvResult", and what follows is
            // not its value.
            if (gap == 0) continue;
            // The whole run is counted before the limits apply, so five digits after "cvv" are no
            // finding rather than being cut to four.
            std::size_t digits = 0;
            while (i + digits < bytes.size() && isDigit(bytes[i + digits])) ++digits;
            if (digits >= rule.minDigits && digits <= rule.maxDigits) {
                findings.push_back(std::string(rule.what) + " after \"" + std::string(rule.key) + "\"");
            }
        }
    }
}

// Scan passes over such a folder, because the fixtures hold card numbers on purpose. With the
// error code a file that cannot be examined counts as absent instead of throwing.
bool isFixtureTree(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "payment-cards.json", ec) && fs::is_regular_file(dir / "accounts.json", ec);
}

// Copies what the system log receives into a file of the container: a
// datagram socket the log is pointed at and a thread appending each entry.
class QALogCopy : public std::enable_shared_from_this<QALogCopy> {
public:
    // The object must be owned by a shared_ptr, or shared_from_this throws. On false the log has
    // not been redirected and fd_ is -1, which makes flush return at once; TearDown reports the
    // failure.
    bool start(const fs::path& folder) {
        fs::create_directories(folder);
        socketPath_ = (folder / "qa-log.sock").string();
        logPath_ = folder / "qa.log";
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path has to fit with its terminating zero, hence >= and not >. The zero itself comes
        // from the zero-initialised address.
        if (socketPath_.size() >= sizeof address.sun_path) return false;
        std::memcpy(address.sun_path, socketPath_.data(), socketPath_.size());
        fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0) return false;
        ::unlink(socketPath_.c_str());
        // Binding fails if the path already exists, so a socket file left from before is unlinked
        // first.
        if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
            return false;
        }
        // The reader lives as long as the test's process: a log entry sent
        // late never waits on a socket nobody reads.
        std::thread([self = shared_from_this()] { self->read(); }).detach();
        // The log is redirected last, when the socket is bound and has its reader, so no entry
        // goes to a path without a receiver.
        platform::SystemLog::setSocketPath(socketPath_);
        return true;
    }

    // Waits until every entry written so far is in the file (the marker has
    // come through), at most a few seconds.
    void flush() {
        // Entries sent to the standard error instead never reach the socket.
        const char* toStandardError = std::getenv("VELTRO_LOG_STDERR");
        if (fd_ < 0 || (toStandardError != nullptr && std::string(toStandardError) == "1")) return;
        // The counter makes each marker new, so a marker from an earlier flush cannot end this
        // wait.
        const std::string marker = "left-files-check: end of test " + std::to_string(++markers_);
        {
            std::lock_guard lock(mutex_);
            // Set before the marker is written. Otherwise the reader could receive the marker
            // while nobody awaits it, and the wait would last its full five seconds.
            awaited_ = marker;
            seen_ = false;
        }
        platform::SystemLog::write(marker);
        std::unique_lock lock(mutex_);
        // The predicate covers a marker that arrived before the wait began, and wake-ups without
        // cause. When the time runs out, flush returns all the same and the scan takes the file as
        // it is.
        arrived_.wait_for(lock, std::chrono::seconds(5), [&] { return seen_; });
    }

private:
    void read() {
        std::vector<char> buffer(64 * 1024);
        while (true) {
            // On a datagram socket one recv returns one entry, so the bytes need no splitting.
            const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
            if (n < 0) {
                if (errno == EINTR) continue;
                return;
            }
            std::string entry(buffer.data(), static_cast<std::size_t>(n));
            {
                // The stream is closed before seen_ can be set, so once the marker is seen, it and
                // the entries received before it are in the file.
                std::ofstream out(logPath_, std::ios::app | std::ios::binary);
                out << entry << '\n';
            }
            std::lock_guard lock(mutex_);
            if (!awaited_.empty() && entry.find(awaited_) != std::string::npos) {
                seen_ = true;
                arrived_.notify_all();
            }
        }
    }

    std::string socketPath_;
    fs::path logPath_;
    int fd_ = -1;
    int markers_ = 0;
    // Guards awaited_ and seen_, which the reader and flush share. The socket and the log's path
    // are set before the reader starts and are not changed while it runs.
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::string awaited_;
    bool seen_ = false;
};

class LeftFilesEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        root_ = platform::AppContainer::root();
        // With TMPDIR inside the container, temporary files of code that honours it are scanned
        // too.
        const auto temporary = root_ / "tmp";
        fs::create_directories(temporary);
        ::setenv("TMPDIR", temporary.c_str(), 1);
        copying_ = qaLog().start(root_ / "Logs");
    }

    void TearDown() override {
        EXPECT_TRUE(copying_) << "the QA log could not be copied into the container";
        // Pending defaults and log entries are written out before the scan, which sees only what
        // is on disk.
        platform::UserDefaults::synchronizeAll();
        qaLog().flush();
        // An empty list would let the scan pass without looking for a single fixture number, so it
        // counts as a failure itself.
        auto secrets = LeftFilesCheck::fixtureSecrets(sandbox::SandboxOptions::defaultFixturesDir() /
                                                      "payment-cards.json");
        EXPECT_FALSE(secrets.empty()) << "the Sandbox's payment fixtures could not be read";
        // The call returns a copy that lives as long as the loop, so moving strings out of it
        // leaves the shared list whole.
        for (auto& secret : LeftFilesCheck::addedSecrets()) secrets.push_back(std::move(secret));
        for (const auto& finding : LeftFilesCheck::scan(root_, secrets)) {
            ADD_FAILURE() << "a file the test left holds " << finding.what << ": "
                          << fs::relative(finding.file, root_).string();
        }
        for (const auto& finding : LeftFilesCheck::scanLogs(root_, LeftFilesCheck::addedLogSecrets())) {
            ADD_FAILURE() << "a log the test left holds " << finding.what << ": "
                          << fs::relative(finding.file, root_).string();
        }
        // Locked only now: addedSecrets, addedLogSecrets and, through isAllowed, scan lock the
        // same mutex, which is not recursive.
        std::lock_guard lock(addedMutex());
        added().clear();
        allowed().clear();
        addedForLogs().clear();
    }

private:
    fs::path root_;
    // The copy's reader thread runs until the process ends, so the copy is
    // never destroyed: the environment goes before the process does.
    static QALogCopy& qaLog() {
        static auto* copy = new std::shared_ptr<QALogCopy>(std::make_shared<QALogCopy>());
        return **copy;
    }
    bool copying_ = false;
};

// The static initialiser registers the environment before main runs the tests, so a test program
// needs no code of its own for it. GoogleTest takes ownership of the pointer.
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new LeftFilesEnvironment);

} // namespace left_files_check

bool LeftFilesCheck::passesLuhn(std::string_view digits) {
    // Without this an empty text would pass, since its sum of 0 is divisible by 10.
    if (digits.empty()) return false;
    int sum = 0;
    bool twice = false;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (!left_files_check::isDigit(*it)) return false;
        int d = *it - '0';
        // Counted from the right, every second digit is doubled, and subtracting 9 gives the digit
        // sum of a two-digit result: 8 becomes 16, then 7. For "18" the sum is 8 + 2 = 10, which
        // passes.
        if (twice) {
            d *= 2;
            if (d > 9) d -= 9;
        }
        sum += d;
        twice = !twice;
    }
    return sum % 10 == 0;
}

bool LeftFilesCheck::looksLikeCardNumber(std::string_view digits) {
    // The length comes first, so that leading(4) has four digits to read. The text must consist of
    // digits, as digitRuns supplies it, because std::stoi throws if there is nothing to convert.
    if (digits.size() < 13 || digits.size() > 19) return false;
    const auto leading = [&](std::size_t n) { return std::stoi(std::string(digits.substr(0, n))); };
    const int two = leading(2), three = leading(3), four = leading(4);
    const bool brand = digits[0] == '4' || (two >= 51 && two <= 55) || (four >= 2221 && four <= 2720) ||
                       two == 34 || two == 37 || four == 6011 || (three >= 644 && three <= 649) || two == 65 ||
                       (three >= 300 && three <= 305) || two == 36 || two == 38;
    // About one in ten arbitrary numbers passes the Luhn check, so the leading digits are tested
    // too, to keep ids and timestamps from being reported.
    return brand && passesLuhn(digits);
}

bool LeftFilesCheck::holdsCode(std::string_view bytes, std::string_view code) {
    if (code.empty()) return false;
    const auto isAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    // An end of the code is checked for a neighbour only if it is itself a letter or digit. So 737
    // is found in "cvv 737," but not in "17371", while a code written with its quotes matches
    // wherever it stands.
    const bool boundedBefore = isAlnum(code.front());
    const bool boundedAfter = isAlnum(code.back());
    for (auto at = bytes.find(code); at != std::string_view::npos; at = bytes.find(code, at + 1)) {
        const auto end = at + code.size();
        const bool joinedBefore = boundedBefore && at > 0 && isAlnum(bytes[at - 1]);
        const bool joinedAfter = boundedAfter && end < bytes.size() && isAlnum(bytes[end]);
        if (!joinedBefore && !joinedAfter) return true;
    }
    return false;
}

std::vector<std::string> LeftFilesCheck::findingsIn(std::string_view bytes, const std::vector<std::string>& secrets) {
    std::vector<std::string> findings;
    // Secrets of eight or more characters are found anywhere, shorter ones only when they stand
    // alone. A fixture card number can be reported twice, here and as a card number below.
    for (const auto& secret : secrets) {
        // A short secret (a PIN) may stand by chance inside a random id.
        const bool found = secret.size() < 8 ? holdsCode(bytes, secret)
                                             : !secret.empty() && bytes.find(secret) != std::string_view::npos;
        if (found) {
            findings.push_back("a fixture secret " + left_files_check::lastFour(secret));
        }
    }
    for (const auto& run : left_files_check::digitRuns(bytes)) {
        if (looksLikeCardNumber(run)) findings.push_back("a card number " + left_files_check::lastFour(run));
    }
    left_files_check::keyedFindings(bytes, findings);
    // A card token of the Sandbox's tokenizer ("ephtok-<n>-<id>") stands for
    // a card number until it is spent: no file keeps one.
    for (auto at = bytes.find("ephtok-"); at != std::string_view::npos; at = bytes.find("ephtok-", at + 1)) {
        // Seven is the length of "ephtok-". The digit after it tells a token from text that merely
        // names the prefix, and one finding per text is enough.
        const auto next = at + 7;
        if (next < bytes.size() && bytes[next] >= '0' && bytes[next] <= '9') {
            findings.push_back("a card token");
            break;
        }
    }
    return findings;
}

std::vector<LeftFilesCheck::Finding> LeftFilesCheck::scan(const fs::path& root,
                                                          const std::vector<std::string>& secrets) {
    std::vector<Finding> findings;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_directory() && left_files_check::isFixtureTree(it->path())) {
            // Has to be called before the iterator moves on, since it decides whether the next
            // step goes into this folder.
            it.disable_recursion_pending();
            continue;
        }
        // Sockets and folders are passed over here, the log copy's own socket among them.
        if (!it->is_regular_file() || isAllowed(it->path())) continue;
        std::ifstream in(it->path(), std::ios::binary);
        // The extra parentheses around the first iterator keep the line from being read as a
        // function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto& what : findingsIn(bytes, secrets)) findings.push_back({it->path(), std::move(what)});
    }
    return findings;
}

bool LeftFilesCheck::isLog(const fs::path& file) {
    if (file.extension() == ".log") return true;
    // Only folders are compared, so a plain file that is itself called "Logs" is no log, while
    // "Logs/old/a.txt" is one.
    const auto folder = file.parent_path();
    return std::any_of(folder.begin(), folder.end(), [](const fs::path& part) { return part == "Logs"; });
}

std::vector<LeftFilesCheck::Finding> LeftFilesCheck::scanLogs(const fs::path& root,
                                                              const std::vector<std::string>& secrets) {
    std::vector<Finding> findings;
    // Without secrets nothing can be found, so the walk is saved.
    if (secrets.empty()) return findings;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // The path is taken relative to the root; otherwise a folder called "Logs" above the
        // container would turn all its files into logs. Allowed files are not exempt here.
        if (!it->is_regular_file() || !isLog(fs::relative(it->path(), root))) continue;
        std::ifstream in(it->path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const auto& secret : secrets) {
            if (!secret.empty() && bytes.find(secret) != std::string::npos) {
                findings.push_back({it->path(), "a secret " + left_files_check::lastFour(secret)});
            }
        }
    }
    return findings;
}

std::vector<std::string> LeftFilesCheck::fixtureSecrets(const fs::path& paymentCardsFile) {
    std::ifstream in(paymentCardsFile, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto document = JSONParser::parse(text);
    std::vector<std::string> secrets;
    // A file that cannot be read leaves the text empty. Without a JSON object the list comes back
    // empty, and TearDown reports that.
    if (!document || !document->is_object()) return secrets;
    // Takes only values that are strings, so an entry without the key adds nothing.
    const auto take = [&](const nlohmann::json& holder, const char* key) {
        if (holder.is_object() && holder.contains(key) && holder[key].is_string()) {
            secrets.push_back(holder[key].get<std::string>());
        }
    };
    for (const auto& card : document->value("cards", nlohmann::json::array())) take(card, "number");
    take(document->value("declinedCard", nlohmann::json::object()), "number");
    take(document->value("bankAccount", nlohmann::json::object()), "accountNumber");
    return secrets;
}

void LeftFilesCheck::addSecret(std::string secret) {
    std::lock_guard lock(left_files_check::addedMutex());
    left_files_check::added().push_back(std::move(secret));
}

// The copy is made under the lock, so the caller can walk through it while other threads go on
// adding.
std::vector<std::string> LeftFilesCheck::addedSecrets() {
    std::lock_guard lock(left_files_check::addedMutex());
    return left_files_check::added();
}

void LeftFilesCheck::allowFile(fs::path file) {
    std::lock_guard lock(left_files_check::addedMutex());
    // Works for a file that does not exist yet, too. Since isAllowed converts its path the same
    // way, two spellings of one path, through a link or "..", compare equal.
    left_files_check::allowed().push_back(fs::weakly_canonical(file));
}

// Takes the lock itself, so it must not be called by code that already holds addedMutex.
bool LeftFilesCheck::isAllowed(const fs::path& file) {
    std::lock_guard lock(left_files_check::addedMutex());
    const auto& files = left_files_check::allowed();
    return std::find(files.begin(), files.end(), fs::weakly_canonical(file)) != files.end();
}

void LeftFilesCheck::addLogSecret(std::string secret) {
    std::lock_guard lock(left_files_check::addedMutex());
    left_files_check::addedForLogs().push_back(std::move(secret));
}

std::vector<std::string> LeftFilesCheck::addedLogSecrets() {
    std::lock_guard lock(left_files_check::addedMutex());
    return left_files_check::addedForLogs();
}

} // namespace veltro::testing
