/*
 * Builds the consent page and carries out its two buttons. Both end in reloadViewController, which
 * takes the screen off the stack; Agree first passes the choice to the screen's delegate. The
 * presenter is the way to the screen, which is looked up at each tap.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoiceViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoiceDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoicePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoiceViewController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"

namespace veltro {

SpanishInvoiceViewModelBuilder::SpanishInvoiceViewModelBuilder(std::shared_ptr<SpanishInvoicePresenter> presenter)
    : presenter_(std::move(presenter)), dividerItem_(veltroui::ListRowDividerItem::create()) {}

std::vector<veltroui::ListRowSection> SpanishInvoiceViewModelBuilder::build() {
    veltroui::ListRowItem::Params disclaimer;
    disclaimer.id = " ";
    disclaimer.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    disclaimer.style = veltroui::ListRowStyle::style1;
    disclaimer.attributedTitle =
        StyledText::getAttributedText(getLocalizedString("EBill.Spanish.Invoice.Disclaimer"), ornamentable::FontStyle::Body1);

    // The blocks keep a copy of this builder, which keeps the presenter.
    auto keep = std::make_shared<SpanishInvoiceViewModelBuilder>(*this);
    TwoButtonsDetailItem::Params buttons;
    buttons.id = "7";
    buttons.action = rizirara::Action::ENABLED;
    buttons.style = veltroui::ListRowStyle::style1;
    buttons.leftButtonTitle = getLocalizedString("EBill.Spanish.Cancel");
    buttons.rightButtonTitle = getLocalizedString("EBill.Spanish.Agree");
    // The block can't capture this builder itself: the presenter builds the page from a temporary
    // that is gone as soon as the rows are handed over. The copy shares the presenter and divider
    // pointers and lives as long as the blocks do.
    buttons.leftBtnTapEventBlock = [keep] { keep->reloadViewController(); };
    buttons.rightBtnTapEventBlock = [keep] {
        // The delegate is read from the screen at the tap, so one set after the page was built is
        // still heard.
        auto screen = keep->presenter_ ? keep->presenter_->viewController() : nullptr;
        // The choice is told while the screen is still on the stack. If the delegate has gone,
        // nobody is told and the screen closes all the same.
        if (auto listener = screen ? screen->invoiceDelegate() : nullptr) listener->spanishLanguageSelected();
        keep->reloadViewController();
    };
    return {veltroui::ListRowSection(getLocalizedString("EBill.Spanish.Invoice.Title"),
                                     {dividerItem_, veltroui::ListRowItem::make(std::move(disclaimer)),
                                      TwoButtonsDetailItem::make(std::move(buttons))})};
}

void SpanishInvoiceViewModelBuilder::reloadViewController() {
    // Without a presenter or screen there is nothing to remove, so a late tap on either button
    // ends here.
    if (auto screen = presenter_ ? presenter_->viewController() : nullptr) Utils::removeControllerFromStack(screen, false);
}

} // namespace veltro
