#include <gtest/gtest.h>

#include <climits>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "tests/support/SyncCounter.hpp"

namespace platform {
namespace atomic_file_tests {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = AppContainer::root() / "atomic-file-tests";
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& entry : fs::directory_iterator(folder)) all.push_back(entry.path().filename().string());
        return all;
    }

    fs::path folder;
};

// A durable write flushes the new content before it replaces the old; one that
// is not skips the flush. Both replace the file whole, with its mode and date,
// and leave nothing else in the folder.
TEST_F(AtomicFileTest, WritesReplaceTheFileWholeAndFlushOnlyWhenDurable) {
    const auto date = fs::file_time_type::clock::now() - std::chrono::hours(240);
    struct Case {
        bool durable;
        int syncs;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        const fs::path file = folder / (c.durable ? "durable" : "cached");
        ASSERT_TRUE(AtomicFile::write(file, "old"));
        testsupport::SyncCounter syncs;
        AtomicWriteOptions options;
        options.durable = c.durable;
        options.mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
        options.modified = date;
        ASSERT_TRUE(AtomicFile::write(file, "new content", options)) << c.durable;
        EXPECT_EQ(syncs.count(), c.syncs) << c.durable;
        EXPECT_EQ(AtomicFile::read(file), "new content");
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, options.mode);
        EXPECT_EQ(std::chrono::floor<std::chrono::microseconds>(fs::last_write_time(file)),
                  std::chrono::floor<std::chrono::microseconds>(date));
    }
    EXPECT_EQ(names().size(), 2u);
}

TEST_F(AtomicFileTest, AFailedWriteReportsItsCauseAndLeavesNothing) {
    std::error_code error;
    EXPECT_FALSE(AtomicFile::write(folder / "missing" / "file", "x", {}, &error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);

    // A folder in the target's place cannot be replaced by a file.
    fs::create_directory(folder / "taken");
    error.clear();
    EXPECT_FALSE(AtomicFile::write(folder / "taken", "x", {}, &error));
    EXPECT_TRUE(error);
    EXPECT_EQ(names(), std::vector<std::string>{"taken"});
}

// The temporary file is named after the target, cut short when the target's
// name is as long as a name may be.
TEST_F(AtomicFileTest, TheLongestFileNameIsWritten) {
    const fs::path file = folder / std::string(NAME_MAX, 'n');
    ASSERT_TRUE(AtomicFile::write(file, "long"));
    EXPECT_EQ(AtomicFile::read(file), "long");
    EXPECT_EQ(names().size(), 1u);
}

// A read gives back every byte the file holds, whatever its length: empty,
// shorter or longer than a read's block, or ending just past one, NUL and
// every other byte value included; a folder or a missing file reads as nothing.
TEST_F(AtomicFileTest, AReadGivesBackTheWholeFile) {
    for (const std::size_t size : {0u, 1u, 4095u, 16383u, 16384u, 16385u, 65537u, 200003u}) {
        std::string content(size, '\0');
        for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<char>((i * 131 + size) % 256);
        const fs::path file = folder / ("bytes-" + std::to_string(size));
        ASSERT_TRUE(AtomicFile::write(file, content));
        const auto read = AtomicFile::read(file);
        ASSERT_TRUE(read) << size << " bytes";
        EXPECT_EQ(read->size(), size);
        EXPECT_TRUE(*read == content) << "the " << size << " bytes read back differ";
    }
    EXPECT_FALSE(AtomicFile::read(folder));
    EXPECT_FALSE(AtomicFile::read(folder / "missing"));
}

} // namespace atomic_file_tests
} // namespace platform
