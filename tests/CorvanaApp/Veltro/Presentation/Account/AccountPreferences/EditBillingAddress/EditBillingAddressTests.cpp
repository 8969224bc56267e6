#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowSwitch01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/View/ButtonBarView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/View/SubscriberAddressView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/TableViewCells/SubscriberAddressCheckboxView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/ViewController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Base/StatusController.hpp"
#include "VeltroUICommon/Cells/ListRowHeader01TableViewCell.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Account/AccountPreferences/AddressScreensTest.hpp"
#include "tests/CorvanaApp/support/ApplicationTexts.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

namespace veltro::testing {
namespace edit_billing_address_tests {

using nlohmann::json;

// The billing-address form of "owner1" and the screens it leads to.
class EditBillingAddressTest : public AddressScreensTest {
protected:
    std::shared_ptr<EditBillingAddressViewController> openForm() {
        return pushNamed<EditBillingAddressViewController>(EditBillingAddressViewController::kStoryboard);
    }
    // Types the street line (and the ZIP code) over the loaded values; Continue is then enabled.
    void enter(const std::shared_ptr<EditBillingAddressPresenter>& form, const std::string& street,
               const std::string& zip = "62701") {
        ASSERT_TRUE(platform::UIDriver::replaceText(form->addressField, street)) << street;
        ASSERT_TRUE(platform::UIDriver::replaceText(form->zipcodeField, zip)) << zip;
    }
    // The suggestion list after Continue with the switch as given.
    std::shared_ptr<EditBillingAddressConfirmationViewController> suggestionsFor(const std::string& street, bool allLines) {
        auto form = openForm();
        if (!form) return nullptr;
        auto presenter = form->presenter();
        enter(presenter, street);
        if (!allLines) {
            EXPECT_TRUE(platform::UIDriver::toggle(presenter->updateAllSubscribersSwitch));
        }
        EXPECT_TRUE(platform::UIDriver::tapButton(presenter->continueButton));
        loop->runUntilIdle();
        return shown<EditBillingAddressConfirmationViewController>();
    }
    void tapRightButton(const std::shared_ptr<EditBillingAddressConfirmationViewController>& list) {
        auto table = list->tableView();
        const int rows = table->numberOfRows(0);
        auto buttons = std::dynamic_pointer_cast<TwoButtonsTableViewCell>(table->cellForRow({0, rows - 1}));
        ASSERT_TRUE(buttons);
        ASSERT_TRUE(platform::UIDriver::tapButton(buttons->rightButton()));
        loop->runUntilIdle();
    }
    // From the form to the page of lines (a street address, the switch off).
    std::shared_ptr<EditSubscriberAddressViewController> linesPage(const std::string& street = "12 Elm Street") {
        auto list = suggestionsFor(street, false);
        if (!list) return nullptr;
        tapRightButton(list);
        return shown<EditSubscriberAddressViewController>();
    }
};

// The text mode names each field by its row, as a screen reader does, in the
// device's language: no field reads as "<: 100 N 5th St>".
TEST_F(EditBillingAddressTest, TheTextModeNamesEachFieldByItsRowInBothLanguages) {
    copyTheApplicationsTexts(resources, {"en", "es"});
    for (const bool spanish : {false, true}) {
        SCOPED_TRACE(spanish ? "Spanish" : "English");
        speakSpanish(spanish);
        auto form = openForm();
        ASSERT_TRUE(form);
        const auto outline = platform::OutlineRenderer::renderNumbered(*window).text;
        EXPECT_NE(outline.find("<" + getLocalizedString("BillingInfo.Address1Title") + ": 100 N 5th St>"), std::string::npos)
            << outline;
        EXPECT_NE(outline.find("<" + getLocalizedString("BillingInfo.CityTitle") + ": Springfield>"), std::string::npos)
            << outline;
        EXPECT_EQ(outline.find("<: "), std::string::npos) << outline;
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The form starts from the loaded account and contact, Continue off and the switch on;
// a second build leaves one copy of every row.
TEST_F(EditBillingAddressTest, TheFormStartsFromTheLoadedValues) {
    auto form = openForm();
    ASSERT_TRUE(form);
    auto presenter = form->presenter();
    auto manager = presenter->viewManager();
    ASSERT_TRUE(manager->titleCell() && presenter->continueButton && presenter->updateAllSubscribersSwitch);
    EXPECT_EQ(manager->titleCell()->subtitleLabel()->text(), "Alex Rivera");
    const std::pair<std::shared_ptr<ValidatingField>, std::string> starts[] = {
        {presenter->addressField, "100 N 5th St"}, {presenter->apartmentNumberField, ""},
        {presenter->cityField, "Springfield"},      {presenter->stateField, "IL"},
        {presenter->zipcodeField, "62701"},          {presenter->billingPhoneNumberField, "555-555-0100"}};
    for (const auto& [field, text] : starts) {
        ASSERT_TRUE(field) << text;
        EXPECT_EQ(field->text(), text);
    }
    EXPECT_FALSE(presenter->continueButton->isEnabled());
    EXPECT_TRUE(presenter->updateAllSubscribersSwitch->isOn());
    const auto rows = form->stackView()->arrangedSubviews().size();
    auto legal = manager->legalCell();
    ASSERT_TRUE(platform::UIDriver::toggle(presenter->updateAllSubscribersSwitch));
    manager->build();
    EXPECT_EQ(form->stackView()->arrangedSubviews().size(), rows);
    EXPECT_EQ(manager->legalCell(), legal);
    EXPECT_TRUE(presenter->updateAllSubscribersSwitch->isOn());
}

// A switch row that does not load leaves the presenter no switch: the switch
// of the build before is off screen, and the suggestions would take its state
// for the person's choice.
TEST_F(EditBillingAddressTest, ASwitchRowThatDoesNotLoadLeavesNoSwitch) {
    auto form = openForm();
    ASSERT_TRUE(form);
    auto presenter = form->presenter();
    ASSERT_TRUE(presenter->updateAllSubscribersSwitch);
    ASSERT_TRUE(platform::UIDriver::toggle(presenter->updateAllSubscribersSwitch));
    platform::Nib::registerNib(ListRowSwitch01TableViewCell::kNibName,
                               [] { return std::vector<std::shared_ptr<platform::View>>{}; });
    EXPECT_FALSE(presenter->viewManager()->updateAllSubscribers());
    InputListRowCells::registerAll();
    EXPECT_FALSE(presenter->updateAllSubscribersSwitch);
}

// Continue needs every field valid and one of them changed; the phone's dashes
// do not count as a change, the switch alone does not either.
TEST_F(EditBillingAddressTest, ContinueFollowsValidityAndChange) {
    auto form = openForm();
    ASSERT_TRUE(form);
    auto p = form->presenter();
    struct Case {
        std::shared_ptr<ValidatingField> field;
        std::string text;
        bool enabled;
    };
    const Case cases[] = {
        {p->cityField, "Springfielc", true},      {p->cityField, "Springfield", false},
        {p->cityField, "   ", false},             {p->cityField, "Springfield", false},
        {p->apartmentNumberField, "Apt 2", true}, {p->apartmentNumberField, "", false},
        {p->zipcodeField, "6270", false},         {p->zipcodeField, "62702", true},
        {p->zipcodeField, "62701", false},        {p->billingPhoneNumberField, "5555550199", true},
        {p->billingPhoneNumberField, "5555550100", false}, {p->addressField, "", false},
        {p->addressField, "101 N 5th St", true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(platform::UIDriver::replaceText(c.field, c.text)) << c.text;
        EXPECT_EQ(p->continueButton->isEnabled(), c.enabled) << "'" << c.text << "'";
    }
    ASSERT_TRUE(platform::UIDriver::replaceText(p->addressField, "100 N 5th St"));
    ASSERT_TRUE(platform::UIDriver::toggle(p->updateAllSubscribersSwitch));
    EXPECT_FALSE(p->continueButton->isEnabled());
    EXPECT_EQ(server->requestCount("POST", kValidationPath), 0);
}

// The form's page, "Change Billing Address" in "Profile" as a self-service
// start of the billing address, is reported as the screen appears and as the
// form is built: twice when opened, once more on every return to it.
TEST_F(EditBillingAddressTest, TheFormsPageIsReportedAtEachAppearanceAndOnceBuilt) {
    const auto formPages = [this] {
        return std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
            const auto value = [&event](const char* key) {
                const auto found = event.data.find(key);
                return found == event.data.end() ? std::string() : found->second;
            };
            return event.kind == "page" && event.name.ends_with("Change Billing Address") &&
                   value("app.siteSubSection") == "Profile" && value("app.selfServiceInitiation") == "1" &&
                   value("app.selfServiceType") == "Billing Address";
        });
    };
    const auto before = formPages();
    auto form = openForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(formPages(), before + 2);
    push(std::make_shared<platform::ViewController>());
    loop->runUntilIdle();
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    ASSERT_EQ(selectedStack()->topViewController(), form);
    EXPECT_EQ(formPages(), before + 3);
}

// Only the phone number's dashes are taken out before it is compared with the
// loaded ten digits: in parentheses the number is valid but another text, and
// with a blank after them it is no number at all.
TEST_F(EditBillingAddressTest, ThePhoneNumberIsComparedWithoutItsDashesOnly) {
    auto form = openForm();
    ASSERT_TRUE(form);
    auto p = form->presenter();
    const std::pair<const char*, bool> cases[] = {
        {"555-555-0100", false}, {"(555)5550100", true}, {"(555) 555-0100", false}, {"5555550100", false}};
    for (const auto& [number, enabled] : cases) {
        p->billingPhoneNumberField->setText(number);
        p->carrierTextFieldChanged(*p->billingPhoneNumberField);
        EXPECT_EQ(p->continueButton->isEnabled(), enabled) << number;
    }
}

// Return moves down the form, street to apartment to city to the state's
// picker, the state to the ZIP code and that to the phone number; Return in
// the phone number (its key says Done) moves the focus to no other field.
TEST_F(EditBillingAddressTest, ReturnMovesDownTheForm) {
    auto form = openForm();
    ASSERT_TRUE(form);
    auto p = form->presenter();
    const std::pair<std::shared_ptr<ValidatingField>, std::shared_ptr<ValidatingField>> moves[] = {
        {p->addressField, p->apartmentNumberField},
        {p->apartmentNumberField, p->cityField},
        {p->zipcodeField, p->billingPhoneNumberField}};
    for (const auto& [from, to] : moves) {
        ASSERT_TRUE(from->becomeFirstResponder());
        ASSERT_TRUE(platform::UIDriver::pressReturn(from).ok()) << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_TRUE(to->isFirstResponder()) << to->placeholder();
    }
    ASSERT_TRUE(p->cityField->becomeFirstResponder());
    ASSERT_TRUE(platform::UIDriver::pressReturn(p->cityField).ok());
    loop->runUntilIdle();
    auto picker = PickerController::sharedInstance();
    EXPECT_TRUE(picker->isShowing()) << "the state is picked, not typed";
    ASSERT_TRUE(platform::UIDriver::tapToolbarItem(picker->toolbar(), picker->cancelButton()).ok());
    loop->runUntilIdle();
    p->carrierTextFieldShouldReturn(*p->stateField);
    loop->runUntilIdle();
    EXPECT_TRUE(p->zipcodeField->isFirstResponder());

    ASSERT_TRUE(p->billingPhoneNumberField->becomeFirstResponder());
    ASSERT_TRUE(platform::UIDriver::pressReturn(p->billingPhoneNumberField).ok());
    loop->runUntilIdle();
    for (const auto& field : {p->addressField, p->apartmentNumberField, p->cityField, p->stateField, p->zipcodeField}) {
        EXPECT_FALSE(field->isFirstResponder()) << field->placeholder();
    }
}

// A tap on the notice below the switch explains it, once per tap.
TEST_F(EditBillingAddressTest, TheNoticeExplainsTheSwitch) {
    auto form = openForm();
    ASSERT_TRUE(form);
    for (int tap = 1; tap <= 2; ++tap) {
        ASSERT_TRUE(platform::UIDriver::tapText(window, getLocalizedString("Change.Address.Subscriber.Alert")));
        loop->runUntilIdle();
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << tap;
        EXPECT_EQ(alert->alertTitle().value_or(""), getLocalizedString("Change.Address.Subscriber.Alert.Title"));
        dismissAlert();
        int reported = 0;
        for (const auto& event : analytics->events) reported += event.name.find("Subscriber Address Information") != std::string::npos;
        EXPECT_EQ(reported, tap);
    }
}

// What the server's check of the address leads to: the list of its
// suggestions, or the invalid-address alert when the first one is not
// confident or there is none; the form then stays usable, never frozen.
TEST_F(EditBillingAddressTest, TheServersCheckDecidesWhatFollows) {
    struct Case {
        const char* street;
        int suggestionRows;  // 0: the invalid-address alert
    };
    for (const Case c : {Case{"200 Many Ways", 3}, Case{"12 Elm Street", 1}, Case{"300 Unsure Lane", 0},
                         Case{"400 Nowhere Road", 0}}) {
        SCOPED_TRACE(c.street);
        auto form = openForm();
        ASSERT_TRUE(form);
        auto presenter = form->presenter();
        enter(presenter, c.street);
        const int before = server->requestCount("POST", kValidationPath);
        ASSERT_TRUE(platform::UIDriver::tapButton(presenter->continueButton));
        platform::UIDriver::tapButton(presenter->continueButton);
        loop->runUntilIdle();
        EXPECT_EQ(server->requestCount("POST", kValidationPath), before + 1);
        EXPECT_FALSE(presenter->statusController() && presenter->statusController()->isShown());
        if (c.suggestionRows == 0) {
            auto alert = shownAlert();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->alertTitle().value_or(""), getLocalizedString("Invalid.Address.Title"));
            dismissAlert();
            EXPECT_EQ(topScreen(), form);
            EXPECT_TRUE(presenter->continueButton->isEnabled());
        } else {
            auto list = shown<EditBillingAddressConfirmationViewController>();
            ASSERT_TRUE(list);
            EXPECT_EQ(list->addressSuggestionList().size(), static_cast<std::size_t>(c.suggestionRows));
            // Heading, divider, a row and a divider per suggestion, the buttons.
            EXPECT_EQ(list->tableView()->numberOfRows(0), 3 + 2 * c.suggestionRows);
            EXPECT_EQ(list->phoneNumber(), std::optional<std::string>("5555550100"));
            EXPECT_TRUE(list->updateAllSubscribers());
            list->navigationController()->popViewController(false);
            loop->runUntilIdle();
        }
        form->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

// The check sends the address as typed: the empty apartment line as an empty
// text, the country, and none of the members the form does not have.
TEST_F(EditBillingAddressTest, TheCheckSendsTheAddressAsTyped) {
    auto form = openForm();
    ASSERT_TRUE(form);
    auto presenter = form->presenter();
    enter(presenter, "12 Elm Street");
    ASSERT_EQ(presenter->apartmentNumberField->text(), "");
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->continueButton));
    loop->runUntilIdle();
    json sent;
    for (const auto& request : server->received()) {
        if (request.method == "POST" && request.path == kValidationPath) sent = json::parse(request.body);
    }
    EXPECT_EQ(sent, (json{{"address1", "12 Elm Street"}, {"address2", ""}, {"city", "Springfield"},
                          {"state", "IL"}, {"zip", "62701"}, {"country", "USA"}}));
}

// A form whose account or billing contact cannot be loaded shows no form: the
// error, the account's when both fail, and the screen leaves once it is
// dismissed.
TEST_F(EditBillingAddressTest, AFormThatCannotBeLoadedShowsTheErrorAndLeaves) {
    constexpr const char* kAccountPath = "/api/digital/accounts/100000001";
    struct Case {
        const char* what;
        bool account;
        bool contact;
    };
    std::map<std::string, std::string> told;
    for (const Case c : {Case{"account", true, false}, Case{"contact", false, true}, Case{"both", true, true}}) {
        SCOPED_TRACE(c.what);
        const auto below = topScreen();
        forgetCachedAnswers();
        server->clearFaults();
        if (c.account) {
            server->addFault({.method = "GET", .path = kAccountPath, .status = 500,
                              .body = R"({"errors":[{"code":"500","message":"The account cannot be read."}]})"});
        }
        if (c.contact) {
            server->addFault({.method = "GET", .path = kBillingContactPath, .status = 500,
                              .body = R"({"errors":[{"code":"500","message":"The contact cannot be read."}]})"});
        }
        auto form = openForm();
        ASSERT_TRUE(form);
        EXPECT_FALSE(form->presenter()->continueButton) << "no form";
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        told[c.what] = alert->alertTitle().value_or("") + " / " + alert->message().value_or("");
        dismissAlert();
        EXPECT_FALSE(shownAlert()) << "one error";
        EXPECT_EQ(topScreen(), below);
    }
    server->clearFaults();
    EXPECT_NE(told["account"].find("The account cannot be read."), std::string::npos) << told["account"];
    EXPECT_NE(told["contact"].find("The contact cannot be read."), std::string::npos) << told["contact"];
    EXPECT_EQ(told["both"], told["account"]) << "the account's error";
}

// A check that cannot be made is an error on the form: a contact that cannot
// be read again asks for no check, a check the server fails shows its error;
// either way the form stays with what was typed, Continue usable, and the
// failure is reported on the form's page.
TEST_F(EditBillingAddressTest, ACheckThatCannotBeMadeShowsItsErrorAndKeepsTheForm) {
    struct Case {
        const char* what;
        const char* failedPath;
        int checks;
    };
    for (const Case c : {Case{"the contact", kBillingContactPath, 0}, Case{"the check", kValidationPath, 1}}) {
        SCOPED_TRACE(c.what);
        auto form = openForm();
        ASSERT_TRUE(form);
        auto presenter = form->presenter();
        enter(presenter, "12 Elm Street");
        forgetCachedAnswers();
        server->addFault({.method = c.checks ? "POST" : "GET", .path = c.failedPath, .status = 500,
                          .body = R"({"errors":[{"code":"VAL-9","message":"The address service is down."}]})",
                          .times = 1});
        const int before = server->requestCount("POST", kValidationPath);
        // The form's page reported without the self-service start of its display.
        const auto errorPages = [this] {
            return std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
                const auto page = event.data.find("app.channelPageName");
                return event.kind == "page" && !event.data.count("app.selfServiceInitiation") &&
                       page != event.data.end() && page->second.find("Change Billing Address") != std::string::npos;
            });
        };
        const auto reported = errorPages();
        ASSERT_TRUE(platform::UIDriver::tapButton(presenter->continueButton));
        loop->runUntilIdle();
        EXPECT_EQ(server->requestCount("POST", kValidationPath), before + c.checks);
        EXPECT_EQ(errorPages(), reported + 1);
        // The server's words never reach analytics.
        for (const auto& event : analytics->events) {
            for (const auto& [name, value] : event.data) {
                EXPECT_EQ(value.find("The address service is down."), std::string::npos) << name;
            }
        }
        ASSERT_TRUE(shownAlert());
        EXPECT_NE(shownAlert()->alertTitle().value_or(""), getLocalizedString("Invalid.Address.Title"));
        dismissAlert();
        EXPECT_EQ(topScreen(), form);
        EXPECT_EQ(presenter->addressField->text(), "12 Elm Street");
        EXPECT_TRUE(presenter->continueButton->isEnabled());
        form->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

// The first suggestion is chosen without a tap; a tap on another moves the
// check mark, and taps on the heading or a divider change nothing.
TEST_F(EditBillingAddressTest, OneSuggestionStaysChosen) {
    auto list = suggestionsFor("200 Many Ways", true);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->navigationItem().title(), "Edit profile") << "the suggestions keep the editing's title";
    auto presenter = list->editBillingAddressConfirmationPresenter();
    auto table = list->tableView();
    EXPECT_EQ(presenter->selectedAddressIndex(), std::optional<int>(0));
    const auto marked = [&](int row) {
        auto cell = table->cellForRow({0, row});
        return cell && cell->accessoryType() == platform::TableViewCell::AccessoryType::checkmark;
    };
    struct Case {
        int row;
        int chosen;
    };
    for (const Case c : {Case{4, 1}, Case{0, 1}, Case{1, 1}, Case{6, 2}, Case{6, 2}, Case{2, 0}}) {
        platform::UIDriver::selectRow(table, {0, c.row});
        loop->runUntilIdle();
        EXPECT_EQ(presenter->selectedAddressIndex(), std::optional<int>(c.chosen)) << c.row;
        for (int suggestion = 0; suggestion < 3; ++suggestion) {
            EXPECT_EQ(marked(2 + 2 * suggestion), suggestion == c.chosen) << c.row << " " << suggestion;
        }
    }
}

// With every line to follow, Save writes the chosen suggestion as the billing
// contact with "A" and returns to the hub after the alert; a post-office box
// is saved with "O" after its warning, or at once while not all lines follow.
TEST_F(EditBillingAddressTest, SavingForAllLinesOrAPostOfficeBox) {
    struct Case {
        const char* street;
        bool allLines;
        bool warning;
        const char* kind;
    };
    for (const Case c : {Case{"12 Elm Street", true, false, "A"}, Case{"PO Box 77", true, true, "O"},
                         Case{"PO Box 78", false, false, "O"}}) {
        SCOPED_TRACE(c.street);
        auto list = suggestionsFor(c.street, c.allLines);
        ASSERT_TRUE(list);
        const int puts = server->requestCount("PUT", kBillingContactPath);
        tapRightButton(list);
        if (c.warning) {
            auto alert = shownAlert();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->alertTitle().value_or(""), getLocalizedString("Change.Address.POBox.Alert.Title"));
            dismissAlert(getLocalizedString("Cancel"));
            EXPECT_EQ(server->requestCount("PUT", kBillingContactPath), puts);
            EXPECT_EQ(topScreen(), list);
            tapRightButton(list);
            dismissAlert(getLocalizedString("OK"));
        }
        EXPECT_EQ(server->requestCount("PUT", kBillingContactPath), puts + 1);
        const auto sent = billingChanges().back()["address"];
        EXPECT_EQ(sent["addressUpdateType"], c.kind);
        EXPECT_FALSE(sent.contains("subscribers"));
        EXPECT_EQ(sent["country"], "USA");
        // Nobody typed a ZIP+4 and the check found none: none is sent or stored.
        EXPECT_FALSE(sent.contains("zip4Code")) << sent.dump();
        EXPECT_FALSE(server->documents().get(kAccount, "billing")->at("billingContact").at("address").contains("zip4Code"));
        EXPECT_EQ(billingChanges().back()["phoneNumber"], "5555550100");
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->alertTitle().value_or(""), getLocalizedString("BillingInfo.Updated"));
        EXPECT_EQ(alert->message().value_or(""), getLocalizedString("BillingInfo.Pending.Message"));
        dismissAlert();
        EXPECT_EQ(stack(), (std::vector<std::shared_ptr<platform::ViewController>>{tabRoot, hub}));
    }
}

