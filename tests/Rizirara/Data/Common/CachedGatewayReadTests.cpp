#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/Crypto.hpp"

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace cached_gateway_read_tests {

using veltro::CacheNames;
using veltro::ErrorConstants;

// Reads {"n": <int>} from /api/digital/count.
class CachedGatewayReadTest : public DomainTest {
protected:
    using Read = CachedGatewayRead<int>;

    Read read(Read::Store store = Read::Store::afterDecoding) {
        Read r;
        r.name = CacheNames::singleAccount;
        r.keySuffix = "42";
        r.store = store;
        r.function = "count()";
        r.decode = [](const std::string& body) -> std::optional<int> {
            auto json = veltro::BaseEntity::parseJSON(body);
            if (!json || !json->is_object() || !json->contains("n") || !(*json)["n"].is_number_integer()) {
                return std::nullopt;
            }
            return (*json)["n"].get<int>();
        };
        r.send = [this](veltro::ConnectionManager::SuccessBlock success, veltro::ConnectionManager::FailureBlock failure) {
            veltro::BaseDataStore().sendDataStoreRequest(
                veltro::ConnectionRequest::make(gateway("/api/digital/count"), veltro::HttpMethod::GET), success,
                failure);
        };
        return r;
    }

    // The read sharing its decoded values, with a decoder that counts its
    // calls in `decodes`.
    static Read countingRead(const Read& r, std::shared_ptr<int> decodes) {
        auto counted = r;
        counted.sharesDecodedValue = true;
        counted.decode = [decode = r.decode, decodes](const std::string& body) {
            ++*decodes;
            return decode(body);
        };
        return counted;
    }

    struct Result {
        int calls = 0;
        std::optional<int> value;
        std::shared_ptr<ErrorEntity> error;
    };
    // Starts the read; its outcome fills the result as it comes.
    std::shared_ptr<Result> start(const Read& r) {
        auto result = std::make_shared<Result>();
        r.run([result](int v) { ++result->calls; result->value = v; },
              [result](std::shared_ptr<ErrorEntity> e) { ++result->calls; result->error = e; },
              countingStatusBlock());
        return result;
    }
    Result run(const Read& r) {
        auto result = start(r);
        loop->runUntilIdle();
        return *result;
    }
};

TEST_F(CachedGatewayReadTest, ASecondReadIsAnsweredFromTheCacheWithoutStatusBlockOrRequest) {
    fake->script(gateway("/api/digital/count"), Answer::respond(200, R"({"n":7})"));
    auto first = run(read());
    EXPECT_EQ(first.value, 7);
    auto second = run(read());
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.value, 7);
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);
}

// A body handed out leaves the entry whole: each read of the memory cache
// and of the disk gets the whole body again.
TEST_F(CachedGatewayReadTest, EveryReadOfAnEntryGetsItsWholeBody) {
    const veltro::ConnectionResponse memoryAnswer(nullptr, 200, R"({"n":3})", nlohmann::json::object());
    const veltro::ConnectionResponse diskAnswer(nullptr, 200, R"({"n":4})", nlohmann::json::object());
    GatewayCache::saveMemory(CacheNames::singleAccount, "kept", memoryAnswer);
    GatewayCache::save(CacheNames::singleAccount, "kept", diskAnswer);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(GatewayCache::loadMemory(CacheNames::singleAccount, "kept"), R"({"n":3})") << i;
        EXPECT_EQ(GatewayCache::load(CacheNames::singleAccount, "kept"), R"({"n":4})") << i;
    }
}

