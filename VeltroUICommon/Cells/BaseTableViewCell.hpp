#pragma once

#include "Platform/UI/TableViewCell.hpp"

#include <memory>

namespace veltroui {

class ListRowItem;

// A table cell filled from a row item.
class BaseTableViewCell : public platform::TableViewCell {
public:
    using platform::TableViewCell::TableViewCell;

    // Keeps the item; subclasses copy its fields into their views, then call this.
    virtual void configure(const std::shared_ptr<ListRowItem>& item);
    std::shared_ptr<ListRowItem> item() const { return item_; }

    void prepareForReuse() override;

private:
    std::shared_ptr<ListRowItem> item_;
};

} // namespace veltroui
