/*
 * Builds the rows of the stored-card form into the screen's stack and hands each editable field,
 * along with the Continue button, to the presenter, which works with them from then on. buildUI()
 * drives everything: it takes the texts through a cached copy of the content, sets up most rows
 * through setRow(), and wires taps back to the presenter. The presenter is held weakly throughout,
 * so neither the form nor its buttons keep it alive.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/TextfieldInfoButtonTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {
using AddressRule = rizirara::CartPaymentOptionsEntity::PaymentAddressType;
} // namespace

UpdateCartPaymentViewManager::UpdateCartPaymentViewManager(const std::shared_ptr<UpdateCartPaymentPresenter>& presenter)
    : presenter_(presenter) {}

// The outer optional records that the content has been looked up, the inner one whether there was
// any. The first call decides for good: if the presenter has no content at that moment, the inner
// value stays empty and each later text() gives an empty string. The first call must therefore
// come after the content has loaded.
const std::optional<UpdateCartPaymentViewManager::Texts>& UpdateCartPaymentViewManager::aemContent() {
    if (!aemContent_) {
        auto owner = presenter();
        aemContent_.emplace();
        if (owner && owner->aemEntity()) *aemContent_ = owner->aemEntity()->components.componentProperties;
    }
    return *aemContent_;
}

// Takes a pointer to member, so one lookup serves all labels; text(&Texts::saveButtonText), for
// instance, reads that one string, or gives an empty one when there is no content.
std::string UpdateCartPaymentViewManager::text(std::string Texts::*member) {
    const auto& content = aemContent();
    return content ? (*content).*member : std::string();
}

// Prepares a plain text row and returns its field for the presenter to keep. A missing row or
// field gives null, which the caller stores as it is, so the presenter's fields can be null. A
// start value that is absent becomes empty text, and last chooses between the done and next return
// keys.
std::shared_ptr<ValidatingField> UpdateCartPaymentViewManager::setRow(std::shared_ptr<ListRowText01TableViewCell> row,
                                                                      std::string placeholder,
                                                                      std::optional<std::string> start,
                                                                      void (ValidatingField::*decorate)(), bool last) {
    auto owner = presenter();
    auto entry = row ? row->textboxEntry() : nullptr;
    if (!entry) return entry;
    entry->setPlaceholder(placeholder);
    entry->setText(start.value_or(""));
    ((*entry).*decorate)();
    entry->setReturnKeyType(last ? platform::ReturnKeyType::done : platform::ReturnKeyType::next);
    row->setShowHeadPlaceHolder(true);
    // The delegate is what carries the field's events to the presenter's side; with the presenter
    // gone the field is set up without one.
    entry->set(row, owner ? owner->carrierTextFieldDelegate() : nullptr);
    return entry;
}

// Each row is set up right where it is laid out and handed to the presenter
// before the next row is made. The rows have no public observed setters: a row
// is a cell of this form's stack, and a cell set from outside would hand the
// presenter a field that is not on the screen.
void UpdateCartPaymentViewManager::buildUI() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    // Leaves before anything is cleared or assigned, so a call made without a presenter, screen or
    // stack changes nothing.
    if (!stack) return;
    using veltroui::DividerStyle;
    using veltroui::StackViews;
    const auto& card = owner->cartPaymentInfo();
    // Clearing first lets buildUI() run again without laying a second set of rows under the old
    // one.
    StackViews::clearStack(*stack);
    StackViews::addSpacerView(*stack);
    StackViewRowBuilders::addSectionTitle(*stack, text(&Texts::enterPaymentMethodFormHeader));

    auto cardGroup = std::make_shared<platform::StackView>();
    cardGroup->setAxis(platform::StackView::Axis::vertical);
    cardNumber_ = StackViewRowBuilders::addTextFieldView(*cardGroup, false);
    // Set up by hand rather than through setRow(), because this row differs: it gets no delegate,
    // a gray text color and a masked value. With no card the text is just the four asterisks; with
    // a number ending in 1234 it is "****1234".
    if (auto entry = cardNumber_ ? cardNumber_->textboxEntry() : nullptr) {
        entry->setPlaceholder(text(&Texts::cardNumberField));
        entry->setTextColor(veltroui::Colors::disableGray());
        entry->decorateCardNumber();
        entry->set(cardNumber_, nullptr);
        entry->setReturnKeyType(platform::ReturnKeyType::next);
        cardNumber_->setShowHeadPlaceHolder(true);
        // Masked whatever the options send: "****" and the last four digits. The
        // options may carry the whole stored number, which a read-only row has
        // no reason to show in the clear; its last four name the card.
        entry->setText("****" + (card ? StringFormatting::getLast(card->creditCardNumber, 4) : std::string()));
    }
    // Assigned outside the block above so that a row without a field also resets the presenter's
    // pointer to null.
    owner->cardNumberField = cardNumber_ ? cardNumber_->textboxEntry() : nullptr;
    if (owner->cardNumberField) owner->cardNumberField->setUserInteractionEnabled(false);
    StackViews::addDividerView(*cardGroup, DividerStyle::fullWidth);
    expirationDate_ = StackViewRowBuilders::addTextFieldView(*cardGroup, false);
    owner->expirationDateField = setRow(expirationDate_, text(&Texts::expirationDateFieldLabel),
                                        card ? card->expirationDate : std::nullopt, &ValidatingField::decorateExpDate,
                                        false);
    StackViews::addDividerView(*cardGroup, DividerStyle::fullWidth);
    // This row is of another cell type than setRow() accepts, so the same steps are repeated here.
    // No start text is set: unlike the expiry, the code is not filled in from the card.
    cvv_ = StackViewRowBuilders::addTextFieldWithInfoButtonView(*cardGroup, false);
    if (auto entry = cvv_ ? cvv_->textboxEntry() : nullptr) {
        owner->cvvField = entry;
        entry->setPlaceholder(text(&Texts::cvvFieldLabel));
        // The row owns the tap block and this manager owns the row, so a strong pointer here would
        // keep the presenter alive for as long as the form exists.
        std::weak_ptr<UpdateCartPaymentPresenter> weak = owner;
        cvv_->setButtonTapEventBlock([weak] {
            if (auto target = weak.lock()) target->launchCVVInfoView();
        });
        entry->set(cvv_, owner->carrierTextFieldDelegate());
        entry->decorateCVV();
        entry->setReturnKeyType(platform::ReturnKeyType::next);
        cvv_->setShowHeadPlaceHolder(true);
    } else {
        // Drops a field left from an earlier build, which would otherwise belong to a row no
        // longer in the stack.
        owner->cvvField = nullptr;
    }
    StackViews::addOptionalArrangedSubview(*stack, StackViews::getCardView(cardGroup, true));

    // A missing card counts as one that takes an address: the section is then shown with empty
    // rows. Only a card marked NOT_ALLOWED leaves it out.
    if (!card || card->walletPaymentAddressType != AddressRule::NOT_ALLOWED) {
        // The conditional yields a temporary pointer whose life this reference extends, so the
        // address stays valid for the whole block.
        const auto& address = card ? card->defaultWalletAddress : nullptr;
        // Reads one member of the address, or gives nothing when there is no address, which
        // setRow() turns into an empty row. part(&A::city) on an address in Austin gives "Austin".
        const auto part = [&address](auto member) -> std::optional<std::string> {
            if (!address) return std::nullopt;
            return address.get()->*member;
        };
        StackViews::addSpacerView(*stack);
        StackViewRowBuilders::addSectionTitle(*stack, text(&Texts::enterAddressHeader));
        auto group = std::make_shared<platform::StackView>();
        group->setAxis(platform::StackView::Axis::vertical);
        using A = rizirara::AddressEntity;
        address1_ = StackViewRowBuilders::addTextFieldView(*group, false);
        owner->address1Field = setRow(address1_, text(&Texts::addressLabel), part(&A::address1),
                                      &ValidatingField::decorateAddress1, false);
        StackViews::addDividerView(*group, DividerStyle::fullWidth);
        address2_ = StackViewRowBuilders::addTextFieldView(*group, false);
        owner->address2Field =
            setRow(address2_, text(&Texts::address2LabelText), address ? address->address2 : std::nullopt,
                   &ValidatingField::decorateAddress2, false);
        // The second address line is the one row marked optional; the other address rows keep the
        // field's default.
        if (owner->address2Field) owner->address2Field->setOptionalField(true);
        StackViews::addDividerView(*group, DividerStyle::fullWidth);
        city_ = StackViewRowBuilders::addTextFieldView(*group, false);
        owner->cityField =
            setRow(city_, text(&Texts::billingAddressCity), part(&A::city), &ValidatingField::decorateCity, false);
        StackViews::addDividerView(*group, DividerStyle::fullWidth);
        state_ = StackViewRowBuilders::addTextFieldView(*group, false);
        owner->stateField =
            setRow(state_, text(&Texts::billingAddressState), part(&A::state), &ValidatingField::decorateState, false);
        StackViews::addDividerView(*group, DividerStyle::fullWidth);
        // The zip is the last row of the form, hence the true passed to setRow() below, which
        // gives it the done key.
        zip_ = StackViewRowBuilders::addTextFieldView(*group, false);
        owner->zipCodeField =
            setRow(zip_, text(&Texts::billingAddressZip), part(&A::zip), &ValidatingField::decorateZip, true);
        StackViews::addOptionalArrangedSubview(*stack, StackViews::getCardView(group, true));
    }

    if (auto bottom = screen->bottomStackView()) {
        // The base fills the bottom area first, so Continue is added after whatever it puts there.
        screen->buildBottomStackView(*bottom);
        continueButton_ = StackViewRowBuilders::addButtonView(*bottom, 2);
    }
    auto button = continueButton_ ? continueButton_->button() : nullptr;
    // Handed over before the null check, so the presenter's pointer is also cleared when there is
    // no button.
    owner->saveButton = button;
    if (!button) return;
    button->setTitle(text(&Texts::saveButtonText));
    // Continue starts disabled and nothing in this method enables it; that is left to the
    // presenter, which now holds the button.
    button->setEnabled(false);
    button->setLook(true, false);
    std::weak_ptr<UpdateCartPaymentPresenter> weak = owner;
    button->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto target = weak.lock()) target->saveButtonClick();
    });
}

} // namespace veltro
