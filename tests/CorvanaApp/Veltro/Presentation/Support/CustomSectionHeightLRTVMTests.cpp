#include <gtest/gtest.h>

#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Views/SectionHeaderView.hpp"
#include "tests/support/ShownScreen.hpp"

#include <memory>
#include <optional>
#include <string>

namespace custom_section_height_lrtvm_tests {

using veltro::CustomSectionHeightLRTVM;
using veltroui::ListRowSection;

std::shared_ptr<veltroui::ListRowItem> row(const std::string& title) {
    return veltroui::ListRowItem::make(
        {.id = title, .title = title, .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier});
}

// A manager whose heights are its own: the header view must follow them.
class TallerHeaders : public CustomSectionHeightLRTVM {
public:
    std::optional<double> heightForHeaderInSection(platform::TableView&, int) override { return 72.0; }
};

class CustomSectionHeightLRTVMTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 0});
    }
    void use(std::shared_ptr<CustomSectionHeightLRTVM> m) {
        manager = std::move(m);
        manager->setTableView(table);
        manager->registerTableViewCell();
        shown = std::make_unique<testsupport::ShownScreen>(table);
    }
    std::shared_ptr<veltroui::SectionHeaderView> header(int section) {
        return std::dynamic_pointer_cast<veltroui::SectionHeaderView>(manager->viewForHeaderInSection(*table, section));
    }

    std::shared_ptr<platform::TestRunLoop> loop;
    std::shared_ptr<platform::TableView> table;
    std::shared_ptr<CustomSectionHeightLRTVM> manager;
    std::unique_ptr<testsupport::ShownScreen> shown;
};

// A named section gets a 50-point heading with its name; an unnamed one gets
// a zero-height header, so its rows follow the rows above at once.
TEST_F(CustomSectionHeightLRTVMTest, NamedSectionsGetAFiftyPointHeadingUnnamedOnesNone) {
    use(std::make_shared<CustomSectionHeightLRTVM>());
    manager->displayActionListRow({ListRowSection("", {row("Card")}), ListRowSection("Help", {row("Chat with us")}),
                                   ListRowSection("", {row("Store locator")})});

    EXPECT_EQ(manager->heightForHeaderInSection(*table, 0), 0.0);
    EXPECT_EQ(manager->heightForHeaderInSection(*table, 1), 50.0);
    EXPECT_EQ(manager->heightForHeaderInSection(*table, 2), 0.0);
    EXPECT_EQ(manager->heightForHeaderInSection(*table, 3), 0.0) << "a section the list does not hold";

    auto named = header(1);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->titleLabel()->text(), "Help");
    EXPECT_EQ(named->titleLabel()->textColor(), platform::Color::black());
    EXPECT_TRUE(named->titleLabel()->accessibilityTraits() & platform::AccessibilityTraits::header);
    EXPECT_EQ(named->bottomDivider()->backgroundColor(), platform::Color::clear()) << "no divider line shows";
    EXPECT_EQ(named->frame(), (platform::Rect{0, 0, 375, 50}));
    EXPECT_NE(header(1), named) << "each request makes a new view";

    auto unnamed = header(0);
    ASSERT_TRUE(unnamed) << "an empty name still gets a view, of no height";
    EXPECT_EQ(unnamed->frame().height, 0.0);
    EXPECT_EQ(header(3), nullptr);

    // The table lays the rows out with these heights.
    const auto first = table->rectForRow({0, 0});
    const auto second = table->rectForRow({1, 0});
    const auto third = table->rectForRow({2, 0});
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(second->y, first->maxY() + 50.0);
    EXPECT_EQ(third->y, second->maxY());
}

TEST_F(CustomSectionHeightLRTVMTest, BeforeAnythingIsShownNoSectionGetsAHeader) {
    use(std::make_shared<CustomSectionHeightLRTVM>());
    EXPECT_EQ(manager->heightForHeaderInSection(*table, 0), 0.0);
    EXPECT_EQ(header(0), nullptr);
}

TEST_F(CustomSectionHeightLRTVMTest, TheHeaderViewTakesTheHeightOfAnOverride) {
    use(std::make_shared<TallerHeaders>());
    manager->displayActionListRow({ListRowSection("Help", {row("Chat with us")})});
    auto view = header(0);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->frame().height, 72.0);
}

} // namespace custom_section_height_lrtvm_tests
