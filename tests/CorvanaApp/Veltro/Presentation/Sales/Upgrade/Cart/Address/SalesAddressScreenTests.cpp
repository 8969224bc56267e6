#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewManager.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartSandbox.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace sales_address_screen_tests {

using platform::UIDriver;
using Row = SalesAddressViewManager::Row;

// What an opener hears from the form.
class AddressOpener : public SalesAddressDelegate {
public:
    void savedAddress(const std::shared_ptr<rizirara::AddressEntity>& address) override { saved.push_back(address); }
    std::vector<std::shared_ptr<rizirara::AddressEntity>> saved;
};

// The default line's one-device upgrade in the Sandbox cart; the address form
// opened over a stand-in opener, or from the personal information's Edit.
class SalesAddressScreenTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        ASSERT_TRUE(upgradeInSandboxCart(*this, "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FULL"));
    }

    std::shared_ptr<SalesAddressViewController> openForm(std::shared_ptr<rizirara::AddressEntity> address,
                                                         bool legalText = false) {
        push(std::make_shared<TestSalesScreen>("SalesShippingViewController"));
        auto form = std::dynamic_pointer_cast<SalesAddressViewController>(
            platform::Storyboard::named("SalesAddress")->instantiateInitialViewController());
        if (!form) return nullptr;
        form->setAddressToChange(std::move(address));
        form->setShowAddressUpdateLegalText(legalText);
        form->presenter()->setDelegate(opener);
        push(form);
        loop->runUntilIdle();
        return form;
    }
    std::shared_ptr<ValidatingField> field(const std::shared_ptr<SalesAddressViewController>& form, Row row) {
        auto cell = form->presenter()->viewManager()->row(row);
        return cell ? cell->textboxEntry() : nullptr;
    }
    // A tap on the state field (its picker shows instead of the keyboard), a pick, Done.
    void pickState(const std::shared_ptr<SalesAddressViewController>& form, const std::string& code) {
        UIDriver::tap(field(form, Row::state));
        auto picker = std::dynamic_pointer_cast<PickerController>(form->presentedViewController());
        ASSERT_TRUE(picker);
        loop->advance(1);
        ASSERT_TRUE(UIDriver::pickRow(picker->pickerView(), code, 0).ok());
        ASSERT_TRUE(UIDriver::tapToolbarItem(picker->toolbar(), picker->doneButton()).ok());
        loop->advance(1);
        loop->runUntilIdle();
    }
    std::vector<platform::HttpRequest> accountPosts() const {
        std::vector<platform::HttpRequest> found;
        for (const auto& request : transport->requests()) {
            if (request.method == "POST" && request.url.ends_with("/account")) found.push_back(request);
        }
        return found;
    }
    bool saveOn(const std::shared_ptr<SalesAddressViewController>& form) {
        return form->presenter()->saveButton() && form->presenter()->saveButton()->isEnabled();
    }

    std::shared_ptr<AddressOpener> opener = std::make_shared<AddressOpener>();
};

