/*
 * Shows pages in a paging scroll view and keeps three things in step: the scroll offset, the page
 * the dots show and the page open to screen readers. A tap on the dots enters through
 * changedPage(), which scrolls; the end of a swipe enters through scrollViewDidEndDecelerating(),
 * which moves the dots. Both then refresh accessibility and tell the delegate. The subviews are
 * held weakly and the view tree owns them, so the methods test each one before use.
 */
#include "CorvanaApp/Veltro/Presentation/Account/ContractCarousel.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"

#include "Platform/UI/Nib.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

namespace {
constexpr const char* kContractCarouselScrollId = "contractCarousel.scroll";
constexpr const char* kContractCarouselPagesId = "contractCarousel.pages";
constexpr const char* kContractCarouselDotsId = "contractCarousel.dots";
} // namespace

void ContractCarousel::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        auto carousel = std::make_shared<ContractCarousel>();
        auto scroll = std::make_shared<platform::ScrollView>();
        scroll->setAccessibilityIdentifier(kContractCarouselScrollId);
        scroll->setPagingEnabled(true);
        // The pages sit side by side with no room between them: page k starts
        // at k times the carousel's width.
        auto pages = std::make_shared<platform::StackView>();
        pages->setAccessibilityIdentifier(kContractCarouselPagesId);
        pages->setAxis(platform::StackView::Axis::horizontal);
        pages->setSpacing(0);
        scroll->addSubview(pages);
        auto dots = std::make_shared<platform::PageControl>();
        dots->setAccessibilityIdentifier(kContractCarouselDotsId);
        dots->setAccessibilityLabel(NSLocalizedAccessibilityString("Accessibility.ContractPages.Lbl", "agreements"));
        // Adding the views to the tree is what keeps them alive: the members set below are weak,
        // and the local pointers end with this lambda.
        carousel->addSubview(scroll);
        carousel->addSubview(dots);
        carousel->scrollView_ = scroll;
        carousel->stackView_ = pages;
        carousel->pageControl_ = dots;
        // The dots store this handler and the carousel owns the dots, so a strong capture would
        // make a ring that never frees either.
        std::weak_ptr<ContractCarousel> weak = carousel;
        dots->addAction(platform::ControlEvent::valueChanged, [weak] {
            auto self = weak.lock();
            auto control = self ? self->pageControl() : nullptr;
            if (control) self->changedPage(*control);
        });
        return std::vector<std::shared_ptr<platform::View>>{carousel};
    });
}

std::shared_ptr<ContractCarousel> ContractCarousel::loadFromNib() {
    if (!platform::Nib::exists(kNibName)) registerNib();
    return std::dynamic_pointer_cast<ContractCarousel>(platform::Nib::firstView(kNibName));
}

ContractCarousel::ContractCarousel(platform::Rect frame) : platform::View(frame) {}

void ContractCarousel::awakeFromNib() {
    setupPageControl();
    if (auto scroll = scrollView()) {
        // shared_from_this() needs an owning shared_ptr and would throw in the constructor, so the
        // delegate is set on waking. The cast is needed because the call yields the base view
        // type.
        scroll->setScrollDelegate(std::dynamic_pointer_cast<ContractCarousel>(shared_from_this()));
    }
}

void ContractCarousel::setupPageControl() {
    auto dots = pageControl();
    if (!dots) return;
    dots->setPageIndicatorTintColor(veltroui::Colors::greyColor());
    dots->setCurrentPageIndicatorTintColor(veltroui::Colors::appYellowColor());
    dots->setBackgroundColor(veltroui::Colors::charcoalColor());
    dots->setHidesForSinglePage(true);
}

