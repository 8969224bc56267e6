#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/EnterSubscriberAddress/EnterSubscriberAddressPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/EnterSubscriberAddress/EnterSubscriberAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "VeltroUICommon/Base/StatusController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Account/AccountPreferences/AddressScreensTest.hpp"
#include "tests/CorvanaApp/support/SharedPicker.hpp"

namespace veltro::testing {
namespace subscriber_addresses_tests {

using nlohmann::json;

// The service-address change of chosen lines of "owner1": the choice of
// lines, the new address, the suggestions.
class SubscriberAddressesTest : public AddressScreensTest {
protected:
    std::shared_ptr<SubscriberAddressesViewController> openChoice() {
        return pushNamed<SubscriberAddressesViewController>(SubscriberAddressesViewController::kStoryboard);
    }
    // The address form for the ticked rows of the choice.
    std::shared_ptr<EnterSubscriberAddressViewController> formFor(std::initializer_list<std::size_t> rows) {
        auto choice = openChoice();
        if (!choice) return nullptr;
        tick(choice->presenter()->subscriberAddressViews, rows);
        EXPECT_TRUE(platform::UIDriver::tapButton(choice->presenter()->continueButton));
        loop->runUntilIdle();
        return shown<EnterSubscriberAddressViewController>();
    }
    void fill(const std::shared_ptr<EnterSubscriberAddressPresenter>& form, const std::string& street) {
        ASSERT_TRUE(platform::UIDriver::typeText(form->addressField, street));
        ASSERT_TRUE(platform::UIDriver::typeText(form->cityField, "Springfield"));
        pickInSharedPicker(*loop, form->stateField, "IL");
        ASSERT_TRUE(platform::UIDriver::typeText(form->zipcodeField, "62704"));
    }
    // The chosen lines moved to "12 Elm Street": the form filled, then Save on its suggestions.
    void moveChosenLines(std::initializer_list<std::size_t> rows) {
        auto form = formFor(rows);
        ASSERT_TRUE(form);
        fill(form->presenter(), "12 Elm Street");
        ASSERT_TRUE(platform::UIDriver::tapButton(form->presenter()->saveButton));
        loop->runUntilIdle();
        auto list = shown<EditBillingAddressConfirmationViewController>();
        ASSERT_TRUE(list);
        tapRightButton(list);
    }
    void tapRightButton(const std::shared_ptr<EditBillingAddressConfirmationViewController>& list) {
        auto table = list->tableView();
        auto buttons = std::dynamic_pointer_cast<TwoButtonsTableViewCell>(table->cellForRow({0, table->numberOfRows(0) - 1}));
        ASSERT_TRUE(buttons);
        ASSERT_TRUE(platform::UIDriver::tapButton(buttons->rightButton()));
        loop->runUntilIdle();
    }
};

// Every line is listed unticked; Continue follows the ticks and the bar's
// button ticks or clears them all. The button offers to clear exactly while
// every line is ticked, however they came to be.
TEST_F(SubscriberAddressesTest, TheChoiceOfLinesFollowsTheTicks) {
    auto choice = openChoice();
    ASSERT_TRUE(choice);
    auto p = choice->presenter();
    ASSERT_EQ(p->subscriberAddressViews.size(), 4u);
    ASSERT_TRUE(p->continueButton && p->buttonBar);
    EXPECT_FALSE(p->continueButton->isEnabled());
    const auto selectAll = getLocalizedString("Change.Address.SelectAll");
    const auto unselectAll = getLocalizedString("Change.Address.UnselectAll");
    ASSERT_NE(selectAll, unselectAll);
    EXPECT_EQ(p->buttonBar->button()->title(platform::ControlState::normal), selectAll);
    struct Step {
        int tap;  // a row, or -1 for the bar's button
        const char* count;
        bool enabled;
        bool offersToClear;
    };
    const Step steps[] = {{2, "1 line selected", true, false},  {2, "0 lines selected", false, false},
                          {-1, "4 lines selected", true, true},  {0, "3 lines selected", true, false},
                          {-1, "4 lines selected", true, true},  {-1, "0 lines selected", false, false},
                          {0, "1 line selected", true, false},   {1, "2 lines selected", true, false},
                          {2, "3 lines selected", true, false},  {3, "4 lines selected", true, true},
                          {1, "3 lines selected", true, false}};
    for (const auto& step : steps) {
        const auto toldBefore = platform::AccessibilityNotice::announcements();
        if (step.tap < 0) {
            ASSERT_TRUE(platform::UIDriver::tapButton(p->buttonBar->button()));
        } else {
            ASSERT_TRUE(platform::UIDriver::tap(p->subscriberAddressViews[static_cast<std::size_t>(step.tap)]->checkbox()));
        }
        EXPECT_EQ(countShown(p->buttonBar), step.count);
        EXPECT_EQ(p->continueButton->isEnabled(), step.enabled) << step.count;
        EXPECT_EQ(p->buttonBar->button()->title(platform::ControlState::normal),
                  step.offersToClear ? unselectAll : selectAll)
            << step.count;
        // Select all changes every box but the one in focus: a screen reader is
        // told the count; a box's own tick is said by the box.
        const auto told = platform::AccessibilityNotice::announcements();
        if (step.tap < 0) {
            ASSERT_FALSE(told.empty()) << step.count;
            EXPECT_EQ(told.back(), step.count);
        } else {
            EXPECT_EQ(told, toldBefore) << step.count;
        }
    }
}

// The page is reported once its lines are listed, as the start of a self
// service; a choice whose lines fail reports only the failure.
TEST_F(SubscriberAddressesTest, TheListedChoiceIsReportedAsASelfServiceStart) {
    const auto selfServiceStarts = [this] {
        return std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
            const auto type = event.data.find("app.selfServiceType");
            const auto start = event.data.find("app.selfServiceInitiation");
            return event.kind == "page" && event.name.ends_with("Change Subscriber Addresses") &&
                   type != event.data.end() && type->second == "Subscriber Addresses" && start != event.data.end() &&
                   start->second == "1";
        });
    };
    auto choice = openChoice();
    ASSERT_TRUE(choice);
    EXPECT_EQ(selfServiceStarts(), 1);
    selectedStack()->popViewController(false);
    loop->runUntilIdle();

