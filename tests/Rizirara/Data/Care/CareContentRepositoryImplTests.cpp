/*
 * Reads four content documents through the care interactor and checks when the disk copy answers,
 * which language it is filed under and how failures reach the caller. load() runs one read to its
 * end, and thin wrappers choose the entity type and the interactor method for it. The documents
 * follow different rules: the campaign is served from disk at any age, whereas the care page is
 * fetched again once its lifetime is over. The status block counter goes up when a read turns to
 * the network and stays put when the disk answers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Domain/Care/CareContentInteractor.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace care_content_repository_impl_tests {

using nlohmann::json;
using veltro::ApiType;
using veltro::CacheNames;
using veltro::ErrorConstants;

// The extra braces make components an array with one object: campaign("spring") gives
// {"components":[{"button":"Continue","key":"spring"}]}. The entity exposes that single object as
// components, and an empty array does not decode.
std::string campaign(const std::string& key) {
    return json{{"components", {{{"key", key}, {"button", "Continue"}}}}}.dump();
}
std::string issues(const std::string& title) {
    return json{{"id", "r"},
                {"title", title},
                {"lastModified", "1"},
                {"components", json::array()},
                {"children", json::array()}}
        .dump();
}
// Each entry becomes a list element of its own, so {"first", "second"} gives two objects with one
// name each, not one object with two names. The names under getreadyexclusionatst decode into
// lumoraExclusionATST.
std::string exclusions(std::vector<std::string> lumora) {
    json list = json::array();
    for (const auto& entry : lumora) {
        list.push_back({{"ATST-Lists", {{"getreadyexclusionatst", {entry}}, {"genericcampaignexclusionatst", json::array()}}}});
    }
    return list.dump();
}

class CareContentServiceTest : public DomainTest {
protected:
    std::string campaignURL(const std::string& language = "en_us") const {
        return content("/content/app/veltro/" + language + "/genericCampaign/_jcr_content.getPageData.json");
    }
    std::string issuesURL(const std::string& language = "en_us") const {
        return content("/content/app/veltro/" + language +
                       "/support/reportissues/_jcr_content.components.allchildren.json");
    }
    // The language is fixed here, so this fits tests that stay in English; the test that changes
    // the language in mid-read builds its own addresses.
    std::string careURL() const {
        return content("/content/app/veltro/en_us/care/_jcr_content.getPageData.getChildPages.json");
    }
    std::string exclusionsURL() const { return content("/etc/appcontent.atstpermissions.json"); }

    template <typename T>
    struct Result {
        int calls = 0;
        std::shared_ptr<T> value;
        std::shared_ptr<ErrorEntity> error;
    };
    // T cannot be deduced from the arguments, so each wrapper names it and passes a lambda that
    // picks the interactor method. Both callbacks share ownership of the result, which keeps it
    // valid for as long as either is held. If neither ran, calls is 0 and both pointers are null.
    template <typename T, typename Call>
    std::shared_ptr<Result<T>> load(Call call) {
        auto r = std::make_shared<Result<T>>();
        call(CareContentInteractor(), [r](std::shared_ptr<T> v) { ++r->calls; r->value = std::move(v); },
             [r](std::shared_ptr<ErrorEntity> e) { ++r->calls; r->error = std::move(e); }, countingStatusBlock());
        loop->runUntilIdle();
        return r;
    }
    auto campaignContent() {
        return load<CampaignContentEntity>([](CareContentInteractor i, auto s, auto f, auto b) { i.getCampaignContent(s, f, b); });
    }
    auto issueList() {
        return load<ZidizadeContentEntity>([](CareContentInteractor i, auto s, auto f, auto b) { i.getIssues(s, f, b); });
    }
    auto care() {
        return load<CareContentEntity>([](CareContentInteractor i, auto s, auto f, auto b) { i.getCareContent(s, f, b); });
    }
    auto atst() {
        return load<ATSTExclusionsEntity>([](CareContentInteractor i, auto s, auto f, auto b) { i.getATSTExclusions(s, f, b); });
    }
};

TEST_F(CareContentServiceTest, TheCampaignIsServedFromTheDiskWhateverItsAge) {
    fake->script(campaignURL(), Answer::respond(200, campaign("spring")));
    auto first = campaignContent();
    ASSERT_TRUE(first->value);
    EXPECT_EQ(first->value->components.key, "spring");
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_TRUE(GatewayCache::load(CacheNames::campaign, "", ApiType::AEM, false));
    EXPECT_EQ(platform::headerValue(fake->lastRequest()->headers, "ApplicationId"), "DEVU");

    // Ten lifetimes pass, yet the read below sends no request and leaves the status block alone.
    loop->advance(kContentLifetime * 10);
    auto old = campaignContent();
    ASSERT_TRUE(old->value);
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_TRUE(GatewayCache::load(CacheNames::campaign, "", ApiType::AEM, true));

    // Stored bytes that no longer decode are fetched again and replaced.
    veltro::ConnectionResponse stale(nullptr, 200, R"({"components":[]})", json::object());
    GatewayCache::save(CacheNames::campaign, "", stale, ApiType::AEM);
    fake->script(campaignURL(), Answer::respond(200, campaign("summer")));
    EXPECT_EQ(campaignContent()->value->components.key, "summer");
    EXPECT_EQ(campaignContent()->value->components.key, "summer");
    // One request for spring and one for summer: the last read is answered by the copy that
    // replaced the undecodable one.
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(CareContentServiceTest, TheCarePageIsFetchedAgainOnceExpiredAndOnlyItLogsAnUndecodableBody) {
    captureDebugLog();
    // The two pages differ in their number of children, so the size shows which one was served. An
    // empty childPages list still counts as a valid page.
    fake->script(careURL(), std::vector<Answer>{Answer::respond(200, R"({"childPages":[]})"),
                                                Answer::respond(200, R"({"childPages":[{"pageId":"a"}]})")});
    EXPECT_TRUE(care()->value);
    EXPECT_TRUE(care()->value);
    EXPECT_EQ(fake->requestCount(), 1u);
    loop->advance(kContentLifetime + 1);
    auto renewed = care();
    ASSERT_TRUE(renewed->value);
    EXPECT_EQ(renewed->value->childPages->size(), 1u);
    // Three reads ran the status block twice, because the second was answered from disk.
    EXPECT_EQ(statusBlockCalls, 2);

    fake->script(campaignURL(), Answer::respond(200, "not json"));
    auto badCampaign = campaignContent();
    ASSERT_TRUE(badCampaign->error);
    EXPECT_EQ(badCampaign->error->errorConstant, ErrorConstants::error_PARSER);
    // The log gathers messages over the whole test, so this absence has to be checked before the
    // care page fails and writes the same text.
    EXPECT_EQ(joinedLog().find("Could not create entity"), std::string::npos);

    // The renewed page is still fresh and would be served from disk; it has to expire before the
    // bad body is asked for.
    loop->advance(kContentLifetime + 1);
    fake->script(careURL(), Answer::respond(200, "not json"));
    auto badCare = care();
    ASSERT_TRUE(badCare->error);
    EXPECT_EQ(badCare->error->errorConstant, ErrorConstants::error_PARSER);
    // The server answered 200, but the error of an undecodable body carries 999 instead of that
    // status.
    EXPECT_EQ(badCare->error->statusCode, 999);
    EXPECT_NE(joinedLog().find("Could not create entity"), std::string::npos);
    EXPECT_NE(joinedLog().find("getCareContent(success:failure:showStatusBlock:)"), std::string::npos);
}

TEST_F(CareContentServiceTest, DocumentsComeInTheDeviceLanguageAndAreCachedApart) {
    fake->script(issuesURL("en_us"), Answer::respond(200, issues("Report")));
    fake->script(issuesURL("es_us"), Answer::respond(200, issues("Reportar")));
    fake->script(exclusionsURL(), Answer::respond(200, exclusions({"I-R"})));
    EXPECT_EQ(issueList()->value->title, "Report");
    EXPECT_TRUE(GatewayCache::load(CacheNames::zidizadeIssues, "en_us", ApiType::AEM, false));
    EXPECT_TRUE(atst()->value);

    speakSpanish();
    EXPECT_EQ(issueList()->value->title, "Reportar");
    EXPECT_TRUE(atst()->value);  // no language in its path, but one entry per language
    EXPECT_EQ(fake->requestCount(), 4u);
    speakSpanish(false);
    EXPECT_EQ(issueList()->value->title, "Report");
    EXPECT_TRUE(atst()->value);
    // The English copies outlived the Spanish reads, so the count stays at four: two documents in
    // two languages. With a single entry per document the Spanish answers would have replaced them
    // and both would be asked for again.
    EXPECT_EQ(fake->requestCount(), 4u);
}

TEST_F(CareContentServiceTest, ADocumentIsFiledUnderTheLanguageItWasRequestedIn) {
    // One row describes a document by its path, a body built around a marker and a way to read
    // that marker back, so the same steps can run for each row.
    struct Case {
        const char* name;
        std::string page;  // the path after the language
        std::function<std::string(const std::string& marker)> body;
        // Starts the read; the marker of the document it gave, "failed" otherwise.
        std::function<void(CareContentInteractor, std::shared_ptr<std::string>, ShowStatusBlock)> read;
    };
    const Case cases[] = {
        {"campaign", "/genericCampaign/_jcr_content.getPageData.json", campaign,
         [](CareContentInteractor i, std::shared_ptr<std::string> got, ShowStatusBlock block) {
             i.getCampaignContent([got](auto value) { *got = value->components.key; },
                                  [got](auto) { *got = "failed"; }, block);
         }},
        {"care page", "/care/_jcr_content.getPageData.getChildPages.json",
         [](const std::string& marker) { return json{{"childPages", {{{"pageId", marker}}}}}.dump(); },
         [](CareContentInteractor i, std::shared_ptr<std::string> got, ShowStatusBlock block) {
             i.getCareContent([got](auto value) { *got = value->childPages->at(0)["pageId"]; },
                              [got](auto) { *got = "failed"; }, block);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with an empty disk and a request count of zero, so the counts of 1 and
        // 2 below hold for each row.
        veltro::DiskCache().clean();
        fake->clearRequests();
        const auto url = [&c, this](const char* language) {
            return content(std::string("/content/app/veltro/") + language + c.page);
        };
        fake->script(url("en_us"), Answer::respond(200, c.body("english")));
        fake->script(url("es_us"), Answer::respond(200, c.body("spanish")));
        speakSpanish(false);
        std::function<void()> held;
        auto got = std::make_shared<std::string>();
        // This status block keeps the work instead of running it, which stops the read after the
        // cache has missed and before the request is built.
        c.read(CareContentInteractor(), got, [&held](std::function<void()> work) { held = std::move(work); });
        // The device language changes before the work runs: the work asks in
        // the new language and files the answer under it.
        speakSpanish();
        // Calling an empty function would throw. A filled one also proves that the read went to
        // the network path.
        ASSERT_TRUE(held);
        held();
        loop->runUntilIdle();
        EXPECT_EQ(*got, "spanish");
        ASSERT_EQ(fake->requestCount(), 1u);
        EXPECT_EQ(fake->lastRequest()->url, url("es_us"));

        auto read = [&c, this] {
            auto marker = std::make_shared<std::string>();
            c.read(CareContentInteractor(), marker, countingStatusBlock());
            loop->runUntilIdle();
            return *marker;
        };
        // No new request is sent, so the answer was stored where a Spanish read looks for it.
        EXPECT_EQ(read(), "spanish");
        EXPECT_EQ(fake->requestCount(), 1u);
        speakSpanish(false);
        // Had the held read filed its answer under English, the language it was started in, this
        // would give "spanish" and the count would stay at 1.
        EXPECT_EQ(read(), "english");
        EXPECT_EQ(fake->requestCount(), 2u);
    }
}

TEST_F(CareContentServiceTest, TheExclusionListsAreTheFirstElementOfANonEmptyList) {
    // An empty list is valid JSON but has no first element to decode, so it is refused and, as
    // checked below, not stored.
    fake->script(exclusionsURL(), std::vector<Answer>{Answer::respond(200, "[]"),
                                                      Answer::respond(200, exclusions({"first", "second"}))});
    auto empty = atst();
    ASSERT_TRUE(empty->error);
    EXPECT_EQ(empty->error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_FALSE(GatewayCache::load(CacheNames::ATSTexclusions, "", ApiType::AEM, true));

    auto two = atst();
    ASSERT_TRUE(two->value);
    EXPECT_EQ(two->value->atstLists.lumoraExclusionATST, (std::vector<std::string>{"first"}));
    auto stored = GatewayCache::load(CacheNames::ATSTexclusions, "", ApiType::AEM, true);
    ASSERT_TRUE(stored);
    // The whole answer is stored, both elements of it, although the entity exposes the first
    // alone.
    EXPECT_EQ(json::parse(*stored).size(), 2u);

    // Offline, the stored lists still answer; a document never stored fails.
    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    auto offline = atst();
    ASSERT_TRUE(offline->value);
    EXPECT_EQ(offline->value->atstLists.lumoraExclusionATST.at(0), "first");
    auto noIssues = issueList();
    ASSERT_TRUE(noIssues->error);
    EXPECT_EQ(noIssues->error->errorConstant, ErrorConstants::error_NO_CONNECTIVITY);
    // Four reads, three status blocks: the two fetches and the failed offline read of the issues
    // ran it, while the offline exclusion lists came from disk without it.
    EXPECT_EQ(statusBlockCalls, 3);

    reachability->setStatus(platform::ReachabilityStatus::reachableViaWiFi);
    fake->script(issuesURL(), Answer::respond(404, R"({"errors":[{"code":"404_NOT_FOUND","message":"No"}]})"));
    // The offline failure stored nothing, so this read reaches the server and gets the 404 with
    // the code from its body.
    auto missing = issueList();
    ASSERT_TRUE(missing->error);
    EXPECT_EQ(missing->error->code, "404_NOT_FOUND");
    EXPECT_EQ(missing->error->statusCode, 404);
}

} // namespace care_content_repository_impl_tests
} // namespace rizirara::testing
