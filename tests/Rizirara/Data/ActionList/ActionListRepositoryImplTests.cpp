/*
 * Tests the action list document: JSON chosen by device and language, fetched from the content
 * server, cached, and handed out whole, as a tab's sections or as a tab's contents. The fixture
 * pins the device so that the URL is known, and all, sections and contents each run one interactor
 * call until the loop is idle. The tests then vary clock, language and scripted answers, and use
 * request and status block counts to see where an answer came from. Later reads depend on what
 * earlier ones stored, so the steps cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Domain/ActionList/ActionListInteractor.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace action_list_repository_impl_tests {

using Tabs = ActionListEntity::ActionListTabTypes;
using veltro::CacheNames;
using veltro::ErrorConstants;

nlohmann::json item(const std::string& title) {
    return {{"title", title}, {"actionType", "internal"}, {"actionUri", "/" + title}};
}

// Builds a tab whose title equals its id, with one section "S" holding one row. Without contents
// the key is left out altogether, which is a different document from one with an empty contents
// array.
nlohmann::json tab(const std::string& id, const std::string& firstRow,
                   std::optional<nlohmann::json> contents = std::nullopt) {
    nlohmann::json t = {{"id", id}, {"title", id}, {"sections", {{{"title", "S"}, {"items", {item(firstRow)}}}}}};
    if (contents) t["contents"] = *contents;
    return t;
}

class ActionListServiceTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        // These values end up in the document URL, with dots and commas turned into underscores:
        // 5.10.0 becomes 5_10_0 and iPhone11,2 becomes iPhone11_2. A change here needs the same
        // change in url().
        changeDevice([](platform::DeviceInfo& info) {
            info.infoDictionary["CFBundleShortVersionString"] = "5.10.0";
            info.systemVersion = "12.4.1";
            info.hardwareMachine = "iPhone11,2";
            info.preferredLanguages = {"en-US"};
        });
    }

    std::string url(const std::string& language) const {
        return content("/etc/appcontent.actions.veltro." + language + ".5_10_0,iPhone11_2,12_4_1,all,all,ios.json");
    }

    static std::string document(std::vector<nlohmann::json> tabs) { return nlohmann::json{{"tabs", tabs}}.dump(); }

    // Serves the three kinds of call: a success fills list, sections or items, a failure fills
    // error, and calls is raised either way.
    struct Result {
        int calls = 0;
        std::shared_ptr<ActionListEntity> list;
        std::vector<ActionListEntity::Tab::Section> sections;
        std::vector<std::shared_ptr<ActionListItem>> items;
        std::shared_ptr<ErrorEntity> error;
    };
    FailureBlock onFailure(const std::shared_ptr<Result>& r) {
        return [r](std::shared_ptr<ErrorEntity> e) { ++r->calls; r->error = std::move(e); };
    }
    std::shared_ptr<Result> all() {
        auto r = std::make_shared<Result>();
        ActionListInteractor().getAllActionList([r](auto list) { ++r->calls; r->list = list; }, onFailure(r),
                                                countingStatusBlock());
        loop->runUntilIdle();
        return r;
    }
    std::shared_ptr<Result> sections(Tabs tab) {
        auto r = std::make_shared<Result>();
        ActionListInteractor().getActionList(tab, [r](auto s) { ++r->calls; r->sections = s; }, onFailure(r),
                                             countingStatusBlock());
        loop->runUntilIdle();
        return r;
    }
    std::shared_ptr<Result> contents(Tabs tab) {
        auto r = std::make_shared<Result>();
        ActionListInteractor().getActionListContent(tab, [r](auto i) { ++r->calls; r->items = i; }, onFailure(r),
                                                    countingStatusBlock());
        loop->runUntilIdle();
        return r;
    }
};

TEST_F(ActionListServiceTest, TheDocumentIsFetchedOnceForTheDeviceAndServedFromTheCache) {
    captureDebugLog();
    fake->script(url("en_us"), Answer::respond(200, document({tab("account", "profile")})));
    auto first = all();
    ASSERT_TRUE(first->list) << (first->error ? first->error->statusCode : 0);
    EXPECT_EQ(statusBlockCalls, 1);
    ASSERT_EQ(fake->requestCount(), 1u);
    const auto request = *fake->lastRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(platform::headerValue(request.headers, "ApplicationId"), "DEVU");
    EXPECT_NE(joinedLog().find("aem-url=" + url("en_us")), std::string::npos);

    // A fresh cached document answers before the call returns, without the
    // status block: the tab shows its rows at once.
    int answeredAtOnce = 0;
    // The loop is not run between this call and the check, so a count of 1 shows that the callback
    // ran before the call returned. That is also why capturing a local by reference is enough
    // here.
    ActionListInteractor().getActionList(
        Tabs::Account, [&](auto) { ++answeredAtOnce; }, [&](auto) { ++answeredAtOnce; }, countingStatusBlock());
    EXPECT_EQ(answeredAtOnce, 1);

    // Every cut of a fresh cached document answers without the status block.
    EXPECT_EQ(all()->calls, 1);
    EXPECT_EQ(sections(Tabs::Account)->sections.at(0).items.at(0)->itemTitle, "profile");
    EXPECT_EQ(contents(Tabs::Account)->calls, 1);
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_EQ(fake->requestCount(), 1u);

    // A Spanish device asks for its own document and caches it apart.
    speakSpanish();
    // The English document is still fresh at this point, so the request for this one shows that a
    // cached entry is not shared between languages.
    fake->script(url("es_us"), Answer::respond(200, document({tab("account", "perfil")})));
    EXPECT_EQ(sections(Tabs::Account)->sections.at(0).items.at(0)->itemTitle, "perfil");
    speakSpanish(false);
    // Back in English the first document is found again, which keeps the total at two requests.
    EXPECT_EQ(sections(Tabs::Account)->sections.at(0).items.at(0)->itemTitle, "profile");
    EXPECT_EQ(fake->requestCount(), 2u);

    // Past the content lifetime the read drops the entry and fetches again.
    loop->advance(kContentLifetime + 1);
    fake->script(url("en_us"), Answer::respond(200, document({tab("account", "renewed")})));
    EXPECT_EQ(sections(Tabs::Account)->sections.at(0).items.at(0)->itemTitle, "renewed");
    EXPECT_EQ(fake->requestCount(), 3u);
}

// The screens reading the unchanged stored document share its one decoded
// record; a document of other bytes (a refresh, the other language) is a
// record of its own.
TEST_F(ActionListServiceTest, ReadsOfTheUnchangedDocumentShareOneRecord) {
    fake->script(url("en_us"), Answer::respond(200, document({tab("account", "profile")})));
    const auto fetched = all()->list;
    ASSERT_TRUE(fetched);
    const auto cached = all()->list;
    // Compares pointers, not content: the cached read must hand out the very object that the fetch
    // produced.
    EXPECT_EQ(cached, fetched);
    EXPECT_EQ(all()->list, fetched);

    speakSpanish();
    fake->script(url("es_us"), Answer::respond(200, document({tab("account", "perfil")})));
    const auto spanish = all()->list;
    ASSERT_TRUE(spanish);
    // fetched is still held here, so its address cannot be reused and unequal pointers do mean
    // separate records.
    EXPECT_NE(spanish, fetched);
    EXPECT_EQ(sections(Tabs::Account)->sections.at(0).items.at(0)->itemTitle, "perfil");
    speakSpanish(false);
    EXPECT_EQ(all()->list, fetched);

    loop->advance(kContentLifetime + 1);
    fake->script(url("en_us"), Answer::respond(200, document({tab("account", "renewed")})));
    const auto renewed = all()->list;
    ASSERT_TRUE(renewed);
    EXPECT_NE(renewed, fetched);
    EXPECT_EQ(sections(Tabs::Account)->sections.at(0).items.at(0)->itemTitle, "renewed");
    EXPECT_EQ(fake->requestCount(), 3u);
}

// Two tabs share the id billing, and the later one supplies both sections and contents: its row is
// "second" and its content "c1". Of its two content groups just the first is handed out, so "c2"
// does not appear. The id Support, with a capital, does not match Tabs::Support.
TEST_F(ActionListServiceTest, TabsAreChosenByExactIdAndTheLastMatchWins) {
    fake->script(url("en_us"),
                 Answer::respond(200, document({tab("billing", "first", nlohmann::json::array()),
                                                tab("billing", "second",
                                                    nlohmann::json{{{"items", {item("c1")}}}, {{"items", {item("c2")}}}}),
                                                tab("Support", "capital"), tab("account", "noContents")})));
    auto billing = sections(Tabs::Billing);
    ASSERT_EQ(billing->sections.size(), 1u);
    EXPECT_EQ(billing->sections[0].items[0]->itemTitle, "second");
    auto billingContent = contents(Tabs::Billing);
    ASSERT_EQ(billingContent->items.size(), 1u);
    EXPECT_EQ(billingContent->items[0]->itemTitle, "c1");
    // A tab that exists but has no contents key is a success with an empty list, in contrast to a
    // tab that is not found.
    auto accountContent = contents(Tabs::Account);
    EXPECT_EQ(accountContent->calls, 1);
    EXPECT_TRUE(accountContent->items.empty());
    EXPECT_FALSE(accountContent->error);

    // Support differs from the stored id in case and Usage has no tab in the document, so both
    // kinds of call end in the same error.
    for (Tabs missing : {Tabs::Support, Tabs::Usage}) {
        for (const auto& r : {sections(missing), contents(missing)}) {
            EXPECT_EQ(r->calls, 1);
            ASSERT_TRUE(r->error);
            EXPECT_EQ(r->error->errorConstant, ErrorConstants::error_INTERNAL);
            EXPECT_EQ(r->error->message, "Invalid Tab name");
            EXPECT_EQ(r->error->statusCode, 999);
        }
    }
    EXPECT_TRUE(all()->list);
}

TEST_F(ActionListServiceTest, AFailedRefreshServesAStoredDocumentEvenWhenItHasExpired) {
    captureDebugLog();
    // Nothing stored: an undecodable answer is a parse failure and nothing is cached.
    fake->script(url("en_us"), Answer::respond(200, R"({"tabs":[{"id":"account"}]})"));
    // The scripted tab has an id but neither title nor sections, so the body is valid JSON that
    // still yields no list.
    auto undecodable = all();
    ASSERT_TRUE(undecodable->error);
    EXPECT_EQ(undecodable->error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_NE(joinedLog().find("Could not create entity"), std::string::npos);
    EXPECT_FALSE(GatewayCache::load(CacheNames::actionLists, "", veltro::ApiType::AEM, true));

    // A document stored while the refresh is in flight and expired by the time it
    // fails is served, for a failed request and for an undecodable answer alike.
    for (auto failing : {Answer::respond(503, R"({"errors":[{"code":"503"}]})"), Answer::respond(200, "<html>")}) {
        // Removes the answers left from earlier steps so that the held failure is the one this
        // refresh gets.
        fake->clearScript();
        fake->script(url("en_us"), Answer::hold(failing));
        auto result = std::make_shared<Result>();
        ActionListInteractor().getAllActionList([result](auto list) { ++result->calls; result->list = list; },
                                                onFailure(result), countingStatusBlock());
        loop->runUntilIdle();
        // One held task shows that the call found nothing usable in the cache and is waiting for
        // an answer. On the second pass the entry left by the first has already expired.
        ASSERT_EQ(fake->heldTasks().size(), 1u);
        // The order builds the case: the document is stored after the call began, so the call
        // could not use it at once; it is then aged past its lifetime; the failure is released
        // last and so meets an expired document.
        veltro::ConnectionResponse stored(nullptr, 200, document({tab("account", "stored")}), nlohmann::json::object());
        GatewayCache::save(CacheNames::actionLists, "", stored, veltro::ApiType::AEM);
        loop->advance(kContentLifetime + 1);
        fake->releaseAll();
        loop->runUntilIdle();
        EXPECT_EQ(result->calls, 1);
        ASSERT_TRUE(result->list);
        EXPECT_EQ(result->list->tabs.at(0).sections.at(0).items.at(0)->itemTitle, "stored");
    }

    // A document that had expired before the call began is dropped by the read,
    // so a failed refresh then fails.
    fake->clearScript();
    fake->script(url("en_us"), Answer::respond(500, R"({"errors":[{"code":"500_DOWN"}]})"));
    auto failed = all();
    EXPECT_FALSE(failed->list);
    ASSERT_TRUE(failed->error);
    EXPECT_EQ(failed->error->code, "500_DOWN");

    // The 500 is still scripted, but with no connection the call reports error_NO_CONNECTIVITY
    // instead of that answer.
    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    auto offline = all();
    ASSERT_TRUE(offline->error);
    EXPECT_EQ(offline->error->errorConstant, ErrorConstants::error_NO_CONNECTIVITY);
}

} // namespace action_list_repository_impl_tests
} // namespace rizirara::testing
