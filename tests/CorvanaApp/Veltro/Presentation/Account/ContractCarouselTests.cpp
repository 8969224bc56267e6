#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Account/ContractCarousel.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace contract_carousel_tests {

using veltro::ContractCarousel;

class CountingDelegate : public veltro::ContractCarouselDelegate {
public:
    void carouselMoved() override { ++moves; }
    int moves = 0;
};

class ContractCarouselTest : public veltro::testing::ScreenTest {
protected:
    static constexpr double kWidth = 390;
    static constexpr double kHeight = 220;

    // A tile as the builders make them: content between two spacers.
    static std::shared_ptr<platform::StackView> tile() {
        auto page = std::make_shared<platform::StackView>();
        page->setAxis(platform::StackView::Axis::vertical);
        for (int i = 0; i < 3; ++i) page->addArrangedSubview(std::make_shared<platform::View>());
        return page;
    }
    // A carousel in the window, filled with `count` tiles, its delegate set after filling.
    std::shared_ptr<ContractCarousel> filled(std::size_t count) {
        auto carousel = ContractCarousel::loadFromNib();
        EXPECT_TRUE(carousel);
        carousel->setFrame({0, 0, kWidth, kHeight});
        for (std::size_t i = 0; i < count; ++i) pages.push_back(tile());
        carousel->addContractsToCarousel(pages);
        carousel->setDelegate(delegate);
        window->addSubview(carousel);
        return carousel;
    }
    std::vector<std::shared_ptr<platform::View>> reachable(const ContractCarousel& carousel) const {
        return carousel.stackView()->accessibilityElements();
    }

    std::vector<std::shared_ptr<platform::StackView>> pages;
    std::shared_ptr<CountingDelegate> delegate = std::make_shared<CountingDelegate>();
};

// A single page keeps its closing view, reaches the bottom edge and shows no dots.
TEST_F(ContractCarouselTest, ASinglePageShowsNoDotsAndKeepsItsClosingView) {
    auto carousel = filled(1);
    ASSERT_TRUE(carousel);
    EXPECT_EQ(pages[0]->arrangedSubviews().size(), 3u);
    EXPECT_TRUE(carousel->bottomToViewConstraintActive());
    EXPECT_FALSE(carousel->pageControl()->showsDots());
    EXPECT_TRUE(carousel->pageControl()->isHidden());
    EXPECT_EQ(pages[0]->layoutHints().width, kWidth);
    EXPECT_EQ(pages[0]->layoutHints().height, kHeight);
    EXPECT_EQ(reachable(*carousel), std::vector<std::shared_ptr<platform::View>>{pages[0]});
}

// Three pages: three dots on the first, every page gives up its closing view
// (it stays in the page's tree) and screen readers reach the first page only.
TEST_F(ContractCarouselTest, SeveralPagesShowDotsAndGiveUpTheirClosingViews) {
    auto carousel = filled(3);
    ASSERT_TRUE(carousel);
    auto dots = carousel->pageControl();
    EXPECT_EQ(dots->numberOfPages(), 3);
    EXPECT_EQ(dots->currentPage(), 0);
    EXPECT_FALSE(dots->isHidden());
    EXPECT_FALSE(carousel->bottomToViewConstraintActive());
    for (const auto& page : pages) {
        EXPECT_EQ(page->arrangedSubviews().size(), 2u);
        EXPECT_EQ(page->subviews().size(), 3u);
        EXPECT_TRUE(page->shouldGroupAccessibilityChildren());
        EXPECT_EQ(page->layoutHints().width, kWidth);
        EXPECT_EQ(page->layoutHints().height, kHeight - ContractCarousel::kPageControlHeight) << "above the dots";
    }
    EXPECT_EQ(carousel->stackView()->arrangedSubviews().size(), 3u);
    // The pages' row is the content: the window sizes it when it lays the
    // carousel out, and a swipe past the last page settles on it.
    EXPECT_EQ(carousel->stackView()->frame().width, 3 * kWidth);
    EXPECT_EQ(reachable(*carousel), std::vector<std::shared_ptr<platform::View>>{pages[0]});
    ASSERT_TRUE(platform::UIDriver::scroll(carousel->scrollView(), {kWidth * 7, 0}));
    EXPECT_EQ(carousel->scrollView()->contentOffset().x, 2 * kWidth);
}

// A swipe to the second page moves the dot, the screen reader and tells the
// delegate once; a swipe that settles on the same page still tells it.
TEST_F(ContractCarouselTest, ASwipeMovesTheDotAndTellsTheDelegate) {
    auto carousel = filled(3);
    ASSERT_TRUE(carousel);
    auto scroll = carousel->scrollView();
    ASSERT_TRUE(platform::UIDriver::scroll(scroll, {kWidth * 1.2, 0}));
    EXPECT_EQ(scroll->contentOffset().x, kWidth);
    EXPECT_EQ(carousel->pageControl()->currentPage(), 1);
    EXPECT_EQ(reachable(*carousel), std::vector<std::shared_ptr<platform::View>>{pages[1]});
    EXPECT_EQ(delegate->moves, 1);

    carousel->scrollViewDidEndDecelerating(*scroll);
    EXPECT_EQ(carousel->pageControl()->currentPage(), 1);
    EXPECT_EQ(delegate->moves, 2);
}

// A change on the dots scrolls the row to that page and tells the delegate once.
TEST_F(ContractCarouselTest, TheDotsScrollToTheirPage) {
    auto carousel = filled(3);
    ASSERT_TRUE(carousel);
    ASSERT_TRUE(platform::UIDriver::changePage(carousel->pageControl(), 2));
    EXPECT_EQ(carousel->scrollView()->contentOffset().x, 2 * carousel->scrollView()->frame().width);
    EXPECT_EQ(reachable(*carousel), std::vector<std::shared_ptr<platform::View>>{pages[2]});
    EXPECT_EQ(delegate->moves, 1);
}

// No pages (no tile could be built), and page changes without a delegate, show
// nothing and fail nothing.
TEST_F(ContractCarouselTest, NoPagesAndNoDelegateFailNothing) {
    auto carousel = filled(0);
    ASSERT_TRUE(carousel);
    EXPECT_TRUE(reachable(*carousel).empty());
    EXPECT_TRUE(carousel->stackView()->arrangedSubviews().empty());
    EXPECT_TRUE(carousel->pageControl()->isHidden());
    carousel->setDelegate(nullptr);
    carousel->scrollViewDidEndDecelerating(*carousel->scrollView());
    carousel->changedPage(*carousel->pageControl());
    EXPECT_EQ(delegate->moves, 0);
}

} // namespace contract_carousel_tests