// Not all lines and a street address: the page of lines, with the current and
// the new address and one unticked row per line.
TEST_F(EditBillingAddressTest, NotAllLinesOpensThePageOfLines) {
    auto page = linesPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(server->requestCount("PUT", kBillingContactPath), 0);
    auto builder = page->presenter()->viewBuilder();
    const auto& rows = builder->subscriberAddressViews();
    ASSERT_EQ(rows.size(), 4u);
    const char* ids[] = {"SUB-100000001-01", "SUB-100000001-02", "SUB-100000001-03", "SUB-100000001-04"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->subscriberID(), ids[i]);
        EXPECT_FALSE(rows[i]->checkbox()->isChecked());
    }
    EXPECT_EQ(rows[0]->name()->text(), "Alex's phone");
    EXPECT_EQ(rows[0]->phoneNumber()->text(), "555-555-0100");
    EXPECT_EQ(rows[0]->cityStateZip()->text(), "Springfield, IL 62701");
    EXPECT_EQ(page->newAddress()->address->address1, "12 ELM STREET");
    EXPECT_EQ(countShown(builder->buttonBar()), "0 lines selected");
}

// The cards read an address as a person writes it: each word capitalised
// (also after a digit, also an accented letter), a second line only when
// there is one, the ZIP+4 when there is one, the state as stored.
TEST_F(EditBillingAddressTest, TheAddressCardsReadAsAnAddressIsWritten) {
    auto page = linesPage();
    ASSERT_TRUE(page);
    using Address = rizirara::BillingAddressEntity;
    const auto current = std::make_shared<Address>(std::nullopt, "123 MAIN ST", "APT 4B", "KANSAS CITY", std::nullopt,
                                                   "MO", "64105", "1234");
    const auto fresh = std::make_shared<Address>(std::nullopt, "9 o'NEIL AVE", "", "st. louis", std::nullopt, "mo",
                                                 "63101", "");
    page->presenter()->viewBuilder()->build({}, current, fresh);
    const auto cards = viewsOfKind<SubscriberAddressView>(page->stackView());
    ASSERT_EQ(cards.size(), 2u);
    const struct {
        const char* heading;
        const char* street;
        const char* place;
    } expected[] = {
        {"Change.Address.Current.Address", "123 Main St\nApt 4b", "Kansas City, MO 64105-1234"},
        {"Change.Address.New.Address", "9 O'neil Ave", "St. Louis, mo 63101"},
    };
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->title()->text(), getLocalizedString(expected[i].heading));
        EXPECT_EQ(cards[i]->address()->text(), expected[i].street);
        EXPECT_EQ(cards[i]->cityStateZip()->text(), expected[i].place);
    }

    // Accented letters change case as the others do.
    const auto accented = std::make_shared<Address>(std::nullopt, "12 CALLE PEÑA", "ÁTICO B", "SAN JOSÉ", std::nullopt,
                                                    "CA", "95112", std::nullopt);
    page->presenter()->viewBuilder()->build({}, accented, fresh);
    const auto again = viewsOfKind<SubscriberAddressView>(page->stackView());
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0]->address()->text(), "12 Calle Peña\nÁtico B");
    EXPECT_EQ(again[0]->cityStateZip()->text(), "San José, CA 95112");
}

