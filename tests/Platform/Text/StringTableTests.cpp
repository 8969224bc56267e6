#include "Platform/Text/StringTable.hpp"

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"

#include "tests/Platform/System/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace string_table_tests {

// Each "%@" takes the next value; one past the last value stays as written,
// and a value that holds "%@" is not read again as a format.
TEST(TextStringTable, FormatFillsEachPlaceholderInTurnWithTheValuesGiven) {
    const std::filesystem::path resources = std::filesystem::path(std::getenv("VELTRO_HOME")) / "strings";
    ASSERT_TRUE(AppContainer::ensureDirectory(resources));
    ASSERT_TRUE(AtomicFile::write(resources / "Localizable_en.json", R"({"Limit": "%@: %@ of %@"})"));
    test::ScopedEnvironment env;
    env.set("VELTRO_RESOURCES", resources.string());
    const struct {
        const char* key;
        std::vector<std::string> values;
        const char* said;
    } cases[] = {
        {"Limit", {"Limit", "$1.00", "$2.00"}, "Limit: $1.00 of $2.00"},
        {"Limit", {"Limit", "%@"}, "Limit: %@ of %@"},
        {"Limit", {}, "%@: %@ of %@"},
        {"Page (1-%@)", {"3"}, "Page (1-3)"},  // a missing key is its own text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        EXPECT_EQ(StringTable::format(c.key, c.values), c.said);
    }
}

// A table says the texts its file gives at the top, as JSON reads them; any
// other entry, a table that is not an object of texts, and one nested too deep
// give the key back.
TEST(TextStringTable, ATableSaysOnlyTheTextsAtItsTop) {
    const std::filesystem::path home(std::getenv("VELTRO_HOME"));
    const struct {
        const char* table;
        const char* key;
        const char* said;
    } cases[] = {
        {R"({"Hello": "line\nnext \u00e9 \"quoted\""})", "Hello", "line\nnext \u00e9 \"quoted\""},
        {R"({"": "empty key", "a": "one", "ab": "two"})", "", "empty key"},
        {R"({"": "empty key", "a": "one", "ab": "two"})", "a", "one"},
        {R"({"": "empty key", "a": "one", "ab": "two"})", "ab", "two"},
        {R"({"": "empty key", "a": "one", "ab": "two"})", "abc", "abc"},
        {R"({"zeta": "last", "alpha": "first", "mid": "middle"})", "mid", "middle"},
        {R"({"Twice": "first", "Twice": "second"})", "Twice", "second"},
        {R"({"Twice": "text", "Twice": 1})", "Twice", "Twice"},
        {R"({"Twice": 1, "Twice": "text"})", "Twice", "text"},
        {R"({"Number": 1, "Yes": true, "None": null, "After": "after"})", "Number", "Number"},
        {R"({"Number": 1, "Yes": true, "None": null, "After": "after"})", "None", "None"},
        {R"({"Number": 1, "Yes": true, "None": null, "After": "after"})", "After", "after"},
        {R"({"List": ["x"], "Inner": {"Key": "inner"}, "After": "after"})", "List", "List"},
        {R"({"List": ["x"], "Inner": {"Key": "inner"}, "After": "after"})", "Inner", "Inner"},
        {R"({"List": ["x"], "Inner": {"Key": "inner"}, "After": "after"})", "Key", "Key"},
        {R"({"List": ["x"], "Inner": {"Key": "inner"}, "After": "after"})", "After", "after"},
        {R"(["Hello", "text"])", "Hello", "Hello"},
        {R"("Hello")", "Hello", "Hello"},
        {R"({"Hello": "text"} trailing)", "Hello", "Hello"},
        {"{\"Hello\": \"t\xffxt\"}", "Hello", "Hello"},
        // Arrays nested eight deep inside the table are read; anything inside
        // the eighth refuses all of it.
        {R"({"Hello": "text", "Deep": [[[[[[[[]]]]]]]]})", "Hello", "text"},
        {R"({"Hello": "text", "Deep": [[[[[[[["x"]]]]]]]]})", "Hello", "Hello"},
        {R"({"Hello": "text", "Deep": [[[[[[[[[]]]]]]]]]})", "Hello", "Hello"},
    };
    test::ScopedEnvironment env;
    int folder = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const auto resources = home / ("top-" + std::to_string(folder++));
        ASSERT_TRUE(AppContainer::ensureDirectory(resources));
        ASSERT_TRUE(AtomicFile::write(resources / "Localizable_en.json", c.table));
        env.set("VELTRO_RESOURCES", resources.string());
        EXPECT_EQ(StringTable::text(c.key), c.said);
    }
}