TEST_F(CachedGatewayReadTest, EntriesAreKeptApartBySessionKind) {
    fake->script(gateway("/api/digital/count"), Answer::respond(200, R"({"n":1})"));
    run(read());
    signIn();
    fake->script(gateway("/api/digital/count"), Answer::respond(200, R"({"n":2})"));
    EXPECT_EQ(run(read()).value, 2);
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(CachedGatewayReadTest, AnUndecodableAnswerFailsAndIsStoredOnlyWhenStoredBeforeDecoding) {
    captureDebugLog();
    for (auto store : {Read::Store::afterDecoding, Read::Store::beforeDecoding}) {
        SCOPED_TRACE(store == Read::Store::afterDecoding ? "after" : "before");
        GatewayCache::clear(CacheNames::singleAccount, "42");
        fake->script(gateway("/api/digital/count"), Answer::respond(200, R"({"n":"seven"})"));
        auto result = run(read(store));
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->errorConstant, ErrorConstants::error_PARSER);
        EXPECT_EQ(GatewayCache::load(CacheNames::singleAccount, "42").has_value(),
                  store == Read::Store::beforeDecoding);
    }
    EXPECT_NE(joinedLog().find("Could not create entity"), std::string::npos);

    // The stored undecodable entry counts as a miss and is replaced.
    fake->script(gateway("/api/digital/count"), Answer::respond(200, R"({"n":3})"));
    EXPECT_EQ(run(read(Read::Store::beforeDecoding)).value, 3);
    EXPECT_EQ(run(read(Read::Store::beforeDecoding)).value, 3);
    EXPECT_EQ(fake->requestCount(), 3u);
}

// Cache entries are not forced to the disk, so a power loss may leave one
// empty, cut short or zero-filled. Such an entry is a miss: the answer comes
// from the network and replaces it.
TEST_F(CachedGatewayReadTest, ATornEntryIsAMissAndIsReplaced) {
    const auto folder = veltro::FileUtils::getDirectoryPath();
    ASSERT_TRUE(folder);
    const std::string whole = R"({"n":7})";
    struct Tear {
        const char* name;
        std::string left;
    };
    const Tear tears[] = {{"empty", ""},
                          {"cut short", whole.substr(0, whole.size() / 2)},
                          {"zero-filled", std::string(whole.size(), '\0')}};
    int sent = 0;
    for (const auto& tear : tears) {
        SCOPED_TRACE(tear.name);
        GatewayCache::clear(CacheNames::singleAccount, "42");
        fake->script(gateway("/api/digital/count"), Answer::respond(200, whole));
        ASSERT_EQ(run(read()).value, 7);
        std::filesystem::path entry;
        for (const auto& file : std::filesystem::directory_iterator(*folder)) {
            if (file.path().filename().string().ends_with(platform::hex(platform::md5("42")))) entry = file.path();
        }
        ASSERT_FALSE(entry.empty());
        // The tear keeps the entry's date, its expiry moment.
        const auto expiry = std::filesystem::last_write_time(entry);
        std::ofstream(entry, std::ios::binary | std::ios::trunc) << tear.left;
        std::filesystem::last_write_time(entry, expiry);

        fake->script(gateway("/api/digital/count"), Answer::respond(200, R"({"n":8})"));
        EXPECT_EQ(run(read()).value, 8);
        EXPECT_EQ(fake->requestCount(), static_cast<std::size_t>(sent += 2));
        EXPECT_EQ(GatewayCache::load(CacheNames::singleAccount, "42"), R"({"n":8})");
    }
}

TEST_F(CachedGatewayReadTest, FailuresCarryTheGatewayCodeAndTouchNoEntry) {
    fake->script(gateway("/api/digital/count"), Answer::respond(200, R"({"n":5})"));
    run(read());
    GatewayCache::clear(CacheNames::singleAccount, "42");
    fake->script(gateway("/api/digital/count"),
                 Answer::respond(403, R"({"errors":[{"code":"403_FORBIDDEN","message":"no"}]})"));
    auto result = run(read());
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, "403_FORBIDDEN");
    EXPECT_EQ(result.error->statusCode, 403);
    EXPECT_FALSE(GatewayCache::load(CacheNames::singleAccount, "42").has_value());
}

