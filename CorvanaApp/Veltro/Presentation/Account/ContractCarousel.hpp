#pragma once

#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/View.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class PageControl;
class StackView;
} // namespace platform

namespace veltro {

// Told about every change of the carousel's page (a swipe or the dots).
class ContractCarouselDelegate {
public:
    virtual ~ContractCarouselDelegate() = default;
    virtual void carouselMoved() = 0;
};

// The contract tiles of a line as full-size pages side by side that the user
// swipes through, with the dots under them. Screen readers reach only the
// page in sight. Filled once, right after it was given its frame.
class ContractCarousel : public platform::View, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kNibName = "ContractCarousel";
    // The dots' height under the pages.
    static constexpr double kPageControlHeight = 26;

    // The interface file's carousel: scroll view, row of pages and dots,
    // wired and woken. Registered on first use.
    static std::shared_ptr<ContractCarousel> loadFromNib();

    explicit ContractCarousel(platform::Rect frame = {});

    // The interface file's views, and below the pages, have getters alone:
    // the carousel lays the pages into these views and counts the dots from
    // the pages, so a view or a page list set from outside would leave the
    // dots and the pages apart. The two bottom ties (to the page control and
    // to the view) are one flag here: layout is code, and only one of the two
    // is ever in force.
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_.lock(); }
    std::shared_ptr<platform::PageControl> pageControl() const { return pageControl_.lock(); }
    // Whether the pages reach down to the carousel's bottom edge (a single
    // page) rather than end above the dots.
    bool bottomToViewConstraintActive() const { return bottomToView_; }
    // Held weakly: the presenter that is told outlives the page's views.
    std::shared_ptr<ContractCarouselDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ContractCarouselDelegate>& delegate) { delegate_ = delegate; }
    const std::optional<std::vector<std::shared_ptr<platform::StackView>>>& pagesStack() const { return pagesStack_; }

    void awakeFromNib() override;
    virtual void setupPageControl();
    // Every page becomes as wide as the carousel is now and as high as it is
    // above the dots (its whole height for a single page). With more than one
    // page each one gives up its closing view to make room for the dots.
    virtual void addContractsToCarousel(const std::vector<std::shared_ptr<platform::StackView>>& stackViews);
    // Screen readers see the current page only.
    virtual void setCustomAccessibility();

    // The dots' action: scrolls to the page they show.
    void changedPage(platform::PageControl& sender);
    // The end of a swipe: the dots follow the page in sight.
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

protected:
    void layoutSubviews() override;

private:
    static void registerNib();
    void tellDelegate();

    std::weak_ptr<platform::StackView> stackView_;
    std::weak_ptr<platform::ScrollView> scrollView_;
    std::weak_ptr<platform::PageControl> pageControl_;
    bool bottomToView_ = false;
    // Held weakly: the delegate is the landing presenter, whose screen holds
    // this carousel; a strong hold would keep the screen alive in a ring.
    std::weak_ptr<ContractCarouselDelegate> delegate_;
    std::optional<std::vector<std::shared_ptr<platform::StackView>>> pagesStack_;
};

} // namespace veltro
