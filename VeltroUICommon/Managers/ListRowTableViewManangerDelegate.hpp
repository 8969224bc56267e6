#pragma once

#include <memory>

namespace veltroui {

class ListRowItem;

// Hears which row a user tapped. The kit's name is spelled so ("Manange",
// not ListRowTableViewManagerDelegate), and every adopter uses it.
class ListRowTableViewManangerDelegate {
public:
    virtual ~ListRowTableViewManangerDelegate() = default;
    virtual void selectedItem(const std::shared_ptr<ListRowItem>& item) = 0;
    // Whether a tap on the row does something here. A delegate that lets some
    // rows (or all) be says which: those are only read.
    virtual bool answers(const ListRowItem&) const { return true; }
};

} // namespace veltroui
