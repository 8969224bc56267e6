/*
 * Asks the shared MarketingAnalytics instance for the content of several locations and checks what
 * each callback receives. Every request writes into its own Answered, which also counts the calls
 * and notes the queue they came on. Nothing may arrive until the test's run loop is run, so the
 * checks before and after runUntilIdle() tell a late answer from an immediate one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/MarketingAnalytics.hpp"

namespace marketing_analytics_targeting_tests {

using platform::MarketingAnalytics;

struct Answered {
    std::optional<std::string> content;
    int calls = 0;
    bool onMain = false;
};

// The callback keeps a reference to `into`, so that object must live until the run loop has
// delivered the answer.
MarketingAnalytics::TargetingRequest requestFor(const std::string& location, const std::string& fallback,
                                                Answered& into) {
    return {location, fallback, [&into](std::optional<std::string> content) {
                into.content = std::move(content);
                ++into.calls;
                auto queue = platform::DispatchQueue::current();
                // current() may give no queue, which counts as not being on the main one.
                into.onMain = queue && queue->isMain();
            }};
}

// Each request is answered once, later, on the main queue: with the
// location's content, else the default content; an empty text is no text.
TEST(MarketingAnalyticsTargeting, AnswersEachRequestOnceLaterOnTheMainQueue) {
    auto loop = platform::TestRunLoop::install();
    auto& sdk = MarketingAnalytics::shared();
    sdk.setLocationContent("a1-test", std::string(R"({"ctaComponent":[]})"));
    sdk.setLocationContent("a2-test", std::string());
    Answered held, empty, missing, fallback;
    sdk.retrieveLocationContent({requestFor("a1-test", "", held), requestFor("a2-test", "", empty),
                                 requestFor("a3-test", "", missing), requestFor("a4-test", "plain", fallback)});
    EXPECT_EQ(held.calls, 0) << "answered later, not inside the call";
    loop->runUntilIdle();
    EXPECT_EQ(held.content, std::optional<std::string>(R"({"ctaComponent":[]})"));
    EXPECT_EQ(empty.content, std::nullopt);
    EXPECT_EQ(missing.content, std::nullopt);
    EXPECT_EQ(fallback.content, std::optional<std::string>("plain"));
    for (const auto* answer : {&held, &empty, &missing, &fallback}) {
        EXPECT_EQ(answer->calls, 1);
        EXPECT_TRUE(answer->onMain);
    }
    // The whole list is compared, so the order of the requests matters and so would any additional
    // one.
    EXPECT_EQ(sdk.targetingRequests(), (std::vector<std::string>{"a1-test", "a2-test", "a3-test", "a4-test"}));

    // Setting nullopt takes back the content that "a1-test" was given above; the next request has
    // an empty default and so must get nothing.
    sdk.setLocationContent("a1-test", std::nullopt);
    Answered dropped;
    sdk.retrieveLocationContent({requestFor("a1-test", "", dropped)});
    loop->runUntilIdle();
    EXPECT_EQ(dropped.calls, 1);
    EXPECT_EQ(dropped.content, std::nullopt) << "content taken away is no longer answered";
}

} // namespace marketing_analytics_targeting_tests
