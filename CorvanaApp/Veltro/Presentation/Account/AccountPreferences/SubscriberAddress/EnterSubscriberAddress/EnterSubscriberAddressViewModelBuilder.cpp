/*
 * Fills the screen's stack with the address form and connects each row to the presenter. One table
 * describes the five fields, and build() walks it, adding a divider and a text row for each entry
 * and passing the row to setFieldCell(). That method sets the field up and publishes it in the
 * matching presenter member, which the presenter later uses for validation, focus and reading the
 * address. The button row comes last and is wired to the presenter's Cancel and Continue handlers.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/EnterSubscriberAddress/EnterSubscriberAddressViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/EnterSubscriberAddress/EnterSubscriberAddressPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/EnterSubscriberAddress/EnterSubscriberAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormRows.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {
// One field row: its placeholder text, the ValidatingField method that gives the field its kind,
// and the presenter member that will point to it.
struct LineAddressRow {
    const char* placeholderKey;
    void (ValidatingField::*decorate)();
    std::shared_ptr<ValidatingField> EnterSubscriberAddressPresenter::*reference;
};
// The order here is the order on screen and the index into fieldCells_, which has five slots; the
// header's named cell getters and kLineApartmentRow rely on it too. Moving or adding an entry
// means changing all of them.
const LineAddressRow kLineAddressRows[] = {
    {"BillingInfo.Address1Title", &ValidatingField::decorateAddress1, &EnterSubscriberAddressPresenter::addressField},
    {"BillingInfo.Address2Title", &ValidatingField::decorateAddress2, &EnterSubscriberAddressPresenter::apartmentNumberField},
    {"BillingInfo.CityTitle", &ValidatingField::decorateCity, &EnterSubscriberAddressPresenter::cityField},
    {"BillingInfo.StateTitle", &ValidatingField::decorateState, &EnterSubscriberAddressPresenter::stateField},
    {"BillingInfo.ZipCodeTitle", &ValidatingField::decorateZip, &EnterSubscriberAddressPresenter::zipcodeField},
};
constexpr std::size_t kLineApartmentRow = 1;
} // namespace

EnterSubscriberAddressViewModelBuilder::EnterSubscriberAddressViewModelBuilder(
    const std::shared_ptr<EnterSubscriberAddressPresenter>& presenter)
    : presenter_(presenter) {}

void EnterSubscriberAddressViewModelBuilder::build() {
    auto owner = presenter_.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    // Covers a presenter or screen already gone as well as a missing stack.
    if (!stack) return;
    using veltroui::DividerStyle;
    using veltroui::StackViews;
    // Clearing first lets build() run again without doubling the rows; the new rows then replace
    // the old ones in the presenter's members.
    StackViews::clearStack(*stack);
    StackViewRowBuilders::addHeaderWithoutSubtitle(*stack, getLocalizedString("Change.Address.Subscriber.Alert.Title"));
    for (std::size_t i = 0; i < std::size(kLineAddressRows); ++i) {
        // The first field gets a section break to part it from the heading, the other four a plain
        // full-width line.
        StackViews::addDividerView(*stack, i == 0 ? DividerStyle::sectionBreak : DividerStyle::fullWidth);
        setFieldCell(i, StackViewRowBuilders::addTextFieldView(*stack));
    }
    StackViews::addDividerView(*stack, DividerStyle::sectionBreak);
    setTwoButtonCell(StackViewRowBuilders::addTwoButtonView(*stack));
}

void EnterSubscriberAddressViewModelBuilder::setFieldCell(std::size_t index,
                                                          std::shared_ptr<ListRowText01TableViewCell> cell) {
    // Keeps a bad index from reaching past the table and the cell array, which have the same
    // length.
    if (index >= std::size(kLineAddressRows)) return;
    fieldCells_[index] = std::move(cell);
    const auto& row = kLineAddressRows[index];
    auto owner = presenter_.lock();
    auto field = fieldCells_[index] ? fieldCells_[index]->textboxEntry() : nullptr;
    if (field) {
        field->setPlaceholder(getLocalizedString(row.placeholderKey));
        ((*field).*row.decorate)();
        field->setReturnKeyType(platform::ReturnKeyType::next);
        // Passes the delegate as it is now, so the presenter must have made it already; otherwise
        // the field gets null and its edits do not reach the presenter.
        field->set(fieldCells_[index], owner ? owner->carrierTextFieldDelegate() : nullptr);
        if (index == kLineApartmentRow) field->setOptionalField(true);
    }
    // Runs even without a field, so a null cell clears the presenter's member instead of leaving
    // it on a field from an earlier build.
    if (owner) (*owner).*row.reference = field;
}

void EnterSubscriberAddressViewModelBuilder::setTwoButtonCell(std::shared_ptr<TwoButtonsTableViewCell> cell) {
    twoButtonCell_ = std::move(cell);
    // Cancel and Continue reach the presenter through the row's tap blocks,
    // not through targets added to its buttons: the row runs the blocks from
    // its buttons' own touch-up action, the same tap a target would answer,
    // and the recovery forms that share this set-up wire their rows so too.
    RecoveryFormRows::wireButtons(twoButtonCell_, presenter_.lock(), "Cancel", "Continue",
                                  &EnterSubscriberAddressPresenter::cancelClicked,
                                  &EnterSubscriberAddressPresenter::saveClicked,
                                  &EnterSubscriberAddressPresenter::setSaveButton);
}

} // namespace veltro
