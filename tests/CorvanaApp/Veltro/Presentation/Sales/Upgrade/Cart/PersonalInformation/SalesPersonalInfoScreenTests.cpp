#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewManager.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/PersonalInfoEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartSandbox.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace sales_personal_info_screen_tests {

using platform::UIDriver;

constexpr const char* kOrders = "/api/digital/inappupgrade/orders/";

// The default line's one-device upgrade in the Sandbox cart, whose order
// starts with the account holder's own record: Alex Rivera, 5555550100,
// owner1@example.com and the Springfield billing address. The delivery step is a stand-in
// that counts how often it was made.
struct Opening {
    bool popOnCompletion = false;
    bool launchFromShippingOrPayment = false;
};

class SalesPersonalInfoScreenTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        platform::Storyboard::registerScene(
            "SalesShipping", "SalesShipping",
            [this] {
                ++deliveryScreens;
                return std::make_shared<TestSalesScreen>("SalesShippingViewController");
            },
            true);
        ASSERT_TRUE(upgradeInSandboxCart(*this, "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL"));
    }


    // Pushed over a stand-in opener, as the flow, the summary or the delivery screen pushes it.
    std::shared_ptr<SalesPersonalInfoViewController> openForm(Opening opening = {}) {
        opener = std::make_shared<TestSalesScreen>("OrderSummaryViewController");
        push(opener);
        auto form = std::dynamic_pointer_cast<SalesPersonalInfoViewController>(
            platform::Storyboard::named("SalesPersonalInfo")->instantiateInitialViewController());
        if (!form) return nullptr;
        form->setPopOnCompletion(opening.popOnCompletion);
        form->setLaunchFromShippingOrPayment(opening.launchFromShippingOrPayment);
        push(form);
        loop->runUntilIdle();
        return form;
    }

    std::vector<platform::HttpRequest> accountPosts() const {
        std::vector<platform::HttpRequest> found;
        for (const auto& request : transport->requests()) {
            if (request.method == "POST" && request.url.find(kOrders) != std::string::npos &&
                request.url.ends_with("/account")) {
                found.push_back(request);
            }
        }
        return found;
    }
    static nlohmann::json bodyOf(const platform::HttpRequest& request) {
        return nlohmann::json::parse(request.body.value_or("{}"), nullptr, false);
    }
    void tapContinue(const std::shared_ptr<SalesPersonalInfoViewController>& form) {
        ASSERT_TRUE(UIDriver::tapButton(form->presenter()->continueButton()).ok());
        loop->runUntilIdle();
    }
    SalesPersonalInfoViewManager::Texts checkoutTexts() {
        std::shared_ptr<rizirara::UpgradeSummaryContent> content;
        rizirara::SalesContentInteractorImpl().getUpgradeSummaryContent([&content](auto loaded) { content = loaded; },
                                                                        [](auto) {}, nullptr);
        loop->runUntilIdle();
        return content ? content->components.componentProperties : SalesPersonalInfoViewManager::Texts{};
    }

    int deliveryScreens = 0;
    std::shared_ptr<platform::ViewController> opener;
};

// The loaded record fills the form: names as stored, the phone grouped
// 3-3-4, the billing address in its card; four valid fields enable Continue.
TEST_F(SalesPersonalInfoScreenTest, TheFormShowsTheOrdersRecordAndContinueIsOn) {
    auto form = openForm();
    ASSERT_TRUE(form);
    auto presenter = form->presenter();
    ASSERT_TRUE(presenter->firstNameField());
    EXPECT_EQ(presenter->firstNameField()->text(), "Alex");
    EXPECT_EQ(presenter->lastNameField()->text(), "Rivera");
    EXPECT_EQ(presenter->phoneField()->text(), "555-555-0100");
    EXPECT_EQ(presenter->emailField()->text(), "owner1@example.com");
    auto billing = presenter->viewManager()->billingAddress();
    ASSERT_TRUE(billing);
    EXPECT_EQ(billing->subTitleLabel()->text(), "100 N 5th St\nSpringfield, IL 62701");
    EXPECT_TRUE(presenter->continueButton()->isEnabled());
    EXPECT_EQ(presenter->continueButton()->title(platform::ControlState::normal), checkoutTexts().continueButtonText);
    EXPECT_EQ(accountPosts().size(), 0u);
}