    forgetCachedAnswers();
    server->addFault({.method = "GET", .path = "/api/digital/sub/accounts/100000001/subscriptions", .status = 500});
    const auto before = analytics->events.size();
    ASSERT_TRUE(openChoice());
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(selfServiceStarts(), 1) << "a failed choice is no start";
    EXPECT_GT(analytics->events.size(), before) << "the failure is reported";
    dismissAlert();
    server->clearFaults();
}

// A choice of lines whose lines cannot be loaded shows the error, no rows, and
// leaves once the error is dismissed.
TEST_F(SubscriberAddressesTest, AChoiceWhoseLinesCannotBeLoadedShowsTheErrorAndLeaves) {
    const auto below = topScreen();
    forgetCachedAnswers();
    server->addFault({.method = "GET", .path = "/api/digital/sub/accounts/100000001/subscriptions", .status = 500});
    auto choice = openChoice();
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->presenter()->subscriberAddressViews.empty());
    ASSERT_TRUE(shownAlert());
    dismissAlert();
    server->clearFaults();
    EXPECT_EQ(topScreen(), below);
}

// A tap on a line's name, number or address ticks or clears its box as a tap
// on the box does; the other rows keep theirs.
TEST_F(SubscriberAddressesTest, ATapOnARowsTextsTicksItsBox) {
    auto choice = openChoice();
    ASSERT_TRUE(choice);
    auto p = choice->presenter();
    ASSERT_EQ(p->subscriberAddressViews.size(), 4u);
    const auto row = p->subscriberAddressViews[1];
    struct Step {
        std::shared_ptr<platform::View> target;
        const char* what;
        bool ticked;
        const char* count;
    };
    const Step steps[] = {{row->name(), "name", true, "1 line selected"},
                          {row->phoneNumber(), "number", false, "0 lines selected"},
                          {row->streetAddress(), "street", true, "1 line selected"},
                          {row->cityStateZip(), "city", false, "0 lines selected"},
                          {row->name(), "name again", true, "1 line selected"},
                          {row->checkbox(), "box", false, "0 lines selected"}};
    for (const auto& step : steps) {
        ASSERT_TRUE(platform::UIDriver::tap(step.target)) << step.what << ": " << platform::UIDriver::lastResult().reason();
        EXPECT_EQ(row->checkbox()->isChecked(), step.ticked) << step.what;
        EXPECT_EQ(countShown(p->buttonBar), step.count) << step.what;
        EXPECT_EQ(p->continueButton->isEnabled(), step.ticked) << step.what;
    }
    for (const auto& other : {p->subscriberAddressViews[0], p->subscriberAddressViews[2], p->subscriberAddressViews[3]}) {
        EXPECT_FALSE(other->checkbox()->isChecked());
    }
}

