/*
 * Checks the disk store through the files it leaves in the cache folder. An entry's session kind,
 * language, name and suffix decide its file name, the body is the file's content, and the
 * modification date is the expiry. The tests save entries, change the session, language or clock,
 * and then look at both the loads and the folder. Later ones cover removal by group or session,
 * missing folders, odd input and how a save replaces a file.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "CacheFixture.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/DiskCache.hpp"
#include "tests/support/SyncCounter.hpp"

namespace veltro {
namespace disk_cache_tests {

namespace fs = std::filesystem;

// Adds short forms for saving and loading to the shared fixture. Most helpers build a new store on
// each call, so what passes from one call to the next passes through the folder.
class DiskCacheTest : public testing::CacheFixture {
protected:
    std::shared_ptr<CacheProtocol> disk() { return CacheManager().getCacheSystem(CacheSystem::disk); }

    // An answer of the given server kind with the default lifetime of its kind.
    static std::shared_ptr<CacheEntity> entry(const std::string& body, ApiType type = ApiType::Mule) {
        return std::make_shared<CacheEntity>(body, nlohmann::json::object(), type);
    }

    // Turns a hit into its body and a miss into nullopt. The false argument asks for fresh entries
    // only, so loading an expired entry this way also removes its file. Without origAuthType the
    // current session decides the key.
    std::optional<std::string> load(CacheNames name, const std::string& suffix, ApiType type = ApiType::Mule,
                                    std::optional<std::string> origAuthType = std::nullopt) {
        auto found = disk()->loadEntity(name, suffix, false, type, origAuthType);
        return found ? std::optional<std::string>(found->data) : std::nullopt;
    }

    // The body of a hit on one store's entry of the user list.
    static std::optional<std::string> usersHit(DiskCache& store) {
        // Uses the caller's store instead of a new one, so anything the store keeps between calls
        // would show in the result.
        auto found = store.loadEntity(CacheNames::allUsers, "acct");
        return found ? std::optional<std::string>(found->data) : std::nullopt;
    }

    void writeFile(const std::string& name, const std::string& bytes) {
        // Goes around the store to plant a file. The temporary stream is closed at the end of the
        // statement, so the bytes are written before the next line runs.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    platform::TimePoint modified(const std::string& name) {
        // Moves the date from the file clock to the system clock and drops anything finer than a
        // microsecond, so it can be compared with the virtual time.
        return std::chrono::time_point_cast<std::chrono::microseconds>(
            std::chrono::file_clock::to_sys(fs::last_write_time(folder / name)));
    }
};

// A signed-out gateway entry in English is named MAG, en_us, the cache name and the digest, joined
// without separators. The content entry has no session part, so its name starts with en_us.
TEST_F(DiskCacheTest, FileNameIsSessionLanguageNameAndDigestOfTheSuffix) {
    disk()->saveEntity(CacheNames::financialStatus, "12", entry("{\"due\":1}"));
    disk()->saveEntity(CacheNames::careContent, "en", entry("care", ApiType::AEM));
    disk()->saveEntity(CacheNames::profile, "", entry("me"));
    EXPECT_EQ(files(), (std::set<std::string>{"MAGen_usfinancialStatus" + digest("12"),
                                              "en_uscareContent" + digest("en"), "MAGen_usprofile" + digest("")}));
    EXPECT_EQ(digest(""), "d41d8cd98f00b204e9800998ecf8427e");

    std::ifstream in(folder / ("MAGen_usfinancialStatus" + digest("12")), std::ios::binary);
    // The file holds exactly the saved body, with no header or wrapper around it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"due\":1}");
}

// The digest covers the whole suffix, so 1, 12 and 123 give unrelated file names. The third save
// has the same key as the first and replaces it, which leaves two files.
TEST_F(DiskCacheTest, SuffixesAreComparedWholeAndSavesReplace) {
    disk()->saveEntity(CacheNames::plans, "12", entry("twelve"));
    disk()->saveEntity(CacheNames::plans, "123", entry("one-two-three"));
    disk()->saveEntity(CacheNames::plans, "12", entry("twelve again"));
    EXPECT_EQ(load(CacheNames::plans, "12"), "twelve again");
    EXPECT_EQ(load(CacheNames::plans, "123"), "one-two-three");
    EXPECT_EQ(load(CacheNames::plans, "1"), std::nullopt);
    EXPECT_EQ(files().size(), 2u);
}

TEST_F(DiskCacheTest, GatewayEntriesBelongToTheirSessionKind) {
    disk()->saveEntity(CacheNames::allUsers, "acct", entry("device users"));
    signIn();
    EXPECT_EQ(load(CacheNames::allUsers, "acct"), std::nullopt);
    // An explicit kind overrides the current session for this load, so the signed-out entry can
    // still be reached while signed in.
    EXPECT_EQ(load(CacheNames::allUsers, "acct", ApiType::Mule, "MAG"), "device users");

    disk()->saveEntity(CacheNames::allUsers, "acct", entry("signed-in users"));
    EXPECT_EQ(load(CacheNames::allUsers, "acct"), "signed-in users");
    signOut();
    EXPECT_EQ(load(CacheNames::allUsers, "acct"), "device users");
    EXPECT_EQ(load(CacheNames::allUsers, "acct", ApiType::Mule, "LOGIN"), "signed-in users");
}

TEST_F(DiskCacheTest, ContentEntriesIgnoreTheSessionKind) {
    disk()->saveEntity(CacheNames::campaign, "home", entry("campaign", ApiType::AEM));
    signIn();
    EXPECT_EQ(load(CacheNames::campaign, "home", ApiType::AEM), "campaign");
    // Asked as a gateway entry it is another key.
    EXPECT_EQ(load(CacheNames::campaign, "home"), std::nullopt);

    auto store = std::make_shared<DiskCache>();
    // Clearing by session kind goes by the session part of the file name. A content entry has
    // none, so none of these three calls touches it.
    store->clearCache("LOGIN");
    store->clearCache("MAG");
    store->clearCache();
    store->clearEntity(CacheNames::campaign, "home");  // removes the gateway key only
    EXPECT_EQ(load(CacheNames::campaign, "home", ApiType::AEM), "campaign");
    // Nothing was saved under the gateway key, so clearEntity finds no file to remove and reports
    // that.
    EXPECT_TRUE(logged("Failed to remove file: "));
}

TEST_F(DiskCacheTest, LanguagesDoNotMix) {
    disk()->saveEntity(CacheNames::dynamicStrings, "v1", entry("hello"));
    // Only the language part of the key changes, es-MX giving es_us. The English entry stays on
    // disk but is no longer found, and the next save adds a second file beside it.
    setLanguage("es-MX");
    EXPECT_EQ(load(CacheNames::dynamicStrings, "v1"), std::nullopt);
    disk()->saveEntity(CacheNames::dynamicStrings, "v1", entry("hola"));
    EXPECT_EQ(load(CacheNames::dynamicStrings, "v1"), "hola");
    EXPECT_EQ(files(), (std::set<std::string>{"MAGen_usdynamicStrings" + digest("v1"),
                                              "MAGes_usdynamicStrings" + digest("v1")}));
}

TEST_F(DiskCacheTest, AnEntryNamedForALanguageIsFiledUnderIt) {
    // Asked for in Spanish, stored after the device switched to English.
    disk()->saveEntity(CacheNames::configuration, "es_us", entry("hola", ApiType::AEM), "es_us");
    // The last argument of the save overrides the device language, which is still English here.
    EXPECT_EQ(files(), (std::set<std::string>{"es_usconfiguration" + digest("es_us")}));
    auto named = disk()->loadEntity(CacheNames::configuration, "es_us", false, ApiType::AEM, std::nullopt, "es_us");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->data, "hola");
    // Without a named language the load uses the device's and looks for en_us. After the switch to
    // es-MX the same call looks for es_us and finds the file.
    EXPECT_EQ(load(CacheNames::configuration, "es_us", ApiType::AEM), std::nullopt);
    setLanguage("es-MX");
    EXPECT_EQ(load(CacheNames::configuration, "es_us", ApiType::AEM), "hola");
}

TEST_F(DiskCacheTest, ExpiryIsTheFileDateAndAnExpiredEntryIsRemovedOnLoad) {
    disk()->saveEntity(CacheNames::eBill, "7", entry("bill"));  // 600 seconds
    const std::string name = "MAGen_useBill" + digest("7");
    // The lifetime is kept as a modification date in the future, so no separate record of the
    // expiry is needed.
    EXPECT_EQ(modified(name), clock->now() + std::chrono::seconds(600));

    clock->advance(600);
    EXPECT_EQ(load(CacheNames::eBill, "7"), "bill");  // expiry equal to now: still fresh
    clock->advance(1);

    // Passing true accepts an expired entry: 601 seconds after the save the body still comes back,
    // the file stays and nothing is logged.
    auto expired = disk()->loadEntity(CacheNames::eBill, "7", true, ApiType::Mule);
    ASSERT_NE(expired, nullptr);
    EXPECT_EQ(expired->data, "bill");
    EXPECT_EQ(files().count(name), 1u);
    EXPECT_FALSE(logged("Expired"));

    // The default load treats the same entry as a miss, deletes its file and logs the name and
    // suffix.
    EXPECT_EQ(disk()->loadEntity(CacheNames::eBill, "7"), nullptr);
    EXPECT_EQ(files().count(name), 0u);
    EXPECT_TRUE(logged("Expired eBill_7 data present in Disk Cache. Returning nil."));
}

TEST_F(DiskCacheTest, EntryWithoutExpiryLastsAYearAndAZeroLifetimeExpiresAtOnce) {
    auto forever = entry("token model", ApiType::XRK);
    // With no expiry set, the store has to choose a date itself and takes 365 days from now.
    forever->expiryDateTime.reset();
    disk()->saveEntity(CacheNames::notificationRegistration, "", forever);
    EXPECT_EQ(modified("en_usnotificationRegistration" + digest("")), clock->now() + std::chrono::hours(24 * 365));

    // No content lifetime configured: a plain entity expires when it is made.
    disk()->saveEntity(CacheNames::configuration, "", std::make_shared<CacheEntity>("config"));
    // The expiry equals the current time, which still counts as fresh. One millisecond later the
    // entry is a miss.
    EXPECT_EQ(load(CacheNames::configuration, ""), "config");
    clock->advance(0.001);
    EXPECT_EQ(load(CacheNames::configuration, ""), std::nullopt);
}

TEST_F(DiskCacheTest, RepeatedHitsOnOneStoreFollowTheSessionTheLanguageAndTheFileDate) {
    // One store serves the whole test, so a file name or body remembered from an earlier hit would
    // give a wrong answer after a change of session, language or file.
    auto store = std::make_shared<DiskCache>();
    auto hit = [&] { return usersHit(*store); };
    store->saveEntity(CacheNames::allUsers, "acct", entry("device users"));
    EXPECT_EQ(hit(), "device users");
    EXPECT_EQ(hit(), "device users");

    signIn();
    EXPECT_EQ(hit(), std::nullopt);
    store->saveEntity(CacheNames::allUsers, "acct", entry("signed-in users"));
    EXPECT_EQ(hit(), "signed-in users");
    setLanguage("es-MX");
    EXPECT_EQ(hit(), std::nullopt);
    setLanguage("en-US");
    signOut();
    EXPECT_EQ(hit(), "device users");

    // The body and the date are read from the file on every hit.
    writeFile("MAGen_usallUsers" + digest("acct"), "rewritten");
    // The date has to be set after the write, because writing gives the file the real time. Expiry
    // is now 5 seconds ahead, so advancing by 6 makes the next load a miss that deletes the file.
    fs::last_write_time(folder / ("MAGen_usallUsers" + digest("acct")),
                        std::chrono::file_clock::from_sys(clock->now() + std::chrono::seconds(5)));
    EXPECT_EQ(hit(), "rewritten");
    clock->advance(6);
    EXPECT_EQ(hit(), std::nullopt);
    EXPECT_EQ(files().count("MAGen_usallUsers" + digest("acct")), 0u);
}

// A sign-in and a sign-out of the shared session itself (not a replaced
// repository) move the hits of a store to the other session kind's entries.
TEST_F(DiskCacheTest, HitsFollowASignInAndOutOfTheSharedSession) {
    auto store = std::make_shared<DiskCache>();
    auto hit = [&] { return usersHit(*store); };
    store->saveEntity(CacheNames::allUsers, "acct", entry("device users"));
    EXPECT_EQ(hit(), "device users");
    // Logs in on the repository that is already shared, so the store must notice a change inside
    // the same object.
    signedOut->setLoginSession(OAuthEntity("token", clock->now()));
    EXPECT_EQ(hit(), std::nullopt);
    store->saveEntity(CacheNames::allUsers, "acct", entry("signed-in users"));
    EXPECT_EQ(hit(), "signed-in users");
    signedOut->invalidateSession("LOGIN");
    EXPECT_EQ(hit(), "device users");
    // Only the device file is left: ending the login session also removed the entry saved under
    // it.
    EXPECT_EQ(files(), (std::set<std::string>{"MAGen_usallUsers" + digest("acct")}));
}

TEST_F(DiskCacheTest, EveryOneOfManyEntriesFindsItsOwnFile) {
    auto store = std::make_shared<DiskCache>();
    // The first round loads each entry right after its save. The second only loads, when all 700
    // files exist, so an entry overwritten or mixed up by a later save would be found.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 700; ++i) {
            const std::string suffix = std::to_string(i);
            if (round == 0) {
                store->saveEntity(CacheNames::plans, suffix, entry("plan " + suffix));
            }
            ASSERT_EQ(load(CacheNames::plans, suffix), "plan " + suffix);
        }
    }
    EXPECT_EQ(files().count("MAGen_usplans" + digest("699")), 1u);
}

TEST_F(DiskCacheTest, LoadedEntityCarriesOnlyTheBytes) {
    // The lifetime for content entries comes from the configuration as text, and has to be set
    // before the entry is made.
    configure({{"aem_disk_cache_expiry_time", "90"}});
    disk()->saveEntity(CacheNames::careContent, "x", entry("care", ApiType::AEM));
    auto found = disk()->loadEntity(CacheNames::careContent, "x", false, ApiType::AEM);
    ASSERT_NE(found, nullptr);
    // The type is not stored in the file, so an entry saved and loaded as AEM comes back as Mule.
    // The expiry does survive, because it is read from the file date: 90 seconds after the save.
    EXPECT_EQ(found->type, ApiType::Mule);
    EXPECT_EQ(found->expiryDateTime, clock->now() + std::chrono::seconds(90));
}

TEST_F(DiskCacheTest, FolderWideRemovalsSelectByFileName) {
    // One case of the table: a label for failure messages, the removal to run, and the names it
    // must take. Every other name in the folder must survive.
    struct Row {
        const char* name;
        std::function<void(DiskCache&)> clear;
        std::set<std::string> removed;
    };
    // Chosen so that some names contain others. The text plans lies inside plansContent, so
    // clearing the care group also takes that upper-funnel entry, and upgradeEligibility takes
    // upgradeEligibilityInfo in the same way.
    const std::set<std::string> everything = {"plans", "plansContent", "upgradeEligibility",
                                              "upgradeEligibilityInfo", "salesShipping", "salesShippingOptions",
                                              "autoUpgrade", "accountID", "careContent", "lookupDevices"};
    const std::vector<Row> rows = {
        {"care group also takes names that contain a care name",
         [](DiskCache& cache) { cache.clearCacheFiles(CacheType::care); },
         {"plans", "plansContent", "upgradeEligibility", "upgradeEligibilityInfo", "careContent"}},
        {"lower funnel", [](DiskCache& cache) { cache.clearCacheFiles(CacheType::salesLowerFunnel); },
         {"salesShipping", "salesShippingOptions", "autoUpgrade", "upgradeEligibilityInfo"}},
        {"upper funnel", [](DiskCache& cache) { cache.clearCacheFiles(CacheType::salesUpperFunnel); },
         {"plansContent", "lookupDevices"}},
        {"core", [](DiskCache& cache) { cache.clearCacheFiles(CacheType::core); }, {"accountID"}},
        {"one name and the names that contain it",
         [](DiskCache& cache) { cache.clearCacheFiles("salesShipping"); },
         {"salesShipping", "salesShippingOptions"}},
        {"everything", [](DiskCache& cache) { cache.clean(); }, everything},
    };
    DiskCache cache;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Survivors of the previous row are removed first, so each row starts from the same ten
        // entries.
        cache.clean();
        for (const auto& name : everything) {
            auto cacheName = fromRawValue<CacheNames>(name);
            ASSERT_TRUE(cacheName.has_value()) << name;
            // One entry is saved as content, which shows that these removals go by name and reach
            // files without a session part too.
            cache.saveEntity(*cacheName, "1", entry(name, name == "careContent" ? ApiType::AEM : ApiType::Mule));
        }
        row.clear(cache);
        for (const auto& name : everything) {
            auto cacheName = *fromRawValue<CacheNames>(name);
            auto type = name == "careContent" ? ApiType::AEM : ApiType::Mule;
            // Checks both directions: a listed name must be gone, and a name not listed must still
            // load.
            EXPECT_EQ(load(cacheName, "1", type).has_value(), row.removed.count(name) == 0) << name;
        }
    }
}

TEST_F(DiskCacheTest, ClearCacheBySessionKind) {
    disk()->saveEntity(CacheNames::profile, "1", entry("device"));
    disk()->saveEntity(CacheNames::careContent, "1", entry("content", ApiType::AEM));
    signIn();
    disk()->saveEntity(CacheNames::profile, "1", entry("user"));

    DiskCache().clearCache();  // the current kind: LOGIN
    // Only the signed-in entry went. The device entry is still there under its own kind.
    EXPECT_EQ(load(CacheNames::profile, "1"), std::nullopt);
    EXPECT_EQ(load(CacheNames::profile, "1", ApiType::Mule, "MAG"), "device");

    disk()->saveEntity(CacheNames::profile, "1", entry("user"));
    // A given kind wins over the current session: the user is signed in, yet the device entry is
    // the one removed.
    disk()->clearCache("MAG");
    EXPECT_EQ(load(CacheNames::profile, "1", ApiType::Mule, "MAG"), std::nullopt);
    EXPECT_EQ(load(CacheNames::profile, "1"), "user");
    EXPECT_EQ(load(CacheNames::careContent, "1", ApiType::AEM), "content");
}

// An entry dropped for every session goes under both kinds and every
// language; other suffixes, other names and content entries stay.
TEST_F(DiskCacheTest, AnEntryIsClearedForEverySessionKindAndLanguage) {
    disk()->saveEntity(CacheNames::financialStatus, "100000001", entry("device"));
    disk()->saveEntity(CacheNames::financialStatus, "100000004", entry("other account"));
    disk()->saveEntity(CacheNames::pastPayments, "100000001", entry("history"));
    // Same name and suffix as the entry to be cleared, but saved as content, so its file has no
    // session part and must stay.
    disk()->saveEntity(CacheNames::financialStatus, "100000001", entry("content", ApiType::AEM));
    setLanguage("es-MX");
    disk()->saveEntity(CacheNames::financialStatus, "100000001", entry("device, Spanish"));
    signIn();
    disk()->saveEntity(CacheNames::financialStatus, "100000001", entry("signed in"));

    disk()->clearEntityOfEverySession(CacheNames::financialStatus, "100000001");
    // Six files were written and three go: device in English, device in Spanish and signed in with
    // Spanish. The current session and language do not limit the removal.
    EXPECT_EQ(files(), (std::set<std::string>{"MAGen_usfinancialStatus" + digest("100000004"),
                                              "MAGen_uspastPayments" + digest("100000001"),
                                              "en_usfinancialStatus" + digest("100000001")}));
}

TEST_F(DiskCacheTest, RefreshCleanKeepsOnlyTheCoreNamesAndEmptiesTheConfiguration) {
    configure({{"mule_disk_cache_expiry_time", "120"}});
    // Two languages, two session kinds and three names give 12 files. The two content entries
    // saved once after the loops bring the total to 14.
    for (const char* tag : {"en-US", "es-US"}) {
        setLanguage(tag);
        for (bool login : {false, true}) {
            login ? signIn() : signOut();
            disk()->saveEntity(CacheNames::allSubscribers, "1", entry("subs"));
            disk()->saveEntity(CacheNames::accountID, "", entry("id"));
            disk()->saveEntity(CacheNames::financialStatus, "1", entry("fin"));
        }
    }
    disk()->saveEntity(CacheNames::careContent, "1", entry("content", ApiType::AEM));
    disk()->saveEntity(CacheNames::shopContent, "1", entry("shop", ApiType::AEM));
    ASSERT_EQ(files().size(), 14u);

    // Of the three names in the loops, two belong to the core group, so 2 x 2 x 2 = 8 files are
    // left. The content entries go as well.
    disk()->refreshClean();
    EXPECT_TRUE(ConfigManager::configurationDict().empty());
    const auto left = files();
    EXPECT_EQ(left.size(), 8u);
    for (const auto& name : left) {
        EXPECT_TRUE(name.find("allSubscribers") != std::string::npos || name.find("accountID") != std::string::npos)
            << name;
    }
}

TEST_F(DiskCacheTest, MissingFolderReportsAndRemovesNothing) {
    // The folder is never created, so each operation meets a path that does not exist. A save must
    // report the failure and not make the folder, and the removals must return normally.
    DiskCache cache(folder / "missing");
    cache.saveEntity(CacheNames::profile, "1", entry("x"));
    EXPECT_EQ(cache.loadEntity(CacheNames::profile, "1"), nullptr);
    cache.clean();
    cache.clearCache("MAG");
    cache.clearCacheFiles("profile");
    cache.clearCacheFiles(CacheType::care);
    cache.refreshClean();
    EXPECT_TRUE(logged("Failed to write key profile_1 : "));
    EXPECT_TRUE(logged("Failed to list directory: "));
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(DiskCacheTest, EmptyBasePathTurnsTheStoreOff) {
    const auto workingDirectory = fs::current_path();
    const auto scratch = platform::AppContainer::root() / "cwd";
    fs::create_directories(scratch);
    // With an empty base, a file name alone would be a path relative to the working directory.
    // Moving into an empty scratch folder makes any such stray file visible.
    fs::current_path(scratch);
    DiskCache cache{fs::path()};
    cache.saveEntity(CacheNames::profile, "1", entry("x"));
    EXPECT_EQ(cache.loadEntity(CacheNames::profile, "1"), nullptr);
    cache.clean();
    // The working directory belongs to the whole process, so it is put back before the checks.
    fs::current_path(workingDirectory);
    EXPECT_TRUE(fs::is_empty(scratch));
    // Unlike a missing folder, an empty base path is not reported as a failure.
    EXPECT_TRUE(log().empty());
}

TEST_F(DiskCacheTest, ServerTextsNeverLeaveTheFolder) {
    // The suffix reaches the file name only as a hex digest, so its dots and slashes cannot form a
    // path.
    disk()->saveEntity(CacheNames::profile, "../../escape", entry("suffix"));
    EXPECT_EQ(load(CacheNames::profile, "../../escape"), "suffix");
    EXPECT_EQ(files(), (std::set<std::string>{"MAGen_usprofile" + digest("../../escape")}));

    // A session kind with separators reads a plain file name of this folder.
    writeFile(".._.._en_usprofile" + digest("1"), "planted");
    // Each slash in the session kind becomes an underscore: ../../ turns into .._.._ and matches
    // the planted file in this folder.
    EXPECT_EQ(load(CacheNames::profile, "1", ApiType::Mule, "../../"), "planted");
    // The length of 5 keeps the zero byte and the letter after it. Without it the text would end
    // at MAG.
    EXPECT_EQ(load(CacheNames::profile, "1", ApiType::Mule, std::string("MAG\0x", 5)), std::nullopt);
    EXPECT_EQ(load(CacheNames::profile, "1", ApiType::Mule, "/etc/"), std::nullopt);
}

TEST_F(DiskCacheTest, UnreadableOrHalfWrittenFilesAreMisses) {
    const std::string name = "MAGen_usprofile" + digest("1");
    // A directory with the entry's exact name exists but cannot be read as a body, so the load is
    // a miss. It is removed afterwards so that the save below can use the name.
    fs::create_directory(folder / name);  // not a file
    EXPECT_EQ(load(CacheNames::profile, "1"), std::nullopt);
    fs::remove(folder / name);

    // What a crash during a save leaves behind is never read as the entry and
    // goes with the entries of its session.
    writeFile(name + ".tmp-AbC123", "{\"half");
    // A load asks for the exact file name, so the leftover with its extra ending is not found.
    EXPECT_EQ(load(CacheNames::profile, "1"), std::nullopt);
    disk()->saveEntity(CacheNames::profile, "1", entry("whole"));
    EXPECT_EQ(load(CacheNames::profile, "1"), "whole");
    // The leftover still begins with MAG, so clearing that session kind takes it together with the
    // real entry.
    disk()->clearCache("MAG");
    EXPECT_TRUE(files().empty());
}

TEST_F(DiskCacheTest, SavesLeaveNoTemporaryFiles) {
    for (int i = 0; i < 3; ++i) {
        disk()->saveEntity(CacheNames::profile, "1", entry("v" + std::to_string(i)));
    }
    // Three saves of one key leave one file under its final name, with nothing from the steps in
    // between.
    EXPECT_EQ(files(), (std::set<std::string>{"MAGen_usprofile" + digest("1")}));
    // Only the owner may read and write the file. The mask limits the comparison to the ordinary
    // permission bits.
    EXPECT_EQ(fs::status(folder / *files().begin()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// A save puts a new file in the entry's place instead of rewriting the old one:
// a reader that opened the entry before the save still reads the old body
// whole, and the next load reads the new one.
TEST_F(DiskCacheTest, ASaveReplacesTheFileSoAnOpenReaderKeepsTheWholeOldBody) {
    const std::string name = "MAGen_usprofile" + digest("1");
    const std::string before(4096, 'o');
    disk()->saveEntity(CacheNames::profile, "1", entry(before));
    // Opened before the second save but read only after it, so the bytes come from the file the
    // reader holds open and not from whatever now has that name.
    std::ifstream reader(folder / name, std::ios::binary);
    ASSERT_TRUE(reader);

    disk()->saveEntity(CacheNames::profile, "1", entry("new"));

    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), before);
    EXPECT_EQ(load(CacheNames::profile, "1"), "new");
}

// A cache entry is only a copy: saving one does not flush it to the disk,
// unlike what must survive a crash (the user defaults).
TEST_F(DiskCacheTest, SavesAreNotFlushedToTheDiskButTheDefaultsAre) {
    // Has to exist before the first save so that every flush in the test is counted.
    testsupport::SyncCounter syncs;
    for (const char* suffix : {"1", "2", "3"}) {
        disk()->saveEntity(CacheNames::profile, suffix, entry(std::string("body ") + suffix));
    }
    EXPECT_EQ(load(CacheNames::profile, "2"), "body 2");
    EXPECT_EQ(syncs.count(), 0);

    auto defaults = platform::UserDefaults::suite("group.disk-cache-syncs");
    ASSERT_TRUE(defaults);
    defaults->setString("kept", "yes");
    ASSERT_TRUE(defaults->synchronize());
    // One synchronize raises the count from 0 to 1, which also proves that the counter works and
    // that the zero above means something.
    EXPECT_EQ(syncs.count(), 1);
}

TEST_F(DiskCacheTest, StoresFromTheFactoryShareOneFolder) {
    auto first = CacheManager().getCacheSystem(CacheSystem::disk);
    auto second = CacheManager().getCacheSystem(CacheSystem::disk);
    // The factory makes a new store for each request, so the entry can pass from the first to the
    // second only through the folder they share.
    EXPECT_NE(first, second);
    first->saveEntity(CacheNames::userRole, "u", entry("admin"));
    auto found = second->loadEntity(CacheNames::userRole, "u");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->data, "admin");
    EXPECT_NE(std::dynamic_pointer_cast<DiskCache>(first), nullptr);
}

} // namespace disk_cache_tests
} // namespace veltro