// Below the bar each line's row is followed by its divider: a band between
// two lines, the section line after the list's last one. A line left without a
// row leaves no gap and no divider of its own; the styles follow the lines'
// places in the list. No lines: the bar's divider, the spacer and the buttons.
TEST_F(EditBillingAddressTest, EachLinesRowIsFollowedByItsDivider) {
    auto page = linesPage();
    ASSERT_TRUE(page);
    const auto* loaded = page->presenter()->subscriberList();
    ASSERT_TRUE(loaded);
    ASSERT_GE(loaded->size(), 3u);
    const auto line = [&](std::size_t i) { return (*loaded)[i]; };
    // What the page shows after the bar, each view by its kind.
    const auto afterBar = [&] {
        std::vector<std::string> seen;
        const auto views = page->stackView()->arrangedSubviews();
        const auto bar = std::find(views.begin(), views.end(), page->presenter()->viewBuilder()->buttonBar());
        EXPECT_NE(bar, views.end());
        for (auto view = bar == views.end() ? bar : bar + 1; view != views.end(); ++view) {
            if (std::dynamic_pointer_cast<SubscriberAddressCheckboxView>(*view)) {
                seen.emplace_back("row");
                continue;
            }
            const auto& parts = (*view)->subviews();
            const auto height = parts.size() == 1 ? parts.front()->layoutHints().height : std::nullopt;
            if (height == 4.0) {
                seen.emplace_back("band");
            } else if (height == 1.0 && (*view)->layoutHints().margins.top > 0) {
                seen.emplace_back("section line");
            } else {
                seen.emplace_back("other");
            }
        }
        return seen;
    };
    using Lines = std::vector<std::shared_ptr<rizirara::SubscriberEntity>>;
    struct Case {
        const char* what;
        Lines lines;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {"three lines", {line(0), line(1), line(2)},
         {"section line", "row", "band", "row", "band", "row", "section line", "other", "other"}},
        {"one line", {line(0)}, {"section line", "row", "section line", "other", "other"}},
        {"no lines", {}, {"section line", "other", "other"}},
        {"the first of three without its row", {nullptr, line(1), line(2)},
         {"section line", "row", "band", "row", "section line", "other", "other"}},
        {"the last of three without its row", {line(0), line(1), nullptr},
         {"section line", "row", "band", "row", "band", "other", "other"}},
    };
    auto builder = page->presenter()->viewBuilder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        builder->build(c.lines, builder->currentAddress(), builder->newAddress());
        EXPECT_EQ(afterBar(), c.shown);
        std::vector<std::string> ids;
        for (const auto& row : builder->subscriberAddressViews()) ids.push_back(row->subscriberID());
        std::vector<std::string> expected;
        for (const auto& l : c.lines) {
            if (l) expected.push_back(l->id);
        }
        EXPECT_EQ(ids, expected) << "the rows in the lines' order";
    }
}