// In the text mode a line's row is one act, its box's: "5) [ ] Alex's phone",
// not a number for the row and another for the box; typing it ticks the box.
TEST_F(SubscriberAddressesTest, TheTextModeNumbersEachLineOnceByItsBox) {
    auto choice = openChoice();
    ASSERT_TRUE(choice);
    auto p = choice->presenter();
    ASSERT_EQ(p->subscriberAddressViews.size(), 4u);
    const auto outline = platform::OutlineRenderer::renderNumbered(*window);
    EXPECT_TRUE(std::regex_search(outline.text, std::regex(R"((^|\n)\d+\) \[ \] Alex's phone\n)"))) << outline.text;
    EXPECT_FALSE(std::regex_search(outline.text, std::regex(R"(\d+\) \d+\) )"))) << outline.text;
    const auto act = std::find_if(outline.actions.begin(), outline.actions.end(), [](const auto& action) {
        return action.label.find("Family tablet") != std::string::npos;
    });
    ASSERT_NE(act, outline.actions.end()) << outline.text;
    ASSERT_TRUE(act->perform("")) << platform::UIDriver::lastResult().reason();
    EXPECT_TRUE(p->subscriberAddressViews[1]->checkbox()->isChecked());
    EXPECT_EQ(countShown(p->buttonBar), "1 line selected");
}

// Continue hands the ticked lines, in list order, to the address form once;
// ten lines are the most it takes, more are refused with the limit message.
TEST_F(SubscriberAddressesTest, ContinueHandsOnAtMostTenLines) {
    auto choice = openChoice();
    ASSERT_TRUE(choice);
    auto p = choice->presenter();
    tick(p->subscriberAddressViews, {3, 1});
    ASSERT_TRUE(platform::UIDriver::tapButton(p->continueButton));
    platform::UIDriver::tapButton(p->continueButton);
    loop->runUntilIdle();
    auto form = shown<EnterSubscriberAddressViewController>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->selectedSubscribers(), (std::vector<std::string>{"SUB-100000001-02", "SUB-100000001-04"}));
    EXPECT_EQ(stack().size(), 4u);
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    // Ten and eleven ticked rows: the four lines shown and more of the same page.
    const auto shownRows = p->subscriberAddressViews;
    for (const std::size_t ticked : {std::size_t{10}, std::size_t{11}}) {
        SCOPED_TRACE(ticked);
        auto views = shownRows;
        std::vector<std::string> ids;
        for (const auto& view : views) ids.push_back(view->subscriberID());
        while (views.size() < ticked) {
            auto more = std::make_shared<SubscriberAddressCheckboxView>();
            more->setSubscriberID("SUB-MORE-" + std::to_string(views.size()));
            ids.push_back(more->subscriberID());
            views.push_back(more);
        }
        p->subscriberAddressViews = views;
        for (const auto& view : views) view->checkbox()->setChecked(true);
        p->continueClicked();
        loop->runUntilIdle();
        if (ticked <= SubscriberAddressesPresenter::kMostLines) {
            auto next = shown<EnterSubscriberAddressViewController>();
            ASSERT_TRUE(next);
            EXPECT_EQ(next->selectedSubscribers(), ids);
            EXPECT_FALSE(shownAlert());
            selectedStack()->popViewController(false);
            loop->runUntilIdle();
            continue;
        }
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message().value_or(""), getLocalizedString("Profile.Subscribers.Number.Limit.Message"));
        dismissAlert();
        EXPECT_EQ(topScreen(), choice);
    }
}