// Each row shows its label from the content as a floating title and the
// opened address's value as stored, takes its keyboard, autofill hint,
// validator and return key, and is the field the presenter checks; an address
// without a second line leaves that field empty. Save, titled by the
// content, takes the complete address as opened.
TEST_F(SalesAddressScreenTest, EachRowShowsItsLabelAndValueAndIsTheFieldThePresenterChecks) {
    using Kind = TextFieldValidationType::Kind;
    auto opened = std::make_shared<rizirara::AddressEntity>("1200 W Addison St", std::nullopt, std::nullopt, "60613",
                                                            "Chicago", "IL");
    auto form = openForm(opened);
    ASSERT_TRUE(form);
    auto presenter = form->presenter();
    ASSERT_TRUE(presenter->aemEntity());
    const auto& texts = presenter->aemEntity()->components.componentProperties;
    const struct {
        Row row;
        std::string placeholder;
        std::string value;
        platform::KeyboardType keyboard;
        TextContentType content;
        Kind kind;
        platform::ReturnKeyType returnKey;
        std::shared_ptr<ValidatingField> checked;
    } rows[] = {
        {Row::address1, texts.addressLabel, "1200 W Addison St", platform::KeyboardType::standard,
         TextContentType::streetAddressLine1, Kind::Empty, platform::ReturnKeyType::next, presenter->address1Field()},
        {Row::address2, texts.address2LabelText, "", platform::KeyboardType::standard,
         TextContentType::streetAddressLine2, Kind::Empty, platform::ReturnKeyType::next, presenter->address2Field()},
        {Row::city, texts.billingAddressCity, "Chicago", platform::KeyboardType::standard, TextContentType::addressCity,
         Kind::Empty, platform::ReturnKeyType::next, presenter->cityField()},
        {Row::state, texts.billingAddressState, "IL", platform::KeyboardType::standard, TextContentType::addressState,
         Kind::TwoLetterState, platform::ReturnKeyType::next, presenter->stateField()},
        {Row::zip, texts.billingAddressZip, "60613", platform::KeyboardType::numberPad, TextContentType::postalCode,
         Kind::ZIP, platform::ReturnKeyType::done, presenter->zipCodeField()},
    };
    std::set<std::string> placeholders;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.placeholder);
        auto cell = presenter->viewManager()->row(r.row);
        ASSERT_TRUE(cell);
        auto entry = cell->textboxEntry();
        ASSERT_TRUE(entry);
        EXPECT_FALSE(r.placeholder.empty());
        placeholders.insert(r.placeholder);
        EXPECT_EQ(entry->placeholder(), r.placeholder);
        EXPECT_TRUE(cell->showHeadPlaceHolder());
        EXPECT_EQ(entry->text(), r.value);
        EXPECT_EQ(entry->keyboardType(), r.keyboard);
        EXPECT_EQ(entry->textContentType(), r.content);
        EXPECT_TRUE(entry->hasKind(r.kind));
        EXPECT_FALSE(entry->isOptionalField());
        EXPECT_EQ(entry->returnKeyType(), r.returnKey);
        EXPECT_EQ(entry, r.checked);
    }
    EXPECT_EQ(placeholders.size(), std::size(rows)) << "each row its own label";
    auto save = presenter->saveButton();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->title(platform::ControlState::normal), std::optional<std::string>(texts.continueButtonText));
    EXPECT_TRUE(save->isEnabled());
}

// Laid out again without the page's texts, every row still shows its value
// under a floating title but has no placeholder, and Save has no title and
// starts off, though the form holds a complete address. A row set to none
// takes only its own field from the presenter: Save would otherwise check a
// field no longer on the form.
TEST_F(SalesAddressScreenTest, RowsWithoutTheTextsStillFillAndARowSetToNoneTakesOnlyItsField) {
    auto form = openForm(std::make_shared<rizirara::AddressEntity>("1200 W Addison St", "Apt 3", std::nullopt, "60613",
                                                                   "Chicago", "IL"));
    ASSERT_TRUE(form);
    auto presenter = form->presenter();
    auto manager = presenter->viewManager();
    ASSERT_TRUE(saveOn(form)) << "opened complete";
    manager->setAemContent(std::nullopt);
    manager->buildUI();
    loop->runUntilIdle();
    const struct {
        Row row;
        std::string value;
    } rows[] = {{Row::address1, "1200 W Addison St"}, {Row::address2, "Apt 3"}, {Row::city, "Chicago"},
                {Row::state, "IL"}, {Row::zip, "60613"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value);
        auto cell = manager->row(r.row);
        ASSERT_TRUE(cell);
        ASSERT_TRUE(cell->textboxEntry());
        EXPECT_EQ(cell->textboxEntry()->placeholder(), "");
        EXPECT_EQ(cell->textboxEntry()->text(), r.value);
        EXPECT_TRUE(cell->showHeadPlaceHolder());
    }
    auto save = presenter->saveButton();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->title(platform::ControlState::normal).value_or(""), "");
    EXPECT_FALSE(save->isEnabled()) << "Save is off once its row is set";

    manager->setRow(Row::city, nullptr);
    EXPECT_FALSE(presenter->cityField());
    EXPECT_EQ(presenter->address1Field(), manager->row(Row::address1)->textboxEntry());
    EXPECT_EQ(presenter->zipCodeField(), manager->row(Row::zip)->textboxEntry());
    EXPECT_EQ(presenter->saveButton(), save);
    manager->setContinueButton(nullptr);
    EXPECT_FALSE(presenter->saveButton());
    EXPECT_EQ(presenter->stateField(), manager->row(Row::state)->textboxEntry());
}