TEST_F(CachedGatewayReadTest, AnAnswerIsFiledUnderTheLanguageItsRequestWasMadeIn) {
    for (auto lifetime : {Read::Lifetime::gateway, Read::Lifetime::content, Read::Lifetime::contentOrDefault,
                          Read::Lifetime::salesGateway}) {
        SCOPED_TRACE(static_cast<int>(lifetime));
        veltro::DiskCache().clean();
        speakSpanish(false);
        fake->script(gateway("/api/digital/count"), Answer::hold(Answer::respond(200, R"({"n":7})")));
        auto r = read();
        r.lifetime = lifetime;
        auto result = start(r);
        loop->runUntilIdle();
        ASSERT_EQ(fake->heldTasks().size(), 1u);
        EXPECT_EQ(platform::headerValue(fake->lastRequest()->headers, "locale"), "en_us");
        // The device language changes while the request is on its way.
        speakSpanish();
        fake->releaseAll();
        loop->runUntilIdle();
        EXPECT_EQ(result->value, 7);
        EXPECT_TRUE(GatewayCache::load(CacheNames::singleAccount, "42", veltro::ApiType::Mule, false, "en_us"));
        EXPECT_FALSE(GatewayCache::load(CacheNames::singleAccount, "42", veltro::ApiType::Mule, false, "es_us"));
    }
}

// An answer that comes back after the session it was asked under ended
// (signed out, or signed in as another person) still answers its reader, and
// is stored under no session: the entries the sign-out emptied stay empty for
// whoever uses the application next. An answer of the same session is stored.
TEST_F(CachedGatewayReadTest, AnAnswerOfAnEndedSessionIsStoredNowhere) {
    struct Case {
        const char* name;
        bool inMemory;
        bool anotherPerson;  // signs in again as someone else before the answer comes
        bool signsOut;
    };
    const auto signOut = [] { veltro::SessionRepository::sharedInstance()->invalidateSession("LOGIN"); };
    const Case cases[] = {
        {"signed out", false, false, true},
        {"signed out, kept in memory", true, false, true},
        {"signed in as another person", false, true, true},
        {"signed in as another person, kept in memory", true, true, true},
        {"the same session throughout", false, false, false},
        {"the same session throughout, kept in memory", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        veltro::DiskCache().clean();
        veltro::MemoryCache::clearMagCache();
        signOut();
        signIn();
        auto r = read();
        r.inMemory = c.inMemory;
        fake->script(gateway("/api/digital/count"), Answer::hold(Answer::respond(200, R"({"n":7})")));
        auto result = start(r);
        loop->runUntilIdle();
        ASSERT_EQ(fake->heldTasks().size(), 1u);
        if (c.signsOut) signOut();
        if (c.anotherPerson) signIn("next-user");
        fake->releaseAll();
        loop->runUntilIdle();
        EXPECT_EQ(result->value, 7);
        EXPECT_EQ(r.lookUp().has_value(), !c.signsOut);
        // Signed out, nothing of the first person's answer is found either.
        if (c.signsOut) {
            signOut();
            EXPECT_FALSE(r.lookUp());
        }
    }
}

TEST_F(CachedGatewayReadTest, WithoutASessionNothingIsReadOrSent) {
    fake->script(gateway("/api/digital/count"), Answer::respond(200, R"({"n":5})"));
    run(read());
    endAllSessions();
    auto result = run(read());
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(fake->requestCount(), 1u);
}

TEST_F(CachedGatewayReadTest, AStatusBlockThatRunsTheWorkTwiceSendsOnce) {
    fake->script(gateway("/api/digital/count"), Answer::respond(200, R"({"n":9})"));
    int calls = 0;
    read().run([&](int) { ++calls; }, [&](std::shared_ptr<ErrorEntity>) { ++calls; },
               [](std::function<void()> work) {
                   work();
                   work();
               });
    loop->runUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fake->requestCount(), 1u);
}

