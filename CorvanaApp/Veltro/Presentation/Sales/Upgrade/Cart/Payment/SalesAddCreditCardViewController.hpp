#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/CheckoutEditInputs.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/SalesAddCardInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class SalesAddCreditCardPresenter;

// The add-card screen of the checkout (storyboard "SalesAddCreditCard"): a
// scrolled form above the base's bottom button area. Its opener pushes it
// and hands it the delegate to tell; it pops itself once the card is paid.
class SalesAddCreditCardViewController : public SalesBaseViewController,
                                         public SalesAddCardInputs,
                                         public CheckoutEditInputs {
public:
    static constexpr const char* kStoryboard = "SalesAddCreditCard";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<SalesAddCreditCardViewController> makeScene();

    std::shared_ptr<SalesAddCreditCardPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }

    void setAddPaymentDelegate(const std::shared_ptr<SalesAddPaymentDelegate>& delegate) override;
    void setAddPaymentDelegate(std::weak_ptr<SalesAddPaymentDelegate> delegate) override {
        setAddPaymentDelegate(delegate.lock());
    }
    std::optional<std::string> navigationTitle() override;
    void loadView() override;
    void viewDidLoad() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> bottomStack_;
    // The outlet; the scroll view holds the stack.
    std::weak_ptr<platform::StackView> stackView_;
};

} // namespace veltro
