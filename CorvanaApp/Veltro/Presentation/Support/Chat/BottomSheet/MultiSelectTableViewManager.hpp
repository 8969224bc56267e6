#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"

namespace veltro {

// The table manager of a list where any number of rows can be chosen: a tap
// on an option row hands its item to the delegate and flips the row's check
// mark. Rows that take no check mark (dividers) take no tap.
class MultiSelectTableViewManager : public ListRowTableViewManager {
public:
    void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
    // Its rows are answered here, with or without a delegate.
    bool answersTapOn(const veltroui::ListRowItem&) const override { return true; }
};

} // namespace veltro