// The count and the select-all title follow the check boxes.
TEST_F(EditBillingAddressTest, TheCountAndSelectAllFollowTheTicks) {
    auto page = linesPage();
    ASSERT_TRUE(page);
    auto builder = page->presenter()->viewBuilder();
    const auto& rows = builder->subscriberAddressViews();
    ASSERT_EQ(rows.size(), 4u);
    auto bar = builder->buttonBar();
    ASSERT_TRUE(bar);
    const auto selectAll = getLocalizedString("Change.Address.SelectAll");
    const auto clearAll = getLocalizedString("Change.Address.UnselectAll");
    struct Step {
        int tap;  // a row's check box, or -1 for the bar's button
        const char* count;
        bool allTitle;
    };
    const Step steps[] = {{0, "1 line selected", true},  {1, "2 lines selected", true}, {2, "3 lines selected", true},
                          {3, "4 lines selected", false}, {1, "3 lines selected", true}, {-1, "4 lines selected", false},
                          {-1, "0 lines selected", true}};
    for (const auto& step : steps) {
        if (step.tap < 0) {
            ASSERT_TRUE(platform::UIDriver::tapButton(bar->button()));
        } else {
            ASSERT_TRUE(platform::UIDriver::tap(rows[static_cast<std::size_t>(step.tap)]->checkbox()));
        }
        EXPECT_EQ(countShown(bar), step.count);
        EXPECT_EQ(bar->button()->title(platform::ControlState::normal), step.allTitle ? selectAll : clearAll);
    }
}

