/*
 * Exercises the sales agreement calls against scripted answers: fetching the device, terms and
 * pricing options, posting their acceptances and downloading an agreement PDF. The fixture wraps
 * the get calls of SalesAgreementInteractorImpl so that a test receives a result holding a value
 * or an error. Tests steer the calls through the cartID of the shared ShoppingCartEntity and the
 * answers scripted on fake, and both have to be in place before the call is made. Request counts,
 * cache entries and files on disk then show what a call did besides returning its result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Sales/Upgrade/Cart/Agreements/SalesAgreementRepositoryImpl.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesAgreementInteractor.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"
#include "tests/Rizirara/Data/Sales/Upgrade/Cart/CartTest.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {
namespace sales_agreement_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;

// The extra brace level turns a value into a JSON array of objects. With one level fewer, the key
// and value pairs would collapse into a single object.
const json kDevices = {{"specificContractAgreements",
                        {{{"uniqueId", "P1_PPOIB"}, {"required", true}, {"contractTermInfo", {{"contractType", {{"type", "PPOIB"}}}}}}}},
                       {"commonContractAgreements", {{{"key", "WCA"}, {"required", false}}}}};
const json kTerms = {{"agreementTemplates", {{{"key", "T1"}, {"required", true}}}}};
// One template is optional and one is required, so the acceptance test can show that both are sent
// as accepted whatever their required flag says.
const json kPricing = {{"agreementTemplates", {{{"key", "PR1"}, {"required", false}}, {{"key", "PR2"}, {"required", true}}}}};

// Each helper uses a temporary interactor that is gone once its lambda returns. Whatever carries
// over from one call to the next, such as a cached answer, therefore can't live in that object.
class SalesAgreementTest : public CartTest {
protected:
    using Options = std::shared_ptr<SalesDeviceAgreementOptionsEntity>;
    using Terms = std::shared_ptr<SalesTermsAgreementOptionsEntity>;

    Result<Options> devices() {
        return run<Options>([this](auto success, auto failure) {
            SalesAgreementInteractorImpl().getDeviceAgreementOptions(success, failure, countingStatusBlock());
        });
    }
    Result<Terms> terms() {
        return run<Terms>([this](auto success, auto failure) {
            SalesAgreementInteractorImpl().getTermsAgreementOptions(success, failure, countingStatusBlock());
        });
    }
    Result<Terms> pricing() {
        return run<Terms>([this](auto success, auto failure) {
            SalesAgreementInteractorImpl().getPricingAgreementOptions(success, failure, countingStatusBlock());
        });
    }
    Result<std::filesystem::path> document(const std::string& id) {
        return run<std::filesystem::path>([this, id](auto success, auto failure) {
            SalesAgreementInteractorImpl().getDeviceAgreementPdf(id, success, failure, countingStatusBlock());
        });
    }
    static Terms termsOf(const json& body) { return veltro::BaseEntity::parse<SalesTermsAgreementOptionsEntity>(body.dump()); }
    // The id is joined directly to the suffix, so P1_PPOIB gives P1_PPOIBsalesDeviceAgreement.pdf.
    // The tests compare this with the path the download returns, so both must build the name the
    // same way.
    static std::filesystem::path documentFile(const std::string& id) {
        return std::filesystem::path(*veltro::FileUtils::getDirectoryPath()) / (id + "salesDeviceAgreement.pdf");
    }
    // Binary mode keeps the bytes as they were stored. A file that can't be opened gives an empty
    // string, just as an empty file does.
    static std::string contents(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SalesAgreementTest, DeviceAndPricingAreCachedPerCartAndTermsForEveryCart) {
    // Without a cart and with nothing cached, the three gets fail alike. The zero below shows that
    // they do so without calling the status block.
    EXPECT_EQ(devices().error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(terms().error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(pricing().error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(statusBlockCalls, 0);

    ShoppingCartEntity::shared()->cartID = "CART-1";
    fake->script(order("CART-1/agreements/options/devices"), Answer::respond(200, kDevices.dump()));
    fake->script(order("CART-1/agreements/options/terms"), Answer::respond(200, kTerms.dump()));
    fake->script(order("CART-1/agreements/options/pricing"), Answer::respond(200, kPricing.dump()));
    // lastRequest moves on with each request, so the header is checked straight after the call it
    // belongs to. Of the three gets, only the device one carries the version.
    ASSERT_TRUE(devices().value);
    EXPECT_EQ(SentRequests::header(*fake->lastRequest(), "version"), "v2");
    ASSERT_TRUE(terms().value);
    EXPECT_FALSE(SentRequests::header(*fake->lastRequest(), "version"));
    auto priced = pricing();
    ASSERT_TRUE(priced.value);
    EXPECT_EQ(priced.value->agreementTemplates.size(), 2u);
    EXPECT_FALSE(SentRequests::header(*fake->lastRequest(), "version"));
    EXPECT_EQ(fake->requestCount(), 3u);
    // The second round is answered from the cache: the request count stays at 3, and so does the
    // status block count, since a cached answer doesn't go through that block.
    devices();
    terms();
    pricing();
    EXPECT_EQ(fake->requestCount(), 3u);
    EXPECT_EQ(statusBlockCalls, 3);

    // Another cart: device and pricing are asked again, terms are not.
    ShoppingCartEntity::shared()->cartID = "CART-2";
    // The body is valid JSON but has a string where the entity expects a list, so the call ends in
    // a parser error and the answer must not be cached.
    fake->script(order("CART-2/agreements/options/devices"), Answer::respond(200, R"({"specificContractAgreements":"x"})"));
    // The terms body is used on purpose. Its first key is T1, while the pricing cached for CART-1
    // starts with PR1, so the key tells which answer was served.
    fake->script(order("CART-2/agreements/options/pricing"), Answer::respond(200, kTerms.dump()));
    EXPECT_EQ(devices().error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_FALSE(cached(CacheNames::deviceAgreementOptions, "CART-2"));
    EXPECT_EQ(pricing().value->agreementTemplates[0].key, "T1");
    EXPECT_EQ(terms().value->agreementTemplates[0].key, "T1");
    // Three requests from the first cart plus device and pricing for CART-2 make five; terms added
    // none.
    EXPECT_EQ(fake->requestCount(), 5u);

    // Without a cart the terms are still served from the cache.
    ShoppingCartEntity::shared()->cartID.reset();
    EXPECT_TRUE(terms().value);
}

TEST_F(SalesAgreementTest, AnAcceptanceTakesTheCartWhenItRunsAndClearsAfterSuccess) {
    auto accepted = termsOf(kPricing);
    // No cart: the work is handed over, and fails when it runs.
    auto none = runVoid([&](auto success, auto failure) {
        SalesAgreementInteractorImpl().postPricingAgreementOptions(accepted, success, failure, countingStatusBlock());
    });
    // Unlike the gets, a post without a cart has already called the status block when it fails,
    // hence a count of 1 with no request sent.
    EXPECT_EQ(none.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_EQ(fake->requestCount(), 0u);

    ShoppingCartEntity::shared()->cartID = "CART-1";
    // Entries are stored for both carts although only CART-1 is accepted, because clearing has to
    // reach every cart.
    for (const char* cart : {"CART-1", "CART-2"}) {
        cache(CacheNames::cartStatus, cart, "{}");
        cache(CacheNames::pricingAgreementOptions, cart, kPricing.dump());
        cache(CacheNames::deviceAgreementOptions, cart, kDevices.dump());
    }
    cache(CacheNames::termsAgreementOptions, "", kTerms.dump());
    fake->script(order("CART-1/agreements/pricing"), Answer::respond(200, ""), "POST");
    // Filled inside the success closure, so it captures the cache at the moment success is
    // reported. True means that the clearing comes afterwards, and a success handler still sees
    // the old cart status.
    bool cachedAtSuccess = false;
    auto posted = runVoid([&](auto success, auto failure) {
        SalesAgreementInteractorImpl().postPricingAgreementOptions(
            accepted, [&, success] { cachedAtSuccess = cached(CacheNames::cartStatus, "CART-1"); success(); }, failure,
            countingStatusBlock());
    });
    EXPECT_TRUE(posted.value);
    EXPECT_TRUE(cachedAtSuccess);
    const auto sent = *fake->lastRequest();
    // Only the key and the accepted flag are sent, so PR1 and PR2 both go out with accepted true.
    // A missing body becomes an empty string, which json::parse rejects by throwing, and the test
    // then fails here.
    EXPECT_EQ(json::parse(sent.body.value_or("")),
              (json{{"agreements", {{{"key", "PR1"}, {"accepted", true}}, {{"key", "PR2"}, {"accepted", true}}}}}));
    EXPECT_FALSE(SentRequests::header(sent, "version"));
    for (const char* cart : {"CART-1", "CART-2"}) {
        EXPECT_FALSE(cached(CacheNames::cartStatus, cart));
        EXPECT_FALSE(cached(CacheNames::pricingAgreementOptions, cart));
        EXPECT_TRUE(cached(CacheNames::deviceAgreementOptions, cart));
    }
    EXPECT_TRUE(cached(CacheNames::termsAgreementOptions));

    // The device acceptance carries the version; a refusal clears nothing.
    cache(CacheNames::cartStatus, "CART-1", "{}");
    // The cart status was stored again just above because the pricing acceptance had cleared it.
    // The code inside the errors list of this answer is the one expected on the resulting error.
    fake->script(order("CART-1/agreements/devices"),
                 Answer::respond(400, R"({"error":{"errors":[{"code":"AGREEMENT_NOT_ACCEPTED","message":"m"}]}})"), "POST");
    auto refused = runVoid([&](auto success, auto failure) {
        SalesAgreementInteractorImpl().postDeviceAgreementOptions(
            veltro::BaseEntity::parse<SalesDeviceAgreementOptionsEntity>(kDevices.dump()), success, failure,
            countingStatusBlock());
    });
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, "AGREEMENT_NOT_ACCEPTED");
    EXPECT_EQ(SentRequests::header(*fake->lastRequest(), "version"), "v2");
    EXPECT_TRUE(cached(CacheNames::cartStatus, "CART-1"));
    EXPECT_TRUE(cached(CacheNames::deviceAgreementOptions, "CART-1"));
}

// Each of the three acceptances goes to its own address, fails without a cart
// once its work runs, and after a 2xx answer clears the cart status and its
// own section of every cart, leaving the other two sections in place.
TEST_F(SalesAgreementTest, EachAcceptanceClearsTheCartStatusAndOnlyItsOwnSection) {
    using Post = std::function<void(VoidBlock, FailureBlock, ShowStatusBlock)>;
    // One acceptance with its expected address, the cache section it clears and whether it carries
    // the version header. The post closure hides the differing entity types, so one loop can drive
    // all three.
    struct Case {
        const char* name;
        const char* path;
        CacheNames section;
        bool versioned;
        Post post;
    };
    // These locals hide the fixture methods of the same names for the rest of this test.
    const auto devices = veltro::BaseEntity::parse<SalesDeviceAgreementOptionsEntity>(kDevices.dump());
    const auto terms = termsOf(kTerms);
    const Case cases[] = {
        {"device", "CART-1/agreements/devices", CacheNames::deviceAgreementOptions, true,
         [devices](auto success, auto failure, auto status) {
             SalesAgreementInteractorImpl().postDeviceAgreementOptions(devices, success, failure, status);
         }},
        {"terms", "CART-1/agreements/terms", CacheNames::termsAgreementOptions, false,
         [terms](auto success, auto failure, auto status) {
             SalesAgreementInteractorImpl().postTermsAgreementOptions(terms, success, failure, status);
         }},
        {"pricing", "CART-1/agreements/pricing", CacheNames::pricingAgreementOptions, false,
         [terms](auto success, auto failure, auto status) {
             // Pricing takes the same entity type as terms, so the terms value serves here too.
             // This test doesn't look at the body.
             SalesAgreementInteractorImpl().postPricingAgreementOptions(terms, success, failure, status);
         }},
    };
    const CacheNames sections[] = {CacheNames::deviceAgreementOptions, CacheNames::termsAgreementOptions,
                                   CacheNames::pricingAgreementOptions};
    // The terms section is kept once for every cart, the others per cart.
    const auto keysOf = [](CacheNames name) {
        return name == CacheNames::termsAgreementOptions ? std::vector<std::string>{""}
                                                         : std::vector<std::string>{"CART-1", "CART-2"};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous round leaves CART-1 set and the status count raised, so both are reset
        // before the part that needs no cart.
        ShoppingCartEntity::shared()->cartID.reset();
        statusBlockCalls = 0;
        // The fake keeps counting across rounds, so requests are compared with the count at the
        // start of the round.
        const auto requestsBefore = fake->requestCount();
        auto none = runVoid([&](auto success, auto failure) { c.post(success, failure, countingStatusBlock()); });
        ASSERT_TRUE(none.error);
        EXPECT_EQ(none.error->errorConstant, ErrorConstants::error_INTERNAL);
        EXPECT_EQ(statusBlockCalls, 1);
        EXPECT_EQ(fake->requestCount(), requestsBefore);

        ShoppingCartEntity::shared()->cartID = "CART-1";
        for (const char* cart : {"CART-1", "CART-2"}) cache(CacheNames::cartStatus, cart, "{}");
        // Everything is stored again in each round, because the round before removed its own
        // section and both cart statuses. An empty object is enough, since only the presence of an
        // entry is checked.
        for (auto name : sections) {
            for (const auto& key : keysOf(name)) cache(name, key, "{}");
        }
        fake->script(order(c.path), Answer::respond(200, ""), "POST");
        EXPECT_TRUE(runVoid([&](auto success, auto failure) { c.post(success, failure, countingStatusBlock()); }).value);
        ASSERT_EQ(fake->requestCount(), requestsBefore + 1);
        const auto sent = *fake->lastRequest();
        EXPECT_EQ(sent.url, order(c.path));
        EXPECT_EQ(SentRequests::header(sent, "version").has_value(), c.versioned);
        for (const char* cart : {"CART-1", "CART-2"}) {
            EXPECT_FALSE(cached(CacheNames::cartStatus, cart)) << cart;
        }
        for (auto name : sections) {
            for (const auto& key : keysOf(name)) {
                // There are five entries: two for device, one for terms and two for pricing. In
                // the device round the two device entries must be gone and the other three
                // present; in the terms round only the single terms entry goes.
                EXPECT_EQ(cached(name, key), name != c.section) << veltro::rawValue(name) << " " << key;
            }
        }
    }
}

TEST_F(SalesAgreementTest, TheDocumentIsAFileOfItsItemAndOnlyAPlainIdIsUsed) {
    // No cart is set yet, so even a plain id fails, with a different error from the one for the
    // rejected ids further down.
    EXPECT_EQ(document("P1").error->errorConstant, ErrorConstants::error_INTERNAL);
    ShoppingCartEntity::shared()->cartID = "CART-1";
    fake->script(order("CART-1/agreements/devices/pdf/P1_PPOIB"), Answer::respond(200, "%PDF-one"));
    fake->script(order("CART-1/agreements/devices/pdf/P2"), Answer::respond(200, ""));
    auto first = document("P1_PPOIB");
    // Stops the test if no path came back, so the checks below don't run on an empty one.
    ASSERT_TRUE(first.value.has_filename());
    EXPECT_EQ(first.value, documentFile("P1_PPOIB"));
    EXPECT_EQ(contents(first.value), "%PDF-one");
    // An empty 200 answer still counts as a success. Its file is named after P2, so the earlier
    // P1_PPOIB document stays untouched.
    auto empty = document("P2");
    EXPECT_EQ(contents(empty.value), "");
    EXPECT_EQ(contents(documentFile("P1_PPOIB")), "%PDF-one");

    // A failed download leaves no file, not even the earlier one.
    fake->script(order("CART-1/agreements/devices/pdf/P1_PPOIB"), Answer::respond(500, "{}"));
    EXPECT_TRUE(document("P1_PPOIB").error);
    EXPECT_FALSE(std::filesystem::exists(documentFile("P1_PPOIB")));

    const auto before = fake->requestCount();
    // Two of these ids contain a path separator and the third is the parent directory, while the
    // id becomes part of both the request address and the file name. They are refused with
    // error_EXTERNAL although a cart is set, and the unchanged count shows that no request was
    // made.
    for (const char* id : {"../P1", "a/b", ".."}) {
        EXPECT_EQ(document(id).error->errorConstant, ErrorConstants::error_EXTERNAL) << id;
    }
    EXPECT_EQ(fake->requestCount(), before);
}

TEST_F(SalesAgreementTest, TheStoredDocumentGoesEvenWhenTheWorkNeverRuns) {
    ShoppingCartEntity::shared()->cartID = "CART-1";
    fake->script(order("CART-1/agreements/devices/pdf/P3"), Answer::respond(200, "%PDF"));
    // The file must exist first, otherwise its absence at the end would prove nothing.
    ASSERT_TRUE(document("P3").value.has_filename());
    ASSERT_TRUE(std::filesystem::exists(documentFile("P3")));
    // This status block drops the work handed to it, so the download never starts. That the file
    // still disappears shows that removing the old document doesn't depend on that work.
    SalesAgreementInteractorImpl().getDeviceAgreementPdf("P3", nullptr, nullptr, [](auto) {});
    // Gives anything already queued its chance to run before the file is checked.
    loop->runUntilIdle();
    EXPECT_FALSE(std::filesystem::exists(documentFile("P3")));
}

} // namespace sales_agreement_repository_impl_tests
} // namespace rizirara::testing
