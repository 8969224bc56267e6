/*
 * Fills the cart details screen: a top area with the finance disclaimer and cart summary, the
 * segment titles, an OK button row, and a content stack of one card per package for the selected
 * segment. build() stores its inputs in members first, because the views and the later content
 * steps read them from there. A package's rows go into a fresh card, and closeCard adds the header
 * and puts the card on the page only if it got rows. After the packages, closeSection adds what
 * belongs to the whole cart, then the disclaimer text follows. The screen is reached through a
 * weak presenter, so methods check for null.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/DueInfoTableCells/DueInfoCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/Views/CartSummaryView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Common/MACEntity.hpp"
#include "Rizirara/Domain/Sales/Common/NonMACEntity.hpp"
#include "Rizirara/Domain/Sales/Common/SalesDiscountEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicePaymentOptionContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/ServiceContentEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "VeltroUICommon/Views/MessageView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <cstdio>

namespace veltro {

namespace cart_details_view_manager {

using ornamentable::FontStyle;
using Service = rizirara::CartDetailsEntity::Package::Subpackage::Service;
using FeeType = rizirara::CartDetailsEntity::Package::Subpackage::Device::DevicePrice::DeviceServiceFee::ServiceFeeType;

// Gap below each card that closeCard places, and also the gap above the summary when the top area
// has no finance disclaimer branch to show.
constexpr double kCardSpacing = 10.0;
constexpr double kTodayPromoSpacing = 5.0;
constexpr const char* kNewLineIcon = "new_line";
constexpr const char* kUpgradeIcon = "upgrade_icon";

// Turns a failed or absent conversion into an empty string, so a row can still be laid out with a
// blank amount.
std::string currencyText(std::optional<double> amount) { return Utils::doubleToCurrency(amount).value_or(""); }

// Attributes that carry just a font. They are laid over struck-through text, whose font is set
// here after the strike has been applied.
platform::TextAttributes fontOf(FontStyle style) {
    platform::TextAttributes attributes;
    attributes.font = veltroui::FontStyles::GetFont(style);
    return attributes;
}

// An empty vertical stack. It is not on the page yet: closeCard does that once it is known whether
// any row was added.
std::shared_ptr<platform::StackView> newCard() {
    auto card = std::make_shared<platform::StackView>();
    card->setAxis(platform::StackView::Axis::vertical);
    return card;
}

// What the first bill still owes for the package's fee: the base price less
// its discount; nothing once the discount covers it. A fee shown only when it
// has no discount at all would hide a partly discounted fee the bill still
// carries.
std::optional<double> feeStillDue(const rizirara::CartDetailsEntity::Package& package) {
    const auto& fee = package.subpackage.device.devicePrice.deviceServiceFee;
    // A base of 35 with a discount of 10 leaves 25 due, and a discount of 35 leaves 0, which
    // yields no value. The base is tested too, since a zero base with a negative discount would
    // otherwise give a positive amount.
    const double due = fee.serviceFeeBasePrice - fee.serviceFeeDiscount;
    if (fee.serviceFeeBasePrice <= 0 || due <= 0) return std::nullopt;
    return due;
}

// Decides whether a service gets a row of its own: shown in the cart, newly added, and not
// mandatory from its group. Mandatory services are left out because addPlanExpandableView counts
// them in the plan's amount and lists them beneath it. The monthly section keeps just the mrc
// charge type, while the first-bill section takes every charge type.
bool listedService(const Service& service, bool isFirstMonth) {
    return service.showInCart && service.serviceStatus == Service::ServiceStatusType::new_ && !service.mandatoryFromGroup &&
           (isFirstMonth || service.chargeType == Service::ChargeType::mrc);
}

// Whether the package carries an amount of its own in the monthly or
// first-bill section: its installment, the monthly end of its old contract,
// a listed service with a price, or (first bill) a fee still due. Such a
// package gets its card even when the cart's monthly total before discounts
// is 0: a gate on that total alone would hide amounts the person pays.
bool packageHasAmounts(const rizirara::CartDetailsEntity::Package& package, bool isFirstMonth) {
    const auto& sub = package.subpackage;
    if (sub.device.devicePrice.firstMonthInstallmentPrice > 0) return true;
    // Each link of this chain may be absent, so they are tested from the outside in before the
    // amount is read. The comparison is with 0 rather than "greater than", so a negative monthly
    // amount counts as well.
    if (sub.currentSubscriberInfo && sub.currentSubscriberInfo->loanDetails &&
        sub.currentSubscriberInfo->loanDetails->contractTerminationDetails &&
        sub.currentSubscriberInfo->loanDetails->contractTerminationDetails->contractTerminationMonthlyAmount.value_or(0) != 0)
        return true;
    // Uses the same test as the service rows in fillMonthlyCard. Keep the two on listedService, or
    // a card could be let through for a service that gets no row.
    for (const auto& service : sub.services) {
        if (listedService(service, isFirstMonth) && service.price != 0) return true;
    }
    return isFirstMonth && feeStillDue(package).has_value();
}

} // namespace cart_details_view_manager

using namespace cart_details_view_manager;

CartDetailsViewManager::CartDetailsViewManager(std::shared_ptr<CartDetailsPresenter> presenter,
                                               rizirara::CartContentEntity::ComponentProperties cartContent)
    : presenter_(std::move(presenter)), cartContent_(std::move(cartContent)) {}

// Any type other than grossAdd gets the upgrade icon, so a new package type needs a case here if
// it is to look different.
const char* CartDetailsViewManager::packageIconName(Package::PackageType type) {
    return type == Package::PackageType::grossAdd ? kNewLineIcon : kUpgradeIcon;
}

// --- Frame -----------------------------------------------------------------------------

std::shared_ptr<CartDetailsViewController> CartDetailsViewManager::screen() const {
    // The presenter is held weakly, so this gives null once it is gone. Callers must check the
    // result, and they ask for the screen afresh instead of storing it.
    auto owner = presenter_.lock();
    return owner ? owner->viewController() : nullptr;
}

// Entry point for showing or refreshing the whole screen. The unnamed cart parameter is not read:
// the cart comes from the presenter, and cart_ is null when the presenter is gone.
void CartDetailsViewManager::build(const AemContent& aemContent, const CurrentDeviceTexts* currentDeviceContent,
                                   const rizirara::CartDetailsEntity&, const std::optional<PaymentOptions>& paymentOptions,
                                   bool isCustomerSubprime) {
    auto owner = presenter_.lock();
    cart_ = owner ? owner->cartDetailsEntity() : nullptr;
    aemContent_ = aemContent;
    currentDeviceContent_.reset();
    // The texts are copied because the content cards are laid out in steps that read this member,
    // not the caller's pointer. The reset before it drops texts of an earlier build when none are
    // given now.
    if (currentDeviceContent) currentDeviceContent_ = *currentDeviceContent;
    paymentOptions_ = paymentOptions;
    // Must come after the assignments above, since the summary made on this path takes its totals
    // from cart_. The content goes last and reads the selected segment for itself.
    buildTopStackView(isCustomerSubprime);
    populateSegmentControl();
    buildContentStackView();
}

// Rebuilds the top and bottom areas. They are independent: without a top stack the bottom one is
// still built, and the OK button with it.
void CartDetailsViewManager::buildTopStackView(bool isCustomerSubprime) {
    auto screen = this->screen();
    if (!screen) return;
    auto top = screen->topStackView();
    if (top) {
        veltroui::StackViews::clearStack(*top);
        // The disclaimer needs both a subprime customer and the cart form of the screen. In the
        // other cases a clear spacer takes its place, so the summary keeps a gap above it.
        if (isCustomerSubprime && screen->detailType() == CartDetailsInputs::DetailsType::cart) {
            if (auto disclaimer = financeDisclaimerView()) {
                veltroui::StackViews::addOptionalArrangedSubview(*top, disclaimer->contentView());
            }
        } else {
            veltroui::StackViews::addSpacerView(*top, platform::Color::clear(), kCardSpacing);
        }
        if (auto summary = cartSummaryView()) {
            veltroui::StackViews::addOptionalArrangedSubview(*top, veltroui::StackViews::getCardView(summary, true));
        }
    }
    if (auto bottom = screen->bottomStackView()) {
        screen->buildBottomStackView(*bottom);
        // The row is passed to setOkButton even if it could not be made, as that method accepts
        // null.
        setOkButton(StackViewRowBuilders::addButtonView(*bottom, 2));
    }
}

std::shared_ptr<CartSummaryView> CartDetailsViewManager::cartSummaryView() {
    // The member is an optional around a pointer, so "not made yet" differs from "made, but null".
    // The view is created at most once, and a null result is remembered instead of being tried
    // again at each call.
    if (!cartSummaryView_) cartSummaryView_ = makeCartSummaryView();
    return *cartSummaryView_;
}

// Puts a given view in place of the lazily made one. Passing null also counts as a value, so
// cartSummaryView() then returns null and makes nothing.
void CartDetailsViewManager::setCartSummaryView(std::shared_ptr<CartSummaryView> view) { cartSummaryView_ = std::move(view); }

std::shared_ptr<veltroui::ListRowTableViewCell01> CartDetailsViewManager::financeDisclaimerView() {
    // Same scheme as the cart summary: the first call decides, and a null from missing checkout
    // content is kept until the setter replaces it.
    if (!financeDisclaimerView_) financeDisclaimerView_ = makeFinanceDisclaimerView();
    return *financeDisclaimerView_;
}

void CartDetailsViewManager::setFinanceDisclaimerView(std::shared_ptr<veltroui::ListRowTableViewCell01> view) {
    financeDisclaimerView_ = std::move(view);
}

void CartDetailsViewManager::setOkButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row) {
    okButton_ = std::move(row);
    auto button = okButton_ ? okButton_->button() : nullptr;
    if (!button) return;
    button->setTitle(cartContent_.okButtonText);
    button->setLook(true, false);
    // Both captures are weak. The button holds this closure, so a strong pointer to the button
    // would make it own itself and never be freed, and a strong presenter would be kept alive by
    // its own screen. A tap after the presenter is gone does nothing.
    std::weak_ptr<CartDetailsPresenter> weak = presenter_;
    std::weak_ptr<platform::Button> weakButton = button;
    button->addAction(platform::ControlEvent::touchUpInside, [weak, weakButton] {
        if (auto owner = weak.lock()) owner->okButtonClicked(weakButton.lock());
    });
}

// Gives null only when the nib does not yield the view. If the cart or the checkout texts are
// absent, the box is returned without totals, so the caller still has something to place.
std::shared_ptr<CartSummaryView> CartDetailsViewManager::makeCartSummaryView() const {
    auto box = std::dynamic_pointer_cast<CartSummaryView>(Utils::getViewFromNib(CartSummaryView::kNibName));
    if (!box) return nullptr;
    // The caret is hidden before the early return below, so a box without totals does not show it
    // either.
    box->caretButton()->setHidden(true);
    auto owner = presenter_.lock();
    const auto& cart = cart_;
    const auto checkout = owner ? owner->upgradeSummaryContent() : nullptr;
    if (!cart || !checkout) return box;
    const auto& texts = checkout->components.componentProperties;
    box->showTotals(*cart, CartSummaryView::Titles{cartContent_.dueMonthlyLabelText, getTodayTitleLabel(),
                                                    cartContent_.firstMonthLabelText,
                                                    texts.estimatedMonthlyBillForMonths2_6,
                                                    texts.estimatedMonthlyBillForMonths7_18});
    return box;
}

// Unlike the summary, this has no use without its text, so absent checkout content gives null and
// the row is left out of the top area.
std::shared_ptr<veltroui::ListRowTableViewCell01> CartDetailsViewManager::makeFinanceDisclaimerView() const {
    auto owner = presenter_.lock();
    const auto checkout = owner ? owner->upgradeSummaryContent() : nullptr;
    if (!checkout) return nullptr;
    auto row = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
    if (!row) return nullptr;
    row->titleLabel()->setAttributedText(
        StyledText::getAttributedText(checkout->components.componentProperties.subprimePricingDisclaimer, FontStyle::Body1));
    return row;
}

// The amount reads as paid on the confirm form of the screen and as due otherwise, including when
// there is no screen. The summary and the middle segment both take their title from here, which
// keeps them in step.
std::string CartDetailsViewManager::getTodayTitleLabel() const {
    auto screen = this->screen();
    if (screen && screen->detailType() == CartDetailsInputs::DetailsType::confirm) return cartContent_.paidTodayLabelText;
    return cartContent_.dueTodayLabelText;
}

void CartDetailsViewManager::populateSegmentControl() {
    auto screen = this->screen();
    auto segments = screen ? screen->segmentControl() : nullptr;
    if (!segments) return;
    // The positions matter: 0 is monthly, 1 is today and 2 is the first bill. addPackageCard and
    // closeSection choose what to build by these same numbers, so reordering the titles means
    // changing them too.
    segments->setTitle(cartContent_.dueMonthlyLabelText, 0);
    segments->setTitle(getTodayTitleLabel(), 1);
    segments->setTitle(cartContent_.firstMonthLabelText, 2);
    segments->setHidden(false);
    segments->setCornerRadius(veltroui::VeltroUIConstants::CELL_CORNER_RADIUS);
    segments->setBorderWidth(1);
    // The border follows the control's tint, with the app blue used when it has none.
    segments->setBorderColor(segments->tintColor().value_or(veltroui::Colors::appBlueColor()));
    segments->setClipsToBounds(true);
}

// Lays out the content for the selected segment in steps rather than in one go. The segment and
// the number of packages are read once here and captured, so all steps of one run build the same
// section.
void CartDetailsViewManager::buildContentStackView() {
    auto screen = this->screen();
    if (!screen || !screen->contentStackView()) return;
    auto segments = screen->segmentControl();
    const int segment = segments ? segments->selectedSegmentIndex() : platform::SegmentedControl::kNoSegment;
    const bool sectioned = segment >= 0 && segment <= 2;
    // With no segment selected or no cart there are no package cards. The single step left then
    // clears the old content and adds the disclaimer.
    const std::size_t cards = sectioned && cart_ ? cart_->packages.size() : 0;
    // Step i lays out package i's card (the first clears the old ones); the
    // last ends the section and adds the disclaimer.
    std::weak_ptr<CartDetailsViewManager> weak = weak_from_this();
    // Three packages make four steps: 0 to 2 each add a card, and 3 closes the section. The
    // manager is captured weakly so that a waiting step does not keep it alive. This needs the
    // manager to be owned by a shared_ptr: otherwise the weak pointer is empty and every step
    // returns at once.
    building_.start(cards + 1, [weak, segment, sectioned, cards](std::size_t index) {
        auto manager = weak.lock();
        auto screen = manager ? manager->screen() : nullptr;
        auto content = screen ? screen->contentStackView() : nullptr;
        if (!content) return;
        // The old cards leave the page now and are let go over the steps to come.
        if (index == 0) manager->leaving_ = veltroui::StackViews::takeArrangedSubviews(*content);
        // The last argument is the number of steps left, this one included: 4, 3, 2, 1 for three
        // packages. It lets the release of the old views be shared out over the run.
        veltroui::StackViews::letGoOfSome(manager->leaving_, cards + 1 - index);
        if (index < cards) {
            // The index stays in range as long as cart_ keeps the packages that were counted when
            // the run started, so do not shrink the list while steps are waiting.
            manager->addPackageCard(segment, manager->cart_->packages[index]);
            return;
        }
        if (sectioned) manager->closeSection(segment);
        manager->addDisclaimerView(*content, manager->aemContent_);
    });
}

// Today's card has its own builder. The monthly and first-bill cards share fillMonthlyCard and
// differ only in the flag, which is true for segment 2.
void CartDetailsViewManager::addPackageCard(int segment, const Package& package) {
    if (segment == 1) {
        addDueTodayCard(package);
        return;
    }
    const auto* device = currentDeviceContent_ ? &*currentDeviceContent_ : nullptr;
    auto card = newCard();
    const bool hasRows = fillMonthlyCard(*card, package, aemContent_, paymentOptions_, device, segment == 2);
    closeCard(card, hasRows, std::cref(package));
}

void CartDetailsViewManager::closeSection(int segment) {
    // The three section closers dereference cart_ without a check, so this test guards them and
    // they should be reached through here.
    if (!cart_) return;
    switch (segment) {
        case 0: closeDueMonthly(); break;
        case 1: closeDueToday(); break;
        case 2: closeDueFirstMonth(); break;
        default: break;
    }
}

// --- Sections --------------------------------------------------------------------------

void CartDetailsViewManager::closeCard(const std::shared_ptr<platform::StackView>& card, bool hasRows,
                                       const std::optional<std::reference_wrapper<const Package>>& package,
                                       const std::string& headerText) {
    // A card without rows is dropped here, so a package with nothing to show leaves neither a
    // header nor a gap. That is why the header is added at this point and not when the card is
    // created.
    auto screen = this->screen();
    auto content = screen ? screen->contentStackView() : nullptr;
    if (!hasRows || !content) return;
    // With a package the header shows its label and icon. Without one, as in the cart-wide tax
    // cards, headerText is used with no icon.
    if (package) {
        addPackageHeader(*card, package->get());
    } else {
        addHeader(*card, headerText, std::nullopt);
    }
    veltroui::StackViews::addOptionalArrangedSubview(*content, veltroui::StackViews::getCardView(card, true));
    veltroui::StackViews::addSpacerView(*content, platform::Color::clear(), kCardSpacing);
}

// Adds the row for the device the subscriber still has under contract. It returns false, adding
// nothing, if the contract details, the amount, the device's item ID or its content is absent. An
// amount of 0 is still an amount here, so a caller that wants it hidden must test first.
bool CartDetailsViewManager::addCurrentDeviceRow(platform::StackView& card, const Package& package,
                                                 std::optional<double> amount,
                                                 const CurrentDeviceTexts* currentDeviceContent, bool joinWithEmptyGroup) {
    const auto& subscriber = package.subpackage.currentSubscriberInfo;
    if (!subscriber || !subscriber->loanDetails || !subscriber->loanDetails->contractTerminationDetails || !amount) {
        return false;
    }
    const auto& itemID = subscriber->loanDetails->currentDeviceItemID;
    const auto devices = rizirara::ShoppingCartEntity::shared()->deviceDetailsContent;
    if (!itemID || !devices) return false;
    const auto device = devices->getDevice(*itemID);
    if (!device) return false;
    std::string title = device->groupName;
    // Adds the current-device heading on a second line. With an empty group name, the monthly
    // sections pass false and keep the title empty, while today's section passes true and gets a
    // line break followed by the heading.
    if (currentDeviceContent && (joinWithEmptyGroup || !device->groupName.empty())) {
        title = device->groupName + "\n" + currentDeviceContent->currentDeviceDetailsHeader;
    }
    return addDueInfoView(card, title, currencyText(amount)) != nullptr;
}

// Adds the rows of one package for the monthly or first-bill section and reports whether there are
// any. The order of the calls is the order on screen: current device, new device, services, fee,
// device promotions, plan, plan promotions. cart_ must be set.
bool CartDetailsViewManager::fillMonthlyCard(platform::StackView& card, const Package& package,
                                             const AemContent& aemContent,
                                             const std::optional<PaymentOptions>& paymentOptions,
                                             const CurrentDeviceTexts* currentDeviceContent, bool isFirstMonth) {
    const auto& cart = *cart_;
    const auto& sub = package.subpackage;
    const auto devicePromotions = cart.getDevicePromotions(package.packageID);
    const auto planPromotions = cart.getPlanPromotions(package.packageID);
    // The total is that of the whole cart, so one priced package lets the others through as well.
    // At a total of 0, a package still passes through its promotions, a first-bill fee or amounts
    // of its own. The fee test uses the base price, so a fully discounted fee passes here though
    // it gets no row below.
    const bool passes = cart.cartPrice.totalMonthlyPriceBeforeDiscount > 0 || !devicePromotions.empty() ||
                        !planPromotions.empty() ||
                        (isFirstMonth && sub.device.devicePrice.deviceServiceFee.serviceFeeBasePrice > 0) ||
                        packageHasAmounts(package, isFirstMonth);
    if (!passes) return false;

    bool hasRows = false;
    const auto& termination = sub.currentSubscriberInfo && sub.currentSubscriberInfo->loanDetails &&
                                      sub.currentSubscriberInfo->loanDetails->contractTerminationDetails
                                  ? sub.currentSubscriberInfo->loanDetails->contractTerminationDetails->contractTerminationMonthlyAmount
                                  : std::nullopt;
    // The |= keeps an earlier true and still runs the call on its right. Writing it as hasRows =
    // hasRows || ... would skip later rows once one had been added.
    hasRows |= addCurrentDeviceRow(card, package, termination, currentDeviceContent, false);

    const auto shared = rizirara::ShoppingCartEntity::shared();
    if (const auto& devices = shared->deviceDetailsContent) {
        const auto group = devices->getDevice(sub.device.itemID);
        std::string title = group ? group->groupName : std::string();
        const auto option = rizirara::DevicePaymentOptionContent::getDevicePaymentOptionContent(
            paymentOptions.value_or(PaymentOptions{}), sub.device.contractInfo.contractID, false);
        if (option) title += "\n" + option->optionName;
        // The device row is added even when the installment is 0 or the group name was not found.
        // It depends only on the device content being loaded.
        hasRows |= addDueInfoView(card, title, currencyText(sub.device.devicePrice.firstMonthInstallmentPrice)) != nullptr;
    }

    for (const auto& service : sub.services) {
        // A service also needs its content entry, as the display name comes from there. Without
        // one the row is skipped rather than shown with no name.
        if (!listedService(service, isFirstMonth) || !shared->serviceContentEntity) continue;
        const auto found = shared->serviceContentEntity->getContent(service.serviceSOCSKU);
        if (!found) continue;
        hasRows |= addDueInfoView(card, found->productLevelData.values.displayName, currencyText(service.price)) != nullptr;
    }

    if (isFirstMonth) {
        // Shows the fee after its discount, so a base of 35 less 10 reads as 25, and there is no
        // row when nothing is left to pay.
        if (const auto due = feeStillDue(package)) {
            const auto& fee = sub.device.devicePrice.deviceServiceFee;
            const std::string& title =
                fee.serviceFeeType == FeeType::UPGRADE ? aemContent.upgradeFeeText : cartContent_.activationFeeLabel;
            hasRows |= addDueInfoView(card, title, currencyText(due)) != nullptr;
        }
    }

    hasRows |= addMonthlyPromoItems(card, devicePromotions, isFirstMonth);
    // Only new lines list their plan. The section goes between device and plan promotions so that
    // each group of promotions follows what it belongs to.
    if (package.packageType == Package::PackageType::grossAdd) {
        addPlanExpandableView(card, package, isFirstMonth);
        hasRows = true;
    }
    hasRows |= addMonthlyPromoItems(card, planPromotions, isFirstMonth);
    return hasRows;
}

// Adds a note below the cards when discounts exceed later monthly charges by an amount above 0. An
// absent or zero overflow adds nothing.
void CartDetailsViewManager::closeDueMonthly() {
    const auto overflow = cart_->cartPrice.subsequentMonthsInvoiceTotalChargeOverflow;
    auto screen = this->screen();
    auto content = screen ? screen->contentStackView() : nullptr;
    if (!overflow || *overflow <= 0 || !content) return;
    char amount[64];
    // Two decimals and no currency sign, so 12.5 becomes "12.50" and any sign has to be in the
    // localized message. snprintf cuts off at the buffer's size instead of writing past it.
    std::snprintf(amount, sizeof amount, "%.2f", *overflow);
    const auto message = StringFormatting::format(getLocalizedString("Upgrade.Flow.Overflow.Discount.Message"), {std::string(amount)});
    auto view = getMessageView();
    if (!view) return;
    view->messageLabel()->setAttributedText(StyledText::paragraphStyle(message, FontStyle::Legal));
    view->setSpacing(0);
    veltroui::StackViews::addOptionalArrangedSubview(*content, view);
}

void CartDetailsViewManager::closeDueFirstMonth() {
    const auto taxes = cart_->cartPrice.totalTaxesOnPPOIB;
    // Tests for presence, not for size: a tax of 0 still gets its card, and only an absent value
    // leaves it out.
    if (!taxes) return;
    auto card = newCard();
    addDueInfoView(*card, aemContent_.PPOIBTaxesLabel, currencyText(taxes));
    closeCard(card, true, std::nullopt, cartContent_.taxesFeeTitle);
}

// Builds one package's card for the today section: the amount due now on the old contract, the
// device price and the discounts taken before purchase. Services, plan and fee are not part of it.
void CartDetailsViewManager::addDueTodayCard(const Package& package) {
    const auto* currentDeviceContent = currentDeviceContent_ ? &*currentDeviceContent_ : nullptr;
    const auto shared = rizirara::ShoppingCartEntity::shared();
    const auto& sub = package.subpackage;
    auto card = newCard();
    bool hasRows = false;
    std::optional<double> termination;
    if (sub.currentSubscriberInfo && sub.currentSubscriberInfo->loanDetails &&
        sub.currentSubscriberInfo->loanDetails->contractTerminationDetails) {
        termination = sub.currentSubscriberInfo->loanDetails->contractTerminationDetails->contractTerminationTodaysAmount;
    }
    // Here an amount of 0 or less is left out, unlike in the monthly card, which shows the row
    // whenever a value is present.
    if (termination && *termination > 0) {
        hasRows |= addCurrentDeviceRow(*card, package, termination, currentDeviceContent, true);
    }
    if (const auto& devices = shared->deviceDetailsContent) {
        const auto item = devices->getItem(sub.device.itemID);
        const auto product = devices->getProductForItem(sub.device.itemID);
        const auto group = devices->getDevice(sub.device.itemID);
        const std::string color = item ? item->color.value_or("") : std::string();
        const std::string storage =
            (product ? product->getStorageValue() : std::string()) + " " +
            (product ? product->storageUnit.value_or("") : std::string());
        // Group "Phone", storage "128", unit "GB" and color "Blue" give "Phone", a line break,
        // then "128 GB Blue". A part that is not found becomes an empty string, but the separators
        // stay.
        const std::string title = (group ? group->groupName : std::string()) + "\n" + storage + " " + color;
        hasRows |= addDueInfoView(*card, title, currencyText(sub.device.devicePrice.discountedPrice)) != nullptr;
    }
    hasRows |= addTodayPromoItems(*card, sub.device.devicePrice.prePurchaseDiscounts);
    closeCard(card, hasRows, std::cref(package));
}

void CartDetailsViewManager::closeDueToday() {
    auto card = newCard();
    const double shipping = cart_->cartPrice.shippingCharge;
    // A shipping charge of exactly 0 is shown as the localized word for free instead of as a zero
    // amount. The card is closed with hasRows set to true, so it appears for every cart.
    addDueInfoView(*card, aemContent_.shippingFeeText, shipping != 0 ? currencyText(shipping) : getLocalizedString("Free"));
    addDueInfoView(*card, aemContent_.taxesFeeslabelText, currencyText(cart_->cartPrice.totalTax));
    closeCard(card, true, std::nullopt, cartContent_.taxesFeeTitle);
}

// --- Headers, plan and promotion lines -------------------------------------------------

void CartDetailsViewManager::addPackageHeader(platform::StackView& stackView, const Package& package) {
    std::string text;
    if (package.packageType == Package::PackageType::grossAdd) {
        text = cartContent_.packageNewLineLabel;
    } else {
        const auto& subscriber = package.subpackage.currentSubscriberInfo;
        // A missing subscriber or number becomes an empty string, so the header still shows the
        // upgrade label.
        const std::string number = subscriber ? subscriber->ptn.value_or("") : std::string();
        text = cartContent_.upgradePackageLabelTitle + " " + formatAsPhone(number);
    }
    addHeader(stackView, text, getPackageIcon(package.packageType));
}

// The rows are already in the stack when this runs, so the header is inserted at position 0 and
// the divider at 1, which puts both above them. Appending them would place the title at the bottom
// of the card.
void CartDetailsViewManager::addHeader(platform::StackView& stackView, const std::string& text,
                                       const std::optional<platform::Image>& image) {
    if (auto view = getMessageView()) {
        view->messageLabel()->setAttributedText(
            StyledText::getAttributedText(text, FontStyle::CellTitle, std::nullopt, platform::FontWeight::medium, true));
        if (image) {
            // No -5 point constraint is set on the icon: the
            // kit's message view here lays its icon in a stack and has no such
            // constraint, and the stack's own spacing places the icon.
            view->iconView()->setHidden(false);
            view->iconImageView()->setImage(*image);
        } else {
            view->iconView()->setHidden(true);
        }
        veltroui::StackViews::addOptionalArrangedSubview(stackView, view, false, 0);
    }
    veltroui::StackViews::addDividerView(stackView, veltroui::DividerStyle::sectionBreak, 1);
}

void CartDetailsViewManager::addPlanExpandableView(platform::StackView& stackView, const Package& package, bool) {
    const auto& plan = package.subpackage.plan;
    if (!plan || !plan->name) return;
    // The headline amount is the plan's price plus its mandatory services: 60 with one service at
    // 10 reads as 70. Required SOCs are listed below but not added to this sum.
    double amount = plan->price.value_or(0);
    for (const auto& service : package.subpackage.services) {
        if (service.mandatoryFromGroup) amount += service.price;
    }
    auto expandable = StackViewRowBuilders::addExpandableView(stackView);
    if (!expandable) return;
    // No arrow images are named: the kit's section shows "ic_up_arrow" while
    // open and "ic_down_arrow" while closed of itself, the two this row uses.
    if (auto header = getDueInfoView(*plan->name, currencyText(amount))) expandable->addHeaderView(header->contentView());
    int details = 0;
    // Captures locals by reference, which is fine because it is called only inside this method. It
    // counts the rows really added, so a cell that could not be made does not leave an expandable
    // row with nothing inside.
    const auto detail = [this, &expandable, &details](const std::string& title, double price) {
        auto row = getDueInfoView(title, currencyText(price));
        if (!row) return;
        row->contentView()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
        expandable->addBodyView(row->contentView());
        ++details;
    };
    for (const auto& soc : plan->planRequiredSocs.value_or(std::vector<Package::Subpackage::Plan::PlanRequiredSOC>{})) {
        // Required SOCs without a price are left out, whereas the mandatory services below are
        // listed even at 0.
        if (soc.price > 0) detail(soc.requiredSOCDescription.value_or(""), soc.price);
    }
    for (const auto& service : package.subpackage.services) {
        if (service.mandatoryFromGroup) detail(service.name, service.price);
    }
    // A plan with nothing under it is a row of its own: no chevron that opens nothing.
    if (details == 0) expandable->setExpandable(false);
}

// Joins the description and the legal text, with a line break only when both are present, and ties
// them to the cell's info button. With neither, the cell is left as it is, since there would be
// nothing to show on a tap.
void CartDetailsViewManager::attachInfo(DueInfoCell& cell, const std::string& description, const std::string& legalese) {
    std::string info = description;
    if (!description.empty() && !legalese.empty()) info += Utils::getNewLines(1);
    info += legalese;
    if (info.empty()) return;
    auto button = cell.infoButton();
    button->setHidden(false);
    std::weak_ptr<CartDetailsPresenter> weak = presenter_;
    // The text is captured by value because it must outlive this call. The presenter is captured
    // weakly, so the button does not keep it alive.
    button->addAction(platform::ControlEvent::touchUpInside, [weak, info] {
        if (auto owner = weak.lock()) owner->showMessageAlert(info, false);
    });
}

// Adds a row for each promotion that has a title, and returns whether any was added so that the
// card counts as filled. Null entries are skipped.
bool CartDetailsViewManager::addMonthlyPromoItems(platform::StackView& stackView,
                                                  const std::vector<std::shared_ptr<rizirara::SalesDiscountEntity>>& discounts,
                                                  bool isFirstMonth) {
    bool added = false;
    auto screen = this->screen();
    const bool confirm = screen && screen->detailType() == CartDetailsInputs::DetailsType::confirm;
    for (const auto& discount : discounts) {
        if (!discount) continue;
        const bool isMAC = discount->isMAC.value_or(false);
        const auto& mac = discount->MACDiscount;
        const auto& nonMAC = discount->nonMACDiscount;
        // The monthly section drops a non-MAC discount with no recurringInfo, while the first-bill
        // section keeps it. MAC discounts pass in both.
        if (!isFirstMonth && !isMAC && !(nonMAC && nonMAC->recurringInfo)) continue;
        std::string description, legalese, title;
        double amount = 0;
        bool removed = false;
        if (isMAC && mac) {
            description = mac->discountDescription.value_or("");
            legalese = mac->legalese.value_or("");
            title = confirm ? mac->confirmTitle.value_or("") : mac->title.value_or("");
            amount = mac->amount;
            removed = mac->MACEntityStatus == rizirara::MACEntity::MACStatus::systemRemoved;
        } else if (!isMAC && nonMAC) {
            description = nonMAC->discountDescription.value_or("");
            legalese = nonMAC->legalese.value_or("");
            title = nonMAC->title.value_or("");
            // On the confirm form the confirmation title wins if there is one, otherwise the
            // normal title stays. A MAC discount has no such fallback: without a confirmTitle its
            // title is empty and it is skipped below.
            if (confirm && nonMAC->confirmation && nonMAC->confirmation->title) title = *nonMAC->confirmation->title;
            amount = nonMAC->discountAmount;
        }
        // Makes a discount read as a reduction: 10 becomes -10, while a value that is already
        // negative keeps its sign.
        if (amount > 0) amount *= -1;
        if (title.empty()) continue;
        platform::AttributedString titleText = StyledText::getAttributedText(title, FontStyle::Body1);
        platform::AttributedString amountText = StyledText::getAttributedText(currencyText(amount), FontStyle::H4);
        // A MAC discount removed by the system stays visible: a localized notice, then the old
        // title and amount struck through. The fonts are applied over the full length afterwards
        // so these texts match the other rows.
        if (removed) {
            const platform::TextAttributes body = fontOf(FontStyle::Body1);
            titleText = platform::AttributedString(getLocalizedString("Upgrade.Flow.Removed.Message"), body);
            platform::AttributedString struck = Utils::strikeThroughText(title);
            struck.addAttributes({0, struck.string().size()}, body);
            titleText.append(struck);
            amountText = Utils::strikeThroughText(currencyText(amount));
            amountText.addAttributes({0, amountText.string().size()},
                                     fontOf(FontStyle::H4));
        }
        // Has to follow the removed branch, so that a zero amount is blank in both forms.
        if (amount == 0) amountText = platform::AttributedString();
        if (auto cell = addDueInfoView(stackView, "", "")) {
            cell->titleLabel()->setAttributedText(titleText);
            cell->subTitleLabel()->setAttributedText(amountText);
            cell->promoImage()->setHidden(false);
            attachInfo(*cell, description, legalese);
        }
        added = true;
    }
    return added;
}

// Adds the discounts taken before purchase to today's card. Unlike the monthly version it has no
// recurring or removed cases, and it stops early without a screen.
bool CartDetailsViewManager::addTodayPromoItems(platform::StackView& stackView,
                                                const std::vector<std::shared_ptr<rizirara::NonMACEntity>>& discounts) {
    auto screen = this->screen();
    if (!screen) return false;
    auto content = screen->contentStackView();
    bool added = false;
    for (const auto& discount : discounts) {
        if (!discount || !discount->title) continue;
        // The minus sign is put in front of the formatted text, and a discount of 0 or less leaves
        // the amount blank.
        const std::string amount = discount->discountAmount > 0 ? "-" + currencyText(discount->discountAmount) : std::string();
        if (content) veltroui::StackViews::addSpacerView(*content, veltroui::Colors::appWhiteColor(), kTodayPromoSpacing);
        if (auto cell = addDueInfoView(stackView, *discount->title, "")) {
            cell->subTitleLabel()->setAttributedText(StyledText::getAttributedText(amount, FontStyle::H4));
            cell->promoImage()->setHidden(false);
            attachInfo(*cell, discount->discountDescription.value_or(""), discount->legalese.value_or(""));
        }
        added = true;
    }
    return added;
}

// --- Rows ------------------------------------------------------------------------------

std::shared_ptr<DueInfoCell> CartDetailsViewManager::getDueInfoView(const std::string& title, const std::string& subTitle) {
    // Makes a cell without placing it, so that it can go into either a plain stack or an
    // expandable section. Texts are set here as plain strings; promotion rows replace them with
    // attributed text afterwards.
    auto cell = std::dynamic_pointer_cast<DueInfoCell>(Utils::getViewFromNib(DueInfoCell::kNibName));
    if (!cell) return nullptr;
    cell->titleLabel()->setText(title);
    cell->subTitleLabel()->setText(subTitle);
    cell->titleLabel()->setFont(veltroui::FontStyles::GetFont(FontStyle::Body1));
    cell->subTitleLabel()->setFont(veltroui::FontStyles::GetFont(FontStyle::H4));
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    return cell;
}

std::shared_ptr<DueInfoCell> CartDetailsViewManager::addDueInfoView(platform::StackView& stackView, const std::string& title,
                                                                    const std::string& subTitle) {
    auto cell = getDueInfoView(title, subTitle);
    // The content view goes into the stack, but the cell itself is returned so the caller can
    // still reach its labels, promo image and info button. Null means no row was added.
    if (cell) veltroui::StackViews::addOptionalArrangedSubview(stackView, cell->contentView());
    return cell;
}

void CartDetailsViewManager::addDisclaimerView(platform::StackView& stackView, const AemContent& aemContent) {
    // Without a text nothing is added, which avoids an empty view at the end of the page.
    if (aemContent.upgradeDisclaimerText.empty()) return;
    auto view = getMessageView();
    if (!view) return;
    view->messageLabel()->setAttributedText(StyledText::paragraphStyle(aemContent.upgradeDisclaimerText, FontStyle::Legal));
    veltroui::StackViews::addOptionalArrangedSubview(stackView, view);
}

std::shared_ptr<veltroui::MessageView> CartDetailsViewManager::getMessageView() {
    auto view = std::dynamic_pointer_cast<veltroui::MessageView>(Utils::getViewFromNib(CartDetailsViewController::kMessageViewNib));
    if (!view) return nullptr;
    // Starts from a bare message with icon and buttons hidden. addHeader shows the icon again when
    // it has a picture, so a caller that wants any of these parts must turn them on itself.
    view->iconView()->setHidden(true);
    view->actionButton()->setHidden(true);
    view->closeButton()->setHidden(true);
    view->messageLabel()->setFont(veltroui::FontStyles::GetFont(FontStyle::Legal));
    view->setBackgroundColor(platform::Color::clear());
    return view;
}

std::optional<platform::Image> CartDetailsViewManager::getPackageIcon(Package::PackageType packageType) const {
    // Only an image the application holds: a name without a picture gives the
    // header no icon, rather than an empty icon area beside its text.
    return platform::Image::namedIfPresent(packageIconName(packageType));
}

} // namespace veltro