// The form reads top to bottom: the header, the note (asked for here) with
// the content's text, one shadowed card of the five rows with a divider
// between each two, and Save third in the bottom bar. Laid out again, it
// doubles nothing and keeps its note.
TEST_F(SalesAddressScreenTest, TheFormIsTheHeaderTheNoteAndOneCardAndALayoutAgainDoublesNothing) {
    auto form = openForm(std::make_shared<rizirara::AddressEntity>("1200 W Addison St", std::nullopt, std::nullopt,
                                                                   "60613", "Chicago", "IL"),
                         true);
    ASSERT_TRUE(form);
    auto manager = form->presenter()->viewManager();
    const auto note = manager->note();
    ASSERT_TRUE(note);
    ASSERT_TRUE(note->titleLabel()->attributedText());
    EXPECT_EQ(note->titleLabel()->attributedText()->string(),
              form->presenter()->aemEntity()->components.componentProperties.underNinetyDaysAddressChangeText);
    const auto laidOut = [&] {
        const auto shown = form->stackView()->arrangedSubviews();
        ASSERT_EQ(shown.size(), 5u) << "a spacer, the header, a spacer, the note, the card";
        EXPECT_EQ(shown[3], note->contentView());
        auto card = std::dynamic_pointer_cast<veltroui::CardView>(shown[4]);
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->hasShadow());
        auto fields = std::dynamic_pointer_cast<platform::StackView>(card->contentView());
        ASSERT_TRUE(fields);
        const auto rows = fields->arrangedSubviews();
        ASSERT_EQ(rows.size(), 9u) << "five rows, four dividers";
        const Row order[] = {Row::address1, Row::address2, Row::city, Row::state, Row::zip};
        for (std::size_t i = 0; i < std::size(order); ++i) {
            ASSERT_TRUE(manager->row(order[i]));
            EXPECT_EQ(rows[2 * i], manager->row(order[i])->contentView()) << i;
        }
        const auto bar = form->bottomStackView()->arrangedSubviews();
        ASSERT_GT(bar.size(), 2u);
        ASSERT_TRUE(manager->continueButton());
        EXPECT_EQ(bar[2], manager->continueButton()->contentView());
        EXPECT_EQ(std::count(bar.begin(), bar.end(), manager->continueButton()->contentView()), 1);
    };
    laidOut();
    const auto barSize = form->bottomStackView()->arrangedSubviews().size();
    manager->buildUI();
    loop->runUntilIdle();
    laidOut();
    EXPECT_EQ(manager->note(), note) << "the same note";
    EXPECT_EQ(form->bottomStackView()->arrangedSubviews().size(), barSize);
}