// A long entry or answer (thousands of records) is decoded on a worker queue
// and answers on a later turn, so a click queued meanwhile runs first; a short
// one answers where it is read, a hit before the call returns. Either way the
// value, the storing and the request count are those of the short road.
TEST_F(CachedGatewayReadTest, ALongEntryOrAnswerIsDecodedOnAWorkerAndAnswersOnALaterTurn) {
    const std::string padding(Read::kDecodedOffMainQueueFrom, 'x');
    struct Case {
        const char* name;
        bool longBody;
        bool cached;
    };
    const Case cases[] = {{"short hit", false, true},
                          {"long hit", true, true},
                          {"short answer", false, false},
                          {"long answer", true, false}};
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GatewayCache::clear(CacheNames::singleAccount, "42");
        const std::string body =
            c.longBody ? std::string(R"({"n":7,"pad":")") + padding + R"("})" : std::string(R"({"n":7})");
        if (c.cached) {
            GatewayCache::save(CacheNames::singleAccount, "42",
                               veltro::ConnectionResponse(nullptr, 200, body, nlohmann::json::object()));
        } else {
            fake->script(gateway("/api/digital/count"), Answer::respond(200, body));
            ++sent;
        }
        auto r = read();
        auto decodedOnMain = std::make_shared<std::optional<bool>>();
        r.decode = [decode = r.decode, decodedOnMain](const std::string& bytes) {
            *decodedOnMain = platform::DispatchQueue::currentOrMain()->isMain();
            return decode(bytes);
        };
        std::vector<std::string> order;
        std::optional<int> value;
        r.run([&](int v) { value = v; order.push_back("answer"); },
              [&](std::shared_ptr<ErrorEntity>) { order.push_back("failure"); }, countingStatusBlock());
        const bool answeredAtOnce = value.has_value();
        loop->post([&] { order.push_back("click"); });
        loop->runUntilIdle();

        EXPECT_EQ(value, 7);
        EXPECT_EQ(answeredAtOnce, c.cached && !c.longBody);
        ASSERT_TRUE(decodedOnMain->has_value());
        EXPECT_EQ(**decodedOnMain, !c.longBody);
        if (c.longBody) {
            EXPECT_EQ(order, (std::vector<std::string>{"click", "answer"}));
        }
        EXPECT_EQ(GatewayCache::load(CacheNames::singleAccount, "42"), body);
        EXPECT_EQ(fake->requestCount(), sent);
    }
}

// A long entry that does not decode is a miss, as a short one is: the answer
// comes from the network and replaces it; a long stored entry answers a failed
// request of a read that falls back on it.
TEST_F(CachedGatewayReadTest, ALongEntryThatDoesNotDecodeIsAMissAndALongOneAnswersAFailure) {
    const std::string padding(Read::kDecodedOffMainQueueFrom, 'x');
    GatewayCache::save(CacheNames::singleAccount, "42",
                       veltro::ConnectionResponse(nullptr, 200, R"({"n":"seven","pad":")" + padding + R"("})",
                                                  nlohmann::json::object()));
    fake->script(gateway("/api/digital/count"), Answer::respond(200, R"({"n":8})"));
    auto result = run(read());
    EXPECT_EQ(result.calls, 1);
    EXPECT_EQ(result.value, 8);
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_EQ(GatewayCache::load(CacheNames::singleAccount, "42"), R"({"n":8})");

    const std::string longEntry = R"({"n":9,"pad":")" + padding + R"("})";
    GatewayCache::save(CacheNames::singleAccount, "42",
                       veltro::ConnectionResponse(nullptr, 200, longEntry, nlohmann::json::object()));
    fake->script(gateway("/api/digital/count"), Answer::respond(500, R"({"errors":[{"code":"500","message":"no"}]})"));
    auto r = read();
    r.readsCache = false;
    r.expiredOnFailure = true;
    result = run(r);
    EXPECT_EQ(result.calls, 1);
    EXPECT_EQ(result.value, 9);
    EXPECT_EQ(fake->requestCount(), 2u);
}

