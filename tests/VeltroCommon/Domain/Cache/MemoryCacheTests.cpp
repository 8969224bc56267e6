/*
 * Checks the in-memory store, whose entries live in two tables shared by all its instances, one
 * for the signed-out device and one for the signed-in user. The current session picks the table
 * for saves, loads and clears, while static calls empty one particular table. The tests save
 * through one instance and read through another, switching sessions in between, and finish with
 * concurrent use.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CacheFixture.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"

namespace veltro {
namespace memory_cache_tests {

// Adds helpers that make a new store for each call, so a hit shows that the tables do not belong
// to one instance.
class MemoryCacheTest : public testing::CacheFixture {
protected:
    std::shared_ptr<CacheProtocol> memory() { return CacheManager().getCacheSystem(CacheSystem::memory); }

    static std::shared_ptr<CacheEntity> entry(const std::string& body) { return std::make_shared<CacheEntity>(body); }

    // A miss comes back as the text nil, so no test body may use that text as its own.
    std::string load(CacheNames name, const std::string& suffix = "") {
        auto found = MemoryCache().loadEntity(name, suffix);
        return found ? found->data : "nil";
    }
};

TEST_F(MemoryCacheTest, EachSessionKindHasItsOwnTable) {
    memory()->saveEntity(CacheNames::engagement, "", entry("device"));
    signIn();
    EXPECT_EQ(load(CacheNames::engagement), "nil");
    memory()->saveEntity(CacheNames::engagement, "", entry("user"));
    // Switching sessions only selects the other table. Neither is emptied, so both bodies are
    // found again.
    signOut();
    EXPECT_EQ(load(CacheNames::engagement), "device");
    signIn();
    EXPECT_EQ(load(CacheNames::engagement), "user");
}

TEST_F(MemoryCacheTest, AnEntryClearedForEverySessionLeavesBothTables) {
    memory()->saveEntity(CacheNames::engagement, "7", entry("device"));
    memory()->saveEntity(CacheNames::engagement, "8", entry("device, other"));
    signIn();
    memory()->saveEntity(CacheNames::engagement, "7", entry("user"));
    // Called while signed in, yet it also removes the device's entry. The entry with suffix 8
    // shows that only the exact key goes.
    memory()->clearEntityOfEverySession(CacheNames::engagement, "7");
    EXPECT_EQ(load(CacheNames::engagement, "7"), "nil");
    signOut();
    EXPECT_EQ(load(CacheNames::engagement, "7"), "nil");
    EXPECT_EQ(load(CacheNames::engagement, "8"), "device, other");
}

TEST_F(MemoryCacheTest, KeysAreNamePlusSuffixComparedWhole) {
    MemoryCache cache;
    cache.saveEntity(CacheNames::chatEligibility, "12", entry("twelve"));
    // The overload without a suffix stores under the empty suffix, which is a key of its own:
    // clearing 12 later leaves it alone.
    cache.saveEntity(CacheNames::chatEligibility, entry("none"));
    EXPECT_EQ(load(CacheNames::chatEligibility, "1"), "nil");
    EXPECT_EQ(load(CacheNames::chatEligibility, "12"), "twelve");
    EXPECT_EQ(load(CacheNames::chatEligibility), "none");
    cache.clearEntity(CacheNames::chatEligibility, "12");
    EXPECT_EQ(load(CacheNames::chatEligibility, "12"), "nil");
    EXPECT_EQ(load(CacheNames::chatEligibility), "none");
}

TEST_F(MemoryCacheTest, NoExpiryAndTheLoadOptionsAreIgnored) {
    auto stale = entry("stale");
    // Already an hour past its expiry when saved. The store never looks at the date, so the entry
    // stays until it is cleared or replaced.
    stale->expiryDateTime = clock->now() - std::chrono::seconds(3600);
    memory()->saveEntity(CacheNames::engagement, "", stale);
    // Compares pointers, not bodies: the store hands back the very object that was saved.
    EXPECT_EQ(memory()->loadEntity(CacheNames::engagement, ""), stale);
    EXPECT_EQ(memory()->loadEntity(CacheNames::engagement, "", false, ApiType::AEM, "LOGIN"), stale);
}

TEST_F(MemoryCacheTest, ClearCacheEmptiesOnlyTheCurrentTableAndFolderOperationsDoNothing) {
    memory()->saveEntity(CacheNames::engagement, "", entry("device"));
    signIn();
    memory()->saveEntity(CacheNames::engagement, "", entry("user"));
    // These four work on files in the disk store. Here they must leave the tables as they are,
    // even when the name or group matches the entry.
    memory()->clean();
    memory()->refreshClean();
    memory()->clearCacheFiles("engagement");
    memory()->clearCacheFiles(CacheType::care);
    EXPECT_EQ(load(CacheNames::engagement), "user");

    memory()->clearCache("MAG");  // the text plays no part
    // The signed-in table was emptied although the argument said MAG, and the device's entry is
    // still there after signing out.
    EXPECT_EQ(load(CacheNames::engagement), "nil");
    signOut();
    EXPECT_EQ(load(CacheNames::engagement), "device");
}

TEST_F(MemoryCacheTest, ClearingTheSignInTableKeepsOneUsersAnswersFromTheNext) {
    signIn();
    memory()->saveEntity(CacheNames::chatEligibility, "", entry("first user"));
    signOut();  // the session store drops the sign-in session, then:
    // Works on the sign-in table whatever the current session is, which is needed because the user
    // is already signed out at this point.
    MemoryCache::clearLoginCache();
    EXPECT_EQ(load(CacheNames::chatEligibility), "nil");
    memory()->saveEntity(CacheNames::chatEligibility, "", entry("device"));
    signIn();
    EXPECT_EQ(load(CacheNames::chatEligibility), "nil");

    signOut();
    MemoryCache::clearMagCache();
    EXPECT_EQ(load(CacheNames::chatEligibility), "nil");
}

TEST_F(MemoryCacheTest, TablesTolerateUseFromManyThreads) {
    // The session is set once before the threads start, so all of them work on the signed-in
    // table.
    signIn();
    std::vector<std::thread> threads;
    std::atomic<int> hits{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &hits] {
            MemoryCache cache;
            for (int i = 0; i < 500; ++i) {
                // Only 17 suffixes are used, so the threads keep meeting on the same keys. They
                // start at different ones: thread 0 at 0, thread 1 at 500 % 17 = 7.
                const std::string suffix = std::to_string((t * 500 + i) % 17);
                cache.saveEntity(CacheNames::engagement, suffix, std::make_shared<CacheEntity>("x", 1.0));
                // Another thread may clear the entry between the save and this load, so a miss is
                // allowed and the hits can only be checked to be above zero.
                if (cache.loadEntity(CacheNames::engagement, suffix)) {
                    ++hits;
                }
                if (i % 50 == 0) {
                    MemoryCache::clearLoginCache();
                }
                cache.clearEntity(CacheNames::engagement, std::to_string(i % 17));
            }
        });
    }
    for (auto& thread : threads) {
        // The threads hold a reference to the local counter, so all must end before it is read or
        // goes out of scope.
        thread.join();
    }
    EXPECT_GT(hits.load(), 0);
}

TEST_F(MemoryCacheTest, StoresFromTheFactoryShareTheTables) {
    auto first = memory();
    auto second = memory();
    // Two separate stores, so the hit below can only come from the shared table.
    EXPECT_NE(first, second);
    first->saveEntity(CacheNames::engagement, "a", entry("shared"));
    auto found = second->loadEntity(CacheNames::engagement, "a");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->data, "shared");
}

} // namespace memory_cache_tests
} // namespace veltro
