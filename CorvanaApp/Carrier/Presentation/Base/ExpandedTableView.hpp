#pragma once

#include "Platform/UI/TableView.hpp"

#include <memory>

namespace veltro {

class ExpandedTableViewDelegate {
public:
    virtual ~ExpandedTableViewDelegate() = default;
    virtual void didResize() = 0;
};

// A table that is as tall as all its rows: its natural size is its content
// size, and from a nib it does not scroll by itself; the stack, cell or page
// around it lays it out at that size.
class ExpandedTableView : public platform::TableView {
public:
    explicit ExpandedTableView(platform::Rect frame = {}, Style style = Style::plain);

    // Held weakly; told after every write of the content size.
    std::shared_ptr<ExpandedTableViewDelegate> expandingDelegate() const { return expandingDelegate_.lock(); }
    void setExpandingDelegate(const std::shared_ptr<ExpandedTableViewDelegate>& delegate) {
        expandingDelegate_ = delegate;
    }

    platform::Size intrinsicContentSize() const { return contentSize(); }
    // Stores the size, lays the table out at once, asks the layout around it
    // again and tells the delegate.
    void setContentSize(platform::Size size) override;
    void awakeFromNib() override;

private:
    std::weak_ptr<ExpandedTableViewDelegate> expandingDelegate_;
};

} // namespace veltro
