#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/AppRefresh/RefreshView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/TargetCarrierAlertView/TargetCarrierAlertView.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ABTestEntity.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewModelBuilder.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroUICommon/Cells/SubscriberSelectTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/CallToAction/CallToActionBanner.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/CTA/CTAInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace account_landing_presenter_tests {

using nlohmann::json;
using rizirara::testing::Answer;
using veltro::ABTestEntity;
using veltro::ABTestName;
using veltro::AccountLandingViewController;
using veltro::AccountRoleType;
using veltro::CallToActionBanner;
using veltro::ErrorConstants;
using veltro::ErrorEntity;

// The call-to-action service: answers at once, or holds the answer until
// the test lets it go.
class ScriptedCallToAction : public rizirara::CTAInteractor {
public:
    void getCTA(veltro::TabTypes, rizirara::CTABlock success, rizirara::FailureBlock failure) override {
        ++requests;
        pending_.push_back({std::move(success), std::move(failure)});
        if (!hold) deliver();
    }
    // Answers the oldest request still waiting with `item` (or `error`).
    void deliver() {
        if (pending_.empty()) return;
        auto [success, failure] = std::move(pending_.front());
        pending_.erase(pending_.begin());
        if (error && failure) failure(error);
        if (!error && success) success(item);
    }
    std::shared_ptr<rizirara::ActionListItem> item;
    std::shared_ptr<ErrorEntity> error;
    bool hold = false;
    int requests = 0;

private:
    std::vector<std::pair<rizirara::CTABlock, rizirara::FailureBlock>> pending_;
};

std::shared_ptr<rizirara::ActionListItem> callToAction(const std::string& title) {
    const json value = {{"id", "cta-1"}, {"title", title}, {"subtitle", "Sub " + title}, {"actionType", "internal"},
                        {"actionUri", "/app/shop/upgrade"}, {"analyticsId", "cta-1"}, {"color", "#0B5FFF"}};
    return std::make_shared<rizirara::ActionListItem>(veltro::Decoder(value));
}

std::shared_ptr<ABTestEntity> document(const json& value) {
    return std::make_shared<ABTestEntity>(veltro::Decoder(value));
}

json contentRow(const std::string& id, const std::string& title, std::optional<std::vector<std::string>> roles) {
    json row = {{"id", id}, {"title", title}, {"actionType", "internal"}, {"actionUri", "UPGRADE"}};
    if (roles) row["userRoles"] = *roles;
    return row;
}

