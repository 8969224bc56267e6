#include "../QtRenderTestSupport.hpp"

#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Window.hpp"

#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

namespace qt_table_cell_adapter_tests {

using Accessory = TableViewCell::AccessoryType;

// One row per case: its text and accessory; the last row carries a switch as its accessory view.
class Settings : public TableViewDataSource {
public:
    struct Row {
        std::string text;
        Accessory accessory;
    };
    std::vector<Row> rows = {{"Plan details", Accessory::disclosureIndicator},
                             {"Spanish", Accessory::checkmark},
                             {"Device help", Accessory::detailButton},
                             {"Version 4.2", Accessory::none}};
    std::shared_ptr<Switch> paperless = std::make_shared<Switch>();

    int numberOfRowsInSection(TableView&, int) override { return static_cast<int>(rows.size()) + 1; }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView& table, const IndexPath& ip) override {
        auto cell = table.dequeueReusableCell("row");
        if (ip.row < static_cast<int>(rows.size())) {
            cell->textLabel()->setText(rows[ip.row].text);
            cell->setAccessoryType(rows[ip.row].accessory);
            if (ip.row == 2) cell->imageView()->setImageNamed("icon-device");
        } else {
            cell->textLabel()->setText("Paperless billing");
            cell->setAccessoryView(paperless);
        }
        cell->setLayoutMargins({0, 0, 0, 0});
        return cell;
    }
};

using QtTableCellAdapterTest = qttest::QtWindowTest;

// Whether the row's widget paints something other than white in its last
// 32 pixels (where the accessory sits), on the line through its middle.
bool marksItsRightEnd(QWidget* row) {
    const QImage image = qttest::pixels(row);
    for (int x = image.width() - 32; x < image.width(); ++x) {
        if (!qttest::alike(image.pixelColor(x, image.height() / 2), Qt::white, 30)) return true;
    }
    return false;
}

// Each row shows its accessory at its right end as the outline prints it:
// a chevron, a checkmark, a detail button, nothing, or the row's own view.
// Clicking on the mark selects the row as a click anywhere on it does.
TEST_F(QtTableCellAdapterTest, RowsShowTheirAccessoriesAtTheRightEnd) {
    auto settings = std::make_shared<Settings>();
    auto table = std::make_shared<TableView>();
    table->registerCell("row", [] { return std::make_shared<TableViewCell>(); });
    table->setRowHeight(48);
    table->setDataSource(settings);
    auto window = qttest::windowShowing(table, "Settings");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();

    const std::vector<bool> marked = {true, true, true, false};
    for (std::size_t i = 0; i < marked.size(); ++i) {
        auto cell = table->cellForRow({0, static_cast<int>(i)});
        QWidget* row = renderer.widgetFor(*cell);
        ASSERT_TRUE(row) << settings->rows[i].text;
        EXPECT_EQ(marksItsRightEnd(row), marked[i]) << settings->rows[i].text;
    }
    QWidget* toggle = renderer.widgetFor(*settings->paperless);
    QWidget* lastRow = renderer.widgetFor(*table->cellForRow({0, 4}));
    ASSERT_TRUE(toggle && lastRow);
    EXPECT_TRUE(toggle->isVisibleTo(root));
    EXPECT_GT(qttest::placeIn(toggle, lastRow).x(), lastRow->width() / 2) << "the accessory view sits at the right";
    EXPECT_LE(qttest::placeIn(toggle, lastRow).x() + toggle->width(), lastRow->width());

    // A row's icon is its named image, drawn before its text.
    auto helpRow = table->cellForRow({0, 2});
    QWidget* icon = renderer.widgetFor(*helpRow->imageView());
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->isVisibleTo(root));
    EXPECT_GT(icon->width(), 0);
    EXPECT_LT(qttest::placeIn(icon, renderer.widgetFor(*helpRow)).x(), renderer.widgetFor(*helpRow)->width() / 4);
    EXPECT_EQ(helpRow->imageView()->image()->name, "icon-device");

    const auto outline = OutlineRenderer::render(*window);
    EXPECT_NE(outline.find("- Plan details >"), std::string::npos);
    EXPECT_NE(outline.find("- Spanish \u2713"), std::string::npos);

    QWidget* first = renderer.widgetFor(*table->cellForRow({0, 0}));
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() - 16, first->height() / 2));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 0})) << "a click on the chevron selects the row";
    EXPECT_GT(qttest::saveGrab(root, "row-accessories"), 0u);
}

} // namespace qt_table_cell_adapter_tests
