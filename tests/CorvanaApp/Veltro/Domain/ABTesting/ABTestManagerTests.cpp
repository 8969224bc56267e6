/*
 * Drives ABTestManager and ABTestInteractorImpl with content scripted per location in the shared
 * marketing SDK, then checks what reaches the callbacks and which locations were requested. A test
 * first serves content, then asks, then drains the run loop, because results are read only after
 * the loop is idle. The manager, its document and the SDK's request record are shared objects, and
 * the exact request lists hold only if a test starts with nothing loaded and nothing recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestInteractorImpl.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestManager.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ABTestEntity.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/MarketingAnalytics.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace ab_test_manager_tests {

using veltro::ABTestEntity;
using veltro::ABTestManager;
using Name = ABTestManager::TestNames;

class ABTestManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loop has to be installed before a test asks for anything, since its runUntilIdle()
        // is what brings the answers in.
        loop = platform::TestRunLoop::install();
        platform::Console::setSink([](std::string_view) {});  // the reasons of documents that do not decode
    }
    void TearDown() override { platform::Console::setSink(nullptr); }

    // onMain starts true and can only turn false, so it also reads true when no document was
    // handed over; check the number of documents first.
    struct Handed {
        std::vector<std::shared_ptr<ABTestEntity>> documents;
        bool onMain = true;
    };
    // Asks for the tests and runs the loop until everything answered.
    Handed ask(const std::vector<Name>& tests) {
        // The callback writes into this local by reference, so the loop must be drained before the
        // function returns.
        Handed handed;
        ABTestManager::shared().getComponent(
            tests,
            [&handed](std::shared_ptr<ABTestEntity> document) {
                handed.documents.push_back(std::move(document));
                auto queue = platform::DispatchQueue::current();
                // A missing current queue counts as not being on the main queue, and one wrong
                // call is enough to keep the flag false.
                handed.onMain = handed.onMain && queue && queue->isMain();
            },
            [](std::shared_ptr<veltro::ErrorEntity>) { ADD_FAILURE() << "failure is never called"; });
        loop->runUntilIdle();
        return handed;
    }
    static void serve(const std::string& location, std::optional<std::string> content) {
        sdk().setLocationContent(location, std::move(content));
    }
    static platform::MarketingAnalytics& sdk() { return platform::MarketingAnalytics::shared(); }

    std::shared_ptr<platform::TestRunLoop> loop;
};

// A test that fails stays absent and is asked again next time; a loaded one
// (even an empty array) is never asked again; the caller gets the same shared
// document once per call, on the main queue.
TEST_F(ABTestManagerTest, LoadsOnlyWhatItDoesNotHoldAndHandsTheSharedDocumentOnce) {
    // One location for each outcome: an array with an element, valid JSON of the wrong type, and
    // an empty array. The later checks tie a1-test to the call to action, a2-test to the button
    // and a3-test to the header.
    serve("a1-test", R"({"ctaComponent": [{"id": "UPGRADE", "templateId": "A"}]})");
    serve("a2-test", "{\"buttonComponent\": 3}");
    serve("a3-test", R"({"subscriberHeaderComponent": []})");

    auto first = ask({Name::ctaTestName, Name::buttonTestName, Name::subscriberHeaderTestName});
    ASSERT_EQ(first.documents.size(), 1u);
    EXPECT_TRUE(first.onMain);
    // Keeps the pointer from the first call, so the checks after the second call show that the
    // same object was filled in place.
    const auto document = first.documents[0];
    ASSERT_TRUE(document->ctaComponent);
    EXPECT_EQ((*document->ctaComponent)[0].templateID(), std::optional<std::string>("A"));
    EXPECT_FALSE(document->buttonComponent) << "a document that did not decode leaves its test absent";
    ASSERT_TRUE(document->subscriberHeaderComponent);
    EXPECT_TRUE(document->subscriberHeaderComponent->empty());
    EXPECT_EQ(sdk().targetingRequests(), (std::vector<std::string>{"a1-test", "a2-test", "a3-test"}));

    // Replaces the undecodable content at this location. The second call names all three tests in
    // reverse order, yet only a2-test is added to the record, giving 3 + 1 = 4 requests.
    serve("a2-test", R"({"buttonComponent": [{"id": "UPGRADE_BTN"}]})");
    auto second = ask({Name::subscriberHeaderTestName, Name::buttonTestName, Name::ctaTestName});
    ASSERT_EQ(second.documents.size(), 1u);
    EXPECT_EQ(second.documents[0], document) << "always the same document";
    ASSERT_TRUE(document->buttonComponent);
    EXPECT_EQ(document->buttonComponent->size(), 1u);
    EXPECT_EQ(sdk().targetingRequests(), (std::vector<std::string>{"a1-test", "a2-test", "a3-test", "a2-test"}));

    // An empty list still has to answer once with the shared document, and the request count stays
    // at 4.
    auto none = ask({});
    ASSERT_EQ(none.documents.size(), 1u);
    EXPECT_EQ(none.documents[0], document);
    EXPECT_EQ(sdk().targetingRequests().size(), 4u);
}

// An answer for one test takes only that test's array; the same test named
// twice is asked twice and handed over once.
TEST_F(ABTestManagerTest, TakesOnlyTheNamedTestsArray) {
    // The location asked for the call to action answers with a button array. It decodes, but the
    // requested array is missing from it, so neither field may be filled.
    serve("a1-test", R"({"buttonComponent": [{"id": "UPGRADE_BTN"}]})");
    auto handed = ask({Name::ctaTestName, Name::ctaTestName});
    ASSERT_EQ(handed.documents.size(), 1u);
    EXPECT_FALSE(handed.documents[0]->ctaComponent);
    EXPECT_FALSE(handed.documents[0]->buttonComponent) << "another test's array is not taken";
    EXPECT_EQ(sdk().targetingRequests(), (std::vector<std::string>{"a1-test", "a1-test"}));
}

// The marketing service answers on a thread of its own; the answer reaches
// the layers above (and so the shared document) on the main queue.
TEST_F(ABTestManagerTest, AnswersOnTheServicesOwnThreadReachTheDocumentOnTheMainQueue) {
    // This setting lives in the shared SDK, so the end of the test puts it back to null.
    sdk().setTargetingAnswerQueue(platform::DispatchQueue::global());
    serve("a1-test", R"({"ctaComponent": []})");
    // Filled only by the expected callbacks, so three true values mean that three answers arrived
    // and all of them on the main queue.
    std::vector<bool> onMain;
    auto record = [&onMain] {
        auto queue = platform::DispatchQueue::current();
        onMain.push_back(queue && queue->isMain());
    };
    veltro::ABTestInteractorImpl interactor;
    // The interactor is called directly because it passes errors on, which the manager's callers
    // do not see.
    interactor.getABTestItem(Name::ctaTestName, [&](std::shared_ptr<ABTestEntity>) { record(); },
                             [&](std::shared_ptr<veltro::ErrorEntity>) { ADD_FAILURE(); });
    std::shared_ptr<veltro::ErrorEntity> failure;
    // This test serves nothing for a2-test, so the request ends in error_INTERNAL, unlike content
    // that arrives but does not decode.
    interactor.getABTestItem(Name::buttonTestName, [&](std::shared_ptr<ABTestEntity>) { ADD_FAILURE(); },
                             [&](std::shared_ptr<veltro::ErrorEntity> error) {
                                 failure = error;
                                 record();
                             });
    // Valid JSON with an array as its root, so the answer arrives and fails in decoding, which is
    // reported as error_PARSER.
    serve("a3-test", "[1]");
    std::shared_ptr<veltro::ErrorEntity> notParsed;
    interactor.getABTestItem(Name::subscriberHeaderTestName, [&](std::shared_ptr<ABTestEntity>) { ADD_FAILURE(); },
                             [&](std::shared_ptr<veltro::ErrorEntity> error) {
                                 notParsed = error;
                                 record();
                             });
    // The callbacks hold references to locals of this test, and the checks below need all three
    // answers.
    loop->runUntilIdle();
    EXPECT_EQ(onMain, (std::vector<bool>{true, true, true}));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->errorConstant, veltro::ErrorConstants::error_INTERNAL);
    ASSERT_TRUE(notParsed);
    EXPECT_EQ(notParsed->errorConstant, veltro::ErrorConstants::error_PARSER);

    // Repeats the load through the manager while the SDK still answers off the main queue; the
    // empty array must end up present in the shared document.
    auto handed = ask({Name::ctaTestName});
    ASSERT_EQ(handed.documents.size(), 1u);
    EXPECT_TRUE(handed.documents[0]->ctaComponent);
    sdk().setTargetingAnswerQueue(nullptr);
}

} // namespace ab_test_manager_tests
