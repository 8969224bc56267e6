/*
 * Creates a cell's content view on first request and stores its selected state.
 */
#include "Platform/UI/CollectionViewCell.hpp"

namespace platform {

std::shared_ptr<View> CollectionViewCell::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<View>();
        // Index 0 places it ahead of subviews added before this first call.
        insertSubview(contentView_, 0);
    }
    return contentView_;
}

void CollectionViewCell::setSelected(bool selected) { assign(selected_, selected); }

} // namespace platform
