#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/Views/PortInView.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/Views/OnChangeDelegate.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/support/ShownScreen.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace port_in_view_tests {

using platform::UIDriver;
using veltro::PortInView;

struct Counter : veltro::OnChangeDelegate {
    int changes = 0;
    void onChange() override { ++changes; }
};

// One line's card as the number set-up loads it, shown in a window.
struct Card {
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<PortInView> view = [] {
        PortInView::registerNib();
        return std::dynamic_pointer_cast<PortInView>(veltro::Utils::getViewFromNib(PortInView::kNibName));
    }();
    testsupport::ShownScreen shown{view};

    void tap(int segment) {
        ASSERT_TRUE(UIDriver::selectSegment(view->segment(), segment).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // The mode the card shows: the number row and its legal text while
    // transferring, the new-line text otherwise.
    void expectShows(PortInView::PortInType mode) const {
        const bool transfer = mode == PortInView::PortInType::transfer;
        EXPECT_EQ(view->portInType(), mode);
        EXPECT_EQ(view->segment()->selectedSegmentIndex(), transfer ? 0 : 1);
        EXPECT_EQ(view->textFieldStackView()->isHidden(), !transfer);
        EXPECT_EQ(view->transferNumberLegalLabel()->isHidden(), !transfer);
        EXPECT_EQ(view->newLineLabel()->isHidden(), transfer);
    }
};

// The view manager's set-ups put a card in its mode without telling the
// delegate; the person's switch changes the mode and tells it once per tap.
TEST(PortInViewTests, OnlyThePersonsSwitchTellsTheDelegate) {
    Card card;
    ASSERT_TRUE(card.view);
    ASSERT_TRUE(card.view->phoneNumberTextField());
    auto counter = std::make_shared<Counter>();
    card.view->setOnChangeDelegate(counter);
    EXPECT_EQ(card.view->portInType(), PortInView::PortInType::newNumber) << "a freshly loaded line";

    card.view->setupTransferNumber();
    card.expectShows(PortInView::PortInType::transfer);
    card.view->setupNewNumber();
    card.expectShows(PortInView::PortInType::newNumber);
    card.view->setupTransferNumber();
    EXPECT_EQ(counter->changes, 0) << "the set-ups tell nobody";

    card.tap(1);
    card.expectShows(PortInView::PortInType::newNumber);
    EXPECT_EQ(counter->changes, 1);
    card.tap(0);
    card.expectShows(PortInView::PortInType::transfer);
    EXPECT_EQ(counter->changes, 2);
}

// A card without a delegate (or whose delegate is gone) still switches; the
// number typed stays in its field while the line takes a new number.
TEST(PortInViewTests, WithoutADelegateTheSwitchStillWorksAndKeepsTheNumber) {
    Card card;
    ASSERT_TRUE(card.view);
    {
        auto gone = std::make_shared<Counter>();
        card.view->setOnChangeDelegate(gone);
    }
    EXPECT_FALSE(card.view->onChangeDelegate()) << "the card does not keep its delegate alive";
    card.view->setupTransferNumber();
    ASSERT_TRUE(UIDriver::replaceText(card.view->phoneNumberTextField(), "3125550142").ok())
        << UIDriver::lastResult().reason();
    card.tap(1);
    card.expectShows(PortInView::PortInType::newNumber);
    card.tap(0);
    card.expectShows(PortInView::PortInType::transfer);
    EXPECT_EQ(card.view->phoneNumberTextField()->text(), "3125550142");
}

} // namespace port_in_view_tests
