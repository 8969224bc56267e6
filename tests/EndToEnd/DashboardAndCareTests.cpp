/*
 * Runs dashboard cards, action lists, calls to action, push registration and location preferences
 * against the sandbox after a device sign-in. The tests look at both ends: what the interactors
 * hand back, and what the sandbox counted or stored. Request totals taken before and after a step
 * show whether an answer came from the cache. Several tests change sandbox documents, user
 * defaults, the cache or the current line between two calls, so the order of their steps is part
 * of what they check.
 */
#include "tests/EndToEnd/SandboxEndToEnd.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/CTA/CTARepositoryImpl.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Data/UserPreferences/UserPreferenceRepositoryImpl.hpp"
#include "Rizirara/Domain/ActionList/ActionListInteractor.hpp"
#include "Rizirara/Domain/CTA/CTAInteractorImpl.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardInteractor.hpp"
#include "Rizirara/Domain/UserPreferences/UserPreferenceInteractorImpl.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/Routes/BillingLedger.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/CacheProtocol.hpp"

namespace veltro::testing {
namespace dashboard_and_care_tests {

using rizirara::ActionListEntity;
using rizirara::ActionListItem;
using rizirara::SubscriberRepositoryImpl;

constexpr const char* kAccount = "100000001";
// The billing test clears a cached item under this line without choosing a line first, so this has
// to be the line that is current after the device sign-in.
constexpr const char* kPrimaryLine = "SUB-100000001-01";
constexpr const char* kTablet = "SUB-100000001-02";
constexpr const char* kRegistrations = "/device/ios/v1/registrations";

// The dashboard and care features of the domain framework against the
// Sandbox, on the device session of account 100000001 (four lines, one of
// them suspended).
class DashboardAndCare : public SandboxEndToEnd {
protected:
    // The sign-in has to finish before a test body runs. A failure stops the set-up with its code
    // instead of showing up later as missing data.
    void SetUp() override {
        SandboxEndToEnd::SetUp();
        Outcome<> outcome;
        rizirara::AuthenticationInteractorImpl().magLogin(outcome.succeed(), outcome.fail(), nullptr);
        waitFor(outcome);
        ASSERT_TRUE(outcome.value) << outcome.code();
    }

    // Nothing in this class resets the counters, so requests sent during SetUp() are included.
    int count(const std::string& method, const std::string& path) const {
        return sandbox_->requestCount(method, path);
    }
    // Adds up all the counters the sandbox keeps, whatever their method or path, so an unchanged
    // total means that a step sent no counted request at all.
    int allRequests() const {
        int total = 0;
        for (const auto& [request, n] : sandbox_->counters()) total += n;
        return total;
    }
    // For kTablet the result ends in "/accounts/100000001/subscriptions/SUB-100000001-02"; callers
    // append the resource they want to count.
    static std::string linePath(const std::string& line) {
        return std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions/" + line;
    }

