#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayChoiceSheet.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewController.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

namespace veltro {

std::shared_ptr<platform::AlertController> ExpressPayChoiceSheet::make(std::function<void(bool isApplePay)> choose) {
    auto sheet = veltroui::BaseAlertController::make(std::nullopt, std::nullopt,
                                                     platform::AlertController::Style::actionSheet);
    // The three actions (card, wallet, cancel) are made here once for both
    // screens that offer the sheet rather than in helpers of each.
    sheet->addAction(platform::AlertAction::make(getLocalizedString("ExpressPay.paymentOption.CreditDebit"),
                                                 platform::AlertAction::Style::standard,
                                                 [choose](platform::AlertAction&) {
                                                     if (choose) choose(false);
                                                 }));
    // The window's sheet rows are text and take no picture: the wallet's row
    // is named as the wallet is everywhere, where a row with an empty title
    // and a picture would be read aloud as nothing. So a centred, tinted
    // picture on the action has no stand-in, and no missing picture can drop
    // the row.
    auto wallet = platform::AlertAction::make(getLocalizedString("ApplePay.Title"),
                                              platform::AlertAction::Style::standard,
                                              [choose](platform::AlertAction&) {
                                                  if (choose) choose(true);
                                              });
    wallet->setAccessibilityIdentifier(kWalletImage);
    sheet->addAction(wallet);
    sheet->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel));
    return sheet;
}

bool ExpressPayChoiceSheet::openForm(const std::shared_ptr<platform::ViewController>& screen, bool isApplePay) {
    auto storyboard = platform::Storyboard::named(ExpressPayPaymentMethodViewController::kStoryboard);
    auto form = std::dynamic_pointer_cast<ExpressPayPaymentMethodViewController>(
        storyboard ? storyboard->instantiateViewController(ExpressPayPaymentMethodViewController::kScene) : nullptr);
    if (!form || !screen) return false;
    form->setIsApplePayPayment(isApplePay);
    if (auto navigation = screen->navigationController()) navigation->pushViewController(form, true);
    return true;
}

} // namespace veltro
