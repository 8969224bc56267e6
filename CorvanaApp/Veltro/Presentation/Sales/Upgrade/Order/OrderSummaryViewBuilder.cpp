/*
 * Fills the summary screen's stack from the records the presenter loaded, in page order: device,
 * contact and delivery sections, then payment, automatic upgrade and agreements, then the cancel
 * line and the order button. Most sections load a cell from its nib, fill it and go through
 * placeSection, which wraps the content in a card and adds the Edit button. The build also writes
 * to the presenter: the chosen wallet id, the card type, the security-code field, the payment
 * cell, the switch and the order button. Later payment steps and the closing validate() read that
 * state, so the order of the calls matters. Callbacks reach the presenter through weak pointers.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowSwitch01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/VeltroConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentAddCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/DeliveryInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/DeviceSummaryCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/PersonalInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/ShippingInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/UpgradePaymentInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TextView.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesDeviceAgreementOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesAccountCreditCardEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesCreditCardEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryOptionEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/PersonalInfoEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingEntity.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DeviceShippingOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Payment/CartPaymentOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/ConstantsKeys.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"

#include <algorithm>
#include <unordered_map>

namespace veltro {

using Section = rizirara::CartStatusEntity::UpgradeSummarySection;
using ornamentable::FontStyle;

namespace {

constexpr double kAutoUpgradeTopSpace = 13;
constexpr double kAutoUpgradeDisclaimerTopSpace = 4;
// Added below the order button on devices that are not of the notched type; see the end of
// buildUI.
constexpr double kEndSpace = 15;
// The cancel-order line's height as a share of the screen's.
constexpr double kCancelLineScreenShare = 0.06;
// Stands in the loan and purchase-option texts where the device names go;
// addTermsAndDevicesAgreement replaces it with the result of getContractDeviceNames.
constexpr const char* kDeviceNamePlaceholder = "${deviceName}";
// Ends the unique id of a purchase-option agreement. Cutting it off gives the sub-package id that
// getContractDeviceNames looks up.
constexpr const char* kPurchaseOptionSuffix = "_PPOIB";

// Tolerates a missing presenter or screen by returning null. The builder then runs without a
// stack: views are not placed, but the presenter still gets its choices and is still validated.
std::shared_ptr<platform::StackView> stackOf(const std::shared_ptr<OrderSummaryPresenter>& presenter) {
    if (!presenter) return nullptr;
    auto screen = presenter->viewController();
    return screen ? screen->stackView() : nullptr;
}

// Gives null both when the nib yields no view and when the view is of another type than Cell, so
// callers test the result before touching its labels.
template <typename Cell>
std::shared_ptr<Cell> loadCell(const std::string& nib) {
    return std::dynamic_pointer_cast<Cell>(Utils::getViewFromNib(nib));
}

// Replaces each occurrence from left to right and goes on searching behind the inserted value, so
// a value that itself contains the placeholder is not expanded again. With "7_PPOIB", "_PPOIB" and
// "", the match at 1 is cut, the search resumes at 1, finds nothing, and "7" is returned.
std::string replaceAll(std::string text, const std::string& placeholder, const std::string& value) {
    // An empty placeholder is found at every position, so the loop below would never end.
    if (placeholder.empty()) return text;
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

// A section absent from the list gives false, which callers that pass the cart's incomplete list
// read as "not incomplete".
bool listed(const std::vector<Section>& sections, Section section) {
    return std::find(sections.begin(), sections.end(), section) != sections.end();
}

// The street line: the first line, one blank, the second line or nothing.
template <typename Address>
std::string streetLine(const Address& address) {
    return address.address1 + " " + address.address2.value_or("");
}

// A tap anywhere on `view` runs the presenter's handler while the presenter lives.
void onTap(platform::View& view, const std::shared_ptr<OrderSummaryPresenter>& presenter,
           void (OrderSummaryPresenter::*handler)()) {
    // The view keeps the recogniser and the recogniser keeps this closure. A strong pointer here
    // would let the page hold the presenter alive; with the weak one, a tap after the presenter is
    // gone does nothing.
    std::weak_ptr<OrderSummaryPresenter> weak = presenter;
    view.addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak, handler](platform::GestureRecognizer&) {
        if (auto target = weak.lock()) ((*target).*handler)();
    }));
    // A view with interaction switched off gets no touches, so the recogniser alone would not be
    // enough.
    view.setUserInteractionEnabled(true);
}

// The same weak call as onTap, as a plain callback for buttons, links and the Edit buttons. The
// handler must be a presenter method without arguments.
std::function<void()> presenterAction(const std::shared_ptr<OrderSummaryPresenter>& presenter,
                                      void (OrderSummaryPresenter::*handler)()) {
    std::weak_ptr<OrderSummaryPresenter> weak = presenter;
    return [weak, handler] {
        if (auto target = weak.lock()) ((*target).*handler)();
    };
}

} // namespace

// stackOf reads the member because the parameter has already been moved from. Members are
// initialised in the order of their declaration, so presenter_ has to stay declared before
// mainStackView_.
OrderSummaryViewBuilder::OrderSummaryViewBuilder(std::shared_ptr<OrderSummaryPresenter> presenter)
    : presenter_(std::move(presenter)), mainStackView_(stackOf(presenter_)) {}

// Built on the first call and kept. The optional separates "not built yet" from "built, but the
// cell did not load": a null view is stored too, so a failed load is not tried again. The text is
// taken from aemContent_ as it stands at that first call, which is why buildUI stores the content
// before anything else.
std::shared_ptr<platform::View> OrderSummaryViewBuilder::autoUpgradeHeader() {
    if (!autoUpgradeHeader_) {
        std::shared_ptr<platform::View> header;
        if (auto cell = loadCell<veltroui::ListRowTableViewCell10>("ListRowTableViewCell10")) {
            // Without content the title is set to no text at all, and the row is still made.
            cell->titleLabel()->setAttributedText(
                aemContent_ ? std::optional(StyledText::getAttributedText(aemContent_->appleAutoUpgradeSectionHeader, FontStyle::H3))
                            : std::nullopt);
            cell->titleLabel()->setTextColor(veltroui::Colors::appBlackColor());
            cell->titleLabel()->setTextAlignment(platform::TextAlignment::left);
            header = cell->contentView();
        }
        autoUpgradeHeader_ = header;
    }
    return *autoUpgradeHeader_;
}

// Puts a view in place of the built one. A null view counts as built as well, so the getter then
// returns null instead of loading the cell.
void OrderSummaryViewBuilder::setAutoUpgradeHeader(std::shared_ptr<platform::View> view) {
    autoUpgradeHeader_ = std::move(view);
}

// Kept after the first call in the same way as autoUpgradeHeader, so the tap recogniser is added
// once however often the line is asked for. The minimum height follows the screen: at a height of
// 800 the line is at least 0.06 * 800 = 48 high.
std::shared_ptr<platform::View> OrderSummaryViewBuilder::cancelOrderButton() {
    if (!cancelOrderButton_) {
        std::shared_ptr<platform::View> line;
        if (auto cell = loadCell<veltroui::ListRowTableViewCell10>("ListRowTableViewCell10")) {
            cell->titleLabel()->setAttributedText(
                aemContent_ ? std::optional(StyledText::getAttributedText(aemContent_->bopuisCancelOrderReturnToCartButton,
                                                                          FontStyle::CellTitle))
                            : std::nullopt);
            cell->titleLabel()->setTextColor(veltroui::Colors::appBlueColor());
            line = cell->contentView();
            line->setBackgroundColor(platform::Color::clear());
            // A share of the screen high, and taller where its text needs more room.
            line->setMinimumHeight(kCancelLineScreenShare * platform::Screen::main()->bounds().height);
            onTap(*line, presenter_, &OrderSummaryPresenter::cancelClicked);
        }
        cancelOrderButton_ = line;
    }
    return *cancelOrderButton_;
}

// As with setAutoUpgradeHeader, the given view, null included, is what the getter returns from now
// on. No tap handler is attached to it here.
void OrderSummaryViewBuilder::setCancelOrderButton(std::shared_ptr<platform::View> view) {
    cancelOrderButton_ = std::move(view);
}

void OrderSummaryViewBuilder::buildUI(const Content& aemContent, const std::shared_ptr<rizirara::CartStatusEntity>& cartStatus,
                                      const std::shared_ptr<rizirara::CartDetailsEntity>& cartDetailsEntity,
                                      const std::shared_ptr<rizirara::PersonalInfoEntity>& personalInfo,
                                      const std::shared_ptr<rizirara::ShippingEntity>& shipping,
                                      const std::shared_ptr<rizirara::CartSummaryPaymentEntity>& paymentInfo,
                                      const std::shared_ptr<rizirara::CartPaymentOptionsEntity>& paymentOptions,
                                      const std::optional<rizirara::ShippingOption>& shippingOption,
                                      const std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity>& devicesOption,
                                      const std::shared_ptr<rizirara::DeviceShippingOptionsEntity>& shippingOptionsContent,
                                      const std::shared_ptr<rizirara::AutoUpgradeAgreementStatus>& autoUpgradeStatus,
                                      const std::shared_ptr<rizirara::DeliveryEntity>& delivery,
                                      const std::optional<DeliveryOptions>& deliveryOptions) {
    // Has to come first: autoUpgradeHeader, cancelOrderButton and addButtonView read the stored
    // content rather than take it as an argument.
    setAemContent(aemContent);
    if (mainStackView_) {
        // The presenter builds the page again on later load passes. Clearing the stack first keeps
        // the new sections from being added below the old ones.
        veltroui::StackViews::clearStack(*mainStackView_);
        veltroui::StackViews::addSpacerView(*mainStackView_);
        StackViewRowBuilders::addSectionTitle(*mainStackView_, aemContent.upgradeSummaryHeader);
    }
    buildSummarySection(cartDetailsEntity, personalInfo, shipping, shippingOption, aemContent, cartStatus,
                        shippingOptionsContent, delivery, deliveryOptions);
    // Records the payment choice, the card type and the security-code field in the presenter, so
    // it has to run before addButtonView, which ends in validate().
    buildCheckoutSection(paymentInfo, paymentOptions, cartStatus, devicesOption, aemContent, autoUpgradeStatus);
    if (mainStackView_) veltroui::StackViews::addOptionalArrangedSubview(*mainStackView_, cancelOrderButton(), false);
    addButtonView();
    // A notched device ends with the order button; any other type gets a clear spacer of 15 below
    // it.
    if (veltroui::VeltroUIUtils::currentDeviceType() == veltroui::VeltroUIUtils::DeviceType::notched) return;
    if (mainStackView_) veltroui::StackViews::addSpacerView(*mainStackView_, platform::Color::clear(), kEndSpace);
}

// Device and contact sections are added whatever the delivery is; the third section depends on the
// delivery type.
void OrderSummaryViewBuilder::buildSummarySection(const std::shared_ptr<rizirara::CartDetailsEntity>& cartDetailsEntity,
                                                  const std::shared_ptr<rizirara::PersonalInfoEntity>& personalInfo,
                                                  const std::shared_ptr<rizirara::ShippingEntity>& shipping,
                                                  const std::optional<rizirara::ShippingOption>& shippingOption,
                                                  const Content& aemContent,
                                                  const std::shared_ptr<rizirara::CartStatusEntity>& cartStatus,
                                                  const std::shared_ptr<rizirara::DeviceShippingOptionsEntity>& shippingOptionsContent,
                                                  const std::shared_ptr<rizirara::DeliveryEntity>& delivery,
                                                  const std::optional<DeliveryOptions>& deliveryOptions) {
    addDeviceSummary(cartDetailsEntity, aemContent);
    addContactInfo(cartStatus, personalInfo, aemContent);
    // Without a delivery record it is unknown which of the two delivery sections applies, so
    // neither is shown.
    if (!delivery) return;
    // STH is described by the shipping records and PIS by the delivery record with its store. HAL
    // adds no section. The cases are written out without a default, so a compiler that warns about
    // unhandled enumerators can point here when a type is added.
    switch (delivery->deliveryType) {
        case rizirara::DeviceDeliveryType::STH:
            addShippingInfo(cartStatus, personalInfo, shipping, shippingOption, shippingOptionsContent, aemContent);
            break;
        case rizirara::DeviceDeliveryType::PIS: addDeliveryInfo(cartStatus, delivery, deliveryOptions, aemContent); break;
        case rizirara::DeviceDeliveryType::HAL: break;
    }
}

// Wraps the content in a card and appends it to the page. A null editHandler gives a card without
// an Edit button. The card is returned even when there is no stack to put it in, and null means
// that no card could be made. Callers pass the title label's text as sectionTitle, so they fill
// that label first.
std::shared_ptr<veltroui::CardView> OrderSummaryViewBuilder::placeSection(const std::shared_ptr<platform::View>& content,
                                                                          bool applyShadow,
                                                                          void (OrderSummaryPresenter::*editHandler)(),
                                                                          const std::string& sectionTitle) {
    auto card = veltroui::StackViews::getCardView(content, applyShadow);
    if (!card) return nullptr;
    if (editHandler) {
        auto edit = card->setOverflowEditButton(std::nullopt, presenterAction(presenter_, editHandler));
        // Every section has its "Edit": a screen reader names the section too.
        if (edit && !sectionTitle.empty()) {
            // With a button titled "Edit" and the section title "Payment", the label reads "Edit
            // Payment". It replaces only what is spoken; the visible title stays as it is.
            edit->setAccessibilityLabel(edit->title(platform::ControlState::normal).value_or("") + " " + sectionTitle);
        }
    }
    if (mainStackView_) veltroui::StackViews::addOptionalArrangedSubview(*mainStackView_, card, false);
    return card;
}

void OrderSummaryViewBuilder::addDeviceSummary(const std::shared_ptr<rizirara::CartDetailsEntity>& cartDetailsEntity,
                                               const Content& aemContent) {
    auto cell = loadCell<DeviceSummaryCell>(DeviceSummaryCell::kNibName);
    if (!cell) return;
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    // Takes the total as a pointer to member, so the three value labels share one rule: an empty
    // text without cart details or when the amount cannot be formatted.
    const auto amount = [&cartDetailsEntity](double rizirara::CartDetailsEntity::CartPrice::*total) {
        if (!cartDetailsEntity) return std::string();
        return Utils::doubleToCurrency(cartDetailsEntity->cartPrice.*total).value_or("");
    };
    cell->titleLabel()->setText(aemContent.deviceSummaryHeader);
    cell->dueLabel1()->setText(aemContent.dueTodayLabelText);
    cell->dueLabel2()->setText(aemContent.estimatedFirstMonthBillHeaderText);
    cell->dueLabel3()->setText(aemContent.estimatedMonthlyBillHeaderText);
    cell->dueValue1()->setText(amount(&rizirara::CartDetailsEntity::CartPrice::todaysTotalCharge));
    cell->dueValue2()->setText(amount(&rizirara::CartDetailsEntity::CartPrice::firstMonthInvoiceTotalCharge));
    cell->dueValue3()->setText(amount(&rizirara::CartDetailsEntity::CartPrice::subsequentMonthsInvoiceTotalCharge));
    // The two estimated-bill rows are filled and then hidden together with the accessory icon, so
    // of the three totals only the one due today is seen.
    for (const std::shared_ptr<platform::View>& hidden : std::vector<std::shared_ptr<platform::View>>{
             cell->dueLabel2(), cell->dueLabel3(), cell->dueValue2(), cell->dueValue3(), cell->accessoryImageIcon()}) {
        hidden->setHidden(true);
    }
    cell->setBackgroundColor(platform::Color::clear());
    // No handler is passed, so the device section has no Edit button.
    placeSection(cell->contentView(), false, nullptr);
}

// The cell has three outcomes: marked incomplete, filled from the contact record, or, when nothing
// is reported incomplete but no contact was loaded, left as the nib made it apart from title and
// background. The section is placed with its Edit button in each of them.
void OrderSummaryViewBuilder::addContactInfo(const std::shared_ptr<rizirara::CartStatusEntity>& cartStatus,
                                             const std::shared_ptr<rizirara::PersonalInfoEntity>& personalInfo,
                                             const Content& aemContent) {
    // Contact and billing address share this section, so either one being incomplete marks the
    // whole section. Without a cart status nothing counts as missing.
    const bool missing = cartStatus && (listed(cartStatus->incomplete, Section::CONTACT_INFO) ||
                                        listed(cartStatus->incomplete, Section::BILLING_ADDRESS_INFO));
    auto cell = loadCell<PersonalInformationCell>(PersonalInformationCell::kNibName);
    if (!cell) return;
    if (missing) {
        cell->inComplete();
        cell->incompleteLabel()->setText(aemContent.incompleteLabelText);
    } else if (personalInfo && personalInfo->contact) {
        cell->subTitle1()->setText(personalInfo->name.firstName + " " + personalInfo->name.lastName);
        cell->subTitle2()->setText(formatAsPhone(personalInfo->contact->phone));
        cell->subTitle3()->setText(StringFormatting::breakableAddress(personalInfo->contact->email));
        cell->complete();
    }
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    cell->titleLabel()->setText(aemContent.personalInformationHeader);
    placeSection(cell->contentView(), false, &OrderSummaryPresenter::personalInfoTapped, cell->titleLabel()->text());
}

void OrderSummaryViewBuilder::addShippingInfo(const std::shared_ptr<rizirara::CartStatusEntity>& cartStatus,
                                              const std::shared_ptr<rizirara::PersonalInfoEntity>& personalInfo,
                                              const std::shared_ptr<rizirara::ShippingEntity>& shipping,
                                              const std::optional<rizirara::ShippingOption>& shippingOption,
                                              const std::shared_ptr<rizirara::DeviceShippingOptionsEntity>& shippingOptionsContent,
                                              const Content& aemContent) {
    // Without a cart status the shipping counts as complete and is shown from the records.
    const bool complete = !cartStatus || !listed(cartStatus->incomplete, Section::SHIPPING_INFO);
    // The three records are needed together: the code of the chosen speed, its charge and the
    // texts that name it. If one is absent, no shipping section is placed, in the incomplete state
    // either.
    if (!shipping || !shippingOption || !shippingOptionsContent) return;
    auto cell = loadCell<ShippingInformationCell>(ShippingInformationCell::kNibName);
    if (!cell) return;
    if (complete) {
        cell->complete();
        std::string option;
        // Finds the display name of the chosen speed by its code and stops at the first match.
        // Without a code or a matching entry the name stays empty and the line is blank.
        for (const auto& entry : shippingOptionsContent->shippingContent) {
            if (shipping->code && entry.optionkey == *shipping->code) {
                option = entry.optionname;
                break;
            }
        }
        // The charge comes from the offered option, the name from the content. The two meet in the
        // line below, where the formatted price replaces the PRICE_DYNAMIC_KEY placeholder; a name
        // without the placeholder is shown unchanged.
        const auto price = veltroui::Formatters::formatForCurrencyDisplay(shippingOption->chargeAmount);
        cell->titleLabel()->setText(aemContent.shippingInformationHeader);
        cell->subTitle1()->setText(replaceAll(option, std::string(VeltroConstants::SalesContentConstants::PRICE_DYNAMIC_KEY), price));
        cell->subTitle2()->setText(personalInfo ? personalInfo->name.firstName + " " + personalInfo->name.lastName : std::string());
        // A shipping record may come without this address. The four labels are then set to empty
        // texts, so nothing from the nib shows through.
        const auto& address = shipping->alternateShippingAddress;
        cell->addressLabel()->setText(address ? streetLine(*address) : std::string());
        cell->cityLabel()->setText(address ? address->city : std::string());
        cell->stateLabel()->setText(address ? address->state : std::string());
        cell->zipLabel()->setText(address ? address->zip : std::string());
    } else {
        cell->inComplete();
        cell->incompleteLabel()->setText(aemContent.incompleteLabelText);
    }
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    placeSection(cell->contentView(), false, &OrderSummaryPresenter::shippingSummaryTapped, cell->titleLabel()->text());
}

// The cart status is not consulted: the section is always shown in its complete state, or not at
// all when the delivery or the options are absent.
void OrderSummaryViewBuilder::addDeliveryInfo(const std::shared_ptr<rizirara::CartStatusEntity>&,
                                              const std::shared_ptr<rizirara::DeliveryEntity>& delivery,
                                              const std::optional<DeliveryOptions>& deliveryOptions,
                                              const Content& aemContent) {
    if (!deliveryOptions || !delivery) return;
    auto cell = loadCell<DeliveryInformationCell>(DeliveryInformationCell::kNibName);
    if (!cell) return;
    cell->complete();
    cell->titleLabel()->setText(aemContent.bopuisDeliveryInformationTitle);
    // Skips null entries and entries of other types. The loop does not stop at a match, so with
    // several PIS options the last one's description stays.
    for (const auto& option : *deliveryOptions) {
        if (option && option->deliveryType == rizirara::DeviceDeliveryType::PIS) {
            cell->subTitle1()->setText(option->deliveryDescription.value_or(""));
        }
    }
    cell->subTitle2()->setText(delivery->storeName.value_or(""));
    const auto& store = delivery->storeAddress;
    cell->addressLabel()->setText(store ? streetLine(*store) : std::string());
    cell->cityLabel()->setText(store ? store->city : std::string());
    cell->stateLabel()->setText(store ? store->state : std::string());
    cell->zipLabel()->setText(store ? store->zip : std::string());
    // The appointment label is written only when there is an appointment and its text can be read
    // as a date; otherwise the label is left as the cell has it.
    if (delivery->storeAppointment) {
        if (const auto date = toLocalDate(*delivery->storeAppointment)) {
            cell->appointmentDetailLabel()->setText(aemContent.bopuisAppointmentDetailsLabel + " " + appointmentDayAndHour(*date));
        }
    }
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    placeSection(cell->contentView(), false, &OrderSummaryPresenter::deliveryInformationTapped, cell->titleLabel()->text());
}

void OrderSummaryViewBuilder::buildCheckoutSection(const std::shared_ptr<rizirara::CartSummaryPaymentEntity>& payment,
                                                   const std::shared_ptr<rizirara::CartPaymentOptionsEntity>& paymentOptions,
                                                   const std::shared_ptr<rizirara::CartStatusEntity>& cartStatus,
                                                   const std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity>& devicesOption,
                                                   const Content& aemContent,
                                                   const std::shared_ptr<rizirara::AutoUpgradeAgreementStatus>& autoUpgradeStatus) {
    if (mainStackView_) {
        veltroui::StackViews::addSpacerView(*mainStackView_);
        StackViewRowBuilders::addSectionTitle(*mainStackView_, aemContent.upgradeCheckoutHeader);
    }
    // Runs before the other checkout parts and settles which payment is shown. It writes that
    // choice to the presenter, where the security-code and address rules read it.
    addPaymentInfo(cartStatus, payment, paymentOptions, aemContent);
    // The automatic-upgrade block depends on the cart's status naming that section; without a
    // status it is not shown.
    if (cartStatus && cartStatus->contains(Section::AUTO_UPGRADE_AGREEMENT_INFO)) addAutoUpgrade(aemContent, autoUpgradeStatus);
    // Agreements are held back until contact and billing address are complete. Both checks are
    // false without a cart status, so the call is made then too, but the link rows, which need a
    // status, are left out by the method itself.
    if (presenter_ && !presenter_->isPersonalInfoIncomplete() && !presenter_->isBillingInfoIncomplete()) {
        addTermsAndDevicesAgreement(cartStatus, devicesOption, aemContent);
    }
}

void OrderSummaryViewBuilder::addAutoUpgrade(const Content& content,
                                             const std::shared_ptr<rizirara::AutoUpgradeAgreementStatus>& autoUpgradeStatus) {
    // Header, disclaimer and switch are collected in a stack of their own, so that they end up in
    // one card.
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    veltroui::StackViews::addSpacerView(*stack, platform::Color::clear(), kAutoUpgradeTopSpace);
    veltroui::StackViews::addOptionalArrangedSubview(*stack, autoUpgradeHeader(), false);
    if (auto disclaimer = loadCell<ListRowDisclaimerCell>(ListRowDisclaimerCell::kNibName)) {
        // The text, and its link by the keyboard, open the terms. One callback
        // serves the link and a tap anywhere on the text (setup's recogniser),
        // with no second recogniser: it reaches the presenter, not
        // this builder, which is gone once the page is built.
        disclaimer->setup(content.appleAutoUpgradeText, content.appleAutoUpgradeLinkText,
                          veltroui::FontStyles::GetFont(FontStyle::Body1),
                          presenterAction(presenter_, &OrderSummaryPresenter::displayAutoUpgradeTerms));
        disclaimer->setTextViewTopConstraint(kAutoUpgradeDisclaimerTopSpace);
        disclaimer->disclaimerTextView()->setTextAlignment(platform::TextAlignment::left);
        disclaimer->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
        stack->addArrangedSubview(disclaimer->contentView());
    }
    // The configured default applies only until the cart holds an answer: if the status lists
    // agreements, the first one's accepted flag decides. With a default of "true" and a first
    // agreement not accepted, the switch starts off. Any configured text other than "true" means
    // off.
    bool enrolled = ConfigManager().getStringValueForKey(ConstantsKeys::AutoUpgradeDefaultValue) == "true";
    if (autoUpgradeStatus && !autoUpgradeStatus->agreements.empty()) enrolled = autoUpgradeStatus->agreements.front().accepted;
    auto row = loadCell<ListRowSwitch01TableViewCell>("ListRowSwitch01TableViewCell");
    // Without the switch row the header and disclaimer gathered so far are dropped with the local
    // stack, so no automatic-upgrade card appears without its switch.
    if (!row) return;
    // The starting state is set before the action is attached, so it cannot reach
    // enrollSwitchValueChanged as if the person had made the choice.
    row->switchControl()->setOn(enrolled, false);
    std::weak_ptr<OrderSummaryPresenter> weakPresenter = presenter_;
    row->switchControl()->addAction(platform::ControlEvent::valueChanged, [weakPresenter] {
        if (auto presenter = weakPresenter.lock()) presenter->enrollSwitchValueChanged();
    });
    row->switchTitle()->setAttributedText(StyledText::getAttributedText(content.appleAutoUpgradeHeader, FontStyle::Body1));
    // A screen reader names the switch by the line beside it.
    row->switchControl()->setAccessibilityLabel(row->switchTitle()->text());
    row->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    // The presenter holds the switch weakly. It stays reachable through the row's content, which
    // the next steps put on the page.
    if (presenter_) presenter_->setEnrollAutoUpgradeSwitch(row->switchControl());
    stack->addArrangedSubview(row->contentView());
    if (mainStackView_) placeSection(stack, false, nullptr);
}

// Shows one of three things: the chosen card, the Apple Pay row when there is no card to show and
// the wallet is allowed, or else the button that adds a payment. A stored or newly entered card
// therefore goes before the fallback rows.
void OrderSummaryViewBuilder::addPaymentInfo(const std::shared_ptr<rizirara::CartStatusEntity>&,
                                             const std::shared_ptr<rizirara::CartSummaryPaymentEntity>& payment,
                                             const std::shared_ptr<rizirara::CartPaymentOptionsEntity>& paymentOptions,
                                             const Content& aemContent) {
    auto cell = loadCell<UpgradePaymentInformationCell>(UpgradePaymentInformationCell::kNibName);
    if (!cell) return;
    // Besides returning the card, this call saves a stored card's id as the presenter's selection.
    // getPaymentAddress, needsBillingAddress and isPaymentMethodChanged below depend on that
    // selection, so the call cannot be moved after them.
    auto card = getCreditCardEntity(payment, paymentOptions);
    if (card) {
        if (presenter_) presenter_->setPaymentCell(cell);
        cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
        const auto number = card->cardNumber.value_or("");
        // A card without an expiration date is treated like an expired one and takes the
        // incomplete path below.
        const bool expired = !card->expirationDate || hasExpirationDateExpired(*card->expirationDate);
        // Looked up once and used twice: as the text of the address label and, when it is null, as
        // the sign that needsBillingAddress has to be asked.
        const auto address = getPaymentAddress(card->walletEntryUniqueID, payment, paymentOptions);
        if (presenter_) {
            presenter_->setOrderCardType(card->creditCardType);
            presenter_->setCvvField(cell->cvvValue());
            // A code typed for this card stays when the page is built again (after
            // an edit of the delivery, say); another card asks for its own.
            presenter_->keepSecurityCodeOf(card->walletEntryUniqueID.value_or(number));
        }
        cell->titleLabel()->setText(aemContent.paymentInforationHeader);
        cell->cardImage()->setImageNamed(std::string(card->creditCardType.iconImageName()));
        // Shows the last four characters: "123456781111" becomes "1111". The size test also keeps
        // size() - 4 from wrapping around on a shorter number, which is shown whole.
        cell->cardLabel()->setText(number.size() > 4 ? number.substr(number.size() - 4) : number);
        cell->expiresLabel()->setText(aemContent.expirationDateFieldLabel);
        cell->expiresValue()->setText(card->expirationDate.value_or(""));
        cell->address()->setText(address ? address->description() : std::string());
        cell->cvvLabel()->setText(aemContent.cvvFieldLabel);
        cell->cvvValue()->setAccessibilityLabel(aemContent.cvvFieldLabel);
        cell->incompleteLabel()->setText(aemContent.incompleteLabelText);
        // The card cannot be used as it stands when it is expired or when an address it must have
        // is absent. The rule is asked only if no address was found, so a card with an address
        // never fails on it.
        if (expired || (!address && needsBillingAddress(*card, paymentOptions))) {
            cell->incomplete();
            cell->chevronImage()->setHidden(false);
            // In this state the whole row is a tap target, with a chevron to show it. The
            // security-code field is not prepared, because the card has to be completed first.
            onTap(*cell->contentView(), presenter_, &OrderSummaryPresenter::paymentSummaryTapped);
        } else {
            cell->setupTextFieldUI(*cell->cvvValue());
            // Connects the field to the presenter's text delegate, so typing reaches the
            // presenter's handlers. The delegate therefore has to exist before the page is built
            // for a code to be noticed.
            cell->cvvValue()->set(cell, presenter_ ? presenter_->carrierTextFieldDelegate() : nullptr);
            cell->cvvValue()->decorateCVV();
            // keepSecurityCodeOf has already run for this card, so a code still stored belongs to
            // it and not to a card shown earlier. It goes into the new field, which starts without
            // it.
            if (presenter_ && presenter_->enteredSecurityCode()) cell->cvvValue()->setText(*presenter_->enteredSecurityCode());
            cell->chevronImage()->setHidden(true);
            cell->complete();
            // The security code is asked for when the payment still has to be saved: either the
            // cart's payment is incomplete or the choice differs from the saved one. For an
            // unchanged, complete payment the field is hidden.
            if (presenter_ && (presenter_->isPaymentInfoIncomplete() || presenter_->isPaymentMethodChanged())) {
                cell->showCVV();
            } else {
                cell->hideCVV();
            }
        }
        // The presenter keeps the cell weakly: the card, which shows the cell's
        // content, keeps the cell for as long as it is on the page.
        if (auto placed = placeSection(cell->contentView(), false, &OrderSummaryPresenter::changeTapped, cell->titleLabel()->text())) {
            placed->setBindingData(std::shared_ptr<UpgradePaymentInformationCell>(cell));
        }
        return;
    }
    // Reached when getCreditCardEntity returned null: no stored cards, or a selection that matches
    // none of them.
    if (presenter_ && presenter_->isApplePayAllowed()) {
        cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
        cell->titleLabel()->setText(aemContent.paymentInforationHeader);
        cell->cardImage()->setImageNamed(std::string(rizirara::CardType::fromSalesCardName("ApplePay").iconImageName()));
        cell->cardLabel()->setText(getLocalizedString("ApplePay.Title"));
        cell->applePayUI();
        // Makes the wallet the explicit choice. On the next build this id matches no stored card,
        // getCreditCardEntity returns null again and the same row comes back, even if stored cards
        // have been loaded meanwhile.
        presenter_->setSelectedWalletId(std::string(VeltroIdentifiers::APPLE_PAY));
        placeSection(cell->contentView(), false, &OrderSummaryPresenter::changeTapped, cell->titleLabel()->text());
        return;
    }
    addPaymentButton();
}

// The last resort of addPaymentInfo. The card has no Edit button, since its own button leads to
// goToAddPayment, and it is the one section placed with a shadow.
void OrderSummaryViewBuilder::addPaymentButton() {
    auto cell = loadCell<ManagePaymentAddCell>("ManagePaymentAddCell");
    if (!cell) return;
    cell->titleLabel()->setFont(veltroui::FontStyles::GetFont(FontStyle::H3));
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    cell->titleLabel()->setText(getLocalizedString("ManagePayment.AddPayment.Title"));
    if (auto button = cell->addButton()) {
        button->addAction(platform::ControlEvent::touchUpInside, presenterAction(presenter_, &OrderSummaryPresenter::goToAddPayment));
    }
    if (mainStackView_) placeSection(cell->contentView(), true, nullptr);
}

// Adds a legal text with one link directly to the stack, without a card around it. An empty stack
// pointer means the row is built and then dropped.
void OrderSummaryViewBuilder::addLinkRow(const std::string& fullText, const std::string& linkText,
                                         void (OrderSummaryPresenter::*handler)()) {
    auto cell = loadCell<ListRowDisclaimerCell>(ListRowDisclaimerCell::kNibName);
    if (!cell) return;
    // A tap on the text, or its link by the keyboard, runs the handler once.
    cell->setup(fullText, linkText, veltroui::FontStyles::GetFont(FontStyle::Legal), presenterAction(presenter_, handler));
    if (mainStackView_) mainStackView_->addArrangedSubview(cell->contentView());
}

void OrderSummaryViewBuilder::addTermsAndDevicesAgreement(
    const std::shared_ptr<rizirara::CartStatusEntity>& cartStatus,
    const std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity>& devicesOption, const Content& aemContent) {
    using Agreement = rizirara::SalesDeviceAgreementOptionsEntity::SpecificContractAgreement;
    // Each link row depends on the cart still allowing an update of its section, not on whether
    // the section is complete.
    if (cartStatus && cartStatus->isUpdationAllowedFor(Section::AGREEMENT_TERMS_INFO)) {
        addLinkRow(aemContent.wirelessTcsText, aemContent.wirelessTcsLinkText, &OrderSummaryPresenter::showTermsAndConditions);
    }
    if (devicesOption && cartStatus && cartStatus->isUpdationAllowedFor(Section::DEVICE_AGREEMENT_INFO)) {
        const auto& purchaseOption = rizirara::SalesDeviceAgreementOptionsEntity::PPOIBcontractType;
        // The agreements are split by contract type because each group has its own text and its
        // own document. However many agreements there are, at most two rows result, each naming
        // the devices of its group.
        std::vector<Agreement> devices;
        std::vector<Agreement> purchaseOptions;
        for (const auto& agreement : devicesOption->specificContractAgreements) {
            (agreement.contractTermInfo.contractType.type == purchaseOption ? purchaseOptions : devices).push_back(agreement);
        }
        // An empty group gets no row; its text would otherwise show with no device name in it.
        if (!devices.empty()) {
            addLinkRow(replaceAll(aemContent.loanTcsText, kDeviceNamePlaceholder, getContractDeviceNames(devices)),
                       aemContent.loanTcsLinkText, &OrderSummaryPresenter::showLeasePDF);
        }
        if (!purchaseOptions.empty()) {
            addLinkRow(replaceAll(aemContent.PPIOBTermsAndConditionsText, kDeviceNamePlaceholder,
                                  getContractDeviceNames(purchaseOptions)),
                       aemContent.PPIOBTermsAndConditionsLinkText, &OrderSummaryPresenter::showIBPPOPDF);
        }
    }
    // The common terms need both the options' common agreements and a text to show. Unlike the
    // rows above they do not depend on the cart status.
    if (devicesOption && devicesOption->commonContractAgreements && !aemContent.commonDeviceTermsText.empty()) {
        addDisclaimerText(mainStackView_, aemContent.commonDeviceTermsText);
    }
    // The legal text below is decided by the shared cart, not by the records handed to this
    // method. Without a cart or its details both tests are false and the text is left out.
    const auto cart = rizirara::ShoppingCartEntity::shared();
    const auto details = cart ? cart->cartDetailsEntity : nullptr;
    // True when at least one line returns a leased device. Subscriber, loan details and
    // termination details can each be absent, so every link is tested before the next is read.
    const bool turnsInLease =
        details && std::any_of(details->packages.begin(), details->packages.end(), [](const auto& package) {
            const auto& subscriber = package.subpackage.currentSubscriberInfo;
            return subscriber && subscriber->loanDetails && subscriber->loanDetails->contractTerminationDetails &&
                   subscriber->loanDetails->contractTerminationDetails->contractTerminationOption ==
                       rizirara::ContractTerminationInfoEntity::ContractTerminationOption::leaseTurnIn;
        });
    // The protection bundle's legal text speaks of the protection the order
    // takes: an order without one ("No protection" chosen) does not show it.
    // A service the person or the system took out of the cart is listed with
    // its removal and is no part of the order.
    const bool protects = details && std::any_of(details->packages.begin(), details->packages.end(), [](const auto& package) {
        using Status = rizirara::CartDetailsEntity::Package::Subpackage::Service::ServiceStatusType;
        const auto& services = package.subpackage.services;
        // One service that is still in the order is enough. A package with no services, or whose
        // services have all been removed by the person or the system, does not count.
        return std::any_of(services.begin(), services.end(), [](const auto& service) {
            return service.serviceStatus != Status::userRemoved && service.serviceStatus != Status::systemRemoved;
        });
    });
    // Both conditions must hold somewhere in the cart, though not necessarily in the same package:
    // one line may turn in its lease while another takes the protection.
    if (turnsInLease && protects && !aemContent.veltroCompleteLegalText.empty()) {
        addDisclaimerText(mainStackView_, aemContent.veltroCompleteLegalText);
    }
}

// For legal texts without a link: the cell's text view is filled directly and setup is not called,
// so no tap handler is attached.
void OrderSummaryViewBuilder::addDisclaimerText(const std::shared_ptr<platform::StackView>& stackView,
                                                const std::string& content) {
    auto cell = loadCell<ListRowDisclaimerCell>(ListRowDisclaimerCell::kNibName);
    if (!cell) return;
    cell->disclaimerTextView()->setFont(veltroui::FontStyles::GetFont(FontStyle::Body1));
    cell->contentView()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    cell->disclaimerTextView()->setAttributedText(StyledText::getAttributedText(content, FontStyle::Legal));
    if (stackView) stackView->addArrangedSubview(cell->contentView());
}

// Joins the device names of the given agreements with "|", in the agreements' order. An agreement
// whose package, item or device cannot be found is skipped, so the result may be shorter than the
// list, or empty. Names are not compared with each other: two agreements for the same device group
// list it twice.
std::string OrderSummaryViewBuilder::getContractDeviceNames(
    const std::vector<rizirara::SalesDeviceAgreementOptionsEntity::SpecificContractAgreement>& agreements) {
    std::string names;
    const auto cart = rizirara::ShoppingCartEntity::shared();
    if (!cart || !cart->cartDetailsEntity) return names;
    // The first package of each sub-package id, found once for all agreements.
    std::unordered_map<std::string, const rizirara::CartDetailsEntity::Package*> bySubPackage;
    // try_emplace leaves an existing entry alone, so the first package with an id wins. The map
    // stores pointers into the cart's package list, which must not change while the agreements are
    // read.
    for (const auto& package : cart->cartDetailsEntity->packages) bySubPackage.try_emplace(package.subpackage.subPackageID, &package);
    const auto packageOf = [&bySubPackage](const std::string& subPackageID) -> const rizirara::CartDetailsEntity::Package* {
        const auto found = bySubPackage.find(subPackageID);
        return found == bySubPackage.end() ? nullptr : found->second;
    };
    for (const auto& agreement : agreements) {
        std::optional<std::string> item;
        if (agreement.contractTermInfo.contractType.type == rizirara::SalesDeviceAgreementOptionsEntity::PPOIBcontractType) {
            // A purchase-option agreement carries the sub-package id with a suffix: "7_PPOIB" is
            // looked up as "7". It concerns the device already on the line, so the item comes from
            // the loan details and not from the package's device.
            const auto* package = packageOf(replaceAll(agreement.uniqueId, kPurchaseOptionSuffix, ""));
            if (package && package->subpackage.currentSubscriberInfo && package->subpackage.currentSubscriberInfo->loanDetails) {
                // The line's current device; without loan details the agreement names no device.
                item = package->subpackage.currentSubscriberInfo->loanDetails->currentDeviceItemID;
            }
        } else if (const auto* package = packageOf(agreement.uniqueId)) {
            // For the other contract types the unique id is the sub-package id itself, and the
            // agreement covers the device in the package.
            item = package->subpackage.device.itemID;
        }
        if (!item || !cart->deviceDetailsContent) continue;
        const auto device = cart->deviceDetailsContent->getDevice(*item);
        // A device without a group name is skipped before joining, so no "|" appears with nothing
        // beside it.
        if (!device || device->groupName.empty()) continue;
        // The separator goes before each name but the first: "Phone A" alone stays as it is, and
        // adding "Phone B" gives "Phone A|Phone B".
        names += names.empty() ? device->groupName : "|" + device->groupName;
    }
    return names;
}

// The final step that touches the presenter. The button is handed over disabled and then
// validated, so it cannot be pressed before the presenter has decided that the order can be
// placed.
void OrderSummaryViewBuilder::addButtonView() {
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> row;
    if (mainStackView_) row = StackViewRowBuilders::addButtonView(*mainStackView_);
    auto button = row ? row->button() : nullptr;
    if (button) {
        button->setTitle(aemContent_ ? std::optional(aemContent_->submitButtonText) : std::nullopt);
    }
    if (presenter_) {
        // Passed on even when null, so that after a build without a button the presenter does not
        // go on using the previous one.
        presenter_->setContinueButton(button);
        if (auto kept = presenter_->continueButton()) kept->setEnabled(false);
    }
    if (button) {
        button->setLook(true, false);
        button->addAction(platform::ControlEvent::touchUpInside,
                          presenterAction(presenter_, &OrderSummaryPresenter::submitOrder));
    }
    // Comes after the button, the payment choice, the security-code field and the switch have been
    // handed over, so that the check sees the page as it was just built.
    if (presenter_) presenter_->validate();
}

// Decides which card the page shows. A card entered in this checkout is returned as the cart holds
// it; otherwise the account's cards are searched. Null means there is no card to show, and
// addPaymentInfo moves on to its fallbacks.
std::shared_ptr<rizirara::SalesCreditCardEntity> OrderSummaryViewBuilder::getCreditCardEntity(
    const std::shared_ptr<rizirara::CartSummaryPaymentEntity>& payment,
    const std::shared_ptr<rizirara::CartPaymentOptionsEntity>& paymentOptions) {
    const auto selected = presenter_ ? presenter_->selectedWalletId() : std::nullopt;
    // The comparison is by text, and an absent selection never equals it. If the new card is
    // selected but the cart holds none, the search below looks for "NEW" among the stored cards.
    if (payment && payment->orderCreditCardInfo && selected == OrderSummaryPresenter::NEW_PAYMENT_WALLET_ID) {
        return payment->orderCreditCardInfo;
    }
    if (!paymentOptions || paymentOptions->accountCreditCards.empty()) return nullptr;
    const auto& cards = paymentOptions->accountCreditCards;
    const auto onCart = payment && payment->accountCreditCardInfo
                            ? std::optional(payment->accountCreditCardInfo->walletEntryUniqueID)
                            : std::nullopt;
    // The person's choice goes first, then the card on the cart, then the first stored card. With
    // cards A and B, B on the cart and nothing selected, B is shown; once A is selected, A is.
    const std::string walletId = selected ? *selected : onCart ? *onCart : cards.front().walletEntryUniqueID;
    const auto card = std::find_if(cards.begin(), cards.end(),
                                   [&walletId](const auto& each) { return each.walletEntryUniqueID == walletId; });
    // An id that matches no stored card is not replaced by another card. The selection is left
    // untouched too, which is how a chosen wallet payment survives.
    if (card == cards.end()) return nullptr;
    // For the card the cart pays with, the cart's own expiration date is used rather than the
    // stored one. The comparison is true only if onCart has a value, which implies that payment
    // and its card info exist.
    const auto expiry = onCart == walletId ? payment->accountCreditCardInfo->expirationDate : card->expirationDate;
    auto result = std::make_shared<rizirara::SalesCreditCardEntity>(
        rizirara::CardType::fromSalesCardName(card->creditCardType), card->creditCardNumber, expiry,
        card->walletEntryUniqueID, card->zipCode, std::nullopt, std::nullopt);
    // Turns a default into an explicit selection, so that the later address, change and
    // security-code checks all speak of the card on the screen.
    if (presenter_) presenter_->setSelectedWalletId(walletId);
    return result;
}

// Tells whether an absent address makes the card incomplete. addPaymentInfo asks only after
// getPaymentAddress has found none, so true means the row is shown as incomplete.
bool OrderSummaryViewBuilder::needsBillingAddress(const rizirara::SalesCreditCardEntity& card,
                                                  const std::shared_ptr<rizirara::CartPaymentOptionsEntity>& paymentOptions) const {
    // The row says what the cart says: a payment the cart holds complete, and
    // that this visit has not changed, lacks nothing.
    if (presenter_ && !presenter_->isPaymentInfoIncomplete() && !presenter_->isPaymentMethodChanged()) return false;
    // With no options there is no rule to read, so the address is taken as required.
    if (!paymentOptions) return true;
    using Rule = rizirara::CartPaymentOptionsEntity::PaymentAddressType;
    const auto selected = presenter_ ? presenter_->selectedWalletId() : std::nullopt;
    // A newly entered card is not in the stored list and has its own address rule in the options.
    if (selected == OrderSummaryPresenter::NEW_PAYMENT_WALLET_ID) {
        return paymentOptions->newCreditCard.newPaymentAddressType == Rule::MANDATORY;
    }
    // A card that takes no address, or where one is optional, lacks none.
    const auto& cards = paymentOptions->accountCreditCards;
    const auto stored = std::find_if(cards.begin(), cards.end(), [&card](const auto& each) {
        return card.walletEntryUniqueID == each.walletEntryUniqueID;
    });
    // A card not found among the stored ones is treated like one whose address is mandatory. The
    // end test has to come first, since there is no entry to read in that case.
    return stored == cards.end() || stored->walletPaymentAddressType == Rule::MANDATORY;
}

// Finds the address to show for the card, or null. For a stored card, the cart's payment address
// goes before the card's default one.
std::shared_ptr<rizirara::AddressEntity> OrderSummaryViewBuilder::getPaymentAddress(
    const std::optional<std::string>& walletId, const std::shared_ptr<rizirara::CartSummaryPaymentEntity>& payment,
    const std::shared_ptr<rizirara::CartPaymentOptionsEntity>& paymentOptions) {
    const auto selected = presenter_ ? presenter_->selectedWalletId() : std::nullopt;
    // For a newly entered card the cart's payment address is the only source, so it is returned
    // even when it is null.
    if (payment && payment->orderCreditCardInfo && selected == OrderSummaryPresenter::NEW_PAYMENT_WALLET_ID) {
        return payment->paymentAddress;
    }
    if (!walletId || !paymentOptions) return nullptr;
    const auto& cards = paymentOptions->accountCreditCards;
    const auto card = std::find_if(cards.begin(), cards.end(),
                                   [&walletId](const auto& each) { return each.walletEntryUniqueID == *walletId; });
    if (card == cards.end()) return nullptr;
    // The cart's address belongs to the card the cart pays with. With B on the cart and A chosen,
    // this test fails and B's address is not shown under A.
    if (payment && payment->paymentAddress && payment->accountCreditCardInfo &&
        payment->accountCreditCardInfo->walletEntryUniqueID == *walletId) {
        return payment->paymentAddress;
    }
    // A default address does not satisfy a mandatory rule: null is returned, and addPaymentInfo
    // then asks needsBillingAddress. The test comes after the one above, so an address already
    // saved on the cart for this card does count.
    if (card->walletPaymentAddressType == rizirara::CartPaymentOptionsEntity::PaymentAddressType::MANDATORY) return nullptr;
    return card->defaultWalletAddress;
}

} // namespace veltro
