#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/CheckoutEditInputs.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/UpdateCartPaymentInputs.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class UpdateCartPaymentPresenter;

// The stored-card screen of the checkout (storyboard "UpdateCartPayment"): a
// scrolled form above the base's bottom button area. Its opener pushes it
// with the chosen card; it pops itself after the confirmation.
class UpdateCartPaymentViewController : public SalesBaseViewController,
                                        public UpdateCartPaymentInputs,
                                        public CheckoutEditInputs {
public:
    static constexpr const char* kStoryboard = "UpdateCartPayment";

    static std::shared_ptr<UpdateCartPaymentViewController> makeScene();

    std::shared_ptr<UpdateCartPaymentPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }

    void setSelectedWalletId(std::optional<std::string> walletId) override;
    // The cart's payment the summary hands over is not kept: the screen loads
    // the order's payment itself, and the wallet id alone names the card.
    std::optional<std::string> navigationTitle() override;
    void loadView() override;
    void viewDidLoad() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> bottomStack_;
    std::weak_ptr<platform::StackView> stackView_;
};

} // namespace veltro
