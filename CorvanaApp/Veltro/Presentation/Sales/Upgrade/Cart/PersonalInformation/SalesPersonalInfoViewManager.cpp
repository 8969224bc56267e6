/*
 * Builds the rows of the personal information form from what the presenter has loaded and passes
 * the resulting fields and button back to it. setUpBuilderView drives the layout: it adds each row
 * to its stack and gives it to a setter, which keeps the row, fills it and connects it. The
 * permissions and texts are cached on first use, so the presenter has to have its cart status and
 * content before anything here asks for them. After the layout, updateBillingAddress refreshes the
 * address row alone, without touching what was typed in the other rows.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/SalesFormRows.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/PersonalInfoEntity.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <algorithm>

namespace veltro {

namespace {

using Section = rizirara::CartStatusEntity::UpgradeSummarySection;
using veltroui::StackViews;

// A missing presenter or cart status counts as not allowed. A form built without a status
// therefore has locked text fields and no billing card.
bool allows(const std::shared_ptr<SalesPersonalInfoPresenter>& presenter, Section section) {
    auto status = presenter ? presenter->cartStatusEntity() : nullptr;
    return status && status->isUpdationAllowedFor(section);
}

// The address row in the editable look, in a card of its own. It stands for
// StackViewRowBuilders::addAddressLabelView(allowEdit: true, isCardView: true)
// but keeps its labels' named styles, which follow the text size, where that
// helper sets fixed fonts, and lets the two-line address wrap.
std::shared_ptr<ListRowTableViewCell08> addAddressRow(platform::StackView& stack) {
    // A nib that yields no such cell gives null. setBillingAddress accepts that and leaves the
    // form without an address row.
    auto cell = std::dynamic_pointer_cast<ListRowTableViewCell08>(Utils::getViewFromNib(ListRowTableViewCell08::kNibName));
    if (!cell) return nullptr;
    cell->titleLabel()->setStyle(ornamentable::FontStyle::H3);
    cell->titleLabel()->setTextColor(veltroui::Colors::appBlackColor());
    cell->subTitleLabel()->setStyle(ornamentable::FontStyle::Body1);
    cell->subTitleLabel()->setTextColor(veltroui::Colors::appBlackColor());
    // Zero means no limit on the number of lines.
    cell->subTitleLabel()->setNumberOfLines(0);
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    // The stack receives only the content view, so the returned cell has to be kept by the caller;
    // setBillingAddress stores it.
    StackViews::addOptionalArrangedSubview(stack, cell->contentView(), true);
    return cell;
}

} // namespace

// The presenter is held weakly because it owns this manager; a strong pointer back would keep both
// alive for good.
SalesPersonalInfoViewManager::SalesPersonalInfoViewManager(const std::shared_ptr<SalesPersonalInfoPresenter>& presenter)
    : presenter_(presenter) {}

bool SalesPersonalInfoViewManager::isPersonalInfoEditable() {
    // The first answer stays for the manager's lifetime. Asked before the cart status has loaded,
    // it would store false and the fields would stay locked in later layouts too.
    if (!isPersonalInfoEditable_) isPersonalInfoEditable_ = allows(presenter(), Section::CONTACT_INFO);
    return *isPersonalInfoEditable_;
}

bool SalesPersonalInfoViewManager::isBillingAddressEditable() {
    // Kept like the contact's answer but with a stronger effect: false leaves the whole billing
    // card out, while a false contact answer only disables fields that are still shown.
    if (!isBillingAddressEditable_) isBillingAddressEditable_ = allows(presenter(), Section::BILLING_ADDRESS_INFO);
    return *isBillingAddressEditable_;
}

const std::optional<SalesPersonalInfoViewManager::Texts>& SalesPersonalInfoViewManager::aemContent() {
    // Two optionals are nested here: the outer one tells whether the content was looked up, the
    // inner one whether there was any. With no content the first call stores an inner empty value,
    // and a second call returns that instead of looking again.
    if (!aemContent_) {
        auto owner = presenter();
        auto content = owner ? owner->aemContentEntity() : nullptr;
        aemContent_ = content ? std::optional<Texts>(content->components.componentProperties) : std::nullopt;
    }
    return *aemContent_;
}

void SalesPersonalInfoViewManager::setUpBuilderView() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    auto bottom = screen ? screen->bottomStackView() : nullptr;
    // Left before the cached values are read or the stack is cleared, so a call that comes too
    // early changes nothing.
    if (!stack || !bottom) return;
    // A repeated layout starts from an empty stack; without this the new header and cards would be
    // added below the old ones.
    StackViews::clearStack(*stack);
    const auto& texts = aemContent();
    StackViewRowBuilders::addSalesHeader(*stack, texts ? std::optional<std::string>(texts->personalInformationFormHeader)
                                                       : std::nullopt);
    auto card = std::make_shared<platform::StackView>();
    card->setAxis(platform::StackView::Axis::vertical);
    card->setDistribution(platform::StackView::Distribution::equalSpacing);
    // The row joins the card first and is then filled by its setter. The same pattern repeats for
    // the four text rows, with three dividers, so none stands before the first or after the last.
    setFirstName(StackViewRowBuilders::addTextFieldView(*card));
    StackViews::addDividerView(*card, veltroui::DividerStyle::fullWidth);
    setLastName(StackViewRowBuilders::addTextFieldView(*card));
    StackViews::addDividerView(*card, veltroui::DividerStyle::fullWidth);
    setPhoneNumber(StackViewRowBuilders::addTextFieldView(*card));
    StackViews::addDividerView(*card, veltroui::DividerStyle::fullWidth);
    setEmail(StackViewRowBuilders::addTextFieldView(*card));
    StackViews::addOptionalArrangedSubview(*stack, StackViews::getCardView(card, true));
    // Without permission billingAddress_ is not set here, and updateBillingAddress then has no row
    // to work on.
    if (isBillingAddressEditable()) {
        StackViews::addSpacerView(*stack);
        setBillingAddress(addAddressRow(*stack));
    }
    // The bottom bar is prepared first and the button is then added to it.
    screen->buildBottomStackView(*bottom);
    setContinueButton(StackViewRowBuilders::addButtonView(*bottom, 2));
}

void SalesPersonalInfoViewManager::updateBillingAddress() {
    // No card was laid out, so there is nothing to refresh.
    if (!billingAddress_) return;
    billingAddress_->reset();
    auto owner = presenter();
    auto info = owner ? owner->personalInfoEntity() : nullptr;
    // An absent address writes an empty text, so an address shown before does not remain after the
    // reset.
    billingAddress_->subTitleLabel()->setText(info && info->address ? info->address->description() : std::string());
}

// --- Rows ------------------------------------------------------------------------------

void SalesPersonalInfoViewManager::setFirstName(std::shared_ptr<ListRowText01TableViewCell> row) {
    firstName_ = std::move(row);
    configureTextRow(firstName_, Row::firstName);
}

void SalesPersonalInfoViewManager::setLastName(std::shared_ptr<ListRowText01TableViewCell> row) {
    lastName_ = std::move(row);
    configureTextRow(lastName_, Row::lastName);
}

void SalesPersonalInfoViewManager::setPhoneNumber(std::shared_ptr<ListRowText01TableViewCell> row) {
    phoneNumber_ = std::move(row);
    configureTextRow(phoneNumber_, Row::phone);
}

void SalesPersonalInfoViewManager::setEmail(std::shared_ptr<ListRowText01TableViewCell> row) {
    email_ = std::move(row);
    configureTextRow(email_, Row::email);
}

// Fills one text row according to its kind and registers its field with the presenter. Label,
// value and decoration differ by kind; the permission, the delegate and the filling are common to
// all four. Missing texts or a missing record give empty strings, so the row is still usable.
void SalesPersonalInfoViewManager::configureTextRow(const std::shared_ptr<ListRowText01TableViewCell>& row, Row kind) {
    auto owner = presenter();
    auto field = row ? row->textboxEntry() : nullptr;
    if (field) {
        const auto& texts = aemContent();
        auto info = owner ? owner->personalInfoEntity() : nullptr;
        // Points into the record, which the local info keeps alive for as long as the pointer is
        // used.
        const auto* contact = info && info->contact ? &*info->contact : nullptr;
        std::string placeholder;
        std::string value;
        switch (kind) {
        case Row::firstName:
            placeholder = texts ? texts->personalFirstnameFieldLabel : "";
            value = info ? info->name.firstName : "";
            field->decorateFirstName();
            break;
        case Row::lastName:
            placeholder = texts ? texts->personalLastnameFieldLabel : "";
            value = info ? info->name.lastName : "";
            field->decorateLastName();
            break;
        case Row::phone:
            placeholder = texts ? texts->phoneNumberFieldLabel : "";
            // The phone number is shown formatted, unlike the e-mail address, which goes in as
            // loaded. Code that compares the field with the record has to allow for that.
            value = contact ? formatAsPhone(contact->phone) : "";
            field->decoratePhoneNumber();
            break;
        case Row::email:
            placeholder = texts ? texts->emailFieldLabel : "";
            value = contact ? contact->email : "";
            field->decorateEmail();
            break;
        }
        // One permission covers name, phone and e-mail alike, since all four belong to the contact
        // section of the cart status.
        field->setUserInteractionEnabled(isPersonalInfoEditable());
        // E-mail is the last row and gets the done key; the three rows before it get next.
        SalesFormRows::fillTextRow(row, placeholder, value,
                                   kind == Row::email ? platform::ReturnKeyType::done : platform::ReturnKeyType::next,
                                   owner ? owner->carrierTextFieldDelegate() : nullptr);
    }
    // Reached with a null field as well: the presenter's pointer is then cleared and does not keep
    // a field from an earlier layout.
    if (!owner) return;
    switch (kind) {
    case Row::firstName: owner->setFirstNameField(field); break;
    case Row::lastName: owner->setLastNameField(field); break;
    case Row::phone: owner->setPhoneField(field); break;
    case Row::email: owner->setEmailField(field); break;
    }
}

void SalesPersonalInfoViewManager::setBillingAddress(std::shared_ptr<ListRowTableViewCell08> row) {
    billingAddress_ = std::move(row);
    if (!billingAddress_) return;
    auto owner = presenter();
    billingAddress_->titleLabel()->setText(getLocalizedString("BillingInfo.Title"));
    billingAddress_->editBtnClicked()->setHidden(false);
    // Its Edit says what it edits, as the profile's do.
    auto edit = billingAddress_->editBtnClicked();
    // The label joins the button's own title, or the localized word for edit when it has none,
    // with the billing title, so a screen reader does not announce a bare edit button.
    edit->setAccessibilityLabel(edit->title(platform::ControlState::normal).value_or(getLocalizedString("Edit")) + " " +
                                getLocalizedString("BillingInfo.Title"));
    // The action lives in a button that the presenter owns through this manager and its row.
    // Capturing the presenter strongly would close that ring and none of them would be released.
    std::weak_ptr<SalesPersonalInfoPresenter> weak = owner;
    billingAddress_->editBtnClicked()->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto target = weak.lock()) target->editButtonTapped();
    });
    auto status = owner ? owner->cartStatusEntity() : nullptr;
    const bool incomplete = status && std::find(status->incomplete.begin(), status->incomplete.end(),
                                                Section::BILLING_ADDRESS_INFO) != status->incomplete.end();
    // The marker is left off once an address came back from the address form, although the loaded
    // status still lists the section as incomplete. The owner needs no test of its own here,
    // because a status can only have come from it.
    if (incomplete && !owner->isAddressModified()) {
        const auto& texts = aemContent();
        billingAddress_->incompleteUpdate(texts ? texts->incompleteLabelText : "");
    }
    auto info = owner ? owner->personalInfoEntity() : nullptr;
    if (info && info->address) {
        // As the order summary writes it: an empty second line leaves no blank.
        billingAddress_->subTitleLabel()->setText(info->address->description());
    }
}

void SalesPersonalInfoViewManager::setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row) {
    continueButton_ = std::move(row);
    auto owner = presenter();
    const auto& texts = aemContent();
    auto screen = owner ? owner->viewController() : nullptr;
    std::optional<std::string> title;
    // The title stays unset without content. Otherwise a screen that closes on completion gets the
    // save text; any other, or a missing screen, gets the continue text.
    if (texts) title = screen && screen->popOnCompletion() ? texts->saveButtonText : texts->continueButtonText;
    auto button = SalesFormRows::primaryButton(continueButton_, title, owner, &SalesPersonalInfoPresenter::savePersonalInfo);
    // The presenter keeps the button because it is the one that enables it as the fields become
    // valid.
    if (owner) owner->setContinueButton(button);
}

} // namespace veltro
