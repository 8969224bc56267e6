/*
 * Builds the rows of the billing-address form and ties their controls to the presenter. build
 * empties the screen's stack and refills it from top to bottom; a table drives the six text
 * fields, and the other rows have a method each. The starting values and the text delegate are
 * read from the presenter while the rows are made, so both must be there before build runs. In
 * return the presenter receives the fields, the switch and the Continue button. The presenter is
 * held weakly, and taps reach it only while it is alive.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowSwitch01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/AccountPreferencesBillingViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormRows.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TextView.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowHeader01TableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {
// One text field described by member pointers: its title key, the ValidatingField method that sets
// up its kind, the view model value it starts from, and the presenter member that receives it. One
// routine can then serve all the fields.
struct BillingFieldRow {
    const char* titleKey;
    void (ValidatingField::*decorate)();
    std::optional<std::string> AccountPreferencesBillingViewModel::*start;
    std::shared_ptr<ValidatingField> EditBillingAddressPresenter::*reference;
};
// The order here is the order on the page and also the index into fieldCells_, whose getters use
// fixed positions. A row moved here changes what cityCell() or zipcodeTitle() returns, and the
// number of rows must match the six places of that array.
const BillingFieldRow kFieldRows[] = {
    {"BillingInfo.Address1Title", &ValidatingField::decorateAddress1, &AccountPreferencesBillingViewModel::billingAddress1,
     &EditBillingAddressPresenter::addressField},
    {"BillingInfo.Address2Title", &ValidatingField::decorateAddress2, &AccountPreferencesBillingViewModel::billingAddress2,
     &EditBillingAddressPresenter::apartmentNumberField},
    {"BillingInfo.CityTitle", &ValidatingField::decorateCity, &AccountPreferencesBillingViewModel::city,
     &EditBillingAddressPresenter::cityField},
    {"BillingInfo.StateTitle", &ValidatingField::decorateState, &AccountPreferencesBillingViewModel::state,
     &EditBillingAddressPresenter::stateField},
    {"BillingInfo.ZipCodeTitle", &ValidatingField::decorateZip, &AccountPreferencesBillingViewModel::zipcode,
     &EditBillingAddressPresenter::zipcodeField},
    {"BillingInfo.PhoneNumberTitle", &ValidatingField::decoratePhoneNumber, &AccountPreferencesBillingViewModel::phoneNumber,
     &EditBillingAddressPresenter::billingPhoneNumberField},
};
// Positions in kFieldRows, counted from zero; they must follow the table when its rows move, or
// the phone format and the optional mark land on other fields.
constexpr std::size_t kPhoneRow = 5;
constexpr std::size_t kApartmentRow = 1;
} // namespace

EditBillingAddressViewManager::EditBillingAddressViewManager(const std::shared_ptr<EditBillingAddressPresenter>& presenter)
    : presenter_(presenter) {}

void EditBillingAddressViewManager::build() {
    auto owner = presenter_.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    // With the presenter, the screen or its stack gone, build ends here, before anything is
    // cleared or replaced.
    if (!stack) return;
    using veltroui::DividerStyle;
    using veltroui::StackViews;
    // Rows of an earlier build leave the stack first, so a second build does not show the form
    // twice. The kept legal row is then added again like the new ones.
    StackViews::clearStack(*stack);
    setTitleCell(StackViewRowBuilders::addHeaderWithSubTitle(*stack, getLocalizedString("BillingInfo.Title")));
    StackViews::addDividerView(*stack, DividerStyle::sectionBreak);
    for (std::size_t i = 0; i < std::size(kFieldRows); ++i) {
        // The cell may be null; setFieldCell still runs, so that the presenter's reference is
        // renewed for this position too.
        setFieldCell(i, StackViewRowBuilders::addTextFieldWithLabelView(*stack));
        StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    }
    if (auto row = updateAllSubscribers()) StackViews::addOptionalArrangedSubview(*stack, row->contentView());
    StackViews::addDividerView(*stack, DividerStyle::sectionBreak);
    StackViews::addSpacerView(*stack, veltroui::Colors::appBackgroundColor(), 10);
    if (auto row = subscriberDisclaimerView()) StackViews::addOptionalArrangedSubview(*stack, row->contentView());
    StackViews::addSpacerView(*stack, veltroui::Colors::appBackgroundColor(), 10);
    if (auto row = legalCell()) StackViews::addOptionalArrangedSubview(*stack, row->contentView());
    setTwoButtonCell(StackViewRowBuilders::addTwoButtonView(*stack));
}

void EditBillingAddressViewManager::setTitleCell(std::shared_ptr<veltroui::ListRowHeader01TableViewCell> cell) {
    titleCell_ = std::move(cell);
    if (!titleCell_) return;
    auto owner = presenter_.lock();
    auto values = owner ? owner->initialFieldValues() : nullptr;
    // A missing view model or a missing name gives an empty subtitle, so no older text stays in
    // the label.
    titleCell_->subtitleLabel()->setText(values ? values->accountFullName.value_or("") : std::string());
}

// Files the cell under its index, then labels and fills its field as the table row says. For index
// 2 the title key is BillingInfo.CityTitle, decorateCity sets the field up, the text comes from
// the view model's city, and the field ends in the presenter's cityField. An index of 6 or more
// changes nothing.
void EditBillingAddressViewManager::setFieldCell(std::size_t index, std::shared_ptr<ListRowTextField01TableViewCell> cell) {
    if (index >= std::size(kFieldRows)) return;
    fieldCells_[index] = std::move(cell);
    const auto& row = kFieldRows[index];
    auto owner = presenter_.lock();
    auto field = RecoveryFormRows::labelField(fieldCells_[index], row.titleKey, row.decorate,
                                              owner ? owner->carrierTextFieldDelegate() : nullptr);
    if (field) {
        auto values = owner ? owner->initialFieldValues() : nullptr;
        std::string start = values ? ((*values).*row.start).value_or("") : std::string();
        // Only the phone number is formatted for display; the other five values go in as loaded,
        // and a missing value counts as an empty string.
        field->setText(index == kPhoneRow ? formatAsPhone(start) : start);
        // Rows 0 to 4 offer the next key, and the phone row, being the last, offers done.
        field->setReturnKeyType(index == kPhoneRow ? platform::ReturnKeyType::done : platform::ReturnKeyType::next);
        if (index == kApartmentRow) field->setOptionalField(true);
    }
    // Assigned even when field is null, so the presenter does not keep a field from an earlier
    // build that is no longer on the page.
    if (owner) (*owner).*row.reference = field;
}

std::shared_ptr<ListRowSwitch01TableViewCell> EditBillingAddressViewManager::updateAllSubscribers() {
    // The switch of an earlier build is no longer on screen: without a row of
    // this build the presenter holds none, rather than reading the old one.
    if (auto owner = presenter_.lock()) owner->updateAllSubscribersSwitch = nullptr;
    auto row = std::dynamic_pointer_cast<ListRowSwitch01TableViewCell>(
        Utils::getViewFromNib(ListRowSwitch01TableViewCell::kNibName));
    if (!row) return nullptr;
    // Each build starts with the switch on; a choice made before a rebuild is not carried over.
    row->switchControl()->setOn(true);
    row->switchControl()->setAccessibilityLabel(getLocalizedString("Change.Address.Update.All"));
    row->switchTitle()->setAttributedText(
        StyledText::getAttributedText(getLocalizedString("Change.Address.Update.All"), ornamentable::FontStyle::Body1));
    row->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    if (auto owner = presenter_.lock()) owner->updateAllSubscribersSwitch = row->switchControl();
    switchCell_ = row;
    return row;
}

std::shared_ptr<ListRowDisclaimerCell> EditBillingAddressViewManager::subscriberDisclaimerView() {
    auto row = std::dynamic_pointer_cast<ListRowDisclaimerCell>(Utils::getViewFromNib(ListRowDisclaimerCell::kNibName));
    if (!row) return nullptr;
    const auto text = getLocalizedString("Change.Address.Subscriber.Alert");
    // The presenter keeps this manager, the manager keeps the row, and the row keeps the closure.
    // A strong pointer captured here would close that ring and none of them would be freed.
    std::weak_ptr<EditBillingAddressPresenter> weak = presenter_;
    // The whole notice is the link; one tap opens the explanation once.
    row->setup(text, text, veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1), [weak] {
        if (auto owner = weak.lock()) owner->showSubscriberDisclaimerAlert();
    });
    row->disclaimerTextView()->setTextAlignment(platform::TextAlignment::center);
    disclaimerCell_ = row;
    return row;
}

std::shared_ptr<veltroui::ListRowTableViewCell01> EditBillingAddressViewManager::legalCell() {
    if (legalMade_) return legalCell_;
    // Set before the row is loaded, so a failed load is remembered as well: later calls return
    // null without trying again.
    legalMade_ = true;
    legalCell_ = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
    if (legalCell_) {
        // Zero lifts the line limit, so the long text can wrap in full.
        legalCell_->titleLabel()->setNumberOfLines(0);
        platform::TextAttributes legal;
        legal.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Legal);
        legal.paragraph = Utils::getHypenatedParagraphStyle();
        legal.kern = 0.1;
        legalCell_->titleLabel()->setAttributedText(
            platform::AttributedString(getLocalizedString("Profile.Billing.Address.LegalText"), legal));
    }
    return legalCell_;
}

void EditBillingAddressViewManager::setTwoButtonCell(std::shared_ptr<TwoButtonsTableViewCell> cell) {
    // The cell is kept even when the presenter is gone, but it then gets no titles and no tap
    // handlers.
    twoButtonCell_ = std::move(cell);
    auto owner = presenter_.lock();
    if (!owner) return;
    std::weak_ptr<EditBillingAddressPresenter> weak = owner;
    if (twoButtonCell_) RecoveryFormRows::titleButtons(*twoButtonCell_, "Cancel", "Continue");
    // Comes before the null check on purpose: without a cell the presenter's button is cleared and
    // does not point at the one from an earlier build.
    owner->continueButton = twoButtonCell_ ? twoButtonCell_->rightButton() : nullptr;
    if (!twoButtonCell_) return;
    // The fields have just been filled with the loaded values, so there is nothing to submit yet;
    // the presenter enables the button through the reference handed over above.
    twoButtonCell_->rightButton()->setEnabled(false);
    twoButtonCell_->leftBtnTapEventBlock = [weak] {
        if (auto target = weak.lock()) target->cancelChanges();
    };
    twoButtonCell_->rightBtnTapEventBlock = [weak] {
        if (auto target = weak.lock()) target->submitChanges();
    };
}

} // namespace veltro