// The form reads, top to bottom: its heading, then the five fields each
// below a divider (a section break above the first, a full-width line above
// the others), a section break, and Cancel beside Continue.
TEST_F(SubscriberAddressesTest, TheAddressFormsRowsComeInOrder) {
    auto form = formFor({0});
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->stackView());
    // A row told by what it shows: a field by its placeholder, buttons by
    // their titles, a heading by its text; a bare line is a divider.
    const std::function<void(const std::shared_ptr<platform::View>&, std::string&)> describe =
        [&](const std::shared_ptr<platform::View>& view, std::string& out) {
            if (view->isHidden()) return;
            if (auto field = std::dynamic_pointer_cast<ValidatingField>(view)) {
                out += "field " + field->placeholder();
                return;
            }
            if (auto button = std::dynamic_pointer_cast<platform::Button>(view)) {
                out += (out.empty() ? "buttons " : " | ") + button->title(platform::ControlState::normal).value_or("");
                return;
            }
            if (auto label = std::dynamic_pointer_cast<platform::Label>(view); label && !label->text().empty()) {
                out += "heading " + label->text();
                return;
            }
            for (const auto& child : view->subviews()) describe(child, out);
        };
    std::vector<std::string> rows;
    for (const auto& view : form->stackView()->arrangedSubviews()) {
        std::string row;
        describe(view, row);
        if (row.empty()) row = view->layoutHints().margins.top == 8 ? "section break" : "line";
        rows.push_back(row);
    }
    const auto text = [](const char* key) { return getLocalizedString(key); };
    const std::vector<std::string> expected = {
        "heading " + text("Change.Address.Subscriber.Alert.Title"),
        "section break", "field " + text("BillingInfo.Address1Title"),
        "line", "field " + text("BillingInfo.Address2Title"),
        "line", "field " + text("BillingInfo.CityTitle"),
        "line", "field " + text("BillingInfo.StateTitle"),
        "line", "field " + text("BillingInfo.ZipCodeTitle"),
        "section break",
        "buttons " + text("Cancel") + " | " + text("Continue"),
    };
    EXPECT_EQ(rows, expected);
    // Each field is the presenter's, in the same order.
    auto p = form->presenter();
    const std::shared_ptr<ValidatingField> fields[] = {p->addressField, p->apartmentNumberField, p->cityField,
                                                       p->stateField, p->zipcodeField};
    const auto& arranged = form->stackView()->arrangedSubviews();
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        ASSERT_TRUE(fields[i]) << i;
        EXPECT_TRUE(fields[i]->isDescendant(*arranged.at(2 + 2 * i))) << i;
    }
}