    // Makes a new interactor for each call, so an answer that needs no request must come from a
    // cache outside it. The handler holds the local outcome by reference, which is why the wait
    // comes before the return.
    Outcome<std::shared_ptr<ActionListItem>> cta(TabTypes tab) {
        Outcome<std::shared_ptr<ActionListItem>> outcome;
        rizirara::CTAInteractorImpl().getCTA(
            tab,
            [&outcome](std::shared_ptr<ActionListItem> item) {
                ++outcome.calls;
                outcome.value = std::move(item);
            },
            outcome.fail());
        waitFor(outcome);
        return outcome;
    }
};

TEST_F(DashboardAndCare, EveryLineGetsOneCardFromThreeJoinedLoads) {
    Outcome<rizirara::SubscribersCardInteractor::Cards> outcome;
    int statusBlocks = 0;
    auto load = [&] {
        // Clears the first run's cards, so the second run cannot pass its check on an old value.
        outcome = {};
        rizirara::SubscribersCardInteractor().getAllSubscribersInfo(
            [&outcome](rizirara::SubscribersCardInteractor::CardsResult result) {
                ++outcome.calls;
                // The handler gets one result for success and failure alike; splitting it into
                // value and error lets outcome.code() be used in the messages as elsewhere.
                if (result.isSuccess()) outcome.value = *result.value();
                else outcome.error = result.error();
            },
            [&statusBlocks](std::function<void()> work) {
                ++statusBlocks;
                work();
            });
        waitFor(outcome);
    };
    load();
    ASSERT_TRUE(outcome.value) << outcome.code();

    std::map<std::string, std::shared_ptr<rizirara::SubscribersCardViewModel>> cards;
    for (const auto& card : *outcome.value) {
        ASSERT_TRUE(card && card->subscriber);
        cards[card->subscriber->id] = card;
    }
    // The map is keyed by line id, so two cards for one line would collapse into one entry and
    // leave fewer than four.
    ASSERT_EQ(cards.size(), 4u);
    const std::map<std::string, std::string> devices = {
        {"SUB-100000001-01", "Testphone 12"}, {"SUB-100000001-02", "Testtab 10"}, {"SUB-100000001-04", "Testphone 11"}};
    for (const auto& [line, device] : devices) {
        SCOPED_TRACE(line);
        const auto& card = cards[line];
        ASSERT_TRUE(card->subscriptionContractEntity);
        ASSERT_TRUE(card->upgradeEligibilityEntity);
        ASSERT_TRUE(card->deviceContentEntity);
        ASSERT_FALSE(card->deviceContentEntity->devices().empty());
        EXPECT_EQ(card->deviceContentEntity->devices().front().groupName, device);
        // Exactly one request per line: a second would mean that the joined loads repeat each
        // other's work.
        EXPECT_EQ(count("GET", linePath(line) + "/upgrade-eligibility"), 1);
    }
    EXPECT_EQ(cards[kPrimaryLine]->upgradeEligibilityEntity->eligible, true);
    EXPECT_EQ(cards[kTablet]->upgradeEligibilityEntity->eligible, false);
    // The suspended line: its card has the line alone, and nothing was asked for it.
    const auto& suspended = cards["SUB-100000001-03"];
    // The three pointers are joined with "or", so a single loaded part is enough to fail the
    // check.
    EXPECT_FALSE(suspended->subscriptionContractEntity || suspended->upgradeEligibilityEntity ||
                 suspended->deviceContentEntity);
    EXPECT_EQ(count("GET", linePath("SUB-100000001-03") + "/upgrade-eligibility"), 0);

    // Everything is cached now: the second assembly asks nothing.
    const int requests = allRequests();
    load();
    ASSERT_TRUE(outcome.value);
    // Counts the returned list itself, not a map by line, so a duplicate card from the cached run
    // would show here.
    EXPECT_EQ(outcome.value->size(), 4u);
    EXPECT_EQ(allRequests(), requests);
}

TEST_F(DashboardAndCare, EachTabHasItsActionListInEnglishAndSpanish) {
    const std::vector<ActionListEntity::ActionListTabTypes> tabs = {
        ActionListEntity::ActionListTabTypes::Account, ActionListEntity::ActionListTabTypes::Billing,
        ActionListEntity::ActionListTabTypes::Usage, ActionListEntity::ActionListTabTypes::Support};
    std::map<std::string, std::vector<std::string>> titles;  // language|tab -> row titles
    for (const char* language : {"en-US", "es-US"}) {
        // The language is switched before the lists are requested, so all four tabs are loaded
        // anew under it.
        useLanguage(language);
        for (auto tab : tabs) {
            Outcome<std::vector<std::string>> outcome;
            rizirara::ActionListInteractor().getActionList(
                tab,
                [&outcome](std::vector<ActionListEntity::Tab::Section> sections) {
                    ++outcome.calls;
                    // Creates the list even when no row follows. An empty answer then fails the
                    // check for rows below, while no answer at all fails the check for a value.
                    outcome.value.emplace();
                    for (const auto& section : sections) {
                        for (const auto& item : section.items) outcome.value->push_back(item->itemTitle);
                    }
                },
                outcome.fail(), [](std::function<void()> work) { work(); });
            waitFor(outcome);
            ASSERT_TRUE(outcome.value) << language << " " << rawValue(tab) << ": " << outcome.code();
            EXPECT_FALSE(outcome.value->empty()) << language << " " << rawValue(tab);
            // The key joins language and tab, for example "en-US|account", which the comparisons
            // after the loops look up again.
            titles[std::string(language) + "|" + std::string(rawValue(tab))] = *outcome.value;
        }
    }
    for (auto tab : tabs) {
        const std::string name(rawValue(tab));
        // Compares whole lists, so one differing title is enough; it does not prove that each row
        // is translated.
        EXPECT_NE(titles["en-US|" + name], titles["es-US|" + name]) << name;
    }
    EXPECT_EQ(titles["en-US|account"].front(), "Profile");
    EXPECT_EQ(titles["es-US|account"].front(), "Perfil");
}

TEST_F(DashboardAndCare, TheBillingCallToActionShowsAPaymentInRealTime) {
    auto before = cta(TabTypes::Billing);
    ASSERT_TRUE(before.value && *before.value) << before.code();
    EXPECT_EQ((*before.value)->itemTitle, "Your bill is ready");
    // Cached: asking again sends nothing.
    const int requests = allRequests();
    EXPECT_EQ((*cta(TabTypes::Billing).value)->itemTitle, "Your bill is ready");
    EXPECT_EQ(allRequests(), requests);

    // What the payment services do after a bill payment.
    sandbox_->documents().update(kAccount, "billing", [](nlohmann::json& billing) {
        auto& history = billing["pastPayments"];
        // The two pairs form one JSON object, placed first in the history. Its amount 42.5 is what
        // the title below shows as $42.50.
        history.insert(history.begin(), nlohmann::json{{"amount", 42.5}, {"date", sandbox::BillingLedger::today()}});
    });
    platform::UserDefaults::standard()->setBool("realTimeInd", true);
    // Without this the next call would get the cached "Your bill is ready" again, as the repeat
    // above did. The key is built from tab, account and line, so it has to name the same three as
    // the cached entry.
    CacheManager().getCacheSystem(CacheSystem::disk)->clearEntity(
        CacheNames::CTA, rizirara::CTARepositoryImpl::keySuffix(TabTypes::Billing, kAccount, kPrimaryLine));

    auto after = cta(TabTypes::Billing);
    ASSERT_TRUE(after.value && *after.value) << after.code();
    EXPECT_EQ((*after.value)->itemTitle, "Thank you for your payment of $42.50");
    // Other tabs never ask in real time.
    auto usage = cta(TabTypes::Usage);
    ASSERT_TRUE(usage.value && *usage.value);
    EXPECT_EQ((*usage.value)->id, "cta-usage");
}

TEST_F(DashboardAndCare, APushRegistrationIsAcceptedAndItsIdentifierKept) {
    auto defaults = platform::UserDefaults::standard();
    // The device session was stored without a push token: nothing to register yet.
    EXPECT_EQ(count("POST", kRegistrations), 0);
    // The token must be stored before the second sign-in, which is the step that leads to the
    // registration.
    defaults->setString("apnstoken", "0A1B2C3D");
    Outcome<> again;
    rizirara::AuthenticationInteractorImpl().magLogin(again.succeed(), again.fail(), nullptr);
    waitFor(again);
    // The sign-in can report success before the registration has been answered, so the stored
    // identifier is waited for separately.
    waitFor([&] { return defaults->stringForKey("deviceidentifier").has_value(); });
    const auto identifier = defaults->stringForKey("deviceidentifier");
    EXPECT_EQ(identifier, "DID-100001");

    // Checks the sandbox's record too: the identifier kept on the device must lead to an
    // installation with the token and number that were sent.
    const auto stored = sandbox_->documents().get("push", "registrations");
    ASSERT_TRUE(stored);
    const auto& registration = (*stored)["installations"]["DID-100001"]["registration"];
    EXPECT_EQ(registration["apnsRegistrant"]["token"], "0A1B2C3D");
    EXPECT_EQ(registration["carrierIdentifierGroup"]["mdn"], "5555550100");
}

TEST_F(DashboardAndCare, AFailedLocationChoiceIsKeptAndDeliveredLaterUnderItsLine) {
    const std::string path = std::string("/api/digital/mobile/v1/locationandagoop/accounts/") + kAccount +
                             "/subscriptions/" + kTablet + "/updtcustpreferences";
    // The tablet is made current before the choice is saved, because the pending preference is
    // expected to carry that line's id.
    SubscriberRepositoryImpl().setCurrentSubscriberId(kTablet);
    sandbox::Fault down;
    down.method = "PUT";
    down.path = path;
    down.status = 503;
    // The fault is used up by the first PUT. The second reaches the real route, which gives the
    // two counted requests at the end.
    down.times = 1;
    sandbox_->addFault(down);

    auto choice = std::make_shared<rizirara::UserPreference>(true, std::nullopt);
    Outcome<> failed;
    rizirara::UserPreferenceInteractorImpl().saveUserLocationPreference(choice, failed.succeed(), failed.fail());
    waitFor(failed);
    ASSERT_TRUE(failed.error);
    auto pending = rizirara::UserPreferenceRepositoryImpl::pendingPreference();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->subscriberId, kTablet);
    EXPECT_EQ(pending->accountId, kAccount);

