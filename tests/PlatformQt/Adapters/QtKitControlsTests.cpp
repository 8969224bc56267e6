/*
 * Shows two star ratings and a round check box in a real window, then checks them by sampling
 * pixels and sending mouse clicks. Each test builds its own screen of controls, hands the window
 * to a renderer and asks it for the widget that stands for a control. A click changes the
 * control's state and its change counter; the renderer is then updated before pixels are read
 * again. One test also reads the window's text outline.
 */
#include "../QtRenderTestSupport.hpp"

#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroUICommon/Views/FloatRatingView.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"

#include <QTest>

#include <gtest/gtest.h>

using namespace platform;
using veltroui::FloatRatingView;
using veltroui::RoundedCheckbox;

namespace qt_kit_controls_tests {

using QtKitControlsTest = qttest::QtWindowTest;

// The screen sets no colours on its controls, so these have to match what the ratings and the box
// paint by default.
const QColor kGold(0xf5, 0xb4, 0x00);
const QColor kEmptyStar(0xc4, 0xc8, 0xcc);
const QColor kTint(0x00, 0x5c, 0xb9);

// The centre of the n-th star (1-based) of a 20-pixel row of stars, a few pixels left or right of it.
QPoint star(int n, int dx = 0) { return {(n - 1) * 24 + 10 + dx, 10}; }

// The change actions capture this object's address, so a copy would share the controls while their
// changes still counted on the first object.
struct KitScreen {
    std::shared_ptr<FloatRatingView> rating = std::make_shared<FloatRatingView>();
    std::shared_ptr<FloatRatingView> shownOnly = std::make_shared<FloatRatingView>();
    std::shared_ptr<RoundedCheckbox> agree = std::make_shared<RoundedCheckbox>();
    std::shared_ptr<Window> window;
    int ratingChanges = 0;
    int boxChanges = 0;

    KitScreen() {
        rating->setEditable(true);
        // Set before the action is added, so the counter starts at 0 whatever the setter reports.
        rating->setRating(3.5);
        rating->addAction(ControlEvent::valueChanged, [this] { ++ratingChanges; });
        // This one never gets setEditable(true): the second half of the star test relies on that.
        shownOnly->setRating(2);
        agree->setAccessibilityLabel("I agree");
        agree->addAction(ControlEvent::valueChanged, [this] { ++boxChanges; });
        auto row = std::make_shared<StackView>();
        row->setAxis(StackView::Axis::horizontal);
        row->setSpacing(8);
        row->setAlignment(StackView::Alignment::center);
        auto text = std::make_shared<Label>();
        text->setText("I agree to the terms");
        row->addArrangedSubview(agree);
        row->addArrangedSubview(text);
        auto column = std::make_shared<StackView>();
        column->setAxis(StackView::Axis::vertical);
        column->setSpacing(12);
        // Leading alignment leaves the ratings at their own width, which the size check and the
        // star positions depend on.
        column->setAlignment(StackView::Alignment::leading);
        column->setLayoutMargins({16, 16, 16, 16});
        column->addArrangedSubview(rating);
        column->addArrangedSubview(shownOnly);
        column->addArrangedSubview(row);
        window = qttest::windowShowing(column, "Rate us");
    }
};

// Stars are drawn full, half and empty at their size; a click on a star of an
// editable rating rates it through the drivers; a rating that only shows
// leaves the click to the view around it (a card opens on it).
TEST_F(QtKitControlsTest, StarsShowTheRatingAndAClickOnAStarRatesIt) {
    // Declared before the renderer and so destroyed after it: the window and counters outlive the
    // widgets.
    KitScreen kit;
    QtRenderer renderer(kit.window);
    QWidget* root = renderer.widget();
    root->show();
    QWidget* stars = renderer.widgetFor(*kit.rating);
    ASSERT_TRUE(stars);
    // Five 20-pixel stars and four 4-pixel gaps make 116 x 20, the same 24-pixel step that star()
    // counts in.
    EXPECT_EQ(stars->size(), QSize(5 * 20 + 4 * 4, 20));

    QImage shown = qttest::pixels(stars);
    EXPECT_TRUE(qttest::alike(shown.pixelColor(star(3)), kGold)) << "third star full";
    // The fourth star spans x 72 to 92 with its centre at 82, so these samples at 79 and 85 fall
    // on either side of the half.
    EXPECT_TRUE(qttest::alike(shown.pixelColor(star(4, -3)), kGold)) << "fourth star's left half";
    EXPECT_TRUE(qttest::alike(shown.pixelColor(star(4, 3)), kEmptyStar)) << "fourth star's right half";
    EXPECT_TRUE(qttest::alike(shown.pixelColor(star(5)), kEmptyStar)) << "fifth star empty";
    EXPECT_GT(qttest::saveGrab(root, "kit-rating-and-checkbox"), 0u);

    // QTest delivers the click before it returns, so the rating and the counter can be read at
    // once.
    QTest::mouseClick(stars, Qt::LeftButton, {}, star(5));
    EXPECT_DOUBLE_EQ(kit.rating->rating(), 5.0);
    EXPECT_EQ(kit.ratingChanges, 1);
    renderer.update();
    EXPECT_TRUE(qttest::alike(qttest::pixels(stars).pixelColor(star(5)), kGold));

    QWidget* still = renderer.widgetFor(*kit.shownOnly);
    ASSERT_TRUE(still);
    QTest::mouseClick(still, Qt::LeftButton, {}, star(4));
    EXPECT_DOUBLE_EQ(kit.shownOnly->rating(), 2.0);
    // An unchanged rating would also fit a click that was taken and then refused; this rules that
    // out.
    EXPECT_NE(UIDriver::lastResult().refusal(), Refusal::notEditable) << "the stars do not take the click";
}

// The round check box is a ring until a click checks it: then it is filled
// in the tint. The outline prints both controls.
TEST_F(QtKitControlsTest, ARoundCheckboxFillsWhenAClickChecksIt) {
    KitScreen kit;
    QtRenderer renderer(kit.window);
    QWidget* root = renderer.widget();
    root->show();
    QWidget* box = renderer.widgetFor(*kit.agree);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->size(), QSize(24, 24));
    EXPECT_TRUE(qttest::alike(qttest::pixels(box).pixelColor(12, 12), Qt::white)) << "an empty ring";
    // This corner lies about 15 pixels from the centre, beyond the radius of 12. It may come out
    // near white or almost transparent.
    EXPECT_TRUE(qttest::alike(qttest::pixels(box).pixelColor(1, 1), Qt::white, 60) ||
                qttest::pixels(box).pixelColor(1, 1).alpha() < 40)
        << "a round box leaves its corners empty";

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_TRUE(kit.agree->isChecked());
    EXPECT_EQ(kit.boxChanges, 1);
    renderer.update();
    // Sampled 7 pixels above the centre, well inside the edge, so a coloured ring alone would not
    // pass.
    EXPECT_TRUE(qttest::alike(qttest::pixels(box).pixelColor(12, 5), kTint)) << "filled in the tint";
    EXPECT_NE(OutlineRenderer::render(*kit.window).find("[x] I agree"), std::string::npos);
    // Three full stars, a half sign and an empty star: the 3.5 set at the start, as this test
    // clicks only the box.
    EXPECT_NE(OutlineRenderer::render(*kit.window).find("\u2605\u2605\u2605\u00BD\u2606 3.5/5"), std::string::npos);

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_FALSE(kit.agree->isChecked());
}

} // namespace qt_kit_controls_tests
