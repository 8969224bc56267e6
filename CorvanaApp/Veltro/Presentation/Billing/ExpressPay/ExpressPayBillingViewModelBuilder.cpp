#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"
#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

namespace {
std::shared_ptr<veltroui::ListRowItem> expressPaySpacer(double height) {
    return veltroui::ListRowSpacerItem::create(height, veltroui::Colors::appWhiteColor(), false);
}

// A payment's day as the device shows a date ("1/1/27", "1 de ene de 2027");
// a text that is no date as it came.
std::string shownPaymentDay(const std::string& day) {
    const auto date = toDate(day);
    return date ? toPaymentDateFormat(*date) : day;
}

// What the entry says while a payment's outcome is open: that the payments
// are being read, the latest one on record, or that there is none.
std::string openOutcomeText(const ExpressPayBillingPresenter& presenter) {
    if (!presenter.paymentsAnswered()) return getLocalizedString("ExpressPay.OutcomeUnknown.Checking");
    const auto& latest = presenter.latestPayment();
    if (!latest) return getLocalizedString("ExpressPay.OutcomeUnknown.NoPayment");
    return StringFormatting::format(getLocalizedString("ExpressPay.OutcomeUnknown.LatestPayment"),
                                    {Utils::doubleToCurrency(latest->amount).value_or(""), shownPaymentDay(latest->date),
                                     latest->confirmationNumber.value_or("")});
}
} // namespace

std::vector<veltroui::ListRowSection> ExpressPayBillingViewModelBuilder::setUpBuilder() {
    createCells();
    return accountSection_;
}

bool ExpressPayBillingViewModelBuilder::isSupportedDeviceUser() const {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    return screen && screen->isSupportedDeviceUser();
}

void ExpressPayBillingViewModelBuilder::createCells() {
    using veltroui::ListRowCellIdentifier;
    const bool supported = isSupportedDeviceUser();
    const bool outcomeOpen = presenter_ && presenter_->isPaymentOutcomeOpen();
    // A payment unanswered, or of unknown outcome: no new one is offered before
    // it is answered and the payments have been read.
    const bool offersPayment = supported && !presenter_->isPaymentInFlight() &&
                               (!outcomeOpen || presenter_->paymentsAnswered());
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows;
    rows.push_back(expressPaySpacer(50));
    rows.push_back(veltroui::ListRowItem::make({.imageName = "Veltro-Fan-Sign-in",
                                                .action = rizirara::Action::NONE,
                                                .template_ = ListRowCellIdentifier::LIST_ROW_VERTICAL_LABEL_IMAGE.identifier}));
    rows.push_back(expressPaySpacer(50));
    rows.push_back(veltroui::ListRowItem::make(
        {.id = "3",
         .action = rizirara::Action::NONE,
         .template_ = ListRowCellIdentifier::LIST_ROW_CELL_10.identifier,
         .style = veltroui::ListRowStyle::style0,
         .attributedTitle = StyledText::getAttributedText(
             supported && outcomeOpen
                 ? openOutcomeText(*presenter_)
                 : getLocalizedString(supported ? "ExpressPay.OneTimePayment.Description" : "User.Not.Supported.Atst"),
             ornamentable::FontStyle::CellTitle)}));
    if (!offersPayment) {
        rows.push_back(expressPaySpacer(370));
    } else {
        rows.push_back(expressPaySpacer(10));
        veltroui::ListRowButtonItem::ButtonParams pay;
        pay.id = "MakeAPaymentButton";
        pay.title = getLocalizedString("Billing.Title");
        pay.action = rizirara::Action::NAV;
        pay.actionURI = "";
        pay.template_ = ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier;
        pay.style = veltroui::ListRowStyle::style0;
        pay.buttonStyle = veltroui::ButtonStyle::primary;
        std::weak_ptr<ExpressPayBillingPresenter> weak = presenter_;
        pay.buttonTapEventBlock = [weak] {
            if (auto presenter = weak.lock()) presenter->showPaymentMethodVC();
        };
        rows.push_back(veltroui::ListRowButtonItem::make(std::move(pay)));
        rows.push_back(expressPaySpacer(290));
    }
    accountSection_.push_back(veltroui::ListRowSection("", std::move(rows)));
}

} // namespace veltro