class AccountLandingPresenterTest : public veltro::testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        rizirara::SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-1");
        CallToActionBanner::setComponentSource(
            [source = source_](ABTestName test, std::function<void(CallToActionBanner::Document)> done) {
                ++source->requests[test];
                done(source->document);
            });
        answerPage();
    }
    void TearDown() override {
        CallToActionBanner::setComponentSource(nullptr);
        ScreenTest::TearDown();
    }

    void signInAs(AccountRoleType role, const std::string& roleText) {
        veltro::SessionRepository::sharedInstance()->setMagAccountData(
            veltro::AccountData(kAccount, std::nullopt, "I", "R", 1, role, role, std::nullopt, std::nullopt,
                                std::nullopt, std::nullopt));
        const json users = json::array({{{"id", "u1"},
                                         {"username", "owner1"},
                                         {"accountSecurityContexts", {{{"accountId", kAccount}, {"role", roleText}}}}}});
        fake->scriptPrefix(gateway("/api/digital/usr/users"), Answer::respond(200, users.dump()));
    }
    // The servers' answers for the current line SUB-1 of the given device type.
    void answerPage(const std::string& deviceType = "SMRTPH", const std::vector<json>& contentRows = {}) {
        signInAs(AccountRoleType::account_owner, "ACCOUNT_OWNER");
        const std::string account = std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions";
        const json lines = json::array(
            {{{"id", "SUB-1"}, {"ptn", "4255550100"}, {"nickName", "Ann"}, {"itemId", "I-1"}, {"deviceType", deviceType}},
             {{"id", "SUB-2"}, {"ptn", "4255550199"}, {"nickName", "Bo"}, {"itemId", "I-2"}, {"deviceType", "TABLET"}}});
        fake->script(gateway(account), Answer::respond(200, lines.dump()));
        fake->scriptPrefix(gateway(account + "/SUB-1/upgrade-eligibility"),
                           Answer::respond(200, json{{"eligible", true}}.dump()));
        fake->scriptPrefix(gateway(std::string("/api/digital/mobile/v1/contract/accounts/") + kAccount),
                           Answer::respond(200, json{{"contracts", json::array({{{"contractType", "LOAN"},
                                                                                   {"contractTermInMonths", 24},
                                                                                   {"durationInMonths", 6}}})}}
                                                    .dump()));
        const json document = {
            {"tabs",
             {{{"id", "account"},
               {"title", "Account"},
               {"sections", {{{"title", "Manage"}, {"items", {row("lines", "Lines and devices", "internal", "/account/lines")}}}}},
               {"contents", {{{"items", contentRows}}}}}}}};
        fake->scriptPrefix(actionListURLPrefix(), Answer::respond(200, document.dump()));
        const json type = {{"title", "Phones"}, {"key", "PHONES"}, {"icon", "/phones.png"},
                           {"deviceTypes", {{{"key", "SMRTPH"}}}}, {"filters", json::array()}};
        const json shop = {{"shopBrwsDvcsLbl", "Browse"}, {"sorting", json::array()}, {"carousel", json::array()},
                           {"items", {type}}};
        fake->script(content("/content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json"),
                     Answer::respond(200, shop.dump()));
    }

    // The page on the selected tab, its presenter asking `cta` for the banner.
    std::shared_ptr<AccountLandingViewController> open() {
        screen = std::dynamic_pointer_cast<AccountLandingViewController>(
            veltro::Utils::getStoryboardInitialViewController("AccountLanding"));
        EXPECT_TRUE(screen);
        screen->presenter()->setCtaInteractor(cta);
        push(screen);
        loop->runUntilIdle();
        return screen;
    }
    // The events of the kind whose name ends in the Account page's `name`.
    int events(const std::string& kind, const std::string& name) const {
        const std::string suffix = "Account : " + name;
        return static_cast<int>(std::count_if(analytics->events.begin(), analytics->events.end(), [&](const auto& e) {
            return e.kind == kind && e.name.size() >= suffix.size() &&
                   e.name.compare(e.name.size() - suffix.size(), suffix.size(), suffix) == 0;
        }));
    }

    std::shared_ptr<ScriptedCallToAction> cta = std::make_shared<ScriptedCallToAction>();
    // What the A/B source answers and how often each test was asked for; the
    // source installed for the run shares it.
    struct ComponentSource {
        std::shared_ptr<ABTestEntity> document;
        std::map<ABTestName, int> requests;
    };
    std::shared_ptr<ComponentSource> source_ = std::make_shared<ComponentSource>(ComponentSource{document(json::object()), {}});
    std::shared_ptr<ABTestEntity>& components = source_->document;
    std::map<ABTestName, int>& componentRequests = source_->requests;
    std::shared_ptr<AccountLandingViewController> screen;
};