// Save sends one change: the ticked lines with "M", all with "A", none with
// "O"; the lines the server was told move, the others stay; the stack goes
// back to the hub after the alert.
TEST_F(EditBillingAddressTest, SaveSendsOneChangeForTheTickedLines) {
    struct Case {
        std::vector<std::size_t> ticked;
        const char* kind;
        std::vector<std::string> ids;
    };
    const Case cases[] = {{{1, 3}, "M", {"SUB-100000001-02", "SUB-100000001-04"}},
                          {{0, 1, 2, 3}, "A", {}},
                          {{}, "O", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        server->documents().reset();
        auto page = linesPage();
        ASSERT_TRUE(page);
        auto builder = page->presenter()->viewBuilder();
        for (auto i : c.ticked) ASSERT_TRUE(platform::UIDriver::tap(builder->subscriberAddressViews()[i]->checkbox()));
        const int puts = server->requestCount("PUT", kBillingContactPath);
        ASSERT_TRUE(platform::UIDriver::tapButton(builder->buttons()->rightButton()));
        platform::UIDriver::tapButton(builder->buttons()->rightButton());
        loop->runUntilIdle();
        EXPECT_EQ(server->requestCount("PUT", kBillingContactPath), puts + 1);
        const auto sent = billingChanges().back()["address"];
        EXPECT_EQ(sent["addressUpdateType"], c.kind);
        EXPECT_EQ(sent.value("subscribers", json::array()), json(c.ids));
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string line = "SUB-100000001-0" + std::to_string(i + 1);
            const bool moves = std::string(c.kind) == "A" || std::count(c.ids.begin(), c.ids.end(), line) > 0;
            EXPECT_EQ(lineAddress(line).value("address1", ""), moves ? "12 ELM STREET" : "100 N 5th St") << line;
        }
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->alertTitle().value_or(""), getLocalizedString("Change.Address.Success.Alert.Title"));
        dismissAlert();
        EXPECT_EQ(stack(), (std::vector<std::shared_ptr<platform::ViewController>>{tabRoot, hub}));
    }
}