// Continue follows the four fields: an e-mail address that is not one turns
// it off, a valid one on again; Return walks first name, last name, phone,
// e-mail and closes the keyboard there.
TEST_F(SalesPersonalInfoScreenTest, ContinueFollowsTheFieldsAndReturnWalksThem) {
    auto form = openForm();
    ASSERT_TRUE(form);
    auto presenter = form->presenter();
    ASSERT_TRUE(UIDriver::replaceText(presenter->emailField(), "jordan.rivera").ok());
    loop->runUntilIdle();
    EXPECT_FALSE(presenter->continueButton()->isEnabled());
    ASSERT_TRUE(UIDriver::replaceText(presenter->emailField(), "jordan@example.com").ok());
    loop->runUntilIdle();
    EXPECT_TRUE(presenter->continueButton()->isEnabled());

    const std::vector<std::pair<std::shared_ptr<ValidatingField>, std::shared_ptr<ValidatingField>>> walk = {
        {presenter->firstNameField(), presenter->lastNameField()},
        {presenter->lastNameField(), presenter->phoneField()},
        {presenter->phoneField(), presenter->emailField()},
        {presenter->emailField(), nullptr},
    };
    for (const auto& [from, to] : walk) {
        ASSERT_TRUE(from->becomeFirstResponder());
        ASSERT_TRUE(UIDriver::pressReturn(from).ok());
        loop->runUntilIdle();
        if (to) {
            EXPECT_TRUE(to->isEditing()) << from->placeholder() << " hands on to " << to->placeholder();
        } else {
            EXPECT_FALSE(from->isEditing()) << "Return in the e-mail field closes the keyboard";
        }
    }
}

