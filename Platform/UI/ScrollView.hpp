#pragma once

#include "Platform/UI/View.hpp"

#include <memory>
#include <optional>

namespace platform {

class RefreshControl;
class ScrollView;

// Told when a person scrolls the view (the drivers and the window's scrolling).
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView&) {}
    // A person starts to drag the content.
    virtual void scrollViewWillBeginDragging(ScrollView&) {}
    // The drag ends; `velocity` points the way the content moved. The
    // delegate may change where the content comes to rest.
    virtual void scrollViewWillEndDragging(ScrollView&, Point /*velocity*/, Point& /*targetContentOffset*/) {}
    // The scroll came to rest (a paged view: on a page).
    virtual void scrollViewDidEndDecelerating(ScrollView&) {}
    // The room the content shows through changed (the window laid the view out anew).
    virtual void scrollViewDidChangeVisibleSize(ScrollView&) {}
};

// A view whose content can be larger than itself. A paged view comes to rest
// only at whole pages of its own size. Whoever lays the content out says how
// large it is (setContentSize): tables and collections their rows, a window
// the content it placed (with the room it shows it through, setVisibleSize).
class ScrollView : public View {
public:
    explicit ScrollView(Rect frame = {}) : View(frame) {}

    Point contentOffset() const { return contentOffset_; }
    virtual void setContentOffset(Point offset, bool animated = false);
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    // The room the content shows through: what the window that lays the view
    // out gave it, else the frame's size. Scrolling stops where the content's
    // end comes into this room.
    Size visibleSize() const;
    bool hasVisibleSizeSet() const { return visibleSize_.has_value(); }
    // Tells the scroll delegate when the room changes.
    void setVisibleSize(std::optional<Size> size);
    EdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(EdgeInsets insets);
    EdgeInsets scrollIndicatorInsets() const { return indicatorInsets_; }
    void setScrollIndicatorInsets(EdgeInsets insets);
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled);
    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled);
    // Asks whoever lays the content out to scroll until `content`, a view
    // inside this one, shows whole (its top first when the room is smaller);
    // the offset scrolled to comes back as a person's scroll does.
    void scrollToShow(const std::shared_ptr<View>& content);
    // The view asked for and not shown yet; taking it ends the request.
    std::shared_ptr<View> takeViewToShow();

    // Held weakly. Tables and collections tell their own delegates instead.
    std::shared_ptr<ScrollViewDelegate> scrollDelegate() const { return scrollDelegate_.lock(); }
    void setScrollDelegate(const std::shared_ptr<ScrollViewDelegate>& delegate) { scrollDelegate_ = delegate; }

    // Attaching a refresh control adds it as a subview.
    std::shared_ptr<RefreshControl> refreshControl() const { return refreshControl_; }
    void setRefreshControl(std::shared_ptr<RefreshControl> control);

private:
    Point contentOffset_;
    Size contentSize_;
    std::optional<Size> visibleSize_;
    EdgeInsets contentInset_;
    EdgeInsets indicatorInsets_;
    bool scrollEnabled_ = true;
    bool pagingEnabled_ = false;
    std::weak_ptr<ScrollViewDelegate> scrollDelegate_;
    std::shared_ptr<RefreshControl> refreshControl_;
    std::weak_ptr<View> viewToShow_;
};

} // namespace platform
