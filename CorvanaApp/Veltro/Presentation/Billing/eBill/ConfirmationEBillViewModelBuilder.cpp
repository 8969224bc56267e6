/*
 * Builds the two versions of the confirmation page, each as one section that ends in an OK row.
 * The enrolment version reads the delivery target from the presenter's screen to choose its
 * sentence, while the cancellation version has fixed texts. The presenter is also handed to the OK
 * row, which finds the screen through it when tapped.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"
#include "Platform/Text/Unicode.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

namespace {

using ConfirmationRows = std::vector<std::shared_ptr<veltroui::ListRowItem>>;

// Callers may pass an empty id, as the two enrolment notes do, so such rows cannot be told apart
// by id.
std::shared_ptr<veltroui::ListRowItem> confirmationTextRow(std::string id, const std::string& text) {
    veltroui::ListRowItem::Params params;
    params.id = std::move(id);
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    params.style = veltroui::ListRowStyle::style1;
    params.attributedTitle = StyledText::getAttributedText(text, ornamentable::FontStyle::Body1);
    return veltroui::ListRowItem::make(std::move(params));
}

// OK returns to the root of the stack while the screen is there.
std::shared_ptr<veltroui::ListRowItem> confirmationOkRow(std::string id, rizirara::Action action,
                                                         const std::shared_ptr<ConfirmationEBillPresenter>& presenter) {
    veltroui::ListRowButtonItem::ButtonParams params;
    params.id = std::move(id);
    params.title = getLocalizedString("OK");
    params.action = action;
    params.actionURI = "";
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier;
    params.buttonStyle = veltroui::ButtonStyle::primary;
    // Held weakly so that the row does not keep the presenter alive. If the presenter or its
    // screen is gone, a tap does nothing.
    std::weak_ptr<ConfirmationEBillPresenter> weak = presenter;
    params.buttonTapEventBlock = [weak] {
        auto shown = weak.lock();
        auto screen = shown ? shown->viewController() : nullptr;
        if (screen) screen->popToRootViewController(true);
    };
    return veltroui::ListRowButtonItem::make(std::move(params));
}

} // namespace

// The rows are the success line, an optional delivery sentence, two notes and OK. The page can be
// built without a presenter or screen; it then lacks the delivery sentence and OK has nothing to
// close.
std::vector<veltroui::ListRowSection> ConfirmationEBillViewModelBuilder::build(
    const std::shared_ptr<ConfirmationEBillPresenter>& presenter) {
    ConfirmationRows rows;
    veltroui::ListRowItem::Params success;
    success.title = getLocalizedString("EBill.Enrollment.Successful");
    success.imageName = "icon-confirm";
    success.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_03.identifier;
    success.style = veltroui::ListRowStyle::style2;
    rows.push_back(veltroui::ListRowItem::make(std::move(success)));
    auto screen = presenter ? presenter->viewController() : nullptr;
    // No target means no delivery sentence at all, rather than one with a gap in it.
    const auto target = screen ? screen->selectedEBillMethod() : std::nullopt;
    if (target) {
        // One whole sentence a way of delivery, not a sentence with the
        // lower-cased title of another screen put in it: those titles are
        // no words of a sentence in either language ("Mensajes" is no way a
        // bill comes by), and a translator sees the sentence it makes.
        veltroui::ListRowItem::Params how;
        // Only the kind of target matters here, and the target itself is not shown. A valid e-mail
        // address selects the e-mail sentence; anything else, such as a phone number, selects the
        // text-message one.
        how.title = getLocalizedString(isValidEmail(*target) ? "EBill.Confirmation.ByEmail" : "EBill.Confirmation.ByText");
        how.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
        how.style = veltroui::ListRowStyle::style1;
        rows.push_back(veltroui::ListRowItem::make(std::move(how)));
    }
    rows.push_back(confirmationTextRow("", getLocalizedString("EBill.Confirmation.Text2")));
    rows.push_back(confirmationTextRow("", getLocalizedString("EBill.Confirmation.Text3")));
    rows.push_back(confirmationOkRow("EBILL_CONFIRMED_OK", rizirara::Action::ENABLED, presenter));
    return {veltroui::ListRowSection("", std::move(rows))};
}

// The delivery target is not read here, since a paper bill has none to name.
std::vector<veltroui::ListRowSection> ConfirmationEBillViewModelBuilder::buildCancelConfirmation(
    const std::shared_ptr<ConfirmationEBillPresenter>& presenter) {
    // The heading is uppercased after translation, so the translations can keep normal case and
    // the spoken result in the presenter uses them unchanged. The OK row behaves as in the
    // enrolment version but has its own id and the NAV action.
    ConfirmationRows rows{
        confirmationTextRow("00099", platform::Unicode::uppercased(getLocalizedString("Ebill.Cancelled"))),
        veltroui::ListRowDividerItem::create(),
        confirmationTextRow("00199", getLocalizedString("Ebill.Cancel.Message")),
        confirmationOkRow("EBILL_CANCELLED_OK", rizirara::Action::NAV, presenter)};
    return {veltroui::ListRowSection("", std::move(rows))};
}

} // namespace veltro