// A partial success (207) tells so and returns to the hub; another failure
// shows the error and keeps the page with its ticks, ready to try again.
TEST_F(EditBillingAddressTest, APartialOrFailedSaveIsTold) {
    auto page = linesPage();
    ASSERT_TRUE(page);
    auto builder = page->presenter()->viewBuilder();
    tick(builder->subscriberAddressViews(), {0});
    server->addFault({"PUT", kBillingContactPath, 500});
    ASSERT_TRUE(platform::UIDriver::tapButton(builder->buttons()->rightButton()));
    loop->runUntilIdle();
    ASSERT_TRUE(shownAlert());
    EXPECT_NE(shownAlert()->message().value_or(""), getLocalizedString("Change.Address.Partial.Success.Error"));
    dismissAlert();
    EXPECT_EQ(topScreen(), page);
    EXPECT_TRUE(builder->subscriberAddressViews()[0]->checkbox()->isChecked());
    server->clearFaults();
    server->documents().update(kAccount, "billing", [](json& billing) { billing["partialAddressChange"] = true; });
    ASSERT_TRUE(platform::UIDriver::tapButton(builder->buttons()->rightButton()));
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle().value_or(""), "");
    EXPECT_EQ(alert->message().value_or(""), getLocalizedString("Change.Address.Partial.Success.Error"));
    dismissAlert();
    EXPECT_EQ(stack(), (std::vector<std::shared_ptr<platform::ViewController>>{tabRoot, hub}));
}

