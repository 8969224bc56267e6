#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"

namespace platform {
class TableViewCell;
}

namespace veltro {

// The table manager of a list where any number of rows can be chosen: a tap
// on an option row hands its item to the delegate and flips the row's check
// mark. Rows that take no check mark (dividers) take no tap.
class MultiSelectTableViewManager : public ListRowTableViewManager {
public:
    void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
    // A choice's row is answered here, with or without a delegate: a tap
    // ticks it or takes its tick away. Any other row (a divider) is only read.
    bool answersTapOn(const veltroui::ListRowItem& item, const veltroui::ListRowTableViewCell& cell) const override;

private:
    static bool isChoice(const platform::TableViewCell* cell);
};

} // namespace veltro
