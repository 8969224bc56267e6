#pragma once

#include "CorvanaApp/Carrier/Presentation/Utils/ExpandableCell.hpp"
#include "VeltroUICommon/Managers/BaseListRowTableViewManager.hpp"

namespace veltro {

class TwoButtonsTableViewCell;

// The application's table manager for list-row tables. On top of the kit's it
// binds the right button of a two-button row (the form's confirming button)
// and sets its enabled state, records the heights of rows that open and close
// in place, and gives inline alert rows their own height.
class ListRowTableViewManager : public veltroui::BaseListRowTableViewManager, public ExpandableCellDelegate {
public:
    ListRowTableViewManager();

    std::shared_ptr<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                          const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
    // Records the height of the row's cell while it is shown; nothing is reloaded.
    void updateTableViewCellHeight(platform::TableView& table,
                                   const platform::IndexPath& indexPath) override;

private:
    veltroui::CastMemo<TwoButtonsTableViewCell> buttonCells_;
    veltroui::CastMemo<ExpandableCell> expandableCells_;
};

} // namespace veltro
