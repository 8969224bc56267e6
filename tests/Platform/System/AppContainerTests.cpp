/*
 * Checks where the application keeps its folders and which names it accepts from callers. Paths
 * are derived from environment variables, so most tests change those through ScopedEnvironment and
 * then ask AppContainer again. VELTRO_HOME must be set before the tests start, because its value
 * goes straight into a path, and the files and folders they make lie beneath it.
 */
#include "Platform/System/AppContainer.hpp"

#include "Platform/System/AtomicFile.hpp"

#include "ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace platform {
namespace app_container_tests {

namespace fs = std::filesystem;

// Gives 0 for a missing path or one that is not a folder, so comparing with 0700 also proves that
// the folder exists. The mask keeps the set-id and sticky bits, so a stray one would fail the
// comparison too.
mode_t folderMode(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? (st.st_mode & 07777) : 0;
}

TEST(SystemAppContainer, EveryFolderLivesUnderVeltroHome) {
    const fs::path home = std::getenv("VELTRO_HOME");
    EXPECT_EQ(AppContainer::root(), home);

    const std::pair<fs::path, fs::path> folders[] = {
        {AppContainer::documentsDirectory(), home / "Documents"},
        {AppContainer::libraryDirectory(), home / "Library"},
        {AppContainer::cachesDirectory(), home / "Library" / "Caches"},
        {AppContainer::preferencesDirectory(), home / "Library" / "Preferences"},
        {AppContainer::privateDataDirectory(), home / "Library" / "PrivateData"},
        {*AppContainer::groupContainer("group.com.veltro.myveltro"),
         home / "Shared" / "AppGroup" / "group.com.veltro.myveltro"},
    };
    for (const auto& [actual, expected] : folders) {
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(folderMode(actual), 0700u) << actual;
    }
}

TEST(SystemAppContainer, OneVariableMovesEverything) {
    // Taken before the variable is replaced, so the new root lies inside the old one.
    const fs::path moved = fs::path(std::getenv("VELTRO_HOME")) / "elsewhere";
    test::ScopedEnvironment env;
    env.set("VELTRO_HOME", moved.string());
    EXPECT_EQ(AppContainer::root(), moved);
    EXPECT_EQ(AppContainer::documentsDirectory(), moved / "Documents");
    EXPECT_EQ(AppContainer::cachesDirectory(), moved / "Library" / "Caches");
    EXPECT_EQ(AppContainer::groupContainer("g"), moved / "Shared" / "AppGroup" / "g");
    // Nothing in this test creates the folder, so asking for its path has to be enough to make it
    // exist.
    EXPECT_TRUE(fs::is_directory(moved / "Documents"));
}

TEST(SystemAppContainer, WithoutVeltroHomeFollowsXdg) {
    // Must be read before the loop removes the variable, since getenv would then return null.
    const fs::path base = std::getenv("VELTRO_HOME");
    struct Case {
        const char* name;
        std::optional<std::string> dataHome;
        std::optional<std::string> cacheHome;
        fs::path root;
        // Kept apart from root because caches follow their own XDG variable here, while under
        // VELTRO_HOME they sit in Library/Caches below the root.
        fs::path caches;
    };
    const Case cases[] = {
        {"XDG folders set", (base / "data").string(), (base / "cache").string(), base / "data" / "myveltro",
         base / "cache" / "myveltro"},
        {"defaults under HOME", std::nullopt, std::nullopt, base / "home" / ".local" / "share" / "myveltro",
         base / "home" / ".cache" / "myveltro"},
        {"relative XDG folders are ignored", "rel/data", "rel/cache", base / "home" / ".local" / "share" / "myveltro",
         base / "home" / ".cache" / "myveltro"},
    };
    for (const auto& c : cases) {
        test::ScopedEnvironment env;
        // HOME is pointed into the test folder as well, so the default locations do not touch the
        // real home of whoever runs the tests.
        env.set("VELTRO_HOME", std::nullopt)
            .set("HOME", (base / "home").string())
            .set("XDG_DATA_HOME", c.dataHome)
            .set("XDG_CACHE_HOME", c.cacheHome);
        EXPECT_EQ(AppContainer::root(), c.root) << c.name;
        EXPECT_EQ(AppContainer::documentsDirectory(), c.root / "Documents") << c.name;
        EXPECT_EQ(AppContainer::cachesDirectory(), c.caches) << c.name;
        EXPECT_EQ(folderMode(c.caches), 0700u) << c.name;
    }
}

TEST(SystemAppContainer, NamesFromCallersMustBePlainFileNames) {
    // A double dot is refused wherever it stands, even in "x..y", while the single leading dot of
    // ".profile" below passes. The string with the NUL needs its explicit length of 3; without it
    // the text would end at "a", which is a good name.
    const std::string bad[] = {"",     ".",    "..",   "../x", "x/..", "a/b",  "/etc",
                               "a\\b", "x..y", "..hidden", std::string("a\0b", 3), std::string(256, 'n')};
    for (const auto& name : bad) {
        EXPECT_FALSE(AppContainer::isPlainFileName(name)) << name;
        EXPECT_EQ(AppContainer::groupContainer(name), std::nullopt) << name;
        EXPECT_EQ(AppContainer::resourcePath(name), std::nullopt) << name;
    }
    // 255 characters is the longest name accepted; the list above holds one of 256.
    const std::string good[] = {"a", ".profile", "group.com.veltro.myveltro", "Environments_qa.plist",
                                std::string(255, 'n')};
    for (const auto& name : good) {
        EXPECT_TRUE(AppContainer::isPlainFileName(name)) << name;
    }
}

TEST(SystemAppContainer, ResourcesAreLookedUpInTheResourceFolderOnly) {
    const fs::path base = std::getenv("VELTRO_HOME");
    const fs::path resources = base / "bundle" / "Resources";
    ASSERT_TRUE(AppContainer::ensureDirectory(resources / "sub"));
    ASSERT_TRUE(AtomicFile::write(resources / "Environments_qa.plist", "<plist/>"));
    // This file really exists, so the refusal of "../outside.txt" below cannot be put down to a
    // missing file.
    ASSERT_TRUE(AtomicFile::write(base / "bundle" / "outside.txt", "secret"));

    test::ScopedEnvironment env;
    env.set("VELTRO_RESOURCES", resources.string());
    EXPECT_EQ(AppContainer::resourcesDirectory(), resources);
    EXPECT_EQ(AppContainer::resourcePath("Environments_qa.plist"), resources / "Environments_qa.plist");
    EXPECT_EQ(AppContainer::resourcePath("missing.plist"), std::nullopt);
    EXPECT_EQ(AppContainer::resourcePath("sub"), std::nullopt);  // a folder is not a resource
    EXPECT_EQ(AppContainer::resourcePath("../outside.txt"), std::nullopt);
}

TEST(SystemAppContainer, BuiltInResourceFolderIsAbsolute) {
    test::ScopedEnvironment env;
    env.set("VELTRO_RESOURCES", std::nullopt);
    EXPECT_TRUE(AppContainer::resourcesDirectory().is_absolute());
    EXPECT_EQ(AppContainer::resourcesDirectory().filename(), "Resources");
}

TEST(SystemAppContainer, EnsureDirectoryReportsAFileInTheWay) {
    const fs::path base = std::getenv("VELTRO_HOME");
    ASSERT_TRUE(AtomicFile::write(base / "plain", "x"));
    EXPECT_FALSE(AppContainer::ensureDirectory(base / "plain"));
    // A parent that is a plain file must make the call fail as well, not only a file at the final
    // path.
    EXPECT_FALSE(AppContainer::ensureDirectory(base / "plain" / "child"));
    EXPECT_TRUE(AppContainer::ensureDirectory(base / "new" / "nested"));
    // The folder in between gets the private mode too, not just the innermost one that was asked
    // for.
    EXPECT_EQ(folderMode(base / "new"), 0700u);
}

} // namespace app_container_tests
} // namespace platform