    // Later, with another line current, the kept choice still goes to its own line.
    SubscriberRepositoryImpl().setCurrentSubscriberId(kPrimaryLine);
    Outcome<> delivered;
    // Sends the pending preference, not the original choice, since it holds the account and line
    // recorded when the first attempt failed.
    rizirara::UserPreferenceInteractorImpl().saveUserLocationPreference(pending, delivered.succeed(),
                                                                       delivered.fail());
    waitFor(delivered);
    ASSERT_TRUE(delivered.value) << delivered.code();
    // A successful delivery must also remove the kept preference, or it would be there to send
    // again.
    EXPECT_FALSE(rizirara::UserPreferenceRepositoryImpl::pendingPreference());
    EXPECT_EQ(count("PUT", path), 2);
    const auto kept = sandbox_->documents().get(kAccount, "preferences");
    ASSERT_TRUE(kept);
    EXPECT_EQ((*kept)[kTablet]["LocationQoS"], true);
    // The stored time is that of the original choice, so a late delivery does not pass for a newer
    // decision.
    EXPECT_EQ((*kept)[kTablet]["timestamp"], choice->timeStamp.value_or(""));
    // The primary line was current during delivery; an entry for it would mean that the current
    // line had been used instead of the recorded one.
    EXPECT_FALSE(kept->contains(kPrimaryLine));
}

} // namespace dashboard_and_care_tests
} // namespace veltro::testing
