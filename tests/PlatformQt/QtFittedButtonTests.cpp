#include "QtTestApplication.hpp"

#include "Platform/Qt/QtFittedButton.hpp"

#include <QApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace qt_fitted_button_tests {

using platform::QtFittedButton;

class RoomButton : public QtFittedButton {
public:
    using QtFittedButton::QtFittedButton;
    using QtFittedButton::titleRoom;
};

// The size the title gets when every half-point step down from its own size
// is tried in turn: the largest at which it fits, else the least.
double steppedFit(const QFont& own, const QString& title, int room) {
    QFont font = own;
    double size = own.pointSizeF();
    while (QFontMetrics(font).horizontalAdvance(title) > room && size > QtFittedButton::kLeastPointSize) {
        size = std::max(QtFittedButton::kLeastPointSize, size - QtFittedButton::kFitStep);
        font.setPointSizeF(size);
    }
    return size;
}

// A title fitted to a narrow button gets the size a step-by-step search gives,
// whatever the title's own size (on the half-point steps or not) and however
// far it must shrink: not at all, one step, several, down to the least size.
TEST(QtFittedButton, ATitleGetsTheLargestHalfPointStepAtWhichItFits) {
    qtTestApplication();
    struct Case {
        const char* title;
        double ownSize;
        int width;
    };
    const Case cases[] = {
        {"Usage", 9.0, 90},        {"Dashboard", 9.0, 90},     {"Dashboard", 9.0, 70},
        {"Dashboard", 10.3, 70},   {"Notifications", 12.0, 80}, {"Notifications", 12.0, 40},
        {"Pay my bill now", 11.0, 60}, {"Billing", 9.0, 52},    {"Support", 14.0, 75},
    };
    for (const auto& c : cases) {
        QWidget holder;
        holder.resize(400, 60);
        auto* button = new RoomButton(c.title, &holder);
        QFont own = button->font();
        own.setPointSizeF(c.ownSize);
        button->setTitleFont(own);
        button->setGeometry(0, 0, c.width, 40);
        holder.show();
        QApplication::processEvents();
        const int room = button->titleRoom();
        const std::string label = std::string(c.title) + " at " + std::to_string(c.width);
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), steppedFit(own, c.title, room)) << label;
        const bool fitsWhole = QFontMetrics(button->font()).horizontalAdvance(c.title) <= room;
        EXPECT_EQ(button->shownTitle() == c.title, fitsWhole) << label;
    }
}

} // namespace qt_fitted_button_tests
