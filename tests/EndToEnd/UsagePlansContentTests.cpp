/*
 * Reads usage, plans and shop content through the domain interactors and checks both the decoded
 * entities and how often the sandbox was asked. The answer helper turns a callback-style call into
 * an Outcome that is ready to read, and usage and upgradePage are built on it. What a read returns
 * depends on shared state set beforehand, namely the current subscriber id for usage and the
 * language for content. Request counts at the end of a sequence show which reads were served
 * without going to the server.
 */
#include "tests/EndToEnd/SandboxEndToEnd.hpp"

#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/PlansAndServices/PlansAndServicesInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Usage/UsageLandingInteractor.hpp"

namespace veltro::testing {
namespace usage_plans_content_tests {

using rizirara::SubscriberRepositoryImpl;

// Usage, plans and the shop's content over real HTTP against the Sandbox, on
// the device session of account 100000001.
class UsagePlansContent : public SandboxEndToEnd {
protected:
    // Called by the tests that read account data; the content test runs without it.
    void signInDevice() {
        Outcome<> outcome;
        rizirara::AuthenticationInteractorImpl().magLogin(outcome.succeed(), outcome.fail(), nullptr);
        waitFor(outcome);
        ASSERT_TRUE(outcome.value) << outcome.code();
    }

    // Runs one domain call and waits for its one answer.
    template <typename T>
    Outcome<T> answer(const std::function<void(std::function<void(T)>, rizirara::FailureBlock)>& call) {
        Outcome<T> outcome;
        // This lambda stands where outcome.receive() would, so it raises calls itself. It captures
        // the local outcome by reference, which holds because waitFor returns before the function
        // does.
        call([&outcome](T value) { ++outcome.calls; outcome.value = std::move(value); }, outcome.fail());
        waitFor(outcome);
        return outcome;
    }

    // Takes no line as an argument: the answer is for the subscriber id current at the time of the
    // call, so tests set that first.
    Outcome<std::shared_ptr<rizirara::UsageEntity>> usage() {
        return answer<std::shared_ptr<rizirara::UsageEntity>>(
            [](auto ok, auto fail) { rizirara::UsageLandingInteractor().getUsage(ok, fail, nullptr); });
    }
    Outcome<std::shared_ptr<rizirara::SalesContentEntity>> upgradePage() {
        return answer<std::shared_ptr<rizirara::SalesContentEntity>>(
            [](auto ok, auto fail) { rizirara::SalesContentInteractorImpl().getSalesContent(ok, fail, nullptr); });
    }

