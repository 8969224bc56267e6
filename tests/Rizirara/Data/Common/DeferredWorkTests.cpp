/*
 * Checks that network work finishes properly after the interactor that started it has been
 * released. A table of operations gives each one a scripted answer and a function that starts it
 * and hands back its interactor. The test runs each operation twice, dropping the interactor
 * either while the status block still holds the work or after the work has run but before the
 * event loop delivers the answer. Both times it expects one request, one success and no failure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreInteractor.hpp"
#include "tests/Rizirara/support/ChatTest.hpp"

namespace rizirara::testing {
namespace deferred_work_tests {

// A screen may let its interactor go while the network work it started is
// still to run: held by the status block, or waiting for its answer. The work
// must then run whole, on objects it keeps alive itself.
class DeferredWorkTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        // This id becomes part of the store URLs scripted in cases(), so the two must stay the
        // same.
        SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-1");
        // A new shared cart replaces whatever an earlier test left, and it must be in place before
        // the next line writes its id through shared().
        ShoppingCartEntity::setShared(std::make_shared<ShoppingCartEntity>());
        ShoppingCartEntity::shared()->cartID = "C1";
    }

    // One operation of one kind of repository: the answer that makes it
    // succeed, and how a screen starts it. `start` gives the interactor it made.
    struct Case {
        const char* name;
        std::string url;  // prefix of the request's URL
        int status;
        std::string body;
        // The interactor is returned as a shared_ptr<void> so that one table can hold different
        // classes; the pointer still destroys the real type. The callbacks must not capture the
        // interactor, or the test could not let it go.
        std::function<std::shared_ptr<void>(VoidBlock done, FailureBlock failed, ShowStatusBlock block)> start;
    };

    std::vector<Case> cases() const {
        const std::string stores = gateway("/api/digital/mobile/v1/stores/accounts/100000001/");
        return {
            {"store search", stores + "subscriptions/SUB-1/stores", 200,
             R"({"storesInfo":[{"storeId":"S1","name":"One","address":{"address1":"1 Main","city":"Lenexa",)"
             R"("state":"KS","zip":"66211"},"latitude":"38.9","longitude":"-94.6","timezone":"CST","phone":"1"}]})",
             [](VoidBlock done, FailureBlock failed, ShowStatusBlock block) {
                 auto interactor = std::make_shared<FindStoreInteractor>();
                 interactor->getAllStores(38.9, -94.6, std::nullopt, [done](auto) { done(); }, failed, block);
                 return std::shared_ptr<void>(interactor);
             }},
            {"favourite store", stores + "subscriptions/SUB-1/favorite-store", 204, "",
             [](VoidBlock done, FailureBlock failed, ShowStatusBlock block) {
                 auto interactor = std::make_shared<FindStoreInteractor>();
                 // The flag handed to the success block is ignored: being called at all is what
                 // counts as success here.
                 interactor->setFavoriteStore("S1", [done](bool) { done(); }, failed, block);
                 return std::shared_ptr<void>(interactor);
             }},
            {"store appointments", stores + "stores/S9/appointments", 200, "[]",
             [](VoidBlock done, FailureBlock failed, ShowStatusBlock block) {
                 auto interactor = std::make_shared<FindStoreInteractor>();
                 interactor->getStoreAppointments("S9", [done](auto) { done(); }, failed, block);
                 return std::shared_ptr<void>(interactor);
             }},
            {"chat engagement", engagementURL(), 200, engagementAnswer(),
             [](VoidBlock done, FailureBlock failed, ShowStatusBlock block) {
                 auto interactor = std::make_shared<ChatInteractorImpl>();
                 interactor->makeChatEngagementRequest("5555550123", "12", "I need help", [done](auto) { done(); },
                                                       failed, block);
                 return std::shared_ptr<void>(interactor);
             }},
            {"chat poll", messageURL(), 200, messages({{"state", "queued"}}),
             [](VoidBlock done, FailureBlock failed, ShowStatusBlock) {
                 // getMessage takes no status block, so nothing is ever held for this case and
                 // both rounds release the interactor after the call has returned.
                 auto interactor = std::make_shared<ChatInteractorImpl>();
                 interactor->getMessage([done](auto) { done(); }, failed);
                 return std::shared_ptr<void>(interactor);
             }},
            {"billing address", gateway("/api/digital/accounts/100000001/billing-contact"), 200,
             nlohmann::json{{"firstName", "Alex"},
                            {"address", {{"address1", "1 Main"}, {"city", "Springfield"}, {"state", "IL"},
                                         {"zip", "62701"}}},
                            {"subscriberCountNotMatchingBillingAddress", 0}}
                 .dump(),
             [](VoidBlock done, FailureBlock failed, ShowStatusBlock block) {
                 auto interactor = std::make_shared<BillingContactInteractorImpl>();
                 interactor->getBillingAddress([done](auto) { done(); }, failed, block);
                 return std::shared_ptr<void>(interactor);
             }},
        };
    }
};

TEST_F(DeferredWorkTest, WorkThatOutlivesItsInteractorRunsWhole) {
    enum class Gone { beforeTheWorkRuns, beforeTheAnswerArrives };
    for (const Case& c : cases()) {
        for (Gone gone : {Gone::beforeTheWorkRuns, Gone::beforeTheAnswerArrives}) {
            SCOPED_TRACE(std::string(c.name) +
                         (gone == Gone::beforeTheWorkRuns ? ", gone before its work" : ", gone before its answer"));
            // Both caches are emptied and the fake's script and requests cleared for each round.
            // Otherwise an answer stored by the first round could serve the second, and the
            // request count would not start from zero.
            veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
            veltro::MemoryCache::clearMagCache();
            fake->clearScript();
            fake->clearRequests();
            fake->scriptPrefix(c.url, Answer::respond(c.status, c.body));

            auto successes = std::make_shared<int>(0);
            auto failures = std::make_shared<std::vector<std::shared_ptr<ErrorEntity>>>();
            // The list is shared because the block captures it by value: every copy of the block
            // must add to the same list that the loop below reads.
            auto held = std::make_shared<std::vector<std::function<void()>>>();
            ShowStatusBlock block = [held, gone](std::function<void()> work) {
                if (gone == Gone::beforeTheWorkRuns) {
                    held->push_back(std::move(work));
                } else {
                    // The work runs inside start here, so the held list stays empty and the loop
                    // over it does nothing in this round.
                    work();
                }
            };
            auto interactor = c.start([successes] { ++*successes; },
                                      [failures](std::shared_ptr<ErrorEntity> error) { failures->push_back(error); },
                                      block);
            // This drops the only reference the test has. From here on, whatever the pending work
            // needs must be kept alive by the work itself.
            interactor.reset();
            // Work may hand on further work to the same block: run it too.
            for (std::size_t i = 0; i < held->size(); ++i) {
                // Running the work may append to the list and move its elements, so a copy is run
                // instead of a reference into the vector. For the same reason the loop goes by
                // index and reads the size again on each pass.
                auto work = (*held)[i];
                work();
            }
            // Work that hands on work keeps the block, and the block the work.
            held->clear();
            // Answers are delivered here, with the interactor already released by the test in both
            // rounds.
            loop->runUntilIdle();

            EXPECT_EQ(fake->requestCount(), 1u);
            // An exact count catches work that was silently dropped (0) as well as work that
            // answered twice (2).
            EXPECT_EQ(*successes, 1);
            // The message shows the first failure's code. Its condition is checked first because
            // the message is built from front(), which must not be called on an empty list, and
            // the code may be absent.
            EXPECT_TRUE(failures->empty()) << (failures->empty() || !failures->front()->code
                                                   ? std::string()
                                                   : *failures->front()->code);
        }
    }
}

} // namespace deferred_work_tests
} // namespace rizirara::testing
