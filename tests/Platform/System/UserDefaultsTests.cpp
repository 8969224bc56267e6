/*
 * Exercises the preferences store from its typed setters down to the file on disk. A change shows
 * in memory at once, is written later by a task posted to the main queue, or at once by
 * synchronize(), and replaces the file as a whole. Most tests therefore open a second UserDefaults
 * on the same path to see what was really saved. Others put damaged files, a blocked folder, a
 * slow disk or a killed process in the way and check that neither old nor new content is lost.
 * Tests that install a run loop or a flush function remove it again, since those are process-wide.
 */
#include "Platform/System/UserDefaults.hpp"

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/PropertyList.hpp"
#include "Platform/System/SystemLog.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {
namespace user_defaults_tests {

namespace fs = std::filesystem;
using std::chrono::microseconds;

// Gives the permission bits without the file type. A file that cannot be examined gives 0, which
// no expected mode here matches.
mode_t fileMode(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Temporary files of the store left in its folder ("<name>.tmp-XXXXXX").
std::vector<std::string> strayFiles(const fs::path& store) {
    // The folder must exist, since directory_iterator throws when it cannot open it.
    std::vector<std::string> names;
    const std::string prefix = store.filename().string() + ".tmp-";
    for (const auto& entry : fs::directory_iterator(store.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
}

// Collects system-log entries while alive.
class LogEntries {
public:
    // The sink holds this object's address and the destructor clears the sink instead of restoring
    // an earlier one, so two of these must not overlap.
    LogEntries() {
        SystemLog::setSink([this](std::string_view m) { entries_.emplace_back(m); });
    }
    ~LogEntries() { SystemLog::setSink(nullptr); }
    bool contains(const std::string& part) const {
        for (const auto& e : entries_) {
            if (e.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    std::vector<std::string> entries_;
};

TEST(SystemUserDefaults, EveryKindSurvivesAFreshReadOfTheFile) {
    auto defaults = UserDefaults::suite("group.com.veltro.tests");
    ASSERT_TRUE(defaults);
    // The time has a fraction of .654321 seconds, so a store that kept whole seconds or
    // milliseconds would fail the comparison below.
    const TimePoint when{microseconds(1700000000654321)};
    const PropertyDictionary dict{{"a", 1}, {"b", PropertyArray{"x", 2.5, false}}};
    const PropertyArray array{"one", 2, PropertyDictionary{{"k", "v"}}};

    EXPECT_TRUE(defaults->setBool("bool", true));
    EXPECT_TRUE(defaults->setString("string", "Hola, se\xc3\xb1or"));
    // Too large for 32 bits, so a narrowing conversion on the way to the file would show.
    EXPECT_TRUE(defaults->setInteger("integer", -9000000000LL));
    EXPECT_TRUE(defaults->setDouble("double", 3.25));
    EXPECT_TRUE(defaults->setDate("date", when));
    // The length is given explicitly because the data begins with a zero byte, where a plain C
    // string would end.
    EXPECT_TRUE(defaults->setData("data", std::string("\x00\x01\xff", 3)));
    EXPECT_TRUE(defaults->set("dictionary", dict));
    EXPECT_TRUE(defaults->set("array", array));
    ASSERT_TRUE(defaults->synchronize());

    // Built directly on the path, because suite() would return the same shared object and its
    // values could come from memory instead of the file.
    UserDefaults fresh(defaults->file());
    EXPECT_EQ(fresh.dictionaryRepresentation(), defaults->dictionaryRepresentation());
    EXPECT_EQ(fresh.object("bool"), PropertyValue(true));
    EXPECT_EQ(fresh.object("integer"), PropertyValue(-9000000000LL));
    EXPECT_EQ(fresh.object("double"), PropertyValue(3.25));
    EXPECT_EQ(fresh.stringForKey("string"), "Hola, se\xc3\xb1or");
    EXPECT_EQ(fresh.dateForKey("date"), when);
    EXPECT_EQ(fresh.dataForKey("data"), std::string("\x00\x01\xff", 3));
    EXPECT_EQ(fresh.dictionaryForKey("dictionary"), dict);
    EXPECT_EQ(fresh.arrayForKey("array"), array);

    EXPECT_EQ(defaults->file(), AppContainer::preferencesDirectory() / "group.com.veltro.tests.plist");
    // Readable and writable by the owner alone, as preferences may hold private values.
    EXPECT_EQ(fileMode(defaults->file()), 0600u);
    EXPECT_TRUE(strayFiles(defaults->file()).empty());
}

TEST(SystemUserDefaults, RemovalIsPersisted) {
    auto defaults = UserDefaults::standard();
    defaults->setString("keep", "yes");
    defaults->setString("drop", "soon");
    defaults->removeObject("drop");
    ASSERT_TRUE(defaults->synchronize());
    UserDefaults fresh(defaults->file());
    EXPECT_EQ(fresh.object("drop"), std::nullopt);
    EXPECT_EQ(fresh.stringForKey("keep"), "yes");
}

TEST(SystemUserDefaults, ReplacesTheFileRatherThanRewritingIt) {
    auto defaults = UserDefaults::standard();
    defaults->setString("k", "first");
    ASSERT_TRUE(defaults->synchronize());
    // A reader that opened the old file keeps reading complete old content.
    std::ifstream oldReader(defaults->file(), std::ios::binary);
    ASSERT_TRUE(oldReader.is_open());
    defaults->setString("k", std::string(5000, 'z'));
    ASSERT_TRUE(defaults->synchronize());
    // The open stream still refers to the old file after a new one takes its name. Had the file
    // been rewritten in place, this read would find the z characters.
    std::string oldBytes((std::istreambuf_iterator<char>(oldReader)), std::istreambuf_iterator<char>());
    EXPECT_EQ(UserDefaults::standard()->stringForKey("k")->size(), 5000u);
    EXPECT_NE(oldBytes.find("first"), std::string::npos);
    EXPECT_EQ(oldBytes.find("zzzz"), std::string::npos);
    EXPECT_TRUE(strayFiles(defaults->file()).empty());
}

TEST(SystemUserDefaults, SuitesAreSharedPerNameAndNamedLikeFiles) {
    EXPECT_EQ(UserDefaults::suite("group.a"), UserDefaults::suite("group.a"));
    EXPECT_NE(UserDefaults::suite("group.a"), UserDefaults::suite("group.b"));
    EXPECT_EQ(UserDefaults::suite(UserDefaults::standardSuiteName()), UserDefaults::standard());
    EXPECT_EQ(UserDefaults::standard()->file(),
              AppContainer::preferencesDirectory() / (UserDefaults::standardSuiteName() + ".plist"));

    // The names would leave the folder, contain separators or dots in a row, hide a zero byte, or
    // be too long: 250 characters plus ".plist" make 256, one over the usual 255-byte limit for a
    // file name.
    const std::string rejected[] = {"",       ".",     "..",          "../escape", "a/b",
                                    "/abs",   "a\\b",  "x..y",        std::string("a\0b", 3),
                                    std::string(250, 'n')};
    for (const auto& name : rejected) {
        EXPECT_EQ(UserDefaults::suite(name), nullptr) << name;
    }
    EXPECT_FALSE(fs::exists(AppContainer::root() / "Library" / "escape.plist"));
}

// Numbers are truncated toward zero, so 2.9 reads as 2 and -2.9 as -2. Text is parsed for numbers
// with surrounding spaces ignored, yet " 12 " comes back unchanged as a string. "YES" is true but
// has the integer value 0.
TEST(SystemUserDefaults, TypedReadsConvertLikeThePhone) {
    auto d = UserDefaults::suite("group.conversions");
    d->set("yes", "YES");
    d->set("true", "true");
    d->set("one text", "1");
    d->set("twelve text", " 12 ");
    d->set("zero text", "0");
    d->set("no", "no");
    d->set("two", 2);
    d->set("zero double", 0.0);
    d->set("two point nine", 2.9);
    d->set("minus two point nine", -2.9);
    d->set("huge double", 1e300);
    d->set("flag", true);
    d->set("date", TimePoint{});
    // Stored through setData so that it stays data: the same characters stored as text would read
    // as the number 12, while data converts to nothing.
    d->setData("data", "12");

    struct Case {
        const char* key;
        bool asBool;
        std::int64_t asInteger;
        double asDouble;
        std::optional<std::string> asString;
    };
    // 1e300 does not fit in 64 bits and reads as integer 0, though it is still true as a bool. An
    // absent key gives the zero values and no string.
    const Case cases[] = {
        {"absent", false, 0, 0.0, std::nullopt},
        {"yes", true, 0, 0.0, "YES"},
        {"true", true, 0, 0.0, "true"},
        {"one text", true, 1, 1.0, "1"},
        {"twelve text", true, 12, 12.0, " 12 "},
        {"zero text", false, 0, 0.0, "0"},
        {"no", false, 0, 0.0, "no"},
        {"two", true, 2, 2.0, "2"},
        {"zero double", false, 0, 0.0, "0"},
        {"two point nine", true, 2, 2.9, "2.9"},
        {"minus two point nine", true, -2, -2.9, "-2.9"},
        {"huge double", true, 0, 1e300, "1e+300"},
        {"flag", true, 1, 1.0, "1"},
        {"date", false, 0, 0.0, std::nullopt},
        {"data", false, 0, 0.0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d->boolForKey(c.key), c.asBool) << c.key;
        EXPECT_EQ(d->integerForKey(c.key), c.asInteger) << c.key;
        EXPECT_DOUBLE_EQ(d->doubleForKey(c.key), c.asDouble) << c.key;
        EXPECT_EQ(d->stringForKey(c.key), c.asString) << c.key;
    }
    // Kind-specific reads give nothing for another kind.
    EXPECT_EQ(d->dateForKey("yes"), std::nullopt);
    EXPECT_EQ(d->dataForKey("yes"), std::nullopt);
    EXPECT_EQ(d->dictionaryForKey("yes"), std::nullopt);
    EXPECT_EQ(d->arrayForKey("yes"), std::nullopt);
    EXPECT_EQ(d->dataForKey("data"), "12");
}

// A binary store {"name": "caf\xe9"} whose text is marked ASCII but holds a
// byte past 0x7F, as another writer may leave it.
std::string storeWithLatinText() {
    // The offsets and the trailer depend on the exact lengths: 8 bytes of header and objects of 3,
    // 5 and 5 bytes put the offset table at 21, or 0x15. Changing a text means recomputing them.
    // The literal before "caf" is split because a hex escape would otherwise swallow the letters
    // c, a and f as further digits.
    std::string doc = "bplist00";
    doc += "\xd1\x01\x02";    // object 0 at 8: {1: 2}
    doc += "\x54name";          // object 1 at 11
    doc += "\x54" "caf\xe9";    // object 2 at 16
    doc += "\x08\x0b\x10";    // offsets
    doc += std::string(6, '\0') + "\x01\x01";
    doc += std::string(7, '\0') + "\x03" + std::string(8, '\0') + std::string(7, '\0') + "\x15";
    return doc;
}

TEST(SystemUserDefaults, UnreadableFileIsKeptAsideAndLogged) {
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", "bplist00 definitely not a property list"},
        {"text that could not be written back", storeWithLatinText()},
        {"root that is not a dictionary", *PropertyList::toBinary(PropertyArray{1, 2})},
    };
    for (const auto& [name, bytes] : cases) {
        LogEntries log;
        const fs::path file = AppContainer::root() / "unreadable" / "store.plist";
        // Removes the copy kept by the previous case, so that this one gets the plain
        // ".unreadable" name again.
        fs::remove_all(file.parent_path());
        ASSERT_TRUE(AppContainer::ensureDirectory(file.parent_path()));
        ASSERT_TRUE(AtomicFile::write(file, bytes));
        UserDefaults d(file);
        EXPECT_TRUE(d.dictionaryRepresentation().empty()) << name;
        EXPECT_EQ(AtomicFile::read(file.string() + ".unreadable"), bytes) << name;
        EXPECT_TRUE(log.contains(file.string() + ".unreadable")) << name;

        // With the bad file moved out of the way, the store is usable at once and the path is free
        // for a new file.
        EXPECT_TRUE(d.setInteger("n", 5));
        EXPECT_TRUE(d.synchronize()) << name;
        EXPECT_EQ(UserDefaults(file).integerForKey("n"), 5) << name;
    }

    // A second unreadable file does not replace the first one kept.
    const fs::path file = AppContainer::root() / "unreadable" / "store.plist";
    // The loop's last case left its array under ".unreadable", so this file has to take the next
    // name, ".unreadable-2".
    ASSERT_TRUE(AtomicFile::write(file, "second"));
    EXPECT_TRUE(UserDefaults(file).dictionaryRepresentation().empty());
    EXPECT_EQ(AtomicFile::read(file.string() + ".unreadable"), *PropertyList::toBinary(PropertyArray{1, 2}));
    EXPECT_EQ(AtomicFile::read(file.string() + ".unreadable-2"), "second");
}

TEST(SystemUserDefaults, UnreadableFileThatCannotBeMovedIsNeverOverwritten) {
    const fs::path file = AppContainer::root() / "stuck" / "store.plist";
    ASSERT_TRUE(AppContainer::ensureDirectory(file.parent_path()));
    ASSERT_TRUE(AtomicFile::write(file, "not a store"));
    // Every name it could be kept under is taken.
    ASSERT_TRUE(AtomicFile::write(file.string() + ".unreadable", "taken"));
    // Together with the plain name this takes 100 names, the unnumbered one and 2 to 100, which
    // leaves the store nowhere to move the file.
    for (int n = 2; n <= 100; ++n) {
        ASSERT_TRUE(AtomicFile::write(file.string() + ".unreadable-" + std::to_string(n), "taken"));
    }
    LogEntries log;
    {
        // Scoped so that the check after the block also covers the destructor, which writes
        // pending changes and must not overwrite the file either.
        UserDefaults d(file);
        EXPECT_TRUE(d.setString("k", "v"));
        EXPECT_EQ(d.stringForKey("k"), "v");
        EXPECT_FALSE(d.synchronize());
        EXPECT_TRUE(log.contains("cannot be moved aside"));
    }
    EXPECT_EQ(AtomicFile::read(file), "not a store");

    // Once a name is free again, the next write keeps the file and saves.
    fs::remove(file.string() + ".unreadable-7");
    UserDefaults d(file);
    d.setString("k", "v");
    EXPECT_TRUE(d.synchronize());
    // Of the taken names just number 7 was freed, so the search has to pass over 2 to 6 to find
    // it.
    EXPECT_EQ(AtomicFile::read(file.string() + ".unreadable-7"), "not a store");
    EXPECT_EQ(UserDefaults(file).stringForKey("k"), "v");
}

TEST(SystemUserDefaults, ChangesOfOneMainQueueTurnAreWrittenOnce) {
    auto loop = TestRunLoop::install();
    const fs::path file = AppContainer::preferencesDirectory() / "batched.plist";
    UserDefaults d(file);
    // 50 keys go in and k0 is taken out again, which leaves the 49 expected below. All 51 changes
    // share one posted write.
    for (int i = 0; i < 50; ++i) {
        d.setInteger("k" + std::to_string(i), i);
    }
    d.removeObject("k0");
    EXPECT_EQ(loop->pendingCount(), 1u);  // one write for the whole turn
    EXPECT_FALSE(fs::exists(file));

    loop->runUntilIdle();
    EXPECT_EQ(UserDefaults(file).dictionaryRepresentation().size(), 49u);
    EXPECT_EQ(loop->pendingCount(), 0u);

    // The next turn's changes get their own write.
    d.setInteger("k1", 100);
    d.setInteger("k2", 200);
    EXPECT_EQ(loop->pendingCount(), 1u);
    loop->runUntilIdle();
    EXPECT_EQ(UserDefaults(file).integerForKey("k2"), 200);

    // Storing the value a key already holds writes nothing.
    d.setInteger("k2", 200);
    // Set twice with equal text: the first call is a change and posts a write, the second adds
    // nothing.
    d.setString("k3", std::string("3"));
    d.setString("k3", std::string("3"));
    EXPECT_EQ(loop->pendingCount(), 1u);  // for k3 only
    loop->runUntilIdle();
    d.setInteger("k2", 200);
    d.setString("k3", "3");
    EXPECT_EQ(loop->pendingCount(), 0u);

    // synchronize() writes at once; the write still posted then finds nothing to do.
    d.setString("now", "yes");
    EXPECT_TRUE(d.synchronize());
    EXPECT_EQ(UserDefaults(file).stringForKey("now"), "yes");
    // The write posted for "now" never runs, which loses nothing because synchronize() has already
    // saved the value.
    RunLoop::setMain(nullptr);
}

// A disk that holds every flush until it is let go (or two seconds passed).
struct SlowDisk {
    // Guards open and flushes, which the writing thread and the test thread both use.
    static inline std::mutex mutex;
    static inline std::condition_variable changed;
    static inline bool open = false;
    static inline int flushes = 0;

    // The count goes up before fsync, but the lock is held until fsync has returned. Whoever reads
    // the new count therefore knows that the real flush is over.
    static int flush(int fd) {
        std::unique_lock<std::mutex> lock(mutex);
        // The lock is released while waiting. The predicate keeps a flush waiting when it is woken
        // by another flush's notification and not by letGo().
        changed.wait_for(lock, std::chrono::seconds(2), [] { return open; });
        ++flushes;
        changed.notify_all();
        return ::fsync(fd);
    }
    static int finished() {
        std::lock_guard<std::mutex> lock(mutex);
        return flushes;
    }
    static void letGo() {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        changed.notify_all();
    }
    // Returns false if the count is not reached in five seconds, which leaves room for two flushes
    // that each wait their full two.
    static bool waitForFlushes(int count) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(5), [count] { return flushes >= count; });
    }
};

TEST(SystemUserDefaults, TheMainQueueGoesOnWhileTheDiskIsSlowAndTheLatestContentLands) {
    auto loop = std::make_shared<SystemRunLoop>();
    RunLoop::setMain(loop);
    const auto previous = AtomicFile::setSyncFunction(&SlowDisk::flush);
    const fs::path file = AppContainer::preferencesDirectory() / "slow-disk.plist";
    UserDefaults d(file);

    // The turn that sets the value ends, and the next one runs, while its write waits for the disk.
    d.setString("k", "first");
    // Starts at -1 so that the check for 0 also fails if the posted task never ran.
    int finishedWhenTheNextTurnRan = -1;
    // Posted after the change, so it runs behind the store's own task. If that task flushed on the
    // main queue, this one would be held up until the flush had counted and would see 1.
    loop->post([&] {
        finishedWhenTheNextTurnRan = SlowDisk::finished();
        loop->stop();
    });
    loop->runFor(5);
    EXPECT_EQ(finishedWhenTheNextTurnRan, 0);

    // A later turn's change goes after the one on its way: the file ends with the latest.
    d.setString("k", "second");
    // Belongs to the same turn as "second", so both changes go out in one write and the total
    // stays at two flushes.
    d.setInteger("n", 2);
    loop->post([&] { loop->stop(); });
    loop->runFor(5);
    EXPECT_EQ(d.stringForKey("k"), "second");  // in memory at once
    SlowDisk::letGo();
    ASSERT_TRUE(SlowDisk::waitForFlushes(2));
    // synchronize() waits for the write on its way and finds nothing left to write.
    EXPECT_TRUE(d.synchronize());
    // One flush for "first" and one for "second" with n. A third would mean that synchronize()
    // wrote again.
    EXPECT_EQ(SlowDisk::finished(), 2);
    UserDefaults fresh(file);
    EXPECT_EQ(fresh.stringForKey("k"), "second");
    EXPECT_EQ(fresh.integerForKey("n"), 2);
    EXPECT_TRUE(strayFiles(file).empty());
    // The ".pending" copy protects changes whose write is still waiting, so it has to be gone once
    // the write has landed.
    EXPECT_FALSE(fs::exists(file.string() + ".pending"));

    // Put back while d still exists. Nothing is left to write, so its destructor has no need of
    // the slow disk.
    AtomicFile::setSyncFunction(previous);
    RunLoop::setMain(nullptr);
}

// A process killed (or crashing) after a turn, while that turn's write still
// waits for the disk: the next start reads the turn's changes back.
TEST(SystemUserDefaults, ChangesOfAFinishedTurnSurviveAKillWhileTheirWriteWaitsForTheDisk) {
    // The first store is saved completely and gives the child something to build on. "kept" is not
    // touched again, so it shows that reading back the last turn does not lose older keys.
    const fs::path file = AppContainer::preferencesDirectory() / "killed.plist";
    {
        UserDefaults before(file);
        before.setString("k", "flushed");
        before.setString("kept", "yes");
        ASSERT_TRUE(before.synchronize());
    }
    // The statement runs in a child process, so its run loop and flush function do not reach this
    // one and just the files remain. The exit code is the number of finished flushes: 0 proves
    // that the changes read back below did not come from a completed write.
    EXPECT_EXIT(
        {
            auto loop = std::make_shared<SystemRunLoop>();
            RunLoop::setMain(loop);
            AtomicFile::setSyncFunction(&SlowDisk::flush);
            UserDefaults d(file);
            d.setString("k", "set in the last turn");
            d.setInteger("n", 3);
            loop->post([&] { loop->stop(); });
            loop->runFor(5);
            std::_Exit(SlowDisk::finished());  // as a kill: no exit handlers, no destructors
        },
        ::testing::ExitedWithCode(0), "");
    UserDefaults after(file);
    EXPECT_EQ(after.stringForKey("k"), "set in the last turn");
    EXPECT_EQ(after.integerForKey("n"), 3);
    EXPECT_EQ(after.stringForKey("kept"), "yes");
    // Written for good by the next write; the waiting copy then goes.
    after.setString("later", "1");
    ASSERT_TRUE(after.synchronize());
    EXPECT_FALSE(fs::exists(file.string() + ".pending"));
    EXPECT_EQ(UserDefaults(file).stringForKey("k"), "set in the last turn");

    // A copy a power loss left unreadable gives way to the store's file.
    ASSERT_TRUE(AtomicFile::write(file.string() + ".pending", "half a property list"));
    // The damaged copy is ignored and deleted, and the values come from the store's own file, so
    // "later" still reads "1".
    UserDefaults afterPowerLoss(file);
    EXPECT_EQ(afterPowerLoss.stringForKey("later"), "1");
    EXPECT_FALSE(fs::exists(file.string() + ".pending"));
}

// std::exit runs exit handlers, unlike the std::_Exit used in the kill test, and that is where a
// shared suite gets its last chance to write.
TEST(SystemUserDefaults, PendingChangesAreWrittenAtExitAndOnDestruction) {
    auto shared = UserDefaults::suite("group.exit");
    EXPECT_EXIT(
        {
            shared->setString("k", "written at exit");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // The value was set in the child's copy of the suite, so it has to be read from the file: the
    // object in this process never saw it.
    EXPECT_EQ(UserDefaults(shared->file()).stringForKey("k"), "written at exit");

    const fs::path file = AppContainer::preferencesDirectory() / "destroyed.plist";
    {
        UserDefaults d(file);
        d.setString("k", "written when destroyed");
    }
    EXPECT_EQ(UserDefaults(file).stringForKey("k"), "written when destroyed");
}

TEST(SystemUserDefaults, ValueWithoutStoredFormIsRefusedAndOthersStillPersist) {
    auto d = UserDefaults::suite("group.refuse");
    d->setString("name", "before");
    // These bytes are not valid UTF-8 text. The refusal must leave the earlier value in place, not
    // remove the key.
    EXPECT_FALSE(d->setString("name", "\xff\xfe"));
    EXPECT_FALSE(d->setString("\xff", "bad key"));
    PropertyValue deep = PropertyArray{};
    // Starts with one empty array and wraps it kMaxDepth + 1 times, giving kMaxDepth + 2 levels.
    // For a limit of 3 that would be 5, too deep whether counting starts at 0 or 1.
    for (int i = 0; i < PropertyList::kMaxDepth + 1; ++i) deep = PropertyValue(PropertyArray{deep});
    EXPECT_FALSE(d->set("deep", deep));
    EXPECT_EQ(d->stringForKey("name"), "before");
    EXPECT_TRUE(d->setString("other", "after"));
    // Had a refused value stayed in memory, the whole dictionary could not be encoded and this
    // write would fail.
    ASSERT_TRUE(d->synchronize());
    UserDefaults fresh(d->file());
    EXPECT_EQ(fresh.stringForKey("name"), "before");
    EXPECT_EQ(fresh.stringForKey("other"), "after");
}

TEST(SystemUserDefaults, FailedWriteIsReportedAndRetriedBySynchronize) {
    const fs::path folder = AppContainer::root() / "blocked";
    // A plain file takes the folder's name, so the folder cannot be created and every write below
    // it fails.
    ASSERT_TRUE(AtomicFile::write(folder, "a file where the folder should be"));
    UserDefaults d(folder / "store.plist");
    LogEntries log;
    d.setString("k", "v");
    EXPECT_EQ(d.stringForKey("k"), "v");  // kept in memory
    EXPECT_FALSE(d.synchronize());
    EXPECT_TRUE(log.contains("could not write " + (folder / "store.plist").string()));

    fs::remove(folder);
    // No new change is made here: the failed one must still count as unsaved for this call to
    // write it.
    EXPECT_TRUE(d.synchronize());
    EXPECT_EQ(UserDefaults(folder / "store.plist").stringForKey("k"), "v");
    // With nothing left to write, the call still reports success.
    EXPECT_TRUE(d.synchronize());
}

TEST(SystemUserDefaults, ConcurrentWritersLoseNothing) {
    auto d = UserDefaults::suite("group.threads");
    std::vector<std::thread> threads;
    // Four threads with 25 keys each give 100 different names, from t0-0 to t3-24. None overwrites
    // another, so a total below 100 means a lost change.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([d, t] {
            for (int i = 0; i < 25; ++i) {
                d->setInteger("t" + std::to_string(t) + "-" + std::to_string(i), i);
                (void)d->dictionaryRepresentation();
            }
        });
    }
    // All threads must have finished before synchronize(), or the file could lack changes made
    // after it.
    for (auto& th : threads) th.join();
    ASSERT_TRUE(d->synchronize());
    UserDefaults fresh(d->file());
    EXPECT_EQ(fresh.dictionaryRepresentation().size(), 100u);
    EXPECT_EQ(fresh.integerForKey("t3-24"), 24);
}

} // namespace user_defaults_tests
} // namespace platform