// The banner opens whichever of the page and the call to action comes last,
// in the A/B-tested look when the A/B answer has an "UPGRADE" component and
// in the regular look otherwise; a device user gets no banner request at all.
TEST_F(AccountLandingPresenterTest, TheBannerOpensAfterBothLoadsForRolesThatMaySeeIt) {
    cta->item = callToAction("Upgrade now");
    components = document({{"ctaComponent", {{{"id", "OTHER"}, {"title", "Not this"}}, {{"id", "UPGRADE"}, {"title", "First"}},
                                             {{"id", "UPGRADE"}, {"title", "Second"}}}}});
    open();
    auto presenter = screen->presenter();
    ASSERT_FALSE(presenter->listrowSections().empty()) << "the page is built";
    EXPECT_EQ(screen->CTAContainerHeight(), veltro::ListRowAlertViewItem::cellHt());
    ASSERT_TRUE(screen->CTAView());
    EXPECT_EQ(screen->CTAView()->alertTextLbl()->text(), "First");
    EXPECT_EQ(events("action", "Viewed - Upgrade now"), 1);

    // The banner arrives after the page; the A/B answer has no "UPGRADE"
    // component any more, so the earlier look is dropped.
    cta->hold = true;
    cta->item = callToAction("Second offer");
    components = document({{"ctaComponent", {{{"id", "OTHER"}, {"title", "Not this"}}}}});
    screen->viewWillAppear(false);
    loop->runUntilIdle();
    EXPECT_FALSE(presenter->listrowSections().empty());
    EXPECT_EQ(screen->CTAContainerHeight(), 0) << "closed until the call to action is there";
    cta->deliver();
    loop->runUntilIdle();
    EXPECT_FALSE(presenter->ctaComponent());
    EXPECT_EQ(screen->CTAContainerHeight(), veltro::ListRowAlertViewItem::cellHt());
    EXPECT_EQ(screen->CTAView()->alertTextLbl()->text(), "Second offer");

    // A device user: no request, the area stays closed.
    const int asked = cta->requests;
    signInAs(AccountRoleType::device_user, "DEVICE_USER");
    forgetCachedAnswers();
    screen->viewWillAppear(false);
    loop->runUntilIdle();
    EXPECT_EQ(cta->requests, asked);
    EXPECT_FALSE(presenter->ctaAccountEntity());
    EXPECT_FALSE(presenter->listrowSections().empty());
    EXPECT_EQ(screen->CTAContainerHeight(), 0);
}

// The call to action of a load that a newer load replaced (the line was
// switched meanwhile) never reaches the page: only the newer one shows.
TEST_F(AccountLandingPresenterTest, ALateCallToActionOfAnEarlierLoadIsDropped) {
    cta->hold = true;
    open();
    screen->viewWillAppear(false);
    loop->runUntilIdle();
    ASSERT_EQ(cta->requests, 2);
    cta->item = callToAction("For the old line");
    cta->deliver();
    loop->runUntilIdle();
    EXPECT_FALSE(screen->presenter()->ctaAccountEntity());
    EXPECT_FALSE(screen->CTAView());
    EXPECT_EQ(screen->CTAContainerHeight(), 0);
    EXPECT_EQ(events("action", "Viewed - For the old line"), 0);
    cta->item = callToAction("For the new line");
    cta->deliver();
    loop->runUntilIdle();
    ASSERT_TRUE(screen->CTAView());
    EXPECT_EQ(screen->CTAView()->alertTextLbl()->text(), "For the new line");
    EXPECT_EQ(screen->CTAContainerHeight(), veltro::ListRowAlertViewItem::cellHt());
}

