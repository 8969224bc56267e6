/*
 * Opens the payment review sheet and draws the card at its top. openSheet() packs the model, the
 * button rows and the opener into a POPUP list item and hands it to ActionHandler, which takes it
 * from there. When the card loads, viewDidLoad() builds the rows, writes the captions, takes the
 * model back out of viewModelBuilder() and then signals its host. The model thus travels
 * type-erased, and openSheet() and setValues() have to agree on its exact type.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewModel.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ActionControllerItem.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <any>
#include <memory>

namespace veltro {

// Static because the quick-pay pop-up builds its rows with it too. It changes the value label it
// is given, setting it to right alignment, and leaves the caption's alignment alone.
std::shared_ptr<platform::StackView> ReviewPaymentViewController::summaryRow(
    const std::shared_ptr<ornamentable::StyledLabel>& caption, const std::shared_ptr<ornamentable::StyledLabel>& value) {
    auto row = std::make_shared<platform::StackView>();
    row->setAxis(platform::StackView::Axis::horizontal);
    row->setSpacing(12);
    value->setTextAlignment(platform::TextAlignment::right);
    row->addArrangedSubview(caption);
    row->addArrangedSubview(value);
    return row;
}

ReviewPaymentViewController::ReviewPaymentViewController()
    : mainTitle_(CellOutlets::styledLabel(ornamentable::FontStyle::H3)),
      paymentAmountTitle_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      paymentAmountValue_(CellOutlets::styledLabel(ornamentable::FontStyle::H4)),
      paymentMethodTitle_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      paymentMethodValue_(CellOutlets::styledLabel(ornamentable::FontStyle::H4)),
      paymentDateTitle_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      paymentDateValue_(CellOutlets::styledLabel(ornamentable::FontStyle::H4)) {}

std::shared_ptr<ReviewPaymentViewController> ReviewPaymentViewController::makeScene() {
    // No presenter: the card only shows its model's texts, and a screen's
    // presenter would run a screen's work as the card appears inside the sheet
    // (the campaign check and its requests, the session's activity, the bar's
    // icons).
    return AppBaseViewController::fromInterfaceFile<ReviewPaymentViewController>();
}

void ReviewPaymentViewController::openSheet(std::shared_ptr<ReviewPaymentViewModel> model,
                                            const std::shared_ptr<platform::ViewController>& opener,
                                            std::function<void()> authorize) {
    veltroui::ActionControllerItem sheet;
    // These two names are how the sheet refers to this card, as no card object is passed along;
    // they must go on matching the scene.
    sheet.storyBoardName = kStoryboard;
    sheet.viewControllerName = kScene;
    // Stored as a shared_ptr to ReviewPaymentViewModel, the very type setValues() asks for.
    // Passing a pointer to a derived or const model here would make that lookup fail and leave the
    // values blank.
    sheet.viewModelBuilder = std::move(model);
    sheet.cancelButtonTitle = getLocalizedString("Cancel");
    // The rows are listed in this order, Authorize before Edit. The caller's function is moved
    // into the first, so `authorize` must not be used after this statement.
    sheet.buttonsAndActions = std::vector<veltroui::ButtonAndAction>{
        {.buttonTitle = getLocalizedString("Billing.QuickPay.Authorize"), .executeBlock = std::move(authorize)},
        // Only closes the sheet: the form stays as it was, to be changed.
        {.buttonTitle = getLocalizedString("Billing.QuickPay.Edit"), .executeBlock = [] {}},
    };
    // The opener is given twice: within the sheet's description and again to execute() as the
    // controller the action comes from.
    sheet.parentViewController = opener;
    auto item = veltroui::ListRowItem::make({.id = "item", .action = rizirara::Action::POPUP});
    item->actionControllerItem = std::move(sheet);
    ActionHandler::execute(item, opener);
}

std::shared_ptr<ReviewPaymentPresenter> ReviewPaymentViewController::reviewPaymentPresenter() const {
    // Null for a card from makeScene(), which attaches no presenter, so callers have to check the
    // result.
    return std::dynamic_pointer_cast<ReviewPaymentPresenter>(presenterObject());
}

// The model has to be in viewModelBuilder() before the view loads, because the values are read
// once here. A model set later needs another call to setValues(). showActionController() stays
// last, so that the host does not show a card without its texts.
void ReviewPaymentViewController::viewDidLoad() {
    PopupViewController::viewDidLoad();
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setSpacing(12);
    stack->setLayoutMargins({16, 20, 16, 20});
    stack->addArrangedSubview(mainTitle_);
    stack->addArrangedSubview(summaryRow(paymentAmountTitle_, paymentAmountValue_));
    stack->addArrangedSubview(summaryRow(paymentMethodTitle_, paymentMethodValue_));
    stack->addArrangedSubview(summaryRow(paymentDateTitle_, paymentDateValue_));
    view()->setBackgroundColor(veltroui::Colors::actionSheetBackgroundColor());
    view()->addSubview(stack);
    setLabels();
    setValues();
    showActionController();
}

// Captions do not depend on the model, so they are written even when setValues() finds none.
void ReviewPaymentViewController::setLabels() {
    mainTitle_->setText(getLocalizedString("Billing.QuickPay.Title"));
    paymentAmountTitle_->setText(getLocalizedString("Billing.QuickPay.Amount"));
    paymentMethodTitle_->setText(getLocalizedString("Billing.QuickPay.PaymentMethod"));
    paymentDateTitle_->setText(getLocalizedString("Billing.QuickPay.Date"));
}

void ReviewPaymentViewController::setValues() {
    // Anything but a review model (or none) leaves the values as they are.
    const auto* held = std::any_cast<std::shared_ptr<ReviewPaymentViewModel>>(&viewModelBuilder());
    // Two cases end here: the holder contains another type or nothing, so the cast gives null, or
    // it contains a null model pointer, as after openSheet() with a null model. viewModel_ is then
    // left unchanged too.
    if (!held || !*held) return;
    const auto& model = *held;
    viewModel_ = model;
    // Each field is optional on its own. A model with an amount and a method but no date shows
    // those two and a blank date beside its caption. The texts are shown as the opener formatted
    // them.
    paymentAmountValue_->setText(model->amount.value_or(""));
    paymentDateValue_->setText(model->date.value_or(""));
    paymentMethodValue_->setText(model->paymentMethod.value_or(""));
}

} // namespace veltro
