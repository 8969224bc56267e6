/*
 * Checks how SubscribersCardInteractor puts cards together from scripted server answers: one
 * request for the account's line list, then contracts, upgrade eligibility and device content for
 * a line that is not suspended. The fixture signs an account in and scripts answers by URL on
 * `fake`; `all()` starts the interactor, drains the event loop and hands back what the completion
 * delivered. Cached answers, scripts and recorded requests carry over between runs inside a test,
 * so a test that wants fresh loads clears them before it calls `all()` again. The last test asks
 * for the current line's card alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardInteractor.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/CacheProtocol.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace subscribers_card_interactor_tests {

using veltro::ErrorConstants;

// The signed-in session and the scripted URLs share this id. If they differed, the scripted
// answers would no longer fit the requests.
constexpr const char* kAccount = "100000001";

// One entry of the list answer. The number is a fixed prefix plus the id without its first letter,
// so "L2" gives "555555012"; the id must not be empty, because substr(1) would then throw. The
// item id ties the line to its content URL, and L1 alone is marked primary.
nlohmann::json line(const std::string& id, const std::string& status) {
    return {{"id", id}, {"status", status}, {"ptn", "55555501" + id.substr(1)}, {"nickName", id},
            {"itemId", "ITEM-" + id}, {"deviceType", "SMRTPH"}, {"primary", id == "L1"}};
}

// The ensemble id sits at the innermost level: devices, their details, the colour data, then the
// id that the tests pass to getDevice. Each additional pair of braces makes a JSON array with one
// object in it.
std::string deviceContent(const std::string& item) {
    return nlohmann::json{{"devices",
                           {{{"groupName", "Testphone"},
                             {"reviewcount", "3"},
                             {"averagerating", "4.5"},
                             {"groupId", "G"},
                             {"deviceDetails", {{{"skuColorData", {{{"ensembleId", item}}}}}}}}}}}
        .dump();
}

// Account 100000001 on the device session; every line's three loads answer.
class SubscribersCardInteractorTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            kAccount, std::string("L1"), "I", "R", 3, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::string("5555550101"), std::nullopt, false, std::nullopt));
        // The current line is stored apart from the primary line in the session data, so it has to
        // be set as well. Here both are L1.
        SubscriberRepositoryImpl().setCurrentSubscriberId("L1");
    }

    // Scripts good answers for the list and for the three loads of every line, suspended ones
    // included. A load that should not happen then shows up in the request count. A test that
    // wants a failure scripts the same URL again afterwards.
    void scriptLines(const std::vector<nlohmann::json>& lines) {
        // The vector becomes a JSON array even when it is empty, so an account without lines
        // answers "[]" and not null.
        fake->script(gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions"),
                     Answer::respond(200, nlohmann::json(lines).dump()));
        for (const auto& l : lines) {
            const std::string id = l["id"];
            fake->script(contractsURL(id), Answer::respond(200, R"({"contracts":[]})"));
            fake->script(eligibilityURL(id), Answer::respond(200, R"({"eligible":true})"));
            fake->script(contentURL(id), Answer::respond(200, deviceContent("ITEM-" + id)));
        }
    }
    std::string contractsURL(const std::string& id) const {
        return gateway(std::string("/api/digital/mobile/v1/contract/accounts/") + kAccount + "/subscriptions/" + id +
                       "/zuva-contracts");
    }
    std::string eligibilityURL(const std::string& id) const {
        return gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions/" + id +
                       "/upgrade-eligibility?checkEarlyUpgrade=true");
    }
    // The path carries the item id and not the bare line id: L2 is asked for as "ITEM-L2", the
    // itemId that line() gives it.
    std::string contentURL(const std::string& id) const {
        return content("/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.ITEM-" + id +
                       ".json?filter=ensembleId,skuImagePath");
    }

    // Calls are counted and not just flagged, so a second completion would be noticed. The cards
    // stay empty unless the result was a success.
    struct AllResult {
        int calls = 0;
        bool onMain = false;
        SubscribersCardInteractor::Cards cards;
        std::shared_ptr<ErrorEntity> error;
    };
    // The result is shared because the completion may run after this method has returned. With
    // held answers the loop goes idle while calls is still 0, and releasing them later fills in
    // the same object.
    std::shared_ptr<AllResult> all() {
        auto r = std::make_shared<AllResult>();
        SubscribersCardInteractor().getAllSubscribersInfo(
            [r](SubscribersCardInteractor::CardsResult result) {
                ++r->calls;
                // The thread and the queue are looked at inside the completion, because afterwards
                // neither can be told.
                r->onMain = platform::DispatchQueue::isMainThread() && platform::DispatchQueue::current() &&
                            platform::DispatchQueue::current()->isMain();
                if (result.isSuccess()) r->cards = *result.value();
                r->error = result.error();
            },
            countingStatusBlock());
        loop->runUntilIdle();
        return r;
    }
    static std::vector<std::string> ids(const SubscribersCardInteractor::Cards& cards) {
        std::vector<std::string> out;
        for (const auto& card : cards) out.push_back(card->subscriber->id);
        return out;
    }
};

// L3 is listed last, yet its card comes first and has none of the three entities. L1 and L2 follow
// with all of them: a canceled line is loaded just like an active one.
TEST_F(SubscribersCardInteractorTest, EveryLineGetsACardFromItsThreeLoadsAndSuspendedLinesComeFirst) {
    scriptLines({line("L1", "ACTIVE"), line("L2", "CANCELED"), line("L3", "SUSPENDED")});
    auto result = all();
    ASSERT_EQ(result->calls, 1);
    ASSERT_FALSE(result->error) << result->error->statusCode;
    EXPECT_TRUE(result->onMain);
    ASSERT_EQ(result->cards.size(), 3u);
    EXPECT_EQ(result->cards[0]->subscriber->id, "L3");
    EXPECT_FALSE(result->cards[0]->subscriptionContractEntity);
    EXPECT_FALSE(result->cards[0]->upgradeEligibilityEntity);
    EXPECT_FALSE(result->cards[0]->deviceContentEntity);
    for (std::size_t i = 1; i < 3; ++i) {
        const auto& card = result->cards[i];
        EXPECT_TRUE(card->subscriptionContractEntity);
        ASSERT_TRUE(card->upgradeEligibilityEntity);
        EXPECT_EQ(card->upgradeEligibilityEntity->eligible, true);
        ASSERT_TRUE(card->deviceContentEntity);
        // Looking the device up by the card's own line id shows that the content of one line did
        // not land on the other line's card.
        EXPECT_TRUE(card->deviceContentEntity->getDevice("ITEM-" + card->subscriber->id));
    }
    // The list and three loads for each of the two lines that are not suspended.
    EXPECT_EQ(fake->requestCount(), 7u);
    EXPECT_EQ(statusBlockCalls, 7);

    // Everything is cached now: the second assembly sends nothing.
    auto again = all();
    EXPECT_EQ(again->cards.size(), 3u);
    EXPECT_EQ(fake->requestCount(), 7u);
    EXPECT_EQ(statusBlockCalls, 7);
}

// A card can do without device content but not without eligibility. In the first run L2 keeps its
// card with a null content entity; in the second its 403 fails the whole answer, and L1's card is
// not delivered either.
TEST_F(SubscribersCardInteractorTest, ADeviceContentFailureKeepsTheCardAnotherFailureFailsTheWhole) {
    scriptLines({line("L1", "ACTIVE"), line("L2", "ACTIVE")});
    // Scripted after scriptLines, so that it takes the place of the 200 set there for the same
    // URL.
    fake->script(contentURL("L2"), Answer::respond(500, ""));
    auto withoutContent = all();
    ASSERT_FALSE(withoutContent->error);
    ASSERT_EQ(withoutContent->cards.size(), 2u);
    for (const auto& card : withoutContent->cards) {
        EXPECT_EQ(card->deviceContentEntity != nullptr, card->subscriber->id == "L1");
        EXPECT_TRUE(card->upgradeEligibilityEntity);
    }

    // With the cache left as it is, the eligibility from the first run would answer again and the
    // 403 would not be asked for.
    veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
    fake->script(eligibilityURL("L2"), Answer::respond(403, R"({"errors":[{"code":"403_FORBIDDEN"}]})"));
    auto failed = all();
    EXPECT_EQ(failed->calls, 1);
    ASSERT_TRUE(failed->error);
    EXPECT_EQ(failed->error->code, "403_FORBIDDEN");
    EXPECT_TRUE(failed->cards.empty());
}

// A line whose contracts or eligibility cannot be loaded gets no card: that
// load's own error fails the answer, and of two failures the later answer's.
TEST_F(SubscribersCardInteractorTest, AFailedContractOrEligibilityLoadFailsWithThatLoadsError) {
    struct Row {
        const char* name;
        bool contractsFail;
        bool eligibilityFail;
        bool contractsAnswerLast;
        const char* code;
    };
    // In the first two rows the failing load answers last, after the other has succeeded. In the
    // last two both loads fail and only their order differs, so the expected code shows which
    // failure is kept.
    const std::vector<Row> rows = {
        {"the contracts", true, false, true, "CONTRACTS_DOWN"},
        {"the eligibility", false, true, false, "ELIGIBILITY_DOWN"},
        {"both, the contracts answering last", true, true, true, "CONTRACTS_DOWN"},
        {"both, the eligibility answering last", true, true, false, "ELIGIBILITY_DOWN"},
    };
    // The answer is held until released, so the test decides the order in which the loads answer.
    const auto failing = [](const char* code) {
        return Answer::hold(Answer::respond(503, nlohmann::json{{"errors", {{{"code", code}}}}}.dump()));
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows use the same URLs, so the cached answers, scripts and recorded requests of the
        // row before are dropped first.
        veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
        fake->clearScript();
        fake->clearRequests();
        fake->script(gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions"),
                     Answer::respond(200, nlohmann::json::array({line("L1", "ACTIVE")}).dump()));
        fake->script(contractsURL("L1"), row.contractsFail ? failing("CONTRACTS_DOWN")
                                                           : Answer::hold(Answer::respond(200, R"({"contracts":[]})")));
        fake->script(eligibilityURL("L1"), row.eligibilityFail
                                               ? failing("ELIGIBILITY_DOWN")
                                               : Answer::hold(Answer::respond(200, R"({"eligible":true})")));
        // The content is not held, so a completion that stays away below is waiting for the other
        // two loads.
        fake->script(contentURL("L1"), Answer::respond(200, deviceContent("ITEM-L1")));

        auto result = all();
        ASSERT_EQ(result->calls, 0) << "the card waits for both loads";
        const std::string last = row.contractsAnswerLast ? contractsURL("L1") : eligibilityURL("L1");
        const std::string first = row.contractsAnswerLast ? eligibilityURL("L1") : contractsURL("L1");
        // The loop runs until idle after each release, so the first answer is fully handled before
        // the second arrives.
        for (const auto& url : {first, last}) {
            for (const auto& sent : fake->sent()) {
                if (sent.request.url == url) fake->release(sent.task);
            }
            loop->runUntilIdle();
        }
        ASSERT_EQ(result->calls, 1);
        ASSERT_TRUE(result->error);
        EXPECT_EQ(result->error->code, std::string(row.code));
        EXPECT_TRUE(result->cards.empty());
    }
}

// An empty list is a success with no cards and not an error. Lines that are all suspended still
// get their cards, in list order, for the price of the list request alone.
TEST_F(SubscribersCardInteractorTest, AccountsWithoutLinesOrWithSuspendedLinesOnlyNeedNoLoads) {
    scriptLines({});
    auto none = all();
    ASSERT_FALSE(none->error);
    EXPECT_TRUE(none->cards.empty());

    veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
    // Sets the count back, so the single request expected below is the list load of the second
    // run.
    fake->clearRequests();
    scriptLines({line("L1", "SUSPENDED"), line("L2", "SUSPENDED")});
    auto suspended = all();
    EXPECT_TRUE(suspended->onMain);
    EXPECT_EQ(ids(suspended->cards), (std::vector<std::string>{"L1", "L2"}));
    EXPECT_EQ(fake->requestCount(), 1u);

    // Without an account the list fails at once.
    veltro::SessionRepository::sharedInstance()->invalidateSession("MAG");
    auto noAccount = all();
    ASSERT_TRUE(noAccount->error);
    EXPECT_EQ(noAccount->error->message, "AccountId not found");
}

TEST_F(SubscribersCardInteractorTest, TheCurrentLinesCard) {
    scriptLines({line("L1", "ACTIVE"), line("L2", "SUSPENDED")});
    struct CardResult {
        int calls = 0;
        std::string queue;
        std::shared_ptr<SubscribersCardViewModel> card;
        std::shared_ptr<ErrorEntity> error;
    };
    // This completion is expected on the user-initiated global queue, where all() expects the main
    // queue, so the label of the queue it runs on is recorded. Without a current queue the label
    // is empty.
    auto current = [&] {
        auto r = std::make_shared<CardResult>();
        SubscribersCardInteractor().getCurrentSubscriberInfo(
            [r](SubscribersCardInteractor::CardResult result) {
                ++r->calls;
                auto queue = platform::DispatchQueue::current();
                r->queue = queue ? queue->label() : "";
                if (result.isSuccess()) r->card = *result.value();
                r->error = result.error();
            },
            countingStatusBlock());
        loop->runUntilIdle();
        return r;
    };
    auto active = current();
    ASSERT_EQ(active->calls, 1);
    ASSERT_TRUE(active->card);
    EXPECT_TRUE(active->card->subscriptionContractEntity);
    EXPECT_EQ(active->queue, platform::DispatchQueue::global(platform::QualityOfService::userInitiated)->label());

    // The list is already cached from L1's card and a suspended line needs no further loads, so
    // switching to L2 must leave the count as it is.
    const auto before = fake->requestCount();
    SubscriberRepositoryImpl().setCurrentSubscriberId("L2");
    auto suspended = current();
    ASSERT_TRUE(suspended->card);
    EXPECT_EQ(suspended->card->subscriber->id, "L2");
    EXPECT_FALSE(suspended->card->subscriptionContractEntity);
    EXPECT_EQ(fake->requestCount(), before);

    // The id is stored although no line has it. The lookup then ends in an internal error and not
    // in an empty card.
    SubscriberRepositoryImpl().setCurrentSubscriberId("L9");
    auto missing = current();
    ASSERT_TRUE(missing->error);
    EXPECT_EQ(missing->error->errorConstant, ErrorConstants::error_INTERNAL);
}

} // namespace subscribers_card_interactor_tests
} // namespace rizirara::testing
