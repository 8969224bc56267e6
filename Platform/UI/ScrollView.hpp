#pragma once

#include "Platform/UI/View.hpp"

#include <memory>

namespace platform {

class RefreshControl;

// A view whose content can be larger than itself.
class ScrollView : public View {
public:
    explicit ScrollView(Rect frame = {}) : View(frame) {}

    Point contentOffset() const { return contentOffset_; }
    virtual void setContentOffset(Point offset, bool animated = false);
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    EdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(EdgeInsets insets);
    EdgeInsets scrollIndicatorInsets() const { return indicatorInsets_; }
    void setScrollIndicatorInsets(EdgeInsets insets);
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled);

    // Attaching a refresh control adds it as a subview.
    std::shared_ptr<RefreshControl> refreshControl() const { return refreshControl_; }
    void setRefreshControl(std::shared_ptr<RefreshControl> control);

private:
    Point contentOffset_;
    Size contentSize_;
    EdgeInsets contentInset_;
    EdgeInsets indicatorInsets_;
    bool scrollEnabled_ = true;
    std::shared_ptr<RefreshControl> refreshControl_;
};

} // namespace platform