// The program's clock for one test, moved on by hand.
struct ScopedVirtualClock {
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    ScopedVirtualClock() { Clock::setCurrent(clock); }
    ~ScopedVirtualClock() { Clock::setCurrent(nullptr); }
};

// Tables in two folders are each read for their own text: one of the same
// length but other words says its own, one that is a copy says the same, and a
// table replaced by another text says the new one once its check is due while
// the other folder's stays as it was.
TEST(TextStringTable, EachFolderSaysTheTextOfItsOwnTable) {
    ScopedVirtualClock time;
    const std::filesystem::path home(std::getenv("VELTRO_HOME"));
    const auto first = home / "first";
    const auto second = home / "second";
    ASSERT_TRUE(AppContainer::ensureDirectory(first));
    ASSERT_TRUE(AppContainer::ensureDirectory(second));
    test::ScopedEnvironment env;
    auto say = [&env](const std::filesystem::path& folder) {
        env.set("VELTRO_RESOURCES", folder.string());
        return StringTable::text("Hello");
    };
    const struct {
        const char* firstTable;
        const char* secondTable;
        const char* firstSays;
        const char* secondSays;
    } steps[] = {
        {R"({"Hello": "one"})", R"({"Hello": "two"})", "one", "two"},
        {R"({"Hello": "one"})", R"({"Hello": "one"})", "one", "one"},
        {R"({"Hello": "one"})", R"({"Hello": "three"})", "one", "three"},
        {R"({"Hello": "four"})", R"({"Hello": "three"})", "four", "three"},
        {R"({"Hello": "four"})", R"({"Hello": )", "four", "Hello"},
    };
    // Each step's files carry a date of their own, so a rewrite is always seen as one.
    AtomicWriteOptions dated;
    dated.modified = std::filesystem::file_time_type::clock::now();
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.firstTable) + " / " + step.secondTable);
        *dated.modified += std::chrono::seconds(1);
        ASSERT_TRUE(AtomicFile::write(first / "Localizable_en.json", step.firstTable, dated));
        ASSERT_TRUE(AtomicFile::write(second / "Localizable_en.json", step.secondTable, dated));
        time.clock->advance(StringTable::kRecheckSeconds);
        EXPECT_EQ(say(first), step.firstSays);
        EXPECT_EQ(say(second), step.secondSays);
        EXPECT_EQ(say(first), step.firstSays);
    }
}

// Once read, a table is not looked at on disk until its check is due: texts
// asked for meanwhile make no system call, so a table removed or replaced in
// that time still says what was read, and says what the disk holds from the
// check on. A table found missing is looked for at each text: one written
// again says its words at once.
TEST(TextStringTable, ATableIsLookedAtOnDiskOnlyOnceItsCheckIsDue) {
    ScopedVirtualClock time;
    const std::filesystem::path resources = std::filesystem::path(std::getenv("VELTRO_HOME")) / "checked";
    ASSERT_TRUE(AppContainer::ensureDirectory(resources));
    test::ScopedEnvironment env;
    env.set("VELTRO_RESOURCES", resources.string());
    const auto table = resources / "Localizable_en.json";
    AtomicWriteOptions dated;
    dated.modified = std::filesystem::file_time_type::clock::now();
    ASSERT_TRUE(AtomicFile::write(table, R"({"Hello": "one"})", dated));
    ASSERT_EQ(StringTable::text("Hello"), "one");

    const struct {
        const char* change;  // what the table becomes (nullptr: removed)
        const char* meanwhile;
        const char* onceDue;
    } steps[] = {
        {nullptr, "one", "Hello"},
        {R"({"Hello": "two"})", "two", "two"},
        {R"({"Hello": "three"})", "two", "three"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change ? step.change : "removed");
        if (step.change) {
            *dated.modified += std::chrono::seconds(1);
            ASSERT_TRUE(AtomicFile::write(table, step.change, dated));
        } else {
            std::filesystem::remove(table);
        }
        time.clock->advance(StringTable::kRecheckSeconds / 2);
        EXPECT_EQ(StringTable::text("Hello"), step.meanwhile);
        time.clock->advance(StringTable::kRecheckSeconds);
        EXPECT_EQ(StringTable::text("Hello"), step.onceDue);
    }
}

} // namespace string_table_tests
