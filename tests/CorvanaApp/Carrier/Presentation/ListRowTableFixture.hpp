#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "Ornamentable/FontDefinerProvider.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "tests/support/ShownScreen.hpp"

#include <memory>
#include <vector>

// A list-row table of the application, as screens set it up: the application's
// table manager over a table 375 points wide that shows every row, on the virtual clock,
// in a shown window so that the drivers can reach its rows.
namespace list_row_table_fixture {

struct ListRowTable {
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<platform::TableView> table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 0});
    std::shared_ptr<veltro::ListRowTableViewManager> manager = std::make_shared<veltro::ListRowTableViewManager>();
    testsupport::ShownScreen shown{table};

    ListRowTable() {
        ornamentable::FontDefinerProvider::sharedInstance()->registerProvider(
            [](ornamentable::FontStyle style) { return std::make_shared<veltroui::FontStyles>(style); });
        manager->setTableView(table);
        manager->registerTableViewCell();
        manager->removeExtraDividers();
    }

    void show(std::vector<std::shared_ptr<veltroui::ListRowItem>> rows) {
        manager->displayActionListRow({veltroui::ListRowSection("", std::move(rows))});
    }

    template <typename Cell>
    std::shared_ptr<Cell> cellAt(int row, int section = 0) const {
        return std::dynamic_pointer_cast<Cell>(table->cellForRow({section, row}));
    }

    // The one row's cell, shown alone.
    template <typename Cell>
    std::shared_ptr<Cell> showOne(const std::shared_ptr<veltroui::ListRowItem>& item) {
        show({item});
        return cellAt<Cell>(0);
    }
};

} // namespace list_row_table_fixture
