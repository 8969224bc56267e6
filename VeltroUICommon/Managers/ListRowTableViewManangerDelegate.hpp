#pragma once

#include <memory>

namespace veltroui {

class ListRowItem;

// Hears which row a user tapped.
class ListRowTableViewManangerDelegate {
public:
    virtual ~ListRowTableViewManangerDelegate() = default;
    virtual void selectedItem(const std::shared_ptr<ListRowItem>& item) = 0;
};

} // namespace veltroui
