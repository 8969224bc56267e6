#include "../QtRenderTestSupport.hpp"

#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace qt_button_adapter_tests {

using QtButtonAdapterTest = qttest::QtWindowTest;

// How far a part of the window is from white: the sum over its pixels of what
// each channel lacks of 255.
double inkIn(const QImage& shown, const QRect& part) {
    double ink = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            ink += 3 * 255 - c.red() - c.green() - c.blue();
        }
    }
    return ink;
}

// The looks a screen gives its buttons: the kit's filled and outlined ones, the
// wallet sheet's white on black and a bare title in the tint.
struct Looks {
    std::shared_ptr<veltroui::CorvanaButton> filled = std::make_shared<veltroui::CorvanaButton>();
    std::shared_ptr<veltroui::CorvanaButton> outlined = std::make_shared<veltroui::CorvanaButton>();
    std::shared_ptr<Button> wallet = std::make_shared<Button>();
    std::shared_ptr<Button> bare = std::make_shared<Button>();
    std::shared_ptr<Window> window;

    Looks() {
        filled->setTitle("Next");
        filled->apply(veltroui::ButtonStyle::primary);
        outlined->setTitle("Cancel");
        outlined->apply(veltroui::ButtonStyle::secondary);
        wallet->setTitle("Pay with Visa");
        wallet->setTitleColor(Color::white());
        wallet->setBackgroundColor(Color::black());
        wallet->setFixedHeight(44);
        bare->setTitle("Edit");
        auto column = std::make_shared<StackView>();
        column->setAxis(StackView::Axis::vertical);
        column->setSpacing(12);
        column->setLayoutMargins({16, 16, 16, 16});
        for (const auto& b : buttons()) column->addArrangedSubview(b);
        window = qttest::windowShowing(column, "Payment");
    }
    std::vector<std::shared_ptr<Button>> buttons() const { return {filled, outlined, wallet, bare}; }
};

// A button that is off shows so, whatever colours it was given: far fainter
// than the same button on, and it is as plain again once it is on.
TEST_F(QtButtonAdapterTest, AButtonThatIsOffLooksFainterThanWhenItIsOn) {
    Looks looks;
    const auto buttons = looks.buttons();
    QtRenderer renderer(looks.window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();
    auto partOf = [&](const std::shared_ptr<Button>& b) {
        QWidget* w = renderer.widgetFor(*b);
        return w ? QRect(qttest::placeIn(w, root), w->size()) : QRect();
    };
    std::vector<double> on;
    for (const auto& b : buttons) on.push_back(inkIn(qttest::pixels(root), partOf(b)));
    for (const auto& b : buttons) b->setEnabled(false);
    renderer.update();
    qttest::settle();
    EXPECT_GT(qttest::saveGrab(root, "buttons-off"), 0u);
    const QImage off = qttest::pixels(root);
    for (std::size_t i = 0; i < on.size(); ++i) {
        const auto& b = buttons[i];
        SCOPED_TRACE(b->currentTitle());
        ASSERT_GT(on[i], 0.0);
        EXPECT_LT(inkIn(off, partOf(b)), 0.7 * on[i]) << "the button off is drawn as bold as on";
    }
    for (const auto& b : buttons) b->setEnabled(true);
    renderer.update();
    qttest::settle();
    const QImage again = qttest::pixels(root);
    for (std::size_t i = 0; i < on.size(); ++i) {
        EXPECT_NEAR(inkIn(again, partOf(buttons[i])), on[i], 0.05 * on[i]) << "on again, as before";
    }
}

} // namespace qt_button_adapter_tests