// Shown again after a screen over it, the page loads again and keeps one set
// of rows, so the count and Save take in only the check boxes on screen.
TEST_F(EditBillingAddressTest, ThePageShownTwiceKeepsOneSetOfRows) {
    auto page = linesPage();
    ASSERT_TRUE(page);
    const auto rowsOnPage = page->stackView()->arrangedSubviews().size();
    tick(page->presenter()->viewBuilder()->subscriberAddressViews(), {0, 1});
    push(std::make_shared<AppBaseViewController>());
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    auto builder = page->presenter()->viewBuilder();
    EXPECT_EQ(page->stackView()->arrangedSubviews().size(), rowsOnPage);
    ASSERT_EQ(builder->subscriberAddressViews().size(), 4u);
    tick(builder->subscriberAddressViews(), {2});
    EXPECT_EQ(countShown(builder->buttonBar()), "1 line selected");
    ASSERT_TRUE(platform::UIDriver::tapButton(builder->buttons()->rightButton()));
    loop->runUntilIdle();
    EXPECT_EQ(billingChanges().back()["address"]["subscribers"], json::array({"SUB-100000001-03"}));
}

// The page of lines without its lines shows no page: an error of its own
// (not the lines' answer), and the page leaves once it is dismissed.
TEST_F(EditBillingAddressTest, ThePageOfLinesWithoutItsLinesShowsAnErrorAndLeaves) {
    auto list = suggestionsFor("12 Elm Street", false);
    ASSERT_TRUE(list);
    forgetCachedAnswers();
    server->addFault({.method = "GET", .path = "/api/digital/sub/accounts/100000001/subscriptions", .status = 500,
                      .body = R"({"errors":[{"code":"500","message":"The lines cannot be read."}]})"});
    tapRightButton(list);
    auto page = shown<EditSubscriberAddressViewController>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->stackView()->arrangedSubviews().empty()) << "no page";
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message().value_or("").find("The lines cannot be read."), std::string::npos);
    dismissAlert();
    server->clearFaults();
    EXPECT_EQ(topScreen(), list) << "the page left";
}

