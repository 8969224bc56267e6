/*
 * Builds a size chooser and a colour chooser by hand, without the Sandbox or the catalogue, and
 * checks them from outside: their geometry and pixels, what a screen reader is told, and how keys
 * and clicks move the selection. SetUp fills both, stacks them on a bare screen and draws it, so
 * that the tests can ask the renderer for their widgets. Both choosers report to one shared
 * delegate, whose list the last test compares with the whole run of picks.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorChooser.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorChooserDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SimpleColorChoice.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SimpleSizeChoice.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeChooser.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeChooserDelegate.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace product_choosers_render_tests {

using veltro::ColorChooser;
using veltro::SizeChooser;

// Records the picks of both choosers in one list, so a test can check their order across the two.
// The ids alone are kept; their prefixes, DEV for sizes and ITEM for colours here, tell which
// chooser a pick came from.
class Picks : public veltro::SizeChooserDelegate, public veltro::ColorChooserDelegate {
public:
    void sizeChooser(const std::shared_ptr<SizeChooser>&, const std::string& id, const std::string&) override {
        picked.push_back(id);
    }
    void colorChooser(const std::shared_ptr<ColorChooser>&, const std::string& id, const std::string&) override {
        picked.push_back(id);
    }
    std::vector<std::string> picked;
};

// Testphone 13's storage sizes and colours as the product page offers them,
// on a screen of their own in the window.
class ProductChoosersRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    void SetUp() override {
        ScreenRenderTest::SetUp();
        sizes->setDelegate(picks);
        sizes->setChoices({std::make_shared<veltro::SimpleSizeChoice>("DEV-TP13-128", "128", "GB"),
                           std::make_shared<veltro::SimpleSizeChoice>("DEV-TP13-256", "256", "GB")});
        // The selection is an index into the choices, so it is set after them: 0 is 128 GB. The
        // delegate is already in place, yet the list expected in the last test starts with the
        // first key press, so a selection set from code must not be reported as a pick.
        sizes->setCurrentSelection(0);
        colours->setDelegate(picks);
        colours->setChoices(
            {std::make_shared<veltro::SimpleColorChoice>("ITEM-TP13-128-MID", veltroui::Colors::hexString("#111827"),
                                                         "Midnight"),
             std::make_shared<veltro::SimpleColorChoice>("ITEM-TP13-128-SKY", veltroui::Colors::hexString("#7DD3FC"),
                                                         "Sky")});
        colours->setCurrentSelection(0);
        auto column = std::make_shared<platform::StackView>();
        column->setAxis(platform::StackView::Axis::vertical);
        // Leading alignment leaves the choosers at their own width instead of stretching them
        // across the column, which matters to the widths measured below.
        column->setAlignment(platform::StackView::Alignment::leading);
        column->setSpacing(16);
        column->setLayoutMargins({20, 20, 20, 20});
        column->addArrangedSubview(sizes);
        column->addArrangedSubview(colours);
        auto screen = std::make_shared<platform::ViewController>();
        screen->setTitle("Testphone 13");
        screen->view()->addSubview(column);
        push(screen);
        // The screen has to be pushed and drawn before the tests look up widgets and read their
        // sizes.
        draw();
    }

    // The fixture keeps its own hold on the delegate and the choosers, so they live through the
    // whole test and can be asked after the clicks.
    std::shared_ptr<Picks> picks = std::make_shared<Picks>();
    std::shared_ptr<SizeChooser> sizes = SizeChooser::make();
    std::shared_ptr<ColorChooser> colours = ColorChooser::make();
};

// The sizes side by side in a grey frame with the chosen one outlined; the
// swatches in a row with the chosen one ringed.
TEST_F(ProductChoosersRenderTest, TheChoosersShowTheSizesAndSwatches) {
    EXPECT_TRUE(qttest::showsLabel(root(), "128 GB"));
    EXPECT_TRUE(qttest::showsLabel(root(), "256 GB"));
    QWidget* frame = renderer->widgetFor(*sizes);
    QWidget* first = renderer->widgetFor(*sizes->buttons()[0]);
    QWidget* second = renderer->widgetFor(*sizes->buttons()[1]);
    ASSERT_TRUE(frame && first && second);
    EXPECT_EQ(first->width(), 71);
    // Both x values count from the widget's parent. If the first size began at 1, its 71 points
    // would end at 72 and the second would have to begin at 73.
    EXPECT_EQ(second->x() - (first->x() + first->width()), 1) << "one point between the sizes";
    QWidget* midnight = renderer->widgetFor(*colours->buttons()[0]->colorView());
    QWidget* sky = renderer->widgetFor(*colours->buttons()[1]->colorView());
    ASSERT_TRUE(midnight && sky);
    EXPECT_EQ(midnight->width(), 30);
    // The middle of a swatch 30 wide, clear of its edge and ring; the colour is the #7DD3FC given
    // to Sky in SetUp.
    EXPECT_TRUE(qttest::alike(qttest::pixels(sky).pixelColor(15, 15), QColor(0x7D, 0xD3, 0xFC)));
    EXPECT_GT(qttest::saveGrab(root(), "product-choosers"), 0u);
}

// A screen reader hears each size as an option named by its size, the chosen
// one picked, not the chooser's heading once per size.
TEST_F(ProductChoosersRenderTest, EachSizeIsHeardByItsOwnNameAndSelection) {
    const struct {
        std::size_t index;
        QString name;
        bool selected;
    } cases[] = {{0, "128 GB", true}, {1, "256 GB", false}};
    for (const auto& c : cases) {
        QWidget* size = renderer->widgetFor(*sizes->buttons()[c.index]);
        ASSERT_NE(size, nullptr);
        // Qt owns the interface it returns, so the test does not delete it.
        auto* face = QAccessible::queryAccessibleInterface(size);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), c.name);
        // A radio button is the role for one option out of several, and its checked state carries
        // the selection.
        EXPECT_EQ(face->role(), QAccessible::RadioButton) << c.name.toStdString();
        EXPECT_EQ(face->state().checked, c.selected) << c.name.toStdString();
    }
}

// A click on a chooser gives it the focus; then the arrow keys step it as a
// screen reader's swipes do, telling the page each pick; a click on a size
// picks it directly.
TEST_F(ProductChoosersRenderTest, ArrowKeysOnAFocusedChooserStepItsSelection) {
    QWidget* frame = renderer->widgetFor(*sizes);
    ASSERT_TRUE(frame);
    // StrongFocus takes the focus by click as well as by Tab. The test then sets the focus
    // directly, so this line is what covers the click.
    EXPECT_EQ(frame->focusPolicy(), Qt::StrongFocus);
    frame->setFocus();
    QTest::keyClick(frame, Qt::Key_Right);
    EXPECT_EQ(sizes->selection(), std::optional<std::size_t>(1));
    QTest::keyClick(frame, Qt::Key_Right);
    // The selection stops at the last index and does not wrap round to 0.
    EXPECT_EQ(sizes->selection(), std::optional<std::size_t>(1)) << "nothing past the last size";
    QTest::keyClick(frame, Qt::Key_Left);
    EXPECT_EQ(sizes->selection(), std::optional<std::size_t>(0));

    QWidget* swatches = renderer->widgetFor(*colours);
    ASSERT_TRUE(swatches);
    swatches->setFocus();
    // Up and Down run against the order of a list here: Down steps back, so at index 0 it changes
    // nothing, and Up steps forward to 1.
    QTest::keyClick(swatches, Qt::Key_Down);
    EXPECT_EQ(colours->selection(), std::optional<std::size_t>(0)) << "nothing before the first colour";
    QTest::keyClick(swatches, Qt::Key_Up);
    EXPECT_EQ(colours->selection(), std::optional<std::size_t>(1));
    draw();
    EXPECT_GT(qttest::saveGrab(root(), "product-choosers-sky"), 0u);

    QWidget* second = renderer->widgetFor(*sizes->buttons()[1]);
    ASSERT_TRUE(second);
    // The Left key put the sizes back on index 0, so this click on the second size is a real
    // change and is reported.
    QTest::mouseClick(second, Qt::LeftButton, {}, second->rect().center());
    EXPECT_EQ(sizes->selection(), std::optional<std::size_t>(1));
    // Four picks from six key presses and clicks: Right gave 256, Left gave 128, Up gave Sky and
    // the click gave 256 again. The Right past the last size and the Down before the first colour
    // left the selection as it was and must add nothing.
    EXPECT_EQ(picks->picked, (std::vector<std::string>{"DEV-TP13-256", "DEV-TP13-128", "ITEM-TP13-128-SKY",
                                                       "DEV-TP13-256"}));
}

} // namespace product_choosers_render_tests