    // Keeps the order of the buckets, so the comparison also fixes the sequence in which they are
    // shown.
    static std::vector<std::string> keys(const std::vector<std::shared_ptr<rizirara::UsageBucket>>& buckets) {
        std::vector<std::string> out;
        for (const auto& bucket : buckets) out.push_back(bucket->key);
        return out;
    }
};

TEST_F(UsagePlansContent, TheUsageLandingOfALine) {
    signInDevice();
    auto phone = usage();
    ASSERT_TRUE(phone.value) << phone.code();
    const auto& usageAnswer = **phone.value;
    EXPECT_EQ(usageAnswer.planName, "Unlimited Plus");
    // The line asked for, then the other line of its shared data pool.
    ASSERT_EQ(usageAnswer.subscriberList.size(), 2u);
    EXPECT_EQ(usageAnswer.subscriberList[1]->subscriberId, "SUB-100000001-02");
    const auto& line = *usageAnswer.subscriberList[0];
    EXPECT_EQ(line.subscriberId, "SUB-100000001-01");
    // The period ends 17 days after the day the test runs as (the virtual clock's 2019-02-12).
    EXPECT_EQ(line.billPeriod->end, "2019-03-01");
    EXPECT_EQ(keys(line.individualBuckets), (std::vector<std::string>{"data", "mobile hotspot", "talk", "text"}));
    // The line's own use of the shared pool comes first, then its high-speed data; items that
    // expire follow, in the answer's order: the roaming item, then those of each plan period.
    const auto& data = line.individualBuckets[0]->usageLineItemList;
    // At least four items are required so that back() is a different item from data[2], the
    // roaming item checked by index.
    ASSERT_GE(data.size(), 4u);
    EXPECT_EQ(data[0]->usedUnits, "14");
    EXPECT_EQ(data[1]->usedUnits, "12");
    EXPECT_EQ(data[2]->usageCategoryCode, "CA");
    EXPECT_TRUE(data[2]->expirationDate);
    EXPECT_TRUE(data.back()->effectiveDate) << "a plan period's item";

    // Another line of the account, then one without usage.
    SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-100000001-02");
    auto tablet = usage();
    ASSERT_TRUE(tablet.value);
    // Its share of the pool, its own data, then its plan period's item.
    const auto& tabletData = (*tablet.value)->subscriberList[0]->individualBuckets[0]->usageLineItemList;
    // Three items are the least that fit the comment above. With exactly three, size() - 2 is
    // index 1, TABDATA, and back() is index 2, TABSTART. The assertion also keeps the unsigned
    // subtraction from wrapping on a list of fewer than two.
    ASSERT_GE(tabletData.size(), 3u);
    EXPECT_EQ(tabletData[tabletData.size() - 2]->soc, "TABDATA");
    EXPECT_EQ(tabletData.back()->soc, "TABSTART");
    SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-100000001-03");
    auto quiet = usage();
    ASSERT_TRUE(quiet.value);
    // A line without usage is still a successful answer with an entry for the line; just its list
    // of buckets is empty.
    EXPECT_TRUE((*quiet.value)->subscriberList[0]->individualBuckets.empty());

    // The phone again: from the cache.
    SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-100000001-01");
    // Two other lines were read since the phone's first answer, so this holds only if usage is
    // kept per line and not just for the last one. The count of 1 below covers both reads of this
    // line.
    ASSERT_TRUE(usage().value);
    EXPECT_EQ(sandbox_->requestCount(
                  "GET", "/api/digital/v1/subscriptions/accounts/100000001/subscriptions/SUB-100000001-01/usage"),
              1);
}

TEST_F(UsagePlansContent, ThePlansOfTheAccountAndThePlanOfOneLine) {
    signInDevice();
    using Plans = std::vector<std::shared_ptr<rizirara::PlanEntity>>;
    auto plans = answer<Plans>(
        [](auto ok, auto fail) { rizirara::PlansAndServicesInteractorImpl().getAllPlans(ok, fail, nullptr); });
    ASSERT_TRUE(plans.value) << plans.code();
    ASSERT_EQ(plans.value->size(), 3u);
    // Reads the first plan of the three, which the size assertion above has made certain to exist.
    EXPECT_EQ((*plans.value)[0]->features->size(), 2u);

    auto tabletPlan = answer<std::shared_ptr<rizirara::PlanEntity>>([](auto ok, auto fail) {
        rizirara::PlansAndServicesInteractorImpl().getPlanForSubscriber("SUB-100000001-02", ok, fail, nullptr);
    });
    ASSERT_TRUE(tabletPlan.value);
    EXPECT_EQ((*tabletPlan.value)->id, "PLN-TAB-10GB");
    // Counted after both calls: the plan of one line was found without asking for the account's
    // plans a second time.
    EXPECT_EQ(sandbox_->requestCount("GET", "/api/digital/v1/accountplans/accounts/100000001/plans"), 1);

    auto detail = answer<std::shared_ptr<rizirara::IndividualPlanEntity>>([](auto ok, auto fail) {
        rizirara::PlansAndServicesInteractorImpl().getPlan("PLN-UNL-PLUS", ok, fail, nullptr);
    });
    ASSERT_TRUE(detail.value) << detail.code();
    // 125.5 is exact in binary floating point, so it can be compared without a tolerance.
    EXPECT_EQ((*detail.value)->finalPrice(), 125.5);
    // Asks for another id straight after the first, so a detail kept without regard to its id
    // would show up as the wrong plan name.
    auto other = answer<std::shared_ptr<rizirara::IndividualPlanEntity>>([](auto ok, auto fail) {
        rizirara::PlansAndServicesInteractorImpl().getPlan("PLN-BASIC-2GB", ok, fail, nullptr);
    });
    ASSERT_TRUE(other.value);
    EXPECT_EQ((*other.value)->planName(), "Basic 2 GB");

    auto missing = answer<std::shared_ptr<rizirara::IndividualPlanEntity>>([](auto ok, auto fail) {
        rizirara::PlansAndServicesInteractorImpl().getPlan("PLN-NONE", ok, fail, nullptr);
    });
    // An id the server does not know ends in the failure callback. The code begins with the HTTP
    // status, here 404, followed by the name of the error.
    EXPECT_EQ(missing.code(), "404_PLAN_NOT_FOUND");

    auto rights = answer<std::shared_ptr<rizirara::DigitalRightsEntity>>([](auto ok, auto fail) {
        rizirara::PlansAndServicesInteractorImpl().getDigitalRights(ok, fail, nullptr);
    });
    ASSERT_TRUE(rights.value);
    EXPECT_EQ((*rights.value)->digitalRightsResponse->totalDigitalRights, 2);
}

TEST_F(UsagePlansContent, TheUpgradeContentInBothLanguages) {
    // Path of the English page. The Spanish one is the same path with /es in front, en_us
    // included, as the counts below use it.
    const std::string page = "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";
    auto english = upgradePage();
    ASSERT_TRUE(english.value) << english.code();
    EXPECT_EQ((*english.value)->cartContentEntity->components.componentProperties.checkoutButtonText, "Checkout");

    // Changes the language while the English page has already been read; the next read must fetch
    // the Spanish document and not reuse the English one.
    useLanguage("es-US");
    auto spanish = upgradePage();
    ASSERT_TRUE(spanish.value) << spanish.code();
    EXPECT_EQ((*spanish.value)->cartContentEntity->components.componentProperties.checkoutButtonText, "Pagar");

    // Second reads, and a section of the page: no request.
    auto cart = answer<std::shared_ptr<rizirara::CartContentEntity>>(
        [](auto ok, auto fail) { rizirara::SalesContentInteractorImpl().getCartContent(ok, fail, nullptr); });
    ASSERT_TRUE(cart.value);
    // The language is still Spanish here, so the cart section has to come out of the Spanish page.
    EXPECT_EQ((*cart.value)->title, "Carrito");
    useLanguage("en-US");
    // Back in English after the Spanish reads: the first page must still be held, so the two
    // languages do not replace each other.
    EXPECT_EQ((*upgradePage().value)->title, "Upgrade");
    // Four reads were made, two of the English page, one of the Spanish page and one of its cart
    // section, yet each document was requested once.
    EXPECT_EQ(sandbox_->requestCount("GET", page), 1);
    EXPECT_EQ(sandbox_->requestCount("GET", "/es" + page), 1);

    // Documents addressed by ids and codes.
    using Filters = rizirara::DevicesContentEntity::Filters;
    auto devices = answer<std::shared_ptr<rizirara::DevicesContentEntity>>([](auto ok, auto fail) {
        rizirara::SalesContentInteractorImpl().getDevicesContent({Filters::ensembleID, Filters::imagePath},
                                                                 {"ITEM-100000001-01", "ITEM-100000001-02"}, ok, fail,
                                                                 nullptr);
    });
    ASSERT_TRUE(devices.value) << devices.code();
    // Looks up the second id of the request, so the answer must keep the devices apart by id.
    EXPECT_EQ((*devices.value)->getDevice("ITEM-100000001-02")->groupName, "Testtab 10");
    // The filters name ensembleID and imagePath, so color stays unset.
    EXPECT_FALSE((*devices.value)->getItem("ITEM-100000001-01")->color);  // filtered out
    auto services = answer<std::shared_ptr<rizirara::ServiceContentEntity>>([](auto ok, auto fail) {
        rizirara::SalesContentInteractorImpl().getServiceContent({"CPXPLUS", "TABDATA"}, ok, fail, nullptr);
    });
    ASSERT_TRUE(services.value) << services.code();
    // Two codes were asked for in one call; the second is read back by its code, not by its
    // position.
    EXPECT_EQ((*services.value)->getContent("TABDATA")->productLevelData.values.displayName, "Tablet Data 10 GB");
    auto unknown = answer<std::shared_ptr<rizirara::DeviceDetailContentEntity>>([](auto ok, auto fail) {
        rizirara::SalesContentInteractorImpl().getDeviceDetailContents("ITEM-NONE", ok, fail, nullptr);
    });
    // Fatal, because the next line dereferences the error.
    ASSERT_TRUE(unknown.error);
    EXPECT_EQ(unknown.error->statusCode, 404);
}

} // namespace usage_plans_content_tests
} // namespace veltro::testing
