#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <any>

namespace veltro {

// The contract between an input row and the form manager that tracks it:
// whether the row's value changed, the edited value to keep, and the validity
// mark. The defaults do nothing.
class ListRowCacheTableViewCell : public veltroui::ListRowTableViewCell {
public:
    using veltroui::ListRowTableViewCell::ListRowTableViewCell;

    virtual bool hasValueChanged() const;
    // The edited value (a text, a switch position); another kind of value is ignored.
    virtual void updateCache(const std::any& value);
    virtual void setCellValidity(bool valid);
    virtual void clearCellValidity();
};

} // namespace veltro