void ContractCarousel::addContractsToCarousel(const std::vector<std::shared_ptr<platform::StackView>>& stackViews) {
    setBackgroundColor(veltroui::Colors::charcoalColor());
    if (stackViews.size() == 1) {
        bottomToView_ = true;
    } else {
        for (const auto& page : stackViews) {
            // back() on an empty list is undefined, hence the test. Tiles from ContractTileBuilder
            // end in a spacer, so the view given up here is padding and not a row; a tile without
            // such a closing view would lose content.
            if (page && !page->arrangedSubviews().empty()) {
                page->removeArrangedSubview(page->arrangedSubviews().back());
            }
        }
    }
    auto dots = pageControl();
    if (dots) dots->setNumberOfPages(static_cast<int>(stackViews.size()));
    // The pages must be stored before the next call and before layoutSubviews(), since both read
    // pagesStack_.
    pagesStack_ = stackViews;
    setCustomAccessibility();
    // The pages end above the dots when there are dots to show: as high as the
    // whole carousel, a page's last row would lie under the dots, out of reach.
    const double width = frame().width;
    // With a carousel 400 high, three pages are 400 - 26 = 374 high each, while a single page gets
    // the full 400.
    const double height = frame().height - (bottomToView_ || stackViews.empty() ? 0 : kPageControlHeight);
    auto row = stackView();
    for (const auto& page : stackViews) {
        if (!page) continue;
        page->setFixedWidth(width);
        page->setFixedHeight(height);
        page->setShouldGroupAccessibilityChildren(true);
        if (row) row->addArrangedSubview(page);
    }
    layoutSubviews();
}

void ContractCarousel::setCustomAccessibility() {
    auto row = stackView();
    if (!row) return;
    std::shared_ptr<platform::View> visible;
    if (pagesStack_) {
        const int page = pageControl() ? pageControl()->currentPage() : 0;
        // The dots' page is checked against the list before it is used as an index; out of range,
        // no page is exposed.
        if (page >= 0 && static_cast<std::size_t>(page) < pagesStack_->size()) visible = (*pagesStack_)[page];
    }
    // Without pages there is nothing for a screen reader to reach.
    row->setAccessibilityElements(visible ? std::vector<std::shared_ptr<platform::View>>{visible}
                                          : std::vector<std::shared_ptr<platform::View>>{});
}

void ContractCarousel::changedPage(platform::PageControl&) {
    auto scroll = scrollView();
    auto dots = pageControl();
    // The offset is the page index times the scroll view's width: page 2 at width 375 scrolls to x
    // = 750.
    if (scroll && dots) scroll->setContentOffset({dots->currentPage() * scroll->frame().width, 0}, true);
    setCustomAccessibility();
    tellDelegate();
}

void ContractCarousel::scrollViewDidEndDecelerating(platform::ScrollView& scroll) {
    const double width = scroll.frame().width;
    // This reverses changedPage(): x = 750 at width 375 gives page 2. A width of zero, as before
    // the first layout, gives page 0 instead of a division by zero.
    const int page = width > 0 ? static_cast<int>(scroll.contentOffset().x / width) : 0;
    if (auto dots = pageControl()) dots->setCurrentPage(page);
    setCustomAccessibility();
    tellDelegate();
}

void ContractCarousel::tellDelegate() {
    if (auto told = delegate()) told->carouselMoved();
}

void ContractCarousel::layoutSubviews() {
    const double width = frame().width;
    const double height = frame().height;
    const std::size_t count = pagesStack_ ? pagesStack_->size() : 0;
    auto dots = pageControl();
    // Without visible dots their strip has height 0, so the scroll view takes the whole height.
    const bool dotsShow = !bottomToView_ && dots && dots->showsDots();
    const double dotsHeight = dotsShow ? kPageControlHeight : 0;
    if (auto scroll = scrollView()) {
        // The pages' row is the content: its frame is how far the pages go
        // (the window, which lays them out itself, says their size).
        scroll->setFrame({0, 0, width, height - dotsHeight});
        // Three pages at width 375 make a row 1125 wide. The pages themselves keep the fixed sizes
        // given by addContractsToCarousel().
        if (auto row = stackView()) row->setFrame({0, 0, width * static_cast<double>(count), height - dotsHeight});
    }
    if (dots) {
        dots->setFrame({0, height - dotsHeight, width, dotsHeight});
        dots->setHidden(!dotsShow);
    }
}

} // namespace veltro
