#pragma once

#include <functional>
#include <memory>

namespace platform {
class AlertController;
class ViewController;
} // namespace platform

namespace veltro {

// How a device user starts an express payment, wherever it is offered (the
// Billing tab's entry, the Dashboard's bill card): a sheet asks for a card or
// the wallet (its row named as the wallet is everywhere, with the wallet's
// mark as its identifier) or Cancel; the choice opens the express payment form.
// The wallet's row is its name in words, not the mark on an empty title: the
// window's sheet rows carry no picture, and a row of no words would be blank
// on screen and unnamed to a screen reader.
class ExpressPayChoiceSheet {
public:
    static constexpr const char* kWalletImage = "apple_pay";

    // The sheet; a tap on the card or wallet row hands `choose` whether the wallet was picked.
    static std::shared_ptr<platform::AlertController> make(std::function<void(bool isApplePay)> choose);
    // Pushes the express payment form (for the wallet or a card) on the
    // screen's stack. False when there is no form or no screen.
    static bool openForm(const std::shared_ptr<platform::ViewController>& screen, bool isApplePay);
};

} // namespace veltro
