#pragma once

#include "Platform/UI/CollectionView.hpp"

#include <memory>

namespace veltro {

class ExpandedCollectionViewDelegate {
public:
    virtual ~ExpandedCollectionViewDelegate() = default;
    virtual void didResize() = 0;
};

// A collection that is as large as all its items: its natural size is its
// content size after a layout pass, and from a nib it does not scroll by itself.
class ExpandedCollectionView : public platform::CollectionView {
public:
    explicit ExpandedCollectionView(platform::Rect frame = {}, platform::CollectionViewFlowLayout layout = {});

    // Held weakly; told after every write of the content size.
    std::shared_ptr<ExpandedCollectionViewDelegate> expandingDelegate() const { return expandingDelegate_.lock(); }
    void setExpandingDelegate(const std::shared_ptr<ExpandedCollectionViewDelegate>& delegate) {
        expandingDelegate_ = delegate;
    }

    // Lays the collection out first.
    platform::Size intrinsicContentSize();
    // Stores the size, asks the layout around it again and tells the delegate.
    void setContentSize(platform::Size size) override;
    void awakeFromNib() override;

private:
    std::weak_ptr<ExpandedCollectionViewDelegate> expandingDelegate_;
};

} // namespace veltro
