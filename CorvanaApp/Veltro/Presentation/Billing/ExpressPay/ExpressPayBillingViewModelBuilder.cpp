/*
 * Builds the express payment entry's list as one section: the brand picture, one text and, when a
 * payment may be made, the pay button. Everything is read from the presenter's flags and its
 * screen at the moment of building, so a change shows only after the next build. A tap on the
 * button goes back to the presenter, which chooses between card and wallet.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

namespace {
std::shared_ptr<veltroui::ListRowItem> expressPaySpacer(double height) {
    // The same white that the screen sets behind the table, so the gap does not show as a row.
    return veltroui::ListRowSpacerItem::create(height, veltroui::Colors::appWhiteColor(), false);
}

// The brand picture of the sign-in screen ("Veltro Fan-Sign in"); the
// resource's file name holds no spaces.
std::shared_ptr<veltroui::ListRowItem> addVeltroLogo() {
    return veltroui::ListRowItem::make(
        {.imageName = "Veltro-Fan-Sign-in",
         .action = rizirara::Action::NONE,
         .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_VERTICAL_LABEL_IMAGE.identifier});
}

// The pay button: the card or wallet choice of the entry's presenter.
std::shared_ptr<veltroui::ListRowButtonItem> getMakeAPaymentButton(std::weak_ptr<ExpressPayBillingPresenter> weak) {
    veltroui::ListRowButtonItem::ButtonParams pay;
    pay.id = "MakeAPaymentButton";
    pay.title = getLocalizedString("Billing.Title");
    pay.action = rizirara::Action::NAV;
    pay.actionURI = "";
    pay.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier;
    pay.style = veltroui::ListRowStyle::style0;
    pay.buttonStyle = veltroui::ButtonStyle::primary;
    // Held weakly, so that a row still in the table does not keep the presenter alive; a tap after
    // it is gone does nothing.
    pay.buttonTapEventBlock = [weak] {
        if (auto presenter = weak.lock()) presenter->showPaymentMethodVC();
    };
    return veltroui::ListRowButtonItem::make(std::move(pay));
}

} // namespace

std::vector<veltroui::ListRowSection> ExpressPayBillingViewModelBuilder::setUpBuilder() {
    // Appends to accountSection_ and does not clear it, so use one builder per list: a second call
    // would return the section twice.
    createCells();
    return accountSection_;
}

bool ExpressPayBillingViewModelBuilder::isSupportedDeviceUser() const {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    // Without a presenter or a screen the answer is false, which leads to the unsupported notice
    // and no button.
    return screen && screen->isSupportedDeviceUser();
}

void ExpressPayBillingViewModelBuilder::createCells() {
    using veltroui::ListRowCellIdentifier;
    const bool supported = isSupportedDeviceUser();
    // A payment on its way: no new one is offered before it is answered. One
    // of unknown outcome is told; paying again is asked on the form.
    const bool onItsWay = presenter_ && presenter_->isPaymentOnItsWay();
    const bool outcomeOpen = presenter_ && presenter_->isPaymentOutcomeOpen();
    // An open outcome does not take the button away; only an unsupported user or a payment on its
    // way does. Example: supported, not on its way, outcome open gives the checking text with the
    // button below it.
    const bool offersPayment = supported && !onItsWay;
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows;
    rows.push_back(expressPaySpacer(50));
    rows.push_back(addVeltroLogo());
    rows.push_back(expressPaySpacer(50));
    // The first case that holds picks the text: unsupported, then on its way, then outcome open,
    // then the plain description. An unsupported user with a payment on its way therefore reads
    // the unsupported notice.
    rows.push_back(veltroui::ListRowItem::make(
        {.id = "3",
         .action = rizirara::Action::NONE,
         .template_ = ListRowCellIdentifier::LIST_ROW_CELL_10.identifier,
         .style = veltroui::ListRowStyle::style0,
         .attributedTitle = StyledText::getAttributedText(
             getLocalizedString(!supported  ? "User.Not.Supported.Atst"
                                : onItsWay    ? "ExpressPay.PaymentOnItsWay"
                                : outcomeOpen ? "ExpressPay.OutcomeUnknown.Checking"
                                              : "ExpressPay.OneTimePayment.Description"),
             ornamentable::FontStyle::CellTitle)}));
    // Uses the same flag that was worked out above, so the on-its-way and unsupported texts never
    // stand over a pay button.
    if (!offersPayment) {
        rows.push_back(expressPaySpacer(370));
    } else {
        rows.push_back(expressPaySpacer(10));
        rows.push_back(getMakeAPaymentButton(presenter_));
        rows.push_back(expressPaySpacer(290));
    }
    accountSection_.push_back(veltroui::ListRowSection("", std::move(rows)));
}

} // namespace veltro
