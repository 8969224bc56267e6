/*
 * Exercises a store that remembers decoded values by key and by the exact bytes they came from.
 * The store is reached through static calls, so what one test keeps may still be there for the
 * next, and the tests use different keys to stay apart. Values go in with their type erased and
 * come back as plain ints, which lets one small lookup helper serve the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Rizirara/Data/Common/DecodedReadMemo.hpp"

namespace rizirara::testing {
namespace decoded_read_memo_tests {

using Memo = DecodedReadMemo;

std::shared_ptr<const void> valueOf(int n) { return std::make_shared<const int>(n); }

// A miss comes back as -1, so no test may keep -1 itself. The cast is valid only because valueOf
// stored a const int.
int found(const std::string& key, const std::string& bytes) {
    auto value = Memo::find(key, bytes);
    return value ? *std::static_pointer_cast<const int>(value) : -1;
}

TEST(DecodedReadMemoTest, AValueIsFoundOnlyUnderItsKeyForTheVeryBytesItCameFrom) {
    Memo::keep("a", "bytes", valueOf(1));
    Memo::keep("b", "bytes", valueOf(2));
    EXPECT_EQ(found("a", "bytes"), 1);
    EXPECT_EQ(found("b", "bytes"), 2);
    EXPECT_EQ(found("a", "bytez"), -1);
    EXPECT_EQ(found("a", "byte"), -1);
    EXPECT_EQ(found("c", "bytes"), -1);

    Memo::keep("a", "other", valueOf(3));
    EXPECT_EQ(found("a", "bytes"), -1);
    EXPECT_EQ(found("a", "other"), 3);
    Memo::drop("a");
    EXPECT_EQ(found("a", "other"), -1);
    EXPECT_EQ(found("b", "bytes"), 2);
}

// What is kept stays within its bounds, the least recently used going first;
// bytes too long to keep also forget what their key held.
TEST(DecodedReadMemoTest, WhatIsKeptStaysWithinItsBounds) {
    struct Case {
        const char* name;
        std::size_t entries;
        std::size_t length;
    };
    // With N entries the loop below keeps N - 1, which fills the store up to one bound:
    // kKeptEntries short bodies, or kKeptBytes / kLongestKept bodies of the longest length.
    const Case cases[] = {
        {"many short entries", Memo::kKeptEntries + 1, 8},
        {"fewer long entries", Memo::kKeptBytes / Memo::kLongestKept + 1, Memo::kLongestKept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string prefix = c.name;
        const std::string bytes(c.length, 'x');
        for (std::size_t i = 0; i + 1 < c.entries; ++i) {
            Memo::keep(prefix + std::to_string(i), bytes, valueOf(static_cast<int>(i)));
        }
        // The first one, used again, is now the most recently used.
        ASSERT_EQ(found(prefix + "0", bytes), 0);
        Memo::keep(prefix + "last", bytes, valueOf(1000));
        EXPECT_EQ(found(prefix + "last", bytes), 1000);
        EXPECT_EQ(found(prefix + "0", bytes), 0);
        EXPECT_EQ(found(prefix + "1", bytes), -1);
        EXPECT_EQ(found(prefix + "2", bytes), 2);
    }

    Memo::keep("long", "short", valueOf(1));
    const std::string tooLong(Memo::kLongestKept + 1, 'x');
    Memo::keep("long", tooLong, valueOf(2));
    EXPECT_EQ(found("long", tooLong), -1);
    EXPECT_EQ(found("long", "short"), -1);
}

// Reads on several threads at once keep and find values as on one.
TEST(DecodedReadMemoTest, ReadsOnSeveralThreadsAtOnceFindOnlyTheirOwnValues) {
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < 3000; ++i) {
                const std::string key = "k" + std::to_string((t * 7 + i) % 80);
                const std::string bytes = key + "/" + std::to_string(i % 3);
                // For t = 1 and i = 4 the key is k11, the bytes are k11/1 and the value is 111.
                // The threads' keys overlap, so a miss is normal; only a value belonging to other
                // bytes counts as wrong.
                const int expected = (t * 7 + i) % 80 * 10 + i % 3;
                if (auto value = Memo::find(key, bytes); value && *std::static_pointer_cast<const int>(value) != expected) {
                    // Each thread writes its own element, so the counters need no lock, and they
                    // are read only after the joins.
                    ++wrong[t];
                }
                if (i % 5 == 0) Memo::drop(key);
                else Memo::keep(key, bytes, valueOf(expected));
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

} // namespace decoded_read_memo_tests
} // namespace rizirara::testing
