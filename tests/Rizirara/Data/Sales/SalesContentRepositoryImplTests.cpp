/*
 * Checks the sales content calls against a scripted content server: the link each one asks for,
 * the entry it stores, the language it belongs to and the error it ends in. documents() is a table
 * with one row for each kind of content, and several tests walk it or pick rows by position.
 * Catalogue lists too long for one link are tested with LongCatalogue, which plays the server, and
 * askHeld, which leaves the requests open so that the test chooses the order of the answers.
 * Network, clock, language and cache are shared through the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentDataStoreNetwork.hpp"
#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentRepositoryImpl.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Cache/DiskCache.hpp"
#include "tests/Rizirara/Data/Sales/SalesContentTest.hpp"
#include "tests/Rizirara/support/ContentFixtures.hpp"

namespace rizirara::testing {
namespace sales_content_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;
using Filters = DevicesContentEntity::Filters;

// One document of the content table: how to ask for it, where it is fetched,
// the body the server answers, where it is cached and whether an undecodable
// answer is logged.
struct Document {
    std::string name;
    // The rows deliver different record types, so success is reduced to a bool: true when the call
    // delivered a usable record. That lets one table and one loop serve them all.
    std::function<void(SalesContentInteractorImpl&, std::function<void(bool)>, FailureBlock, ShowStatusBlock)> ask;
    std::string path;
    std::string body;
    CacheNames cacheName;
    std::string key;
    bool logs;
};

// Adapts a bool callback to a call that delivers a record pointer. A null record becomes false, so
// a success without a record does not pass for a loaded document.
template <typename T>
std::function<void(T)> present(std::function<void(bool)> done) {
    return [done](T value) { done(static_cast<bool>(value)); };
}

// Builds a "data" answer from the fixture entries in the order of the ids. The wrapped form puts
// each entry into an array of its own, as the plans answer has it: [[A],[B]]. The services answer
// is the plain [A,B].
std::string entriesOf(const std::string& name, const std::vector<std::string>& ids, bool wrapped) {
    const json byId = ContentFixtures::byIds(name);
    json data = json::array();
    for (const auto& id : ids) data.push_back(wrapped ? json::array({byId[id]}) : byId[id]);
    return json{{"data", data}}.dump();
}

// The order of the rows matters, because tests take row 0 as the plans and row 1 as the upgrade
// page. Note that ids are joined by commas in the link, while the cache keys of plans and services
// join them by hyphens.
std::vector<Document> documents() {
    // Device groups are taken by position here: 0 and 1 make up the catalogue answer, and 4
    // answers for ITEM-TP13-128-MID. Reordering the fixture would pair links with the wrong
    // groups.
    const json groups = ContentFixtures::byIds("devices");
    return {
        {"plans", [](auto& i, auto ok, auto fail, auto status) {
             i.getPlansContent({"PLN-UNL-PLUS", "PLN-TAB-10GB"}, present<std::shared_ptr<SalesPlansContentEntity>>(ok),
                               fail, status); },
         "/etc/plans.get.ensembleId.PLN-UNL-PLUS,PLN-TAB-10GB.json", entriesOf("plans", {"PLN-UNL-PLUS", "PLN-TAB-10GB"}, true),
         CacheNames::plansContent, "PLN-UNL-PLUS-PLN-TAB-10GB", false},
        {"upgrade page", [](auto& i, auto ok, auto fail, auto status) {
             i.getSalesContent(present<std::shared_ptr<SalesContentEntity>>(ok), fail, status); },
         "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json",
         ContentFixtures::text(ContentFixtures::kUpgradePage), CacheNames::salesContent, "", true},
        {"equipment protection", [](auto& i, auto ok, auto fail, auto status) {
             i.getCarapexContent("CPXPLUS", present<std::shared_ptr<EquipmentProtectionEntity>>(ok), fail, status); },
         "/content/app/veltro/en_us/veltroComplete/_jcr_content.getVeltroComplete.CPXPLUS.json",
         ContentFixtures::byIds("equipment-protection")["CPXPLUS"].dump(), CacheNames::equipmentProtection, "CPXPLUS", true},
        {"device details", [](auto& i, auto ok, auto fail, auto status) {
             i.getDeviceDetailContents("ITEM-TP13-128-MID", present<std::shared_ptr<DeviceDetailContentEntity>>(ok),
                                       fail, status); },
         "/etc/devices.getDeviceDetails.ensembleId.ITEM-TP13-128-MID.json", groups[4].dump(),
         CacheNames::deviceDetailsContent, "ITEM-TP13-128-MID", true},
        {"payment options", [](auto& i, auto ok, auto fail, auto status) {
             // This call delivers a list and not a record, so a list with at least one option is
             // what counts as loaded.
             i.getDevicePaymentOptionsContent(
                 [ok](std::vector<std::shared_ptr<DevicePaymentOptionContent>> list) { ok(!list.empty()); }, fail,
                 status); },
         "/etc/adminpage.getcontent.device-payment-options.json", ContentFixtures::text(ContentFixtures::kPaymentOptions),
         CacheNames::devicePaymentoptions, "", true},
        {"shipping options", [](auto& i, auto ok, auto fail, auto status) {
             i.getDeviceShippingOptions(present<std::shared_ptr<DeviceShippingOptionsEntity>>(ok), fail, status); },
         "/etc/adminpage.getcontent.device-shipping-options.json", ContentFixtures::text(ContentFixtures::kShippingOptions),
         CacheNames::deviceShippingContent, "", true},
        {"services", [](auto& i, auto ok, auto fail, auto status) {
             i.getServiceContent({"CPXPLUS", "INTLTXT"}, present<std::shared_ptr<ServiceContentEntity>>(ok), fail,
                                 status); },
         "/etc/services.get.ensembleId.CPXPLUS,INTLTXT.json", entriesOf("services", {"CPXPLUS", "INTLTXT"}, false),
         CacheNames::serviceContent, "CPXPLUS-INTLTXT", true},
        {"trade-in lists", [](auto& i, auto ok, auto fail, auto status) {
             i.getAALTradeInContent(present<std::shared_ptr<AALTradeInContentEntity>>(ok), fail, status); },
         "/content/dam/veltro/commerce/tradein-dropdown.config.json", ContentFixtures::text(ContentFixtures::kTradeIn),
         CacheNames::aalTradeInContent, "", false},
        {"catalogue", [](auto& i, auto ok, auto fail, auto status) {
             // The filters appear under their wire names, ensembleId and skuImagePath, in the
             // query of the link and again at the end of the cache key. The same ids with other
             // filters are therefore a separate entry.
             i.getDevicesContent({Filters::ensembleID, Filters::imagePath}, {"ITEM-100000001-01", "ITEM-100000001-02"},
                                 present<std::shared_ptr<DevicesContentEntity>>(ok), fail, status); },
         "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.ITEM-100000001-01,"
         "ITEM-100000001-02.json?filter=ensembleId,skuImagePath",
         json{{"devices", {groups[0], groups[1]}}}.dump(), CacheNames::multipleDeviceDetails,
         "ITEM-100000001-01,ITEM-100000001-02,ensembleId,skuImagePath", false},
        {"shop tab", [](auto& i, auto ok, auto fail, auto status) {
             i.getShopContent(present<std::shared_ptr<ShopComponentsEntity>>(ok), fail, status); },
         "/content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json", ContentFixtures::text(ContentFixtures::kShop),
         CacheNames::shopContent, "", false},
    };
}

// A catalogue of `count` items, one group each, except that the first group
// also holds the last item.
struct LongCatalogue {
    std::vector<std::string> ids;
    // Maps an item id to a full copy of its group, so the server side can look up each id of a
    // link by itself.
    std::map<std::string, json> groupOf;

    // For 600 items this gives the ids ITEM-WALL-0000 to ITEM-WALL-0599 and 599 groups, numbered 0
    // to 598. Group 0 holds items 0000 and 0599, so the first and the last part of a split list
    // both name it.
    explicit LongCatalogue(int count) {
        for (int i = 0; i < count; ++i) {
            char id[32];
            // Padding to four digits gives the ids one length, 14 characters for counts up to
            // 10000, and keeps them well inside the buffer.
            std::snprintf(id, sizeof id, "ITEM-WALL-%04d", i);
            ids.emplace_back(id);
        }
        // The loop stops one short of the count because the last item has no group of its own; it
        // was put into group 0.
        for (int i = 0; i + 1 < count; ++i) {
            json items = json::array({{{"ensembleId", ids[i]}}});
            if (i == 0) items.push_back({{"ensembleId", ids.back()}});
            json group = {{"groupId", "GRP-WALL-" + std::to_string(i)},
                          {"groupName", "Wallphone " + std::to_string(i)},
                          {"reviewcount", "12"},
                          {"averagerating", "4.5"},
                          {"deviceDetails", {{{"deviceId", "DEV-WALL-" + std::to_string(i)}, {"skuColorData", items}}}}};
            for (const auto& item : group["deviceDetails"][0]["skuColorData"]) groupOf[item["ensembleId"]] = group;
        }
    }
    // The answer to a catalogue link: the groups of its ids, each once, as the content server gives them.
    std::string answer(const std::string& url) const {
        const std::string marker = "ensembleId.";
        // The ids are the text between the marker and ".json", so a query with filters after it
        // plays no part.
        const auto from = url.find(marker) + marker.size();
        const auto list = url.substr(from, url.find(".json", from) - from);
        json groups = json::array();
        std::size_t start = 0;
        // The bound is inclusive so that the last id is taken too. For "A,B" the first round cuts
        // "A" at comma 1 and goes on from 2; the second finds no comma, uses the length 3, takes
        // "B" and moves to 4, which ends the loop. An id that is not in the catalogue makes at()
        // throw.
        while (start <= list.size()) {
            const auto comma = std::min(list.find(',', start), list.size());
            const auto& group = groupOf.at(list.substr(start, comma - start));
            // A group is compared as a whole and added once for each answer. Two separate answers
            // can still both contain it, and dropping that repeat is left to the repository under
            // test.
            if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
            start = comma + 1;
        }
        return json{{"devices", groups}, {"lastModified", "2024-05-01"}}.dump();
    }
};

class SalesContentRepositoryTest : public SalesContentTest {
protected:
    // The interactor lives just for the length of the starting call, so an answer that comes later
    // has to arrive without it.
    Outcome<bool> ask(const Document& document, ShowStatusBlock status = nullptr) {
        return run<bool>(
            [&document](std::function<void(bool)> ok, FailureBlock fail, ShowStatusBlock block) {
                SalesContentInteractorImpl interactor;
                document.ask(interactor, std::move(ok), std::move(fail), std::move(block));
            },
            std::move(status));
    }
    // Reads the stored text straight from the cache, without decoding it, so an entry that no
    // longer decodes can be seen as well.
    static std::optional<std::string> cached(const Document& document, const std::string& language = "en_us") {
        return GatewayCache::loadContent(document.cacheName, document.key, language);
    }

    static constexpr const char* kCataloguePath =
        "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.";
    using DevicesOutcome = Outcome<std::shared_ptr<DevicesContentEntity>>;
    // Asks for the catalogue content of `ids` with every request held; the
    // outcome fills in as the held requests are answered.
    std::shared_ptr<DevicesOutcome> askHeld(const std::vector<Filters>& filters, const std::vector<std::string>& ids) {
        // Held requests are recorded but get no answer until the test completes them one by one.
        fake->scriptPrefix(content(kCataloguePath), Answer::hold());
        // The method returns while the requests are still open, so the outcome is shared with the
        // callbacks and filled in later.
        auto outcome = std::make_shared<DevicesOutcome>();
        SalesContentInteractorImpl().getDevicesContent(
            filters, ids,
            [outcome](auto devices) {
                ++outcome->successes;
                outcome->value = std::move(devices);
            },
            [outcome](auto error) {
                ++outcome->failures;
                outcome->error = std::move(error);
            },
            countingStatusBlock());
        // Lets the queued work run, so that the requests have been sent when the caller looks at
        // them.
        loop->runUntilIdle();
        return outcome;
    }
};

TEST_F(SalesContentRepositoryTest, EachDocumentIsFetchedOnceThenServedFromTheCache) {
    std::size_t requests = 0;
    int blocks = 0;
    for (const auto& document : documents()) {
        fake->script(content(document.path), Answer::respond(200, document.body));
        auto first = ask(document);
        EXPECT_EQ(first.successes, 1) << document.name << (first.error ? " failed" : "");
        EXPECT_TRUE(first.value) << document.name;
        // A download runs the status block once, and the cached read below must leave the count
        // where it is.
        EXPECT_EQ(statusBlockCalls, ++blocks) << document.name;
        ASSERT_EQ(fake->requestCount(), ++requests) << document.name;
        EXPECT_EQ(fake->requests().back().url, content(document.path)) << document.name;
        // The stored entry is the body exactly as the server sent it, not a record written out
        // again.
        EXPECT_EQ(cached(document), document.body) << document.name;

        auto second = ask(document);
        EXPECT_EQ(second.successes, 1) << document.name;
        // A cached document is delivered inside the call itself, before it returns, so a caller
        // must be ready for its callback at that point.
        EXPECT_TRUE(second.beforeReturn) << document.name;
        EXPECT_EQ(statusBlockCalls, blocks) << document.name;
        EXPECT_EQ(fake->requestCount(), requests) << document.name;
    }
    // Unsigned, bodiless GETs with the content server's own headers and time-out.
    const auto sent = fake->requests().front();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_FALSE(sent.body);
    EXPECT_EQ(sent.timeoutSeconds, 30.0);
    // Looking up a header that was not sent gives an empty string from the map, which fails the
    // comparison instead of breaking the test.
    std::map<std::string, std::string> headers(sent.headers.begin(), sent.headers.end());
    EXPECT_EQ(headers["ApplicationId"], "DEVU");
    EXPECT_FALSE(headers.count("authorization") || headers.count("access_token"));

    // The cart's purge takes the lower funnel only; the order's takes both.
    veltro::DiskCache().clearCacheFiles(veltro::CacheType::salesLowerFunnel);
    for (const auto& document : documents()) {
        // The payment and shipping options are the two lower funnel documents; the other eight
        // entries must survive this purge.
        const bool lower = document.cacheName == CacheNames::devicePaymentoptions ||
                           document.cacheName == CacheNames::deviceShippingContent;
        EXPECT_EQ(cached(document).has_value(), !lower) << document.name;
    }
}

TEST_F(SalesContentRepositoryTest, AnUndecodableAnswerIsNeitherStoredNorServed) {
    captureDebugLog();
    for (const auto& document : documents()) {
        // The log is emptied for each document, or the message of an earlier row would count for a
        // later one.
        log.clear();
        // The body is well-formed JSON but fits none of the documents, so the refusal comes from
        // decoding the record and not from parsing the text.
        fake->script(content(document.path), Answer::respond(200, R"({"unexpected":true})"));
        auto outcome = ask(document);
        ASSERT_EQ(outcome.failures, 1) << document.name;
        EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_PARSER) << document.name;
        EXPECT_EQ(outcome.error->statusCode, 999) << document.name;
        EXPECT_FALSE(outcome.error->code || outcome.error->message) << document.name;
        // Compares two booleans, so it fails both when an expected message is absent and when one
        // appears for a document that should stay silent.
        EXPECT_EQ(joinedLog().find("Could not create entity") != std::string::npos, document.logs) << document.name;
        EXPECT_FALSE(cached(document)) << document.name;
    }
}

TEST_F(SalesContentRepositoryTest, AFailedDownloadLeavesTheStoredEntryAndUsesTheRightErrorReader) {
    const auto all = documents();
    const auto& plans = all[0];
    const auto& page = all[1];
    // Stored copies that no longer decode: both documents are asked for again.
    auto stale = std::make_shared<veltro::ConnectionResponse>(nullptr, 200, "stale", json::object());
    GatewayCache::saveSalesContent(plans.cacheName, plans.key, *stale, "en_us");
    GatewayCache::saveSalesContent(page.cacheName, page.key, *stale, "en_us");
    const std::string body = R"({"code":"CNT-500","description":"Content unavailable"})";
    fake->script(content(plans.path), Answer::respond(500, body));
    fake->script(content(page.path), Answer::respond(500, body));

    auto planFailure = ask(plans);
    ASSERT_EQ(planFailure.failures, 1);
    EXPECT_EQ(planFailure.error->code, "CNT-500");
    EXPECT_EQ(planFailure.error->message, "Content unavailable");  // the sales reader knows "description"
    EXPECT_EQ(planFailure.error->statusCode, 500);
    auto pageFailure = ask(page);
    ASSERT_EQ(pageFailure.failures, 1);
    EXPECT_EQ(pageFailure.error->code, "CNT-500");
    EXPECT_FALSE(pageFailure.error->message);  // the gateway envelope does not
    // The failed download did not remove the old entry, even though that entry cannot be decoded.
    EXPECT_EQ(cached(plans), "stale");
    EXPECT_EQ(cached(page), "stale");

    // The stored page is still the unreadable one, so the cache cannot answer and the lack of a
    // connection reaches the caller. With a good copy stored, this call would not need the
    // network.
    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    auto offline = ask(page);
    ASSERT_TRUE(offline.error);
    EXPECT_EQ(offline.error->errorConstant, ErrorConstants::error_NO_CONNECTIVITY);
}

TEST_F(SalesContentRepositoryTest, EntriesLiveForTheSalesContentLifetime) {
    const auto page = documents()[1];
    fake->script(content(page.path), Answer::respond(200, page.body));
    ask(page);
    // One second before the end of the lifetime the entry still answers at once; two seconds more
    // put it one second past the end, and the page is downloaded a second time.
    loop->advance(kSalesContentLifetime - 1);
    EXPECT_TRUE(ask(page).beforeReturn);
    loop->advance(2);
    ask(page);
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(SalesContentRepositoryTest, KeysFollowTheOrderOfIdsAndTheFilters) {
    // The key is the ids joined by commas, one more comma, and then the filters joined by commas.
    // The separator stays when there are no filters, which gives "a,b,".
    EXPECT_EQ(SalesContentRepositoryImpl::devicesContentKey({"a", "b"}, {}), "a,b,");
    EXPECT_EQ(SalesContentRepositoryImpl::devicesContentKey({"a", "b"}, {Filters::ensembleID, Filters::imagePath}),
              "a,b,ensembleId,skuImagePath");

    const std::string base = "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.ITEM-TP13-128-MID.json";
    const json groups = ContentFixtures::byIds("devices");
    fake->script(content(base), Answer::respond(200, json{{"devices", {groups[4]}}}.dump()));
    // Filters are sent in the caller's order and repeats are kept. This link gets an empty
    // catalogue on purpose, so its entry can be told from the one without filters.
    fake->script(content(base + "?filter=skuImagePath,ensembleId,ensembleId"),
                 Answer::respond(200, json{{"devices", json::array()}}.dump()));
    auto devices = [this](std::vector<Filters> filters) {
        return run<std::shared_ptr<DevicesContentEntity>>([filters](auto ok, auto fail, auto status) {
            SalesContentInteractorImpl().getDevicesContent(filters, {"ITEM-TP13-128-MID"}, ok, fail, status);
        });
    };
    EXPECT_EQ(devices({}).value->devices().size(), 1u);
    EXPECT_TRUE(devices({Filters::imagePath, Filters::ensembleID, Filters::ensembleID}).value->devices().empty());
    // Answered from the first entry again: had the filtered read overwritten it, the list would be
    // empty here. The request count of 2 shows that this call sent nothing.
    EXPECT_EQ(devices({}).value->devices().size(), 1u);
    EXPECT_EQ(fake->requestCount(), 2u);

    auto plans = [this](std::vector<std::string> ids) {
        return run<std::shared_ptr<SalesPlansContentEntity>>([ids](auto ok, auto fail, auto status) {
            SalesContentInteractorImpl().getPlansContent(ids, ok, fail, status);
        });
    };
    fake->scriptPrefix(content("/etc/plans.get.ensembleId."), Answer::respond(200, R"({"data":[]})"));
    plans({"A", "B"});
    plans({"B", "A"});
    plans({"A", "B"});
    // Two requests from the catalogue part, then one for A,B and one for B,A. The last call
    // repeats A,B and is served from the cache, so the order of the ids makes a different entry
    // but a repeat does not.
    EXPECT_EQ(fake->requestCount(), 4u);
    EXPECT_TRUE(GatewayCache::loadContent(CacheNames::plansContent, "B-A", "en_us"));
}

TEST_F(SalesContentRepositoryTest, ValuesAContentPathCannotCarryAreRefusedBeforeSending) {
    // Any content link would be answered with 200, so a value that slipped through would show up
    // as a sent request and not be mistaken for a refusal.
    fake->scriptPrefix(kContent, Answer::respond(200, R"({"data":[]})"));
    auto services = [this](std::vector<std::string> codes) {
        return run<std::shared_ptr<ServiceContentEntity>>([codes](auto ok, auto fail, auto status) {
            SalesContentInteractorImpl().getServiceContent(codes, ok, fail, status);
        });
    };
    auto plans = [this](std::vector<std::string> ids) {
        return run<std::shared_ptr<SalesPlansContentEntity>>([ids](auto ok, auto fail, auto status) {
            SalesContentInteractorImpl().getPlansContent(ids, ok, fail, status);
        });
    };
    auto details = [this](std::string id) {
        return run<std::shared_ptr<DeviceDetailContentEntity>>([id](auto ok, auto fail, auto status) {
            SalesContentInteractorImpl().getDeviceDetailContents(id, ok, fail, status);
        });
    };
    auto protection = [this](std::string id) {
        return run<std::shared_ptr<EquipmentProtectionEntity>>([id](auto ok, auto fail, auto status) {
            SalesContentInteractorImpl().getCarapexContent(id, ok, fail, status);
        });
    };
    auto devices = [this](std::vector<std::string> ids) {
        return run<std::shared_ptr<DevicesContentEntity>>([ids](auto ok, auto fail, auto status) {
            SalesContentInteractorImpl().getDevicesContent({}, ids, ok, fail, status);
        });
    };
    // Dots, slashes, commas and question marks have a meaning of their own in a content link. With
    // "A,B" as one id, for example, the link would read as a request for two. The calls run while
    // this list is built, so the errors are settled before the loop checks them.
    std::vector<std::pair<const char*, std::shared_ptr<ErrorEntity>>> refused = {
        {"a space next to a comma", plans({"A", " B"}).error},
        {"a dot", services({"A.json"}).error},
        {"a path separator", details("a/b").error},
        {"a comma in one id", protection("A,B").error},
        {"a query", protection("A?x=1").error},
        {"an untrimmed item id", devices({" ITEM-1"}).error},
        {"text beyond ASCII", details("ITEM-\xC3\xA9").error},
    };
    for (const auto& [name, error] : refused) {
        ASSERT_TRUE(error) << name;
        EXPECT_EQ(error->errorConstant, ErrorConstants::error_UNKNOWN) << name;
    }
    EXPECT_EQ(fake->requestCount(), 0u);

    // Plan and service codes are trimmed at both ends; an empty list is sent as it is.
    EXPECT_FALSE(plans({" A", "B "}).error);
    EXPECT_EQ(services({}).error->errorConstant, ErrorConstants::error_PARSER);  // sent; "data" holds no service
    ASSERT_EQ(fake->requestCount(), 2u);
    // Just the outer ends of the list lose their spaces: " A" and "B " give A,B. In the refused
    // pair "A" and " B" the space sits beside the comma, inside the list, and is not removed.
    EXPECT_EQ(fake->requests()[0].url, content("/etc/plans.get.ensembleId.A,B.json"));
    EXPECT_EQ(fake->requests()[1].url, content("/etc/services.get.ensembleId..json"));

    // Without a data connection such a value fails as every other request does.
    fake->clearRequests();
    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    for (const auto& [name, error] : {std::pair{"a space next to a comma", plans({"A", " B"}).error},
                                      std::pair{"a path separator", details("a/b").error},
                                      std::pair{"an untrimmed item id", devices({" ITEM-1"}).error}}) {
        ASSERT_TRUE(error) << name;
        // The same values gave error_UNKNOWN while connected, so the connection has the first say
        // over the value check.
        EXPECT_EQ(error->errorConstant, ErrorConstants::error_NO_CONNECTIVITY) << name;
    }
    EXPECT_EQ(fake->requestCount(), 0u);
}

// A list of items too long for one link is asked for in parts, each link
// within the bound; the answers, whatever order they arrive in, are joined in
// the order of the ids, a group two parts name kept once, and the whole is
// stored under the key of the whole list.
TEST_F(SalesContentRepositoryTest, ALongCatalogueListIsAskedForInPartsAndJoinedInTheOrderOfItsIds) {
    // 600 ids of 14 characters and 599 commas come to 8999 characters before the rest of the link
    // is added, which is enough to force a split.
    const LongCatalogue catalogue(600);
    const std::vector<Filters> filters{Filters::ensembleID, Filters::imagePath};
    const std::string path = kCataloguePath;
    auto outcome = askHeld(filters, catalogue.ids);

    const auto sent = fake->sent();
    ASSERT_GT(sent.size(), 1u);
    // Collects the id lists of the links in the order they were sent. If the result equals the
    // whole list, no id was lost, repeated or moved where the list was cut.
    std::string asked;
    for (const auto& part : sent) {
        const auto& url = part.request.url;
        EXPECT_LE(url.size(), SalesContentDataStoreNetwork::maxContentURLLength);
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix test. With the suffix test below it ensures that the lengths subtracted for the
        // id list are really there.
        ASSERT_EQ(url.rfind(content(path), 0), 0u) << url;
        const std::string end = ".json?filter=ensembleId,skuImagePath";
        ASSERT_EQ(url.substr(url.size() - end.size()), end);
        asked += (asked.empty() ? "" : ",") + url.substr(content(path).size(), url.size() - content(path).size() - end.size());
    }
    std::string all;
    for (const auto& id : catalogue.ids) all += (all.empty() ? "" : ",") + id;
    EXPECT_EQ(asked, all);
    // No part has been answered, so neither callback may have run.
    EXPECT_EQ(outcome->calls(), 0);
    // The last part is answered first, so joining in order of arrival would leave the groups in
    // the wrong order.
    for (auto part = sent.rbegin(); part != sent.rend(); ++part) {
        ASSERT_TRUE(fake->complete(part->task, Answer::respond(200, catalogue.answer(part->request.url))));
        loop->runUntilIdle();
    }

    ASSERT_EQ(outcome->successes, 1) << (outcome->error ? outcome->error->message.value_or("") : "");
    ASSERT_EQ(outcome->failures, 0);
    const auto& groups = outcome->value->devices();
    // Items 0000 and 0599 stand at the two ends of the list and share group 0, so two parts return
    // that group. 600 items therefore give 599 groups, with the shared one at its first place.
    ASSERT_EQ(groups.size(), 599u);
    for (std::size_t i = 0; i < groups.size(); ++i) EXPECT_EQ(groups[i].groupID, "GRP-WALL-" + std::to_string(i));
    for (const auto& id : catalogue.ids) EXPECT_TRUE(outcome->value->getItem(id)) << id;
    EXPECT_EQ(outcome->value->getDevice(catalogue.ids.back())->groupID, "GRP-WALL-0");

    const auto stored = GatewayCache::loadContent(CacheNames::multipleDeviceDetails,
                                                  SalesContentRepositoryImpl::devicesContentKey(catalogue.ids, filters),
                                                  "en_us");
    ASSERT_TRUE(stored);
    // A field beside the groups is carried over into the joined document that is stored.
    EXPECT_EQ(json::parse(*stored)["lastModified"], "2024-05-01");
    auto again = run<std::shared_ptr<DevicesContentEntity>>([&](auto ok, auto fail, auto status) {
        SalesContentInteractorImpl().getDevicesContent(filters, catalogue.ids, ok, fail, status);
    });
    // Served from the store; an entry this long is decoded on a worker, so it answers on a later turn.
    ASSERT_GE(stored->size(), CachedGatewayRead<std::shared_ptr<DevicesContentEntity>>::kDecodedOffMainQueueFrom);
    EXPECT_FALSE(again.beforeReturn);
    EXPECT_EQ(again.value->devices().size(), 599u);
    // The repeated read of the whole list adds no request, although the list was first loaded in
    // several parts.
    EXPECT_EQ(fake->requestCount(), sent.size());
}

// One part that fails fails the whole read, once, with its error, whatever
// the other parts answer; nothing is stored. Without a connection nothing is sent.
TEST_F(SalesContentRepositoryTest, APartOfALongCatalogueListThatFailsFailsTheWholeRead) {
    const LongCatalogue catalogue(600);
    struct Case {
        const char* name;
        Answer answer;
        ErrorConstants error;
        long long status;
    };
    const Case cases[] = {
        {"a server error", Answer::respond(503, R"({"error":{"errors":{"errorCode":"CNT-503"}}})"),
         ErrorConstants::error_SYSTEM, 503},
        {"a page that is no catalogue", Answer::respond(200, "<html>Busy</html>"), ErrorConstants::error_PARSER, 999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the requests of the previous case, so the list of sent parts below belongs to this
        // case.
        fake->clearRequests();
        auto outcome = askHeld({}, catalogue.ids);
        const auto sent = fake->sent();
        ASSERT_GT(sent.size(), 1u);
        for (std::size_t i = 0; i < sent.size(); ++i) {
            // The second part fails after the first has been answered well, and any parts after it
            // are answered well too. None of those answers may add a success or a second failure.
            const auto answer = i == 1 ? c.answer : Answer::respond(200, catalogue.answer(sent[i].request.url));
            ASSERT_TRUE(fake->complete(sent[i].task, answer));
            loop->runUntilIdle();
        }
        EXPECT_EQ(outcome->successes, 0);
        ASSERT_EQ(outcome->failures, 1);
        EXPECT_EQ(outcome->error->errorConstant, c.error);
        EXPECT_EQ(outcome->error->statusCode, c.status);
        // Beyond showing that no partial catalogue is kept, this matters to the loop: a stored
        // entry under this key would answer the next case without any request to fail.
        EXPECT_FALSE(GatewayCache::loadContent(CacheNames::multipleDeviceDetails,
                                               SalesContentRepositoryImpl::devicesContentKey(catalogue.ids, {}),
                                               "en_us"));
    }

    fake->clearRequests();
    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    auto offline = run<std::shared_ptr<DevicesContentEntity>>([&](auto ok, auto fail, auto status) {
        SalesContentInteractorImpl().getDevicesContent({}, catalogue.ids, ok, fail, status);
    });
    EXPECT_EQ(offline.failures, 1);
    ASSERT_TRUE(offline.error);
    EXPECT_EQ(offline.error->errorConstant, ErrorConstants::error_NO_CONNECTIVITY);
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(SalesContentRepositoryTest, EachLanguageHasItsOwnDocumentsAndEntries) {
    const auto page = documents()[1];
    fake->script(content(page.path), Answer::respond(200, page.body));
    fake->script(content(page.path, true),
                 Answer::respond(200, ContentFixtures::text(ContentFixtures::kUpgradePage, "es")));
    // Each call asks for the page in the language that is current at that moment and gives its
    // title, which tells the two documents apart.
    auto title = [this]() {
        return run<std::shared_ptr<SalesContentEntity>>([](auto ok, auto fail, auto status) {
                   SalesContentInteractorImpl().getSalesContent(ok, fail, status);
               }).value->title;
    };
    EXPECT_EQ(title(), "Upgrade");
    useLanguage("es-US");
    EXPECT_EQ(title(), "Cambio de equipo");
    EXPECT_EQ(title(), "Cambio de equipo");
    useLanguage("en-US");
    EXPECT_EQ(title(), "Upgrade");
    // Four titles were read with two downloads: the repeat in Spanish and the return to English
    // both came from the cache, so switching language does not discard the other entry.
    EXPECT_EQ(fake->requestCount(), 2u);

    // The language is taken when the request goes out: a switch while the
    // work waits files the Spanish document as Spanish.
    veltro::DiskCache().clean();
    // The status block keeps the work instead of running it, which holds the request back until
    // the test releases it.
    std::function<void()> pending;
    auto late = run<std::shared_ptr<SalesContentEntity>>(
        [](auto ok, auto fail, auto status) { SalesContentInteractorImpl().getSalesContent(ok, fail, status); },
        [&pending](std::function<void()> work) { pending = std::move(work); });
    useLanguage("es-US");
    // The language was switched between the call and this release, so the link and the cache entry
    // checked below must both follow the language at sending time.
    pending();
    loop->runUntilIdle();
    EXPECT_EQ(fake->requests().back().url, content(page.path, true));
    EXPECT_FALSE(cached(page, "en_us"));
    EXPECT_TRUE(cached(page, "es_us"));
}

} // namespace sales_content_repository_impl_tests
} // namespace rizirara::testing