// The form's Continue needs the street, city, a state of the picker and a
// five-digit ZIP code; the apartment may stay empty. An address without its
// state is not sent to be checked.
TEST_F(SubscriberAddressesTest, TheAddressFormsContinueFollowsTheFields) {
    auto form = formFor({0});
    ASSERT_TRUE(form);
    auto p = form->presenter();
    ASSERT_TRUE(p->saveButton);
    EXPECT_FALSE(p->saveButton->isEnabled());
    ASSERT_TRUE(platform::UIDriver::replaceText(p->addressField, "12 Elm Street"));
    ASSERT_TRUE(platform::UIDriver::replaceText(p->cityField, "Springfield"));
    ASSERT_TRUE(platform::UIDriver::replaceText(p->zipcodeField, "62704"));
    EXPECT_EQ(p->stateField->text(), "");
    EXPECT_FALSE(p->saveButton->isEnabled()) << "no state picked";
    pickInSharedPicker(*loop, p->stateField, "IL");
    EXPECT_TRUE(p->saveButton->isEnabled());
    ASSERT_TRUE(platform::UIDriver::replaceText(p->addressField, ""));
    ASSERT_TRUE(platform::UIDriver::replaceText(p->cityField, ""));
    ASSERT_TRUE(platform::UIDriver::replaceText(p->zipcodeField, ""));
    EXPECT_EQ(p->stateField->text(), "IL");
    struct Case {
        std::shared_ptr<ValidatingField> field;
        std::string text;
        bool enabled;
    };
    const Case cases[] = {{p->addressField, "12 Elm Street", false}, {p->cityField, "Springfield", false},
                          {p->zipcodeField, "6270", false},          {p->zipcodeField, "62704", true},
                          {p->apartmentNumberField, "Apt 2", true}, {p->apartmentNumberField, "", true},
                          {p->cityField, " ", false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(platform::UIDriver::replaceText(c.field, c.text)) << c.text;
        EXPECT_EQ(p->saveButton->isEnabled(), c.enabled) << "'" << c.text << "' shows '" << c.field->text() << "'";
    }
}

// Return moves down the form: the street to the apartment, the apartment to
// the city, the city to the state's picker; Return in the ZIP code goes to no
// other field.
TEST_F(SubscriberAddressesTest, ReturnMovesDownTheAddressForm) {
    auto form = formFor({0});
    ASSERT_TRUE(form);
    auto p = form->presenter();
    auto picker = PickerController::sharedInstance();
    const std::pair<std::shared_ptr<ValidatingField>, std::shared_ptr<ValidatingField>> moves[] = {
        {p->addressField, p->apartmentNumberField}, {p->apartmentNumberField, p->cityField}};
    for (const auto& [from, to] : moves) {
        ASSERT_TRUE(from->becomeFirstResponder());
        ASSERT_TRUE(platform::UIDriver::pressReturn(from).ok()) << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_TRUE(to->isFirstResponder()) << to->placeholder();
    }
    EXPECT_FALSE(picker->isShowing());
    ASSERT_TRUE(p->cityField->becomeFirstResponder());
    ASSERT_TRUE(platform::UIDriver::pressReturn(p->cityField).ok());
    loop->runUntilIdle();
    EXPECT_TRUE(picker->isShowing()) << "the state is picked, not typed";
    ASSERT_TRUE(platform::UIDriver::tapToolbarItem(picker->toolbar(), picker->cancelButton()).ok());
    loop->runUntilIdle();

    ASSERT_TRUE(p->zipcodeField->becomeFirstResponder());
    ASSERT_TRUE(platform::UIDriver::pressReturn(p->zipcodeField).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(picker->isShowing());
    for (const auto& field : {p->addressField, p->apartmentNumberField, p->cityField, p->stateField, p->zipcodeField}) {
        EXPECT_FALSE(field->isFirstResponder()) << field->placeholder();
    }
}

// What the server's check leads to on the line form: the suggestions for the
// chosen lines, the invalid-address alert (no confident first suggestion, or
// none at all; the form stays usable), or the post-office-box message with
// Continue turned off.
TEST_F(SubscriberAddressesTest, TheServersCheckDecidesWhatFollows) {
    enum class Outcome { suggestions, invalid, postOfficeBox };
    struct Case {
        const char* street;
        Outcome outcome;
    };
    for (const Case c : {Case{"12 Elm Street", Outcome::suggestions}, Case{"300 Unsure Lane", Outcome::invalid},
                         Case{"400 Nowhere Road", Outcome::invalid}, Case{"PO Box 9", Outcome::postOfficeBox}}) {
        SCOPED_TRACE(c.street);
        auto form = formFor({0, 2});
        ASSERT_TRUE(form);
        auto p = form->presenter();
        fill(p, c.street);
        ASSERT_TRUE(p->saveButton->isEnabled());
        ASSERT_TRUE(platform::UIDriver::tapButton(p->saveButton));
        loop->runUntilIdle();
        EXPECT_FALSE(p->statusController() && p->statusController()->isShown());
        switch (c.outcome) {
        case Outcome::suggestions: {
            auto list = shown<EditBillingAddressConfirmationViewController>();
            ASSERT_TRUE(list);
            EXPECT_EQ(list->updateType(), EditBillingAddressConfirmationViewController::UpdateType::subscribers);
            EXPECT_EQ(list->subscribers(), (std::vector<std::string>{"SUB-100000001-01", "SUB-100000001-03"}));
            EXPECT_EQ(list->addressSuggestionList().size(), 1u);
            break;
        }
        case Outcome::invalid:
            ASSERT_TRUE(shownAlert());
            EXPECT_EQ(shownAlert()->alertTitle().value_or(""), getLocalizedString("Invalid.Address.Title"));
            dismissAlert();
            EXPECT_EQ(topScreen(), form);
            EXPECT_TRUE(p->saveButton->isEnabled());
            break;
        case Outcome::postOfficeBox:
            ASSERT_TRUE(shownAlert());
            EXPECT_EQ(shownAlert()->message().value_or(""), getLocalizedString("Profile.Subscriber.Address.PO.Box.Message"));
            dismissAlert();
            EXPECT_EQ(topScreen(), form);
            EXPECT_FALSE(p->saveButton->isEnabled());
            break;
        }
        selectedStack()->setViewControllers({tabRoot, hub}, false);
        loop->runUntilIdle();
    }
}

// One line moved is told as one line.
TEST_F(SubscriberAddressesTest, OneLineMovedIsToldAsOne) {
    moveChosenLines({3});
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message().value_or(""), "The service address of 1 line was changed.");
}

// Save on the suggestions moves exactly the chosen lines, tells how many and
// returns to the hub; a line the account does not hold makes it a partial
// success, told and ending at the hub too.
TEST_F(SubscriberAddressesTest, TheChosenLinesMove) {
    moveChosenLines({1, 3});
    EXPECT_EQ(server->requestCount("PUT", kSubscriberContactPath), 1);
    EXPECT_EQ(server->requestCount("PUT", kBillingContactPath), 0);
    for (const char* line : {"SUB-100000001-02", "SUB-100000001-04"}) EXPECT_EQ(lineAddress(line)["address1"], "12 ELM STREET");
    for (const char* line : {"SUB-100000001-01", "SUB-100000001-03"}) EXPECT_EQ(lineAddress(line)["address1"], "100 N 5th St");
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message().value_or(""), "The service address of 2 lines was changed.");
    dismissAlert();
    EXPECT_EQ(stack(), (std::vector<std::shared_ptr<platform::ViewController>>{tabRoot, hub}));
    // The form left the apartment empty: the moved line's row shows the new
    // street alone, with no empty line under it.
    ASSERT_TRUE(lineAddress("SUB-100000001-02").contains("address2")) << "the server keeps the empty apartment";
    auto choice = openChoice();
    ASSERT_TRUE(choice && choice->presenter()->subscriberAddressViews.size() == 4u);
    EXPECT_EQ(choice->presenter()->subscriberAddressViews[1]->streetAddress()->text(), "12 Elm Street");
    selectedStack()->popViewController(false);
    loop->runUntilIdle();

    // The same list for a line that is not on the account.
    auto list = pushNamed<EditBillingAddressConfirmationViewController>(EditBillingAddressConfirmationViewController::kStoryboard);
    ASSERT_TRUE(list);
    selectedStack()->popViewController(false);
    list = std::dynamic_pointer_cast<EditBillingAddressConfirmationViewController>(
        Utils::getStoryboardInitialViewController(EditBillingAddressConfirmationViewController::kStoryboard));
    list->setAddressSuggestionList({std::make_shared<rizirara::BillingAddressEntity>(
        std::nullopt, "14 ELM STREET", std::nullopt, "SPRINGFIELD", std::nullopt, "IL", "62704", "0000")});
    list->setSubscribers(std::vector<std::string>{"SUB-100000001-01", "SUB-999"});
    list->setUpdateType(EditBillingAddressConfirmationViewController::UpdateType::subscribers);
    push(list);
    tapRightButton(list);
    alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message().value_or(""), getLocalizedString("Profile.Subscriber.Address.Partial.Success"));
    dismissAlert();
    EXPECT_EQ(stack(), (std::vector<std::shared_ptr<platform::ViewController>>{tabRoot, hub}));
}

} // namespace subscriber_addresses_tests
} // namespace veltro::testing
