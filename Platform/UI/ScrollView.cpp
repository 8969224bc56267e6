/*
 * Holds the scrolling state that whoever lays out the content reads. A request to show a view is
 * parked by scrollToShow() and picked up once by takeViewToShow(), while a change of the visible
 * room goes to the scroll delegate.
 */
#include "Platform/UI/ScrollView.hpp"

#include "Platform/UI/RefreshControl.hpp"

namespace platform {

void ScrollView::setContentOffset(Point offset, bool) { assign(contentOffset_, offset); }
void ScrollView::setContentSize(Size size) { assign(contentSize_, size); }
Size ScrollView::visibleSize() const {
    if (visibleSize_) return *visibleSize_;
    return {frame().width, frame().height};
}

void ScrollView::setVisibleSize(std::optional<Size> size) {
    // An equal size tells nobody. A new one is stored first, so a delegate that asks visibleSize()
    // gets the new room.
    if (size == visibleSize_) return;
    assign(visibleSize_, size);
    if (auto delegate = scrollDelegate()) delegate->scrollViewDidChangeVisibleSize(*this);
}

void ScrollView::setContentInset(EdgeInsets insets) { assign(contentInset_, insets); }
void ScrollView::setScrollIndicatorInsets(EdgeInsets insets) { assign(indicatorInsets_, insets); }
void ScrollView::setScrollEnabled(bool enabled) { assign(scrollEnabled_, enabled); }
void ScrollView::setPagingEnabled(bool enabled) { assign(pagingEnabled_, enabled); }

void ScrollView::scrollToShow(const std::shared_ptr<View>& content) {
    // One request is kept: a later one replaces it.
    viewToShow_ = content;
    setNeedsDisplay();
}

std::shared_ptr<View> ScrollView::takeViewToShow() {
    // Null when nothing was asked for or the view has since been destroyed.
    auto wanted = viewToShow_.lock();
    viewToShow_.reset();
    return wanted;
}

void ScrollView::setRefreshControl(std::shared_ptr<RefreshControl> control) {
    if (refreshControl_) {
        refreshControl_->removeFromSuperview();
    }
    refreshControl_ = std::move(control);
    if (refreshControl_) {
        insertSubview(refreshControl_, 0);
    }
    setNeedsDisplay();
}

} // namespace platform