// The page of lines is reported under "Profile" each time it shows; the
// saved change is reported as a finished self-service only on a full
// success, not on a partial one.
TEST_F(EditBillingAddressTest, ThePageOfLinesIsReportedAsItShowsAndOnAFullSuccessOnly) {
    const auto pages = [this](const char* name, bool completed) {
        return std::count_if(analytics->events.begin(), analytics->events.end(), [&](const auto& event) {
            const auto value = [&event](const char* key) {
                const auto found = event.data.find(key);
                return found == event.data.end() ? std::string() : found->second;
            };
            return event.kind == "page" && event.name.ends_with(name) && value("app.siteSubSection") == "Profile" &&
                   (!completed ||
                    (value("app.selfServiceComplete") == "1" && value("app.selfServiceType") == "Billing Address"));
        });
    };
    constexpr const char* kLinesPageName = "Change Subscriber Accounts Billing Address";
    constexpr const char* kSuccessName = "Profile Update Success";
    for (const bool partial : {false, true}) {
        SCOPED_TRACE(partial ? "partial success" : "full success");
        server->documents().reset();
        if (partial) {
            server->documents().update(kAccount, "billing", [](json& billing) { billing["partialAddressChange"] = true; });
        }
        const auto shownBefore = pages(kLinesPageName, false);
        auto page = linesPage();
        ASSERT_TRUE(page);
        EXPECT_EQ(pages(kLinesPageName, false), shownBefore + 1);
        push(std::make_shared<AppBaseViewController>());
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
        EXPECT_EQ(pages(kLinesPageName, false), shownBefore + 2) << "reported again as it shows again";

        const auto successesBefore = pages(kSuccessName, true);
        tick(page->presenter()->viewBuilder()->subscriberAddressViews(), {0});
        ASSERT_TRUE(platform::UIDriver::tapButton(page->presenter()->viewBuilder()->buttons()->rightButton()));
        loop->runUntilIdle();
        ASSERT_TRUE(shownAlert());
        EXPECT_EQ(pages(kSuccessName, true), successesBefore + (partial ? 0 : 1));
        dismissAlert();
    }
}

// Cancel on the page of lines goes back to the hub without a change.
TEST_F(EditBillingAddressTest, CancelReturnsToTheHubWithoutAChange) {
    auto page = linesPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(platform::UIDriver::tapButton(page->presenter()->viewBuilder()->buttons()->leftButton()));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), hub);
    EXPECT_EQ(server->requestCount("PUT", kBillingContactPath), 0);
}

} // namespace edit_billing_address_tests
} // namespace veltro::testing
