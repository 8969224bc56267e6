/*
 * Lays out the address form once the presenter's load pass has brought the checkout texts. buildUI
 * fills the screen's stack with a header, the optional note and a card of five text rows, then
 * puts Save in the bottom bar. While building, it hands the fields and the button back to the
 * presenter, which from then on reads and validates them itself. The texts and the note are looked
 * up on first use and kept, so buildUI must not run before the content is there.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/SalesFormRows.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using veltroui::StackViews;
using Row = SalesAddressViewManager::Row;

// The order on screen. It matches the order in which the presenter's carrierTextFieldShouldReturn
// moves the focus, so a change here needs the same change there.
constexpr Row kRows[] = {Row::address1, Row::address2, Row::city, Row::state, Row::zip};

} // namespace

SalesAddressViewManager::SalesAddressViewManager(const std::shared_ptr<SalesAddressPresenter>& presenter)
    : presenter_(presenter) {}

const std::optional<SalesAddressViewManager::Texts>& SalesAddressViewManager::aemContent() {
    if (!aemContent_) {
        auto owner = presenter();
        auto content = owner ? owner->aemEntity() : nullptr;
        // Two optionals are nested: the outer one says the lookup was done, the inner one whether
        // there was content. Storing an empty inner value still fills the outer one, so a lookup
        // that found nothing is not repeated.
        aemContent_ = content ? std::optional<Texts>(content->components.componentProperties) : std::nullopt;
    }
    return *aemContent_;
}

std::shared_ptr<veltroui::ListRowTableViewCell01> SalesAddressViewManager::note() {
    if (!note_) {
        auto cell = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
        if (cell) {
            const auto& texts = aemContent();
            if (texts) {
                platform::TextAttributes attributes;
                attributes.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1);
                cell->titleLabel()->setNumberOfLines(0);
                cell->titleLabel()->setAttributedText(
                    platform::AttributedString(texts->underNinetyDaysAddressChangeText, attributes));
            } else {
                cell->titleLabel()->setAttributedText(std::nullopt);
            }
        }
        // Stored even when the view was not of the expected class, so a null note is remembered
        // and the nib is not loaded again.
        note_ = cell;
    }
    return *note_;
}

std::shared_ptr<ListRowText01TableViewCell> SalesAddressViewManager::row(Row kind) const {
    return rows_[static_cast<int>(kind)];
}

void SalesAddressViewManager::buildUI() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    auto bottom = screen ? screen->bottomStackView() : nullptr;
    // Checked before anything is cleared: without both stacks the screen stays as it was and the
    // presenter's fields and button are left untouched.
    if (!stack || !bottom) return;
    // buildUI runs after each load pass that succeeds, so the rows of an earlier pass have to go
    // before new ones are added.
    StackViews::clearStack(*stack);
    const auto& texts = aemContent();
    StackViewRowBuilders::addSalesHeader(*stack, texts ? std::optional<std::string>(texts->enterAddressHeader)
                                                       : std::nullopt);
    // The note's view is created only when the opener asked for it, and skipped if its cell could
    // not be made.
    if (screen->showAddressUpdateLegalText()) {
        if (auto shown = note()) StackViews::addOptionalArrangedSubview(*stack, shown->contentView());
    }
    auto card = std::make_shared<platform::StackView>();
    card->setAxis(platform::StackView::Axis::vertical);
    card->setDistribution(platform::StackView::Distribution::equalSpacing);
    for (auto kind : kRows) {
        // The divider goes in ahead of the row, and the first row has none: five rows get four
        // dividers.
        if (kind != Row::address1) StackViews::addDividerView(*card, veltroui::DividerStyle::fullWidth);
        setRow(kind, StackViewRowBuilders::addTextFieldView(*card));
    }
    StackViews::addOptionalArrangedSubview(*stack, StackViews::getCardView(card, true));
    screen->buildBottomStackView(*bottom);
    setContinueButton(StackViewRowBuilders::addButtonView(*bottom, 2));
}

// The field is decorated (keyboard, autofill hint, validator) before it gets
// its label and value, and handed to the presenter after its floating title
// is on: a text set here neither validates nor formats, and the presenter
// reads its fields only on later edits, so neither order changes what the
// row shows or what the presenter checks.
void SalesAddressViewManager::setRow(Row kind, std::shared_ptr<ListRowText01TableViewCell> cell) {
    // The enumerator's value is the index, here and in row(), so the values of Row must stay
    // within the bounds of rows_.
    rows_[static_cast<int>(kind)] = cell;
    auto owner = presenter();
    auto field = cell ? cell->textboxEntry() : nullptr;
    // Without texts the placeholders stay empty, and without an address to change the values do,
    // which opens a blank form.
    if (field) {
        const auto& texts = aemContent();
        auto address = owner ? owner->addressEntity() : nullptr;
        std::string placeholder;
        std::string value;
        switch (kind) {
        case Row::address1:
            placeholder = texts ? texts->addressLabel : "";
            value = address ? address->address1 : "";
            field->decorateAddress1();
            break;
        case Row::address2:
            placeholder = texts ? texts->address2LabelText : "";
            // The second line is the one part of the address that may be absent; it then shows as
            // empty text.
            value = address ? address->address2.value_or("") : "";
            field->decorateAddress2();
            break;
        case Row::city:
            placeholder = texts ? texts->billingAddressCity : "";
            value = address ? address->city : "";
            field->decorateCity();
            break;
        case Row::state:
            placeholder = texts ? texts->billingAddressState : "";
            value = address ? address->state : "";
            field->decorateState();
            break;
        case Row::zip:
            placeholder = texts ? texts->billingAddressZip : "";
            value = address ? address->zip : "";
            field->decorateZip();
            break;
        }
        // The ZIP code is the last row, so its return key reads done: the presenter has no field
        // to move to after it. The delegate passed on here exists already, since presentScene
        // makes it before the load begins.
        SalesFormRows::fillTextRow(cell, placeholder, value,
                                   kind == Row::zip ? platform::ReturnKeyType::done : platform::ReturnKeyType::next,
                                   owner ? owner->carrierTextFieldDelegate() : nullptr);
    }
    if (!owner) return;
    // A null field is handed over as well, replacing one from an earlier build. If the city row
    // could not be made, for example, the presenter finds no city field and keeps Save off; a
    // missing second line doesn't hold Save back, as the presenter doesn't check it.
    switch (kind) {
    case Row::address1: owner->setAddress1Field(field); break;
    case Row::address2: owner->setAddress2Field(field); break;
    case Row::city: owner->setCityField(field); break;
    case Row::state: owner->setStateField(field); break;
    case Row::zip: owner->setZipCodeField(field); break;
    }
}

// Save is titled, styled, disabled and wired before the presenter holds it
// (the shared bottom-bar button does all four at once): the presenter turns
// it on or off only once every row is laid out, so the order changes nothing
// it sees.
void SalesAddressViewManager::setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row) {
    continueButton_ = std::move(row);
    auto owner = presenter();
    const auto& texts = aemContent();
    auto button = SalesFormRows::primaryButton(
        continueButton_, texts ? std::optional<std::string>(texts->continueButtonText) : std::nullopt, owner,
        &SalesAddressPresenter::saveButtonClick);
    // Must happen within buildUI: the presenter calls updateSaveButton right after it, and without
    // a button that call returns early, leaving Save off on a form opened with a complete address
    // until the next edit.
    if (owner) owner->setSaveButton(button);
}

} // namespace veltro