// Save follows the address: on for a complete one, the address as opened
// too (it is handed back as it stands), off while a required field is empty
// or a ZIP code has four digits, and an empty form turns it on once its
// state is picked from the picker.
TEST_F(SalesAddressScreenTest, SaveIsOnForEveryCompleteAddressTheOneOpenedToo) {
    auto opened = std::make_shared<rizirara::AddressEntity>("1200 W Addison St", "Apt 3", std::nullopt, "60613",
                                                            "Chicago", "IL");
    auto form = openForm(opened);
    ASSERT_TRUE(form);
    EXPECT_EQ(field(form, Row::city)->text(), "Chicago");
    EXPECT_TRUE(saveOn(form)) << "as opened";
    ASSERT_TRUE(UIDriver::replaceText(field(form, Row::city), "").ok());
    EXPECT_FALSE(saveOn(form)) << "no city";
    ASSERT_TRUE(UIDriver::replaceText(field(form, Row::city), "Evanston").ok());
    EXPECT_TRUE(saveOn(form)) << "a new city";
    ASSERT_TRUE(UIDriver::replaceText(field(form, Row::zip), "6061").ok());
    EXPECT_FALSE(saveOn(form)) << "four digits";
    ASSERT_TRUE(UIDriver::replaceText(field(form, Row::zip), "60613").ok());
    ASSERT_TRUE(UIDriver::tapButton(form->presenter()->saveButton()).ok());
    loop->runUntilIdle();
    ASSERT_EQ(opener->saved.size(), 1u);
    EXPECT_EQ(opener->saved.front()->description(), "1200 W Addison St Apt 3\nEvanston, IL 60613");
    opener->saved.clear();
    selectedStack()->popToRootViewController(false);
    loop->runUntilIdle();

    auto unchanged = openForm(opened);
    ASSERT_TRUE(unchanged);
    ASSERT_TRUE(UIDriver::tapButton(unchanged->presenter()->saveButton()).ok()) << "the address as offered";
    loop->runUntilIdle();
    ASSERT_EQ(opener->saved.size(), 1u);
    EXPECT_TRUE(opener->saved.front()->isEqual(opened));
    opener->saved.clear();
    selectedStack()->popToRootViewController(false);
    loop->runUntilIdle();

    auto blank = openForm(nullptr);
    ASSERT_TRUE(blank);
    ASSERT_TRUE(UIDriver::replaceText(field(blank, Row::address1), "3600 N Clark St").ok());
    ASSERT_TRUE(UIDriver::replaceText(field(blank, Row::city), "Chicago").ok());
    ASSERT_TRUE(UIDriver::replaceText(field(blank, Row::zip), "60613").ok());
    loop->runUntilIdle();
    EXPECT_FALSE(saveOn(blank)) << "no state";
    pickState(blank, "WI");
    EXPECT_EQ(field(blank, Row::state)->text(), "WI");
    EXPECT_TRUE(saveOn(blank)) << "a state of the picker";
}

// Return goes down the form: the first line, the second, the city, the
// state's list; Return in the ZIP code, the last field, goes nowhere.
TEST_F(SalesAddressScreenTest, ReturnGoesDownTheFormToTheStatesList) {
    auto form = openForm(nullptr);
    ASSERT_TRUE(form);
    const struct {
        Row from;
        std::optional<Row> to;
    } moves[] = {{Row::address1, Row::address2}, {Row::address2, Row::city}, {Row::zip, std::nullopt}};
    for (const auto& move : moves) {
        auto from = field(form, move.from);
        ASSERT_TRUE(UIDriver::tap(from).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        ASSERT_TRUE(UIDriver::pressReturn(from).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_FALSE(from->isEditing());
        if (move.to) {
            EXPECT_TRUE(field(form, *move.to)->isEditing()) << from->placeholder();
        }
    }
    for (const auto row : {Row::address1, Row::address2, Row::city, Row::zip}) {
        EXPECT_FALSE(field(form, row)->isEditing()) << "Return in the ZIP code goes nowhere";
    }
    ASSERT_TRUE(UIDriver::tap(field(form, Row::city)).ok());
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::pressReturn(field(form, Row::city)).ok());
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<PickerController>(form->presentedViewController()))
        << "the city's Return opens the state's list";
}

// The checkout's texts do not load: no form, the error is shown, and the
// form closes after it, back to the screen that opened it.
TEST_F(SalesAddressScreenTest, AFailedLoadIsShownAndTheFormCloses) {
    forgetCachedAnswers();
    answerNextRequest("GET", "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json", 500);
    auto form = openForm(nullptr);
    ASSERT_TRUE(form);
    auto below = selectedStack()->viewControllers().at(selectedStack()->viewControllers().size() - 2);
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << "the error is shown";
    EXPECT_FALSE(form->presenter()->saveButton()) << "no form";
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alert->actions().front()->title()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController(), below) << "the form closes after the error";
    EXPECT_TRUE(opener->saved.empty());
}