// A failed call to action leaves the banner closed; it is reported as a
// page view of "Account CTA" unless the answer was no call to action at all.
TEST_F(AccountLandingPresenterTest, AFailedCallToActionIsReportedUnlessItDidNotDecode) {
    struct Case {
        ErrorConstants error;
        int reported;
    };
    for (const Case& c : {Case{ErrorConstants::error_PARSER, 0}, Case{ErrorConstants::error_SYSTEM, 1}}) {
        analytics->events.clear();
        cta->error = std::make_shared<ErrorEntity>(c.error);
        components = document({{"ctaComponent", {{{"id", "UPGRADE"}, {"title", "Look"}}}}});
        open();
        EXPECT_EQ(events("page", "Account CTA"), c.reported);
        EXPECT_FALSE(screen->presenter()->ctaAccountEntity());
        EXPECT_FALSE(screen->presenter()->listrowSections().empty()) << "the page does not wait for the banner";
        EXPECT_EQ(screen->CTAContainerHeight(), 0);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The upgrade button's and the header's components are asked for until they
// arrive, then kept: a later load asks only for what it does not hold.
TEST_F(AccountLandingPresenterTest, TheButtonAndHeaderComponentsAreAskedForUntilHeld) {
    components = document({{"buttonComponent", {{{"id", "UPGRADE_BTN"}, {"title", "Go"}}}}});
    open();
    auto presenter = screen->presenter();
    ASSERT_TRUE(presenter->buttonComponent());
    EXPECT_EQ(presenter->buttonComponent()->title(), std::optional<std::string>("Go"));
    EXPECT_FALSE(presenter->subscriberHeaderComponent());
    EXPECT_EQ(componentRequests[ABTestName::buttonTestName], 1);
    EXPECT_EQ(componentRequests[ABTestName::subscriberHeaderTestName], 1);

    components = document({{"buttonComponent", {{{"id", "UPGRADE_BTN"}, {"title", "Other"}}}},
                           {"subscriberHeaderComponent", {{{"id", "SUBSCRIBER_HEADER"}, {"switchTitleSubTitle", true}}}}});
    screen->viewWillAppear(false);
    loop->runUntilIdle();
    EXPECT_EQ(componentRequests[ABTestName::buttonTestName], 1) << "held: not asked again";
    EXPECT_EQ(componentRequests[ABTestName::subscriberHeaderTestName], 2);
    EXPECT_EQ(presenter->buttonComponent()->title(), std::optional<std::string>("Go"));
    ASSERT_TRUE(presenter->subscriberHeaderComponent());
}

// The account's upgrade row is the last "UPGRADE_BTN" content item whose
// roles name the signed-in role; an item without roles never counts.
TEST_F(AccountLandingPresenterTest, TheUpgradeRowIsTheLastOneTheRoleMayUse) {
    answerPage("SMRTPH", {contentRow("UPGRADE_BTN", "Owner early", std::vector<std::string>{"ACCOUNT_OWNER"}),
                          contentRow("UPGRADE_BTN", "Everyone", std::nullopt),
                          contentRow("UPGRADE_BTN", "Device users", std::vector<std::string>{"DEVICE_USER"}),
                          contentRow("UPGRADE_BTN", "Owner late", std::vector<std::string>{"ACCOUNT_OWNER", "DEVICE_USER"}),
                          contentRow("OTHER", "Other", std::vector<std::string>{"ACCOUNT_OWNER"})});
    open();
    auto presenter = screen->presenter();
    auto item = presenter->getUpgradeEligibilityItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->title, std::optional<std::string>("Owner late"));

    veltro::SessionRepository::sharedInstance()->invalidateSession(std::string(veltro::AUTH_MAG));
    EXPECT_FALSE(presenter->getUpgradeEligibilityItem()) << "no account data: no upgrade row";
}

// A line whose device the shop cannot match stops the upgrade: a device user
// is taken to the Shop tab, an owner gets the system error; a matched device
// seeds the shop's device type.
TEST_F(AccountLandingPresenterTest, TheUpgradeNeedsADeviceTheShopKnows) {
    struct Case {
        const char* name;
        std::string deviceType;
        AccountRoleType role;
        std::string roleText;
        bool seeded;
        bool shopTab;
        bool alert;
    };
    const Case cases[] = {
        {"a known smartphone", "SMRTPH", AccountRoleType::account_owner, "ACCOUNT_OWNER", true, false, false},
        {"an owner's unknown device", "UNKNOWN", AccountRoleType::account_owner, "ACCOUNT_OWNER", false, false, true},
        {"a device user's unknown device", "UNKNOWN", AccountRoleType::device_user, "DEVICE_USER", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCachedAnswers();
        answerPage(c.deviceType);
        signInAs(c.role, c.roleText);
        rizirara::ShoppingEntity::shared()->setDeviceType(std::nullopt);
        tabs->setSelectedIndex(0);
        open();
        auto presenter = screen->presenter();
        ASSERT_FALSE(presenter->listrowSections().empty());
        presenter->shopDevicesButton();
        loop->runUntilIdle();
        EXPECT_EQ(rizirara::ShoppingEntity::shared()->deviceType().has_value(), c.seeded);
        EXPECT_EQ(tabs->selectedIndex() != 0, c.shopTab);
        EXPECT_EQ(static_cast<bool>(shownAlert()), c.alert);
        if (auto alert = shownAlert()) alert->dismiss(false);
        tabs->setSelectedIndex(0);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The header and the banner are made once per screen and kept: later loads
// update them in place; the header shows the current line and follows the
// A/B-tested order of its texts.
TEST_F(AccountLandingPresenterTest, TheHeaderAndTheBannerAreMadeOncePerScreen) {
    cta->item = callToAction("One");
    components = document({{"subscriberHeaderComponent", {{{"id", "SUBSCRIBER_HEADER"}, {"switchTitleSubTitle", true}}}}});
    open();
    auto header = screen->subscriberView();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->titleLabel()->text(), "425-555-0100") << "the number on top";
    EXPECT_EQ(header->subTitleLabel()->text(), "Ann");
    auto banner = screen->CTAView();
    ASSERT_TRUE(banner);

    cta->item = callToAction("Two");
    screen->viewWillAppear(false);
    loop->runUntilIdle();
    EXPECT_EQ(screen->subscriberView(), header);
    EXPECT_EQ(screen->subscriberContainer()->subviews().size(), 1u);
    EXPECT_EQ(screen->CTAView(), banner);
    EXPECT_EQ(screen->CTAContainer()->subviews().size(), 1u);
    EXPECT_EQ(banner->gestureRecognizers().size(), 1u) << "one tap, one action";
    EXPECT_EQ(banner->alertTextLbl()->text(), "Two");
    EXPECT_EQ(header->titleLabel()->text(), "425-555-0100");
}

// The ownership row's display is reported once for each such row the
// line's contract allows, also when the role then hides it.
TEST_F(AccountLandingPresenterTest, TheOwnershipRowIsReportedOncePerRow) {
    open();
    analytics->events.clear();
    const json zuva = {{"id", "ZUVA_PREFERENCE"}, {"title", "Ownership"}, {"actionType", "internal"}, {"actionUri", "/z"}};
    json hidden = zuva;
    hidden["userRoles"] = {"DEVICE_USER"};
    const json sectionValue = {{"title", "Manage"}, {"items", {zuva, hidden}}};
    const std::vector<rizirara::ActionListEntity::Tab::Section> server = {
        rizirara::ActionListEntity::Tab::Section(veltro::Decoder(sectionValue))};
    const auto contracts = [](bool intent) {
        const json value = {{"contracts", {{{"contractType", "LEASE"}, {"zuvaLeaseInd", true}, {"contractTermInMonths", 24},
                                            {"durationInMonths", 6}, {"canSetPurchaseIntent", intent}}}}};
        return std::make_shared<rizirara::SubscriptionContractEntity>(veltro::Decoder(value));
    };
    auto sections = veltro::AccountLandingViewModelBuilder(screen->presenter())
                        .build(server, contracts(true), nullptr, AccountRoleType::account_owner, nullptr, std::nullopt);
    EXPECT_EQ(events("action", "Displayed - Zuva Ownership"), 2);
    ASSERT_EQ(sections.back().listRowItems.size(), 1u);
    veltro::AccountLandingViewModelBuilder(screen->presenter())
        .build(server, contracts(false), nullptr, AccountRoleType::account_owner, nullptr, std::nullopt);
    EXPECT_EQ(events("action", "Displayed - Zuva Ownership"), 2) << "no purchase intent: no row";
}

// The lease tile's learn-more opens the explanation of the lease its button
// names; the eligibility tile's opens the upgrade explanation.
TEST_F(AccountLandingPresenterTest, TheExplanationsOpenForTheirLeaseOrForUpgrades) {
    open();
    auto presenter = screen->presenter();
    auto button = std::make_shared<platform::Button>();
    button->setTag(7);
    presenter->showLearnMoreInfo(*button);
    loop->runUntilIdle();
    auto lease = std::dynamic_pointer_cast<veltro::AdditionalInfoViewController>(topScreen());
    ASSERT_TRUE(lease);
    EXPECT_EQ(lease->sequenceNumber(), std::optional<int>(7));
    EXPECT_FALSE(lease->alertType());
    selectedStack()->popViewController(false);
    loop->runUntilIdle();

    presenter->showUpgradeEligibilyDescription();
    loop->runUntilIdle();
    auto upgrade = std::dynamic_pointer_cast<veltro::AdditionalInfoViewController>(topScreen());
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->alertType(), veltro::AdditionalInfoViewController::AlertType::upgradeEligibility);
}

// What blocks the page and what does not: a failed contract, lines,
// eligibility or action-list request covers the page with the refresh view
// and is reported as an error page view of each failed request (the action
// list's content is not reported), with no page view of the page;
// a failed shop content is only reported, and the page is built.
TEST_F(AccountLandingPresenterTest, OnlyTheShopContentFailsWithoutBlockingThePage) {
    const std::string account = std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions";
    struct Case {
        const char* name;
        std::string url;
        bool prefix;
        bool built;
        long errorViews;
    };
    const Case cases[] = {
        {"the contracts", gateway(std::string("/api/digital/mobile/v1/contract/accounts/") + kAccount), true, false, 1},
        // The current line is read from the list too: both requests fail.
        {"the lines", gateway(account), false, false, 2},
        {"the eligibility", gateway(account + "/SUB-1/upgrade-eligibility"), true, false, 1},
        // The rows and their content come in one document: only the rows'
        // failure is reported, the content's only blocks the page.
        {"the action list", actionListURLPrefix(), true, false, 1},
        {"the shop content", content("/content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json"), false, true, 1},
    };
    const auto pageViews = [this](bool withPageData) {
        return std::count_if(analytics->events.begin(), analytics->events.end(), [&](const auto& e) {
            const std::string suffix = "Account : Account";
            return e.kind == "page" && e.name.size() >= suffix.size() &&
                   e.name.compare(e.name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                   e.data.count("app.upgradeEligible") == (withPageData ? 1u : 0u);
        });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCachedAnswers();
        answerPage();
        if (c.prefix) {
            fake->scriptPrefix(c.url, Answer::respond(500, "{}"));
        } else {
            fake->script(c.url, Answer::respond(500, "{}"));
        }
        analytics->events.clear();
        open();
        auto presenter = screen->presenter();
        EXPECT_EQ(!presenter->listrowSections().empty(), c.built);
        EXPECT_EQ(static_cast<bool>(presenter->errorEntity()), !c.built);
        EXPECT_EQ(presenter->refreshView() && presenter->refreshView()->superview(), !c.built);
        EXPECT_EQ(pageViews(true), c.built ? 1 : 0) << "the page view only of a built page";
        EXPECT_EQ(pageViews(false), c.errorViews) << "an error page view for each failed request";
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// Two blocking failures: the page shows the one whose answer came last,
// whichever request it belongs to.
TEST_F(AccountLandingPresenterTest, OfTwoFailuresTheLastToArriveIsShown) {
    const std::string contracts = gateway(std::string("/api/digital/mobile/v1/contract/accounts/") + kAccount);
    const std::string eligibility =
        gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions/SUB-1/upgrade-eligibility");
    struct Case {
        const char* first;
        const char* last;
        long long shownStatus;
    };
    const Case cases[] = {{"eligibility", "contracts", 502}, {"contracts", "eligibility", 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("last: ") + c.last);
        forgetCachedAnswers();
        answerPage();
        fake->scriptPrefix(contracts, Answer::hold(Answer::respond(502, "{}")));
        fake->scriptPrefix(eligibility, Answer::hold(Answer::respond(500, "{}")));
        fake->clearRequests();
        open();
        const auto release = [this](const std::string& prefix) {
            const auto sent = fake->sent();
            for (const auto& request : sent) {
                if (request.request.url.rfind(prefix, 0) == 0 && fake->isHeld(request.task)) {
                    ASSERT_TRUE(fake->release(request.task));
                    loop->runUntilIdle();
                    return;
                }
            }
            FAIL() << "no held request under " << prefix;
        };
        release(std::string(c.first) == "contracts" ? contracts : eligibility);
        release(std::string(c.last) == "contracts" ? contracts : eligibility);
        auto presenter = screen->presenter();
        EXPECT_TRUE(presenter->listrowSections().empty());
        ASSERT_TRUE(presenter->errorEntity());
        EXPECT_EQ(presenter->errorEntity()->statusCode, c.shownStatus);
        EXPECT_TRUE(presenter->refreshView() && presenter->refreshView()->superview());
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The page view tells the first contract of the line: its months (no
// remaining months read as "0") and its kind; a full-price contract is "No
// Contract" with its months, no contract at all is "No Contract" alone.
TEST_F(AccountLandingPresenterTest, ThePageViewTellsTheFirstContract) {
    struct Case {
        const char* name;
        json contracts;
        json eligibility;
        std::map<std::string, std::string> expected;
    };
    const json loan = {{"contractType", "LOAN"}, {"contractTermInMonths", 24}, {"durationInMonths", 6}};
    const json fullPrice = {{"contractType", "FULLPRICE"}, {"contractTermInMonths", 0}, {"durationInMonths", 3},
                            {"timeRemainingInMonths", 2}};
    const Case cases[] = {
        {"a loan without remaining months", json::array({loan, fullPrice}), {{"eligible", true}},
         {{"app.upgradeEligible", "yes"}, {"app.timeRemainingInMonths", "0"}, {"app.durationInMonths", "6"},
          {"app.contractTermInMonths", "24"}, {"app.agreementContractType", "Loan Contract"}}},
        {"a full price first", json::array({fullPrice, loan}), json::object(),
         {{"app.upgradeEligible", "no"}, {"app.timeRemainingInMonths", "2"}, {"app.durationInMonths", "3"},
          {"app.contractTermInMonths", "0"}, {"app.agreementContractType", "No Contract"}}},
        {"no contract", json::array(), {{"eligible", false}},
         {{"app.upgradeEligible", "no"}, {"app.agreementContractType", "No Contract"}}},
    };
    const std::string account = std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCachedAnswers();
        answerPage();
        fake->scriptPrefix(gateway(std::string("/api/digital/mobile/v1/contract/accounts/") + kAccount),
                           Answer::respond(200, json{{"contracts", c.contracts}}.dump()));
        fake->scriptPrefix(gateway(account + "/SUB-1/upgrade-eligibility"), Answer::respond(200, c.eligibility.dump()));
        analytics->events.clear();
        open();
        ASSERT_FALSE(screen->presenter()->listrowSections().empty());
        const auto view = std::find_if(analytics->events.begin(), analytics->events.end(),
                                       [](const auto& e) { return e.kind == "page" && e.data.count("app.upgradeEligible"); });
        ASSERT_NE(view, analytics->events.end());
        for (const auto& [key, value] : c.expected) {
            ASSERT_TRUE(view->data.count(key)) << key;
            EXPECT_EQ(view->data.at(key), value) << key;
        }
        for (const char* key : {"app.timeRemainingInMonths", "app.durationInMonths", "app.contractTermInMonths"}) {
            EXPECT_EQ(view->data.count(key), c.expected.count(key)) << key;
        }
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

} // namespace account_landing_presenter_tests