// What the person changed decides whether Continue sends: while the order
// still lacks the contact (the fresh cart's checkout lists it incomplete) the
// record is sent even unchanged; once the order holds it, an edit the record
// does not tell apart moves on without a request and a real change posts
// once, names trimmed, the rest exactly as typed. Either way the delivery
// step is asked for once, also for a double click.
TEST_F(SalesPersonalInfoScreenTest, ContinueSendsOnlyARealChangeAndMovesOnOnce) {
    enum class Field { firstName, lastName, phone, email };
    struct Case {
        const char* name;
        Field field;
        const char* typed;
        // A text the field holds as pasted over the keyboard's trimming.
        bool held;
        std::optional<std::string> sentLastName;
        std::optional<std::string> sentEmail;
    };
    const Case cases[] = {
        {"nothing changed while the order lacks it", Field::firstName, "Alex", false, "Rivera",
         "owner1@example.com"},
        {"nothing changed", Field::firstName, "Alex", false, std::nullopt, std::nullopt},
        {"spaces around a name", Field::firstName, "  Alex\t", true, std::nullopt, std::nullopt},
        {"the phone without dashes", Field::phone, "5555550100", false, std::nullopt, std::nullopt},
        {"a new last name", Field::lastName, "Moreno Diaz", false, "Moreno Diaz", "owner1@example.com"},
        {"a new last name with spaces around it", Field::lastName, " Moreno\t", true, "Moreno",
         "owner1@example.com"},
        {"the e-mail in capitals", Field::email, "Owner1@example.com", false, "Moreno",
         "Owner1@example.com"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto postsBefore = accountPosts().size();
        const int deliveryBefore = deliveryScreens;
        auto form = openForm();
        ASSERT_TRUE(form);
        auto presenter = form->presenter();
        const std::map<Field, std::shared_ptr<ValidatingField>> fields = {{Field::firstName, presenter->firstNameField()},
                                                                          {Field::lastName, presenter->lastNameField()},
                                                                          {Field::phone, presenter->phoneField()},
                                                                          {Field::email, presenter->emailField()}};
        if (c.held) {
            fields.at(c.field)->setText(c.typed);
        } else {
            ASSERT_TRUE(UIDriver::replaceText(fields.at(c.field), c.typed).ok());
        }
        loop->runUntilIdle();
        // A double click: the second tap lands while the first is under way.
        auto button = presenter->continueButton();
        UIDriver::tapButton(button);
        UIDriver::tapButton(button);
        loop->runUntilIdle();
        const auto posts = accountPosts();
        if (c.sentLastName) {
            ASSERT_EQ(posts.size(), postsBefore + 1);
            const auto body = bodyOf(posts.back());
            EXPECT_EQ(body["name"]["firstName"], "Alex");
            EXPECT_EQ(body["name"]["lastName"], *c.sentLastName);
            EXPECT_EQ(body["contact"]["email"], *c.sentEmail);
        } else {
            EXPECT_EQ(posts.size(), postsBefore);
        }
        EXPECT_EQ(deliveryScreens, deliveryBefore + 1);
        EXPECT_TRUE(Sales::isKindOf(*selectedStack()->topViewController(), "SalesShippingViewController"));
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// Back from the form with a change typed: nothing is sent, no step is
// pushed, and the opener is uncovered as it was.
TEST_F(SalesPersonalInfoScreenTest, BackLeavesTheFormWithoutSendingAChange) {
    auto form = openForm();
    ASSERT_TRUE(form);
    const auto postsBefore = accountPosts().size();
    ASSERT_TRUE(UIDriver::replaceText(form->presenter()->lastNameField(), "Moreno Diaz").ok());
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::goBack(selectedStack()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController(), opener);
    EXPECT_EQ(accountPosts().size(), postsBefore);
    EXPECT_EQ(deliveryScreens, 0);
}

// A change sent and then taken back before the order is placed reaches the
// order too: back from the delivery step, the name typed as it first was is
// sent again, as the order now holds the changed one.
TEST_F(SalesPersonalInfoScreenTest, AChangeTakenBackAfterItWasSentIsSentAgain) {
    // The order takes the contact once, so that the next form finds it held.
    auto first = openForm();
    ASSERT_TRUE(first);
    tapContinue(first);
    ASSERT_EQ(accountPosts().size(), 1u);
    selectedStack()->popToRootViewController(false);
    loop->runUntilIdle();

    auto form = openForm();
    ASSERT_TRUE(form);
    auto presenter = form->presenter();
    for (const char* lastName : {"Moreno", "Rivera"}) {
        SCOPED_TRACE(lastName);
        const auto before = accountPosts().size();
        ASSERT_TRUE(UIDriver::replaceText(presenter->lastNameField(), lastName).ok());
        loop->runUntilIdle();
        tapContinue(form);
        const auto posts = accountPosts();
        ASSERT_EQ(posts.size(), before + 1);
        EXPECT_EQ(bodyOf(posts.back())["name"]["lastName"], lastName);
        ASSERT_TRUE(Sales::isKindOf(*selectedStack()->topViewController(), "SalesShippingViewController"));
        // Back from the delivery step to the form as it was left.
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
        ASSERT_EQ(selectedStack()->topViewController(), form);
    }
    // Nothing changed since the last save: Continue moves on without a request.
    const auto before = accountPosts().size();
    tapContinue(form);
    EXPECT_EQ(accountPosts().size(), before);
    EXPECT_EQ(deliveryScreens, 4);
}

// An address handed back by the address form is sent by the next Continue
// although name and contact are unchanged, and the billing row shows it.
TEST_F(SalesPersonalInfoScreenTest, AnAddressHandedBackIsSentByContinue) {
    auto form = openForm();
    ASSERT_TRUE(form);
    auto presenter = form->presenter();
    presenter->savedAddress(std::make_shared<rizirara::AddressEntity>("3600 N Clark St", std::nullopt, std::nullopt,
                                                                      "60613", "Chicago", "IL"));
    loop->runUntilIdle();
    EXPECT_EQ(presenter->viewManager()->billingAddress()->subTitleLabel()->text(), "3600 N Clark St\nChicago, IL 60613");
    tapContinue(form);
    const auto posts = accountPosts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(bodyOf(posts.front())["address"]["address1"], "3600 N Clark St");
    EXPECT_EQ(deliveryScreens, 1);
}

// Opened to change the record and return (from the summary, the delivery or
// the add-card screen), Continue closes the form and uncovers the opener; no
// delivery screen is pushed. The summary's opening titles the button "Save".
TEST_F(SalesPersonalInfoScreenTest, OpenedToChangeAndReturnContinueGoesBackToTheOpener) {
    struct Case {
        const char* name;
        Opening opening;
        const char* lastName;
    };
    const Case cases[] = {
        {"from the summary", {.popOnCompletion = true}, "Moreno"},
        {"from the delivery or add-card screen", {.launchFromShippingOrPayment = true}, "Diaz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = openForm(c.opening);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->presenter()->continueButton()->title(platform::ControlState::normal),
                  checkoutTexts().saveButtonText);
        ASSERT_TRUE(UIDriver::replaceText(form->presenter()->lastNameField(), c.lastName).ok());
        loop->runUntilIdle();
        tapContinue(form);
        EXPECT_EQ(selectedStack()->topViewController(), opener);
        EXPECT_EQ(deliveryScreens, 0);
    }
    EXPECT_EQ(accountPosts().size(), 2u);
}

// A Continue that cannot send (the cart's status did not load, so the order
// cannot tell what may change; the fields are read-only then, but an address
// came back) shows an error and the form stays; a failed save is shown,
// reported once, and the form stays as the person left it.
TEST_F(SalesPersonalInfoScreenTest, AContinueThatCannotSendOrFailsShowsAnErrorAndStays) {
    struct Case {
        const char* name;
        sandbox::Fault fault;
        std::size_t posts;
    };
    const Case cases[] = {
        {"no cart status", {.method = "GET", .path = std::string(kOrders) + "{cartId}/status", .status = 500}, 0},
        {"the save fails", {.method = "POST", .path = std::string(kOrders) + "{cartId}/account", .status = 500}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearFaults();
        server->addFault(c.fault);
        forgetCachedAnswers();
        const auto postsBefore = accountPosts().size();
        auto form = openForm();
        ASSERT_TRUE(form);
        form->presenter()->savedAddress(std::make_shared<rizirara::AddressEntity>(
            "3600 N Clark St", std::nullopt, std::nullopt, "60613", "Chicago", "IL"));
        loop->runUntilIdle();
        analytics->events.clear();
        tapContinue(form);
        EXPECT_EQ(accountPosts().size(), postsBefore + c.posts);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
        loop->runUntilIdle();
        EXPECT_EQ(selectedStack()->topViewController(), form);
        EXPECT_EQ(form->presenter()->personalInfoEntity()->address->address1, "3600 N Clark St");
        EXPECT_EQ(deliveryScreens, 0);
        std::size_t errorPages = 0;
        for (const auto& event : analytics->events) errorPages += event.data.count("app.errorHandling");
        EXPECT_EQ(errorPages, c.posts) << "a failed save is reported once";
        // Continue is usable again.
        EXPECT_TRUE(form->presenter()->continueButton()->isEnabled());
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A failed load of the record or the content is shown, the content's first,
// and the form closes after it; each failure is reported at once. A failed
// status alone is neither shown nor reported.
TEST_F(SalesPersonalInfoScreenTest, AFailedLoadIsShownAndTheFormCloses) {
    const std::string record = std::string(kOrders) + "{cartId}/account";
    const std::string texts = "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";
    const std::string status = std::string(kOrders) + "{cartId}/status";
    const std::map<std::string, std::string> messages{{record, "The order's record is unavailable."},
                                                      {texts, "The page's texts are unavailable."},
                                                      {status, "The order's status is unavailable."}};
    struct Case {
        const char* what;
        std::vector<std::string> failing;
        std::optional<std::string> shown; // none: the form is built
    };
    const std::vector<Case> cases{
        {"the record", {record}, messages.at(record)},
        {"the texts", {texts}, messages.at(texts)},
        {"the record and the texts", {record, texts}, messages.at(texts)},
        {"the status", {status}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->clearFaults();
        forgetCachedAnswers();
        for (const auto& path : c.failing) failNextSaying("GET", path, messages.at(path));
        analytics->events.clear();
        auto form = openForm();
        ASSERT_TRUE(form);
        std::size_t reported = 0;
        for (const auto& event : analytics->events) {
            if (event.data.contains("app.errorHandling") && event.data.at("app.errorCodes") == "FAILED") ++reported;
        }
        const std::size_t failedLoads = c.shown ? c.failing.size() : 0;
        EXPECT_EQ(reported, failedLoads) << "each failed load of the record or the texts is reported";
        auto alert = shownAlert();
        EXPECT_EQ(alert ? alert->message() : std::nullopt, c.shown);
        EXPECT_EQ(static_cast<bool>(form->presenter()->continueButton()), !c.shown);
        if (alert) {
            ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
            loop->runUntilIdle();
            EXPECT_EQ(selectedStack()->topViewController(), opener) << "the form closes after the error";
        }
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A new load pass forgets what the last one loaded before any answer comes:
// a record that now fails to load leaves none behind, and its error is the
// pass's, while the texts and the status load again.
TEST_F(SalesPersonalInfoScreenTest, ALoadPassForgetsTheLastPassesRecordsBeforeItsAnswers) {
    auto form = openForm();
    ASSERT_TRUE(form);
    auto presenter = form->presenter();
    ASSERT_TRUE(presenter->personalInfoEntity() && presenter->aemContentEntity() && presenter->cartStatusEntity());
    forgetCachedAnswers();
    failNextSaying("GET", std::string(kOrders) + "{cartId}/account", "The order's record is unavailable.");
    presenter->callApi();
    EXPECT_FALSE(presenter->personalInfoEntity());
    EXPECT_FALSE(presenter->aemContentEntity());
    EXPECT_FALSE(presenter->cartStatusEntity());
    loop->runUntilIdle();
    EXPECT_FALSE(presenter->personalInfoEntity()) << "the earlier pass's record is not kept";
    ASSERT_TRUE(presenter->personalInfoError());
    EXPECT_EQ(presenter->personalInfoError()->message, "The order's record is unavailable.");
    EXPECT_FALSE(presenter->aemContentError());
    EXPECT_TRUE(presenter->aemContentEntity());
    EXPECT_TRUE(presenter->cartStatusEntity());
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), std::optional<std::string>("The order's record is unavailable."));
}

// What the order's status lets change: a contact it does not list shows its
// four fields filled and titled but takes no tap; a billing address it does
// not list has no row; one listed as incomplete is marked so, with the
// content's word in place of the address, and one listed complete shows the
// address unmarked.
TEST_F(SalesPersonalInfoScreenTest, TheOrdersStatusDecidesWhatMayChange) {
    struct Case {
        const char* what;
        std::vector<const char*> complete;
        std::vector<const char*> incomplete;
        bool contactEditable;
        bool billingRow;
        bool markedIncomplete;
    };
    const std::vector<Case> cases{
        {"contact complete, address incomplete", {"CONTACT_INFO"}, {"BILLING_ADDRESS_INFO"}, true, true, true},
        {"only the address, complete", {"BILLING_ADDRESS_INFO"}, {}, false, true, false},
        {"neither", {"SHIPPING_INFO"}, {"PAYMENT_INFO"}, false, false, false},
    };
    const auto texts = checkoutTexts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetCachedAnswers();
        answerNextGet(std::string(kOrders) + "{cartId}/status", {{"complete", c.complete},
                                                                 {"incomplete", c.incomplete},
                                                                 {"errors", nlohmann::json::array()},
                                                                 {"status", "INCOMPLETE"}});
        auto form = openForm();
        ASSERT_TRUE(form);
        auto presenter = form->presenter();
        const std::pair<std::shared_ptr<ValidatingField>, std::pair<std::string, std::string>> fields[] = {
            {presenter->firstNameField(), {texts.personalFirstnameFieldLabel, "Alex"}},
            {presenter->lastNameField(), {texts.personalLastnameFieldLabel, "Rivera"}},
            {presenter->phoneField(), {texts.phoneNumberFieldLabel, "555-555-0100"}},
            {presenter->emailField(), {texts.emailFieldLabel, "owner1@example.com"}},
        };
        for (const auto& [field, shown] : fields) {
            ASSERT_TRUE(field);
            EXPECT_EQ(field->placeholder(), shown.first);
            EXPECT_EQ(field->text(), shown.second);
            EXPECT_EQ(field->isUserInteractionEnabled(), c.contactEditable) << shown.first;
            EXPECT_EQ(UIDriver::tap(field).ok(), c.contactEditable) << shown.first;
            loop->runUntilIdle();
            EXPECT_EQ(field->isFirstResponder(), c.contactEditable) << shown.first;
            UIDriver::endEditing(field);
            loop->runUntilIdle();
        }
        auto billing = presenter->viewManager()->billingAddress();
        ASSERT_EQ(static_cast<bool>(billing), c.billingRow);
        if (billing) {
            EXPECT_EQ(billing->incompleteLabel()->isHidden(), !c.markedIncomplete);
            EXPECT_EQ(billing->subTitleLabel()->isHidden(), c.markedIncomplete);
            if (c.markedIncomplete) {
                EXPECT_EQ(billing->incompleteLabel()->text(), texts.incompleteLabelText);
            }
            EXPECT_EQ(billing->subTitleLabel()->text(), "100 N 5th St\nSpringfield, IL 62701");
        }
        ASSERT_TRUE(UIDriver::goBack(selectedStack()).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// A tap into a field is reported as a click on it by its label, in the
// checkout's part of the shop.
TEST_F(SalesPersonalInfoScreenTest, ATapIntoAFieldIsReportedByItsLabel) {
    auto form = openForm();
    ASSERT_TRUE(form);
    auto phone = form->presenter()->phoneField();
    ASSERT_TRUE(phone);
    analytics->events.clear();
    ASSERT_TRUE(UIDriver::tap(phone).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    std::vector<veltro::testing::ScreenAnalytics::Event> clicks;
    for (const auto& event : analytics->events) {
        if (event.kind == "action") clicks.push_back(event);
    }
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(clicks[0].name.ends_with("Clicked - " + phone->placeholder())) << clicks[0].name;
    EXPECT_EQ(clicks[0].data["app.siteSubSubSection"], "Checkout");
    EXPECT_EQ(clicks[0].data["app.siteSubSection"], "eStore");
}

} // namespace sales_personal_info_screen_tests
} // namespace veltro::testing