// Save hands the address to the opener while the form still shows, then the
// form takes only itself off the stack: a screen pushed over it meanwhile stays.
TEST_F(SalesAddressScreenTest, SaveHandsTheAddressBackAndRemovesOnlyTheForm) {
    auto form = openForm(nullptr);
    ASSERT_TRUE(form);
    ASSERT_TRUE(UIDriver::replaceText(field(form, Row::address1), "3600 N Clark St").ok());
    ASSERT_TRUE(UIDriver::replaceText(field(form, Row::city), "Chicago").ok());
    ASSERT_TRUE(UIDriver::replaceText(field(form, Row::zip), "60613").ok());
    pickState(form, "IL");
    ASSERT_TRUE(saveOn(form));
    auto above = std::make_shared<TestSalesScreen>("CartSummaryViewController");
    push(above);
    form->presenter()->saveButtonClick();
    loop->runUntilIdle();
    ASSERT_EQ(opener->saved.size(), 1u);
    EXPECT_EQ(opener->saved.front()->description(), "3600 N Clark St\nChicago, IL 60613") << "no second line, no blank";
    EXPECT_EQ(selectedStack()->topViewController(), above);
    for (const auto& screen : selectedStack()->viewControllers()) EXPECT_NE(screen, form);
    EXPECT_EQ(selectedStack()->viewControllers().size(), 3u) << "root, opener, the screen above";
}

// From the personal information, Edit opens the form with the billing
// address; the note shows only when the form was opened from the delivery or
// add-card screen; Save returns to the form, whose billing row shows the
// address, and its Continue posts it.
TEST_F(SalesAddressScreenTest, EditFromThePersonalInformationRoundTrip) {
    for (bool fromDelivery : {false, true}) {
        SCOPED_TRACE(fromDelivery ? "opened from the delivery screen" : "opened by the flow");
        auto info = std::dynamic_pointer_cast<SalesPersonalInfoViewController>(
            platform::Storyboard::named("SalesPersonalInfo")->instantiateInitialViewController());
        ASSERT_TRUE(info);
        info->setLaunchFromShippingOrPayment(fromDelivery);
        push(info);
        loop->runUntilIdle();
        auto billing = info->presenter()->viewManager()->billingAddress();
        ASSERT_TRUE(billing);
        ASSERT_TRUE(UIDriver::tapButton(billing->editBtnClicked()).ok());
        loop->runUntilIdle();
        auto form = std::dynamic_pointer_cast<SalesAddressViewController>(selectedStack()->topViewController());
        ASSERT_TRUE(form);
        EXPECT_EQ(field(form, Row::address1)->text(), "100 N 5th St");
        EXPECT_EQ(field(form, Row::state)->text(), "IL");
        // Save takes the prefilled address as it is, whether the cart lacks
        // the billing address yet (its card says incomplete) or holds it.
        EXPECT_TRUE(saveOn(form)) << "the address as opened";
        EXPECT_EQ(form->showAddressUpdateLegalText(), fromDelivery);
        const auto shown = form->stackView()->arrangedSubviews();
        EXPECT_EQ(std::find(shown.begin(), shown.end(), form->presenter()->viewManager()->note()->contentView()) !=
                      shown.end(),
                  fromDelivery);
        const std::string apartment = fromDelivery ? "Apt 5" : "Apt 4";
        ASSERT_TRUE(UIDriver::replaceText(field(form, Row::address2), apartment).ok());
        const auto saved = UIDriver::tapButton(form->presenter()->saveButton());
        ASSERT_TRUE(saved.ok()) << saved.reason();
        loop->runUntilIdle();
        ASSERT_EQ(selectedStack()->topViewController(), info);
        EXPECT_EQ(billing->subTitleLabel()->text(), "100 N 5th St " + apartment + "\nSpringfield, IL 62701");
        const auto before = accountPosts();
        ASSERT_TRUE(UIDriver::tapButton(info->presenter()->continueButton()).ok());
        loop->runUntilIdle();
        const auto posts = accountPosts();
        ASSERT_EQ(posts.size(), before.size() + 1);
        EXPECT_EQ(nlohmann::json::parse(posts.back().body.value_or("{}"))["address"]["address2"], apartment);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

} // namespace sales_address_screen_tests
} // namespace veltro::testing
