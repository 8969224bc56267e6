/*
 * Feeds one table manager six lists of sections in a row and, after each, compares the headers on
 * the shown table with the names just given. The manager and table live through the whole test, so
 * each list meets what the one before it left behind. A lambda reads the headers back from the
 * table itself and checks on the way that no two sections share a header view.
 */
#include <gtest/gtest.h>

#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreTableViewManager.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Views/SectionHeaderView.hpp"
#include "tests/support/ShownScreen.hpp"

#include <memory>
#include <string>
#include <vector>

namespace find_store_table_view_manager_tests {

using veltro::FindStoreTableViewManager;
using veltroui::ListRowSection;

std::shared_ptr<veltroui::ListRowItem> row(const std::string& title) {
    return veltroui::ListRowItem::make(
        {.id = title, .title = title, .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier});
}

// The headers the table shows after each reload: the name of every named
// section, each in a header of its own on the table, whether the names
// changed since the last reload or not.
TEST(FindStoreTableViewManager, EveryReloadShowsTheSectionsNamesItHas) {
    auto loop = platform::TestRunLoop::install();
    auto table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 600});
    auto manager = std::make_shared<FindStoreTableViewManager>();
    manager->setTableView(table);
    manager->registerTableViewCell();
    testsupport::ShownScreen shown(table);
    // A section without a header of the expected type counts as "", the same text an unnamed
    // section has in the lists below, so the result compares directly with the names passed in.
    const auto titles = [&] {
        std::vector<std::string> names;
        std::vector<const platform::View*> views;
        for (int s = 0; s < table->numberOfSections(); ++s) {
            auto header = std::dynamic_pointer_cast<veltroui::SectionHeaderView>(table->headerView(s));
            names.push_back(header ? header->titleLabel()->text() : "");
            if (!header) continue;
            views.push_back(header.get());
            EXPECT_TRUE(header->isSubviewOf(*table)) << header->titleLabel()->text();
        }
        // Compares the views and not their texts: where two sections are both named "Your store",
        // one header serving both would still give the right names.
        for (std::size_t i = 0; i < views.size(); ++i) {
            for (std::size_t j = i + 1; j < views.size(); ++j) EXPECT_NE(views[i], views[j]) << "a header shown twice";
        }
        return names;
    };
    // Order matters, as each list is a change from the one above: the same names, one name
    // changed, an unnamed section put first, a name used twice among three sections, then down to
    // one.
    const std::vector<std::vector<std::string>> reloads = {
        {"Your store", "Stores with your device"},
        {"Your store", "Stores with your device"},
        {"Your store", "Stores near 60657"},
        {"", "Your store"},
        {"Your store", "Your store", "Stores near 60657"},
        {"Stores near 60657"},
    };
    for (const auto& names : reloads) {
        std::vector<ListRowSection> sections;
        for (const auto& name : names) sections.emplace_back(name, std::vector{row("Veltro Loop")});
        manager->displayActionListRow(sections);
        EXPECT_EQ(titles(), names);
    }
}

} // namespace find_store_table_view_manager_tests
