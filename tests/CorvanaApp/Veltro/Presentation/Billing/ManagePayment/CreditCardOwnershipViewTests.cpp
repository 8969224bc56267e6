/*
 * Checks the account owner selector, where segment 0 means yes, 1 means no and -1 means not
 * answered. Presetting an answer moves the selector silently, while a user's pick also reaches the
 * delegate.
 */
#include <gtest/gtest.h>

#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/UIDriver.hpp"

namespace credit_card_ownership_view_tests {

class CountingOwnershipDelegate : public veltro::CreditCardOwnershipDelegate {
public:
    void optionSelected(veltro::CreditCardOwnershipView&) override { ++calls; }
    int calls = 0;
};

TEST(CreditCardOwnershipView, PresetsNeverTellTheDelegateAndEachPickDoes) {
    auto view = veltro::CreditCardOwnershipView::make();
    auto listener = std::make_shared<CountingOwnershipDelegate>();
    view->setDelegate(listener);
    EXPECT_EQ(view->isAccountOwner(), std::nullopt);
    view->setInitialSelectorState(true);
    EXPECT_EQ(view->isAccountOwner(), true);
    EXPECT_EQ(view->optionSelector()->selectedSegmentIndex(), 0);
    // Presetting no answer must clear the earlier yes, both in the value and in the selector.
    view->setInitialSelectorState(std::nullopt);
    EXPECT_EQ(view->isAccountOwner(), std::nullopt);
    EXPECT_EQ(view->optionSelector()->selectedSegmentIndex(), -1);
    EXPECT_EQ(listener->calls, 0);
    view->setInitialSelectorState(true);
    // A pick takes two steps, moving the segment and then sending valueChanged. From a preset yes,
    // the answer turns to no and the delegate hears of it once.
    view->optionSelector()->setSelectedSegmentIndex(1);
    view->optionSelector()->sendActions(platform::ControlEvent::valueChanged);
    EXPECT_EQ(view->isAccountOwner(), false);
    EXPECT_EQ(listener->calls, 1);
}

TEST(CreditCardOwnershipView, APickWithoutDelegateStillRecordsTheAnswer) {
    auto view = veltro::CreditCardOwnershipView::make();
    view->optionSelector()->setSelectedSegmentIndex(0);
    view->optionSelector()->sendActions(platform::ControlEvent::valueChanged);
    EXPECT_EQ(view->isAccountOwner(), true);
}

} // namespace credit_card_ownership_view_tests