// Reading the same stored bytes again hands out what they decoded to the
// first time; the answer of a request, once stored, is not decoded again
// either. Every road that decodes a short stored entry shares this.
TEST_F(CachedGatewayReadTest, TheSameStoredBytesAreDecodedOnce) {
    auto decodes = std::make_shared<int>(0);
    GatewayCache::save(CacheNames::singleAccount, "42",
                       veltro::ConnectionResponse(nullptr, 200, R"({"n":5})", nlohmann::json::object()));
    const auto r = countingRead(read(), decodes);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(run(r).value, 5) << i;
        EXPECT_EQ(r.lookUp(), 5) << i;
    }
    EXPECT_EQ(*decodes, 1);

    // A refresh: the answer replaces the entry and is what later reads get,
    // without decoding it once more.
    fake->script(gateway("/api/digital/count"), Answer::respond(200, R"({"n":6})"));
    auto refresh = r;
    refresh.readsCache = false;
    EXPECT_EQ(run(refresh).value, 6);
    EXPECT_EQ(run(r).value, 6);
    EXPECT_EQ(r.lookUp(), 6);
    EXPECT_EQ(*decodes, 2);
    EXPECT_EQ(fake->requestCount(), 1u);
}

// Whatever changes or removes the stored bytes, a read gets what the bytes
// now say: a write of another body, a removal of the entry, a sign-out that
// empties the signed-in user's entries, a body that no longer decodes.
TEST_F(CachedGatewayReadTest, ChangedOrRemovedBytesNeverAnswerWithTheFormerValue) {
    signIn();
    struct Case {
        const char* name;
        bool inMemory;
        std::function<void()> change;
        std::optional<int> cachedAfter;  // what the cache alone answers afterwards
    };
    const auto write = [](const char* body) {
        GatewayCache::save(CacheNames::singleAccount, "42",
                           veltro::ConnectionResponse(nullptr, 200, body, nlohmann::json::object()));
    };
    const Case cases[] = {
        {"another body written", false, [&] { write(R"({"n":2})"); }, 2},
        {"the same length written", false, [&] { write(R"({"n":9})"); }, 9},
        {"an undecodable body written", false, [&] { write(R"({"n":"one"})"); }, std::nullopt},
        {"the entry removed", false, [] { GatewayCache::clear(CacheNames::singleAccount, "42"); }, std::nullopt},
        {"signed out and in again", false,
         [] {
             veltro::SessionRepository::sharedInstance()->invalidateSession("LOGIN");
             signIn("next-user");
         },
         std::nullopt},
        {"signed out and in again, kept in memory", true,
         [] {
             veltro::SessionRepository::sharedInstance()->invalidateSession("LOGIN");
             signIn("next-user");
         },
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        veltro::DiskCache().clean();
        auto r = read();
        r.sharesDecodedValue = true;
        r.inMemory = c.inMemory;
        fake->script(gateway("/api/digital/count"), Answer::respond(200, R"({"n":1})"));
        ASSERT_EQ(run(r).value, 1);
        ASSERT_EQ(run(r).value, 1);
        ASSERT_EQ(r.lookUp(), 1);
        c.change();
        EXPECT_EQ(r.lookUp(), c.cachedAfter);
        fake->script(gateway("/api/digital/count"), Answer::respond(200, R"({"n":3})"));
        EXPECT_EQ(run(r).value, c.cachedAfter.value_or(3));
    }
}

// Entries of other keys and languages are never answered by each other's
// decoded values, also when read one after the other by turns (the session
// kinds' entries: EntriesAreKeptApartBySessionKind and the sign-out above).
TEST_F(CachedGatewayReadTest, DecodedValuesOfDifferentEntriesNeverMix) {
    struct Case {
        const char* name;
        std::function<void()> first;   // makes the first entry the one read
        std::function<void()> second;  // makes the second one the one read
        std::string secondSuffix;
    };
    const Case cases[] = {
        {"key suffixes", [] {}, [] {}, "43"},
        {"device languages", [] { speakSpanish(false); }, [] { speakSpanish(); }, "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        veltro::DiskCache().clean();
        auto first = read();
        first.sharesDecodedValue = true;
        auto second = first;
        second.keySuffix = c.secondSuffix;
        c.first();
        fake->script(gateway("/api/digital/count"), Answer::respond(200, R"({"n":1})"));
        ASSERT_EQ(run(first).value, 1);
        c.second();
        fake->script(gateway("/api/digital/count"), Answer::respond(200, R"({"n":2})"));
        ASSERT_EQ(run(second).value, 2);
        for (int turn = 0; turn < 2; ++turn) {
            c.first();
            EXPECT_EQ(run(first).value, 1) << turn;
            c.second();
            EXPECT_EQ(run(second).value, 2) << turn;
        }
    }
}

// The same bytes read by two reads that decode them differently (another
// function, another value type, a decoder that follows the device's
// language) each get their own decoding.
TEST_F(CachedGatewayReadTest, TheSameBytesDecodedDifferentlyKeepEachDecoding) {
    GatewayCache::save(CacheNames::singleAccount, "42",
                       veltro::ConnectionResponse(nullptr, 200, R"({"n":5})", nlohmann::json::object()));
    GatewayCache::save(CacheNames::singleAccount, "42",
                       veltro::ConnectionResponse(nullptr, 200, R"({"n":5})", nlohmann::json::object()),
                       veltro::ApiType::Mule, false, "es_us");

    auto plain = read();
    plain.sharesDecodedValue = true;
    // Another function of the same value type, decoding to ten times the number.
    auto tenfold = plain;
    tenfold.function = "tenfold()";
    tenfold.decode = [decode = tenfold.decode](const std::string& body) -> std::optional<int> {
        auto n = decode(body);
        return n ? std::optional<int>(*n * 10) : std::nullopt;
    };
    // Another value type.
    CachedGatewayRead<std::string> text;
    text.name = CacheNames::singleAccount;
    text.keySuffix = "42";
    text.function = "count()";
    text.sharesDecodedValue = true;
    text.decode = [](const std::string& body) -> std::optional<std::string> { return "text " + body; };
    // A decoder that follows the device's language, as some records' texts do.
    auto spoken = plain;
    spoken.function = "spoken()";
    spoken.language = "es_us";
    spoken.decode = [decode = spoken.decode](const std::string& body) -> std::optional<int> {
        auto n = decode(body);
        if (!n) return std::nullopt;
        return veltro::VeltroCommonUtils::getDeviceLocale() == "es_us" ? -*n : *n;
    };

    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        EXPECT_EQ(plain.lookUp(), 5);
        EXPECT_EQ(tenfold.lookUp(), 50);
        EXPECT_EQ(text.lookUp(), std::string(R"(text {"n":5})"));
        speakSpanish(false);
        EXPECT_EQ(spoken.lookUp(), 5);
        speakSpanish();
        EXPECT_EQ(spoken.lookUp(), -5);
        speakSpanish(false);
    }
}

// A read that does not share its decoded value gives every reader a record
// of its own, decoded from the bytes, which that reader may change (a form
// edits the user it was given) without changing what the next reader gets.
TEST_F(CachedGatewayReadTest, WithoutSharingEachReaderGetsARecordOfItsOwn) {
    GatewayCache::save(CacheNames::singleAccount, "42",
                       veltro::ConnectionResponse(nullptr, 200, R"({"n":5})", nlohmann::json::object()));
    auto base = read();
    CachedGatewayRead<std::shared_ptr<int>> boxed;
    boxed.name = CacheNames::singleAccount;
    boxed.keySuffix = "42";
    boxed.function = "boxed()";
    boxed.decode = [decode = base.decode](const std::string& body) -> std::optional<std::shared_ptr<int>> {
        auto n = decode(body);
        if (!n) return std::nullopt;
        return std::make_shared<int>(*n);
    };
    auto first = boxed.lookUp();
    ASSERT_TRUE(first && *first);
    **first = 99;
    auto second = boxed.lookUp();
    ASSERT_TRUE(second && *second);
    EXPECT_EQ(**second, 5);
    EXPECT_NE(*second, *first);
}

} // namespace cached_gateway_read_tests
} // namespace rizirara::testing
