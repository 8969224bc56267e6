/*
 * Checks where `FileUtils` keeps documents and how it saves, deletes and reports failures there.
 * The folder comes from the defaults group when that group has a container, and otherwise from a
 * per-bundle fallback that is named but not created. Saving and deleting build on that folder, so
 * the fixture sets a group and resolves the folder before each of its tests. Failures do not throw
 * here; they show as an empty result or as a system-log message, which is why many tests end by
 * comparing the drained log.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"
#include "tests/VeltroCommon/Shared/LogCapture.hpp"
#include "tests/support/OtherProcess.hpp"

namespace fs = std::filesystem;

namespace veltro {
namespace file_utils_tests {

using testing::LogCapture;

std::string bundleId() { return platform::DeviceInfo::current().infoDictionary.at("CFBundleIdentifier"); }

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order, so the names are sorted to compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileUtils, WithoutAGroupTheFolderIsTheBundleFolderOfTheKind) {
    LogCapture log;
    auto caches = FileUtils::getDirectoryPath(SearchPathDirectory::cachesDirectory);
    auto documents = FileUtils::getDirectoryPath(SearchPathDirectory::documentDirectory);
    EXPECT_EQ(caches, (platform::AppContainer::cachesDirectory() / bundleId()).string());
    EXPECT_EQ(documents, (platform::AppContainer::documentsDirectory() / bundleId()).string());
    EXPECT_FALSE(fs::exists(*caches)) << "the fallback folder is not created";
    // One message per lookup: the two calls above each report the fallback.
    EXPECT_EQ(log.drain(), (std::vector<std::string>{"Shared path unavailable.", "Shared path unavailable."}));
}

TEST(FileUtils, WithAGroupEveryKindGivesTheSharedFolder) {
    LogCapture log;
    VeltroCommon::shared()->setDefaultsGroup("group.test");
    auto expected = (*platform::AppContainer::groupContainer("group.test") / "FileCache").string();
    // The kind of folder matters only for the fallback; with a container, caches, documents and
    // library all resolve to the same place.
    for (auto kind : {SearchPathDirectory::cachesDirectory, SearchPathDirectory::documentDirectory,
                      SearchPathDirectory::libraryDirectory}) {
        EXPECT_EQ(FileUtils::getDirectoryPath(kind), expected);
    }
    // Unlike the fallback, the shared folder exists once its path has been asked for.
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_TRUE(log.drain().empty());
}

TEST(FileUtils, AGroupNameThatIsNoFileNameHasNoContainer) {
    LogCapture log;
    VeltroCommon::shared()->setDefaultsGroup("../escape");
    EXPECT_EQ(FileUtils::getDirectoryPath(), (platform::AppContainer::cachesDirectory() / bundleId()).string());
    EXPECT_EQ(log.drain(), (std::vector<std::string>{"Shared path unavailable."}));
}

// Gives the permission bits, including set-id and sticky, or 0 when the path is absent or not a
// directory. A stray special bit therefore also makes the comparison with 0700 fail.
mode_t folderMode(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? (st.st_mode & 07777) : 0;
}

TEST(FileUtils, TheSharedFolderIsOwnerOnlyWhateverTheUmask) {
    // A zero umask masks nothing, so the mode seen below comes from the code alone. It is put back
    // before the first assertion, which could leave the test early and let the open umask reach
    // later tests.
    const mode_t previous = ::umask(0);
    VeltroCommon::shared()->setDefaultsGroup("group.open");
    auto folder = FileUtils::getDirectoryPath();
    ::umask(previous);
    ASSERT_TRUE(folder);
    EXPECT_EQ(folderMode(*folder), 0700u);
    // The container above the folder must be closed to others as well.
    EXPECT_EQ(folderMode(fs::path(*folder).parent_path()), 0700u);
}

TEST(FileUtils, AFolderThatCannotBeCreatedIsLogged) {
    LogCapture log;
    VeltroCommon::shared()->setDefaultsGroup("group.blocked");
    const auto container = *platform::AppContainer::groupContainer("group.blocked");
    // A regular file takes the folder's name, so creation has to fail, and the system's reason
    // ends the logged message.
    ASSERT_TRUE(platform::AtomicFile::write(container / "FileCache", "a file in the way"));
    FileUtils::createDirectory(container / "FileCache");
    EXPECT_EQ(log.drain(), (std::vector<std::string>{"Failed creating shared container folder: Not a directory"}));
}

// `log` is a member, so it is already capturing when `SetUp` resolves the folder.
class FileUtilsSharedFolder : public ::testing::Test {
protected:
    void SetUp() override {
        VeltroCommon::shared()->setDefaultsGroup("group.test");
        folder = *FileUtils::getDirectoryPath();
    }
    LogCapture log;
    fs::path folder;
};

TEST_F(FileUtilsSharedFolder, SaveWritesAndReplacesNamedDocuments) {
    auto bill = FileUtils::saveFile("first", FileNames::bill);
    ASSERT_TRUE(bill);
    EXPECT_EQ(*bill, folder / "bill.pdf");
    EXPECT_EQ(platform::AtomicFile::read(*bill), "first");
    // The same name gives the same path, and the second content replaces the first instead of
    // adding a numbered copy.
    EXPECT_EQ(FileUtils::saveFile("second", FileNames::bill), bill);
    EXPECT_EQ(platform::AtomicFile::read(*bill), "second");

    auto prefixed = FileUtils::saveFile("pdf", FileNames::agreement, "123");
    ASSERT_TRUE(prefixed);
    // The prefix is joined directly to the document's name, with no separator.
    EXPECT_EQ(prefixed->filename(), "123agreements.pdf");
    EXPECT_EQ(entries(folder), (std::vector<std::string>{"123agreements.pdf", "bill.pdf"}));
}

// Account ids from the server become part of the file name; they must not
// lead the file out of the folder.
TEST_F(FileUtilsSharedFolder, PrefixesThatCouldLeaveTheFolderAreRefused) {
    // The explicit length 3 keeps the NUL inside the string; built from the literal alone it would
    // end after "a". The 300-letter prefix has no separator but exceeds the usual 255-byte limit
    // on a file name.
    for (const auto& prefix : std::vector<std::string>{"../", "../../x", "a/b", "/abs", "..", std::string("a\0b", 3),
                                                      std::string(300, 'a')}) {
        EXPECT_EQ(FileUtils::saveFile("x", FileNames::bill, prefix), std::nullopt) << prefix;
        FileUtils::deleteFile(FileNames::bill, prefix);
    }
    EXPECT_TRUE(entries(folder).empty());
    // Looks one level up as well, where a prefix such as "../" would have put the file.
    EXPECT_TRUE(entries(folder.parent_path()) == std::vector<std::string>{"FileCache"});
}

TEST_F(FileUtilsSharedFolder, DeleteReportsAMissingFile) {
    auto saved = FileUtils::saveFile("x", FileNames::loanContractAgreement, "9");
    ASSERT_TRUE(saved);
    FileUtils::deleteFile(FileNames::loanContractAgreement, "9");
    EXPECT_FALSE(fs::exists(*saved));
    // A successful deletion is silent; only the second attempt, with the file gone, is reported.
    EXPECT_TRUE(log.drain().empty());

    // The key (a loan's number here) is not shown.
    FileUtils::deleteFile(FileNames::loanContractAgreement, "9");
    // The one-character prefix appears as eight asterisks, so the mask does not give away its
    // length either.
    EXPECT_EQ(log.drain(), (std::vector<std::string>{"Error Deleting file file://" + saved->parent_path().string() +
                                                     "/********loancontractagreements.pdf"}));
}

TEST_F(FileUtilsSharedFolder, DeleteBySuffix) {
    for (const char* name : {"a.pdf", "b.pdf", "a.pdf.bak", "c.PDF"}) {
        std::ofstream(folder / name) << "x";
    }
    // Every name ends with an empty suffix, so this call must be treated as a request to delete
    // nothing.
    FileUtils::deleteFiles("", SearchPathDirectory::cachesDirectory);
    EXPECT_EQ(entries(folder).size(), 4u);
    FileUtils::deleteFiles(".pdf", SearchPathDirectory::cachesDirectory);
    // The match is case-sensitive and holds at the end of the name only, so "c.PDF" and
    // "a.pdf.bak" stay.
    EXPECT_EQ(entries(folder), (std::vector<std::string>{"a.pdf.bak", "c.PDF"}));
    EXPECT_TRUE(log.drain().empty());
}

// The sweep goes in the folder's listing order and stops at the first entry
// it cannot remove: what comes after it in the listing stays.
TEST_F(FileUtilsSharedFolder, DeleteBySuffixStopsAtTheFirstRemovalThatFails) {
    // Without capabilities the folder's modes hold for root too.
    ASSERT_TRUE(testsupport::dropCapabilities());
    // Folders that each hold a file are used because their removal must first empty them, which
    // permissions can prevent.
    for (const char* name : {"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf", "f.pdf", "g.pdf"}) {
        fs::create_directory(folder / name);
        std::ofstream(folder / name / "inner") << "x";
    }
    std::ofstream(folder / "keep.txt") << "x";
    std::vector<std::string> listed;
    // The order is recorded after the last entry is created, since adding entries could change the
    // listing that the sweep will follow.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".pdf") listed.push_back(entry.path().filename().string());
    }
    ASSERT_EQ(listed.size(), 7u);
    // The fourth in the listing holds a file it may not remove.
    const fs::path stuck = folder / listed[3];
    // Without write permission the folder can still be listed, but "inner" cannot be unlinked, so
    // its removal fails.
    fs::permissions(stuck, fs::perms::owner_read | fs::perms::owner_exec);

    FileUtils::deleteFiles(".pdf", SearchPathDirectory::cachesDirectory);
    // Write access is restored so that later cleanup can remove the folder.
    fs::permissions(stuck, fs::perms::owner_all);

    // The first three listed are gone; the fourth, where the sweep stopped, and the three after it
    // remain beside the text file.
    std::vector<std::string> left(listed.begin() + 3, listed.end());
    left.push_back("keep.txt");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(entries(folder), left);
    EXPECT_TRUE(fs::exists(stuck / "inner"));
    EXPECT_EQ(log.drain(), (std::vector<std::string>{"Error Deleting Files with Suffix"}));
}

// The fallback folder is not created, so the write has nowhere to go. The caller learns this from
// the empty result, and the single log message comes from the path lookup.
TEST(FileUtils, SaveIntoAMissingFallbackFolderGivesNothing) {
    LogCapture log;
    EXPECT_EQ(FileUtils::saveFile("x", FileNames::bill), std::nullopt);
    EXPECT_EQ(log.drain(), (std::vector<std::string>{"Shared path unavailable."})) << "no message of its own";
}

TEST(FileUtils, FileURLText) {
    // The space becomes %20 and a literal percent sign %25, while the slashes stay as path
    // separators.
    EXPECT_EQ(FileUtils::fileURLString("/tmp/a b/%x.pdf"), "file:///tmp/a%20b/%25x.pdf");
}

} // namespace file_utils_tests
} // namespace veltro
