#include "Platform/Qt/QtFittedButton.hpp"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace platform {

QtFittedButton::QtFittedButton(const QString& title, QWidget* parent)
    : QPushButton(title, parent), titleFont_(font()) {}

void QtFittedButton::setTitle(const QString& title) {
    if (title == text()) return;
    setText(title);
    fitTitle();
}

void QtFittedButton::setTitleFont(const QFont& font) {
    titleFont_ = font;
    fitTitle();
}

int QtFittedButton::titleRoom() const {
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this) +
                       style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return width() - 2 * margin;
}

QString QtFittedButton::shownTitle() const {
    return QFontMetrics(font()).elidedText(text(), Qt::ElideRight, std::max(0, titleRoom()));
}

void QtFittedButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    fitTitle();
}

void QtFittedButton::showEvent(QShowEvent* event) {
    QPushButton::showEvent(event);
    fitTitle();
}

void QtFittedButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = shownTitle();
    painter.drawControl(QStyle::CE_PushButton, option);
}

void QtFittedButton::fitTitle() {
    // A button not shown yet has no width of its own (a new one is made
    // before its row lays it out): it fits its title once shown, and until
    // then tries no smaller sizes.
    if (!isVisible()) return;
    const int room = titleRoom();
    if (room <= 0) return;
    const QString title = text();
    QFont fitted = titleFont_;
    const double own = fitted.pointSizeF() > 0 ? fitted.pointSizeF() : 10.0;
    double size = own;
    int width = QFontMetrics(fitted).horizontalAdvance(title);
    if (width > room && size > kLeastPointSize) {
        // The title is fitted in half-point steps down from its own size, to
        // the largest step at which it fits. Every size measured loads a font
        // of its own (a few tenths of a millisecond each), so the search
        // starts at the step the width's proportion to the size points at.
        const auto sizeAt = [&](int step) { return std::max(kLeastPointSize, own - step * kFitStep); };
        const auto fits = [&](int step) {
            QFont font = titleFont_;
            font.setPointSizeF(sizeAt(step));
            return QFontMetrics(font).horizontalAdvance(title) <= room;
        };
        // The last step is the least size (the old one, when it is not a whole step away).
        const int last = static_cast<int>(std::ceil((own - kLeastPointSize) / kFitStep));
        int step = std::clamp(static_cast<int>(std::ceil((own - own * room / width) / kFitStep)), 1, last);
        if (fits(step)) {
            while (step > 1 && fits(step - 1)) --step;
        } else {
            while (step < last && !fits(step + 1)) ++step;
            if (step < last) ++step;
        }
        size = sizeAt(step);
        fitted.setPointSizeF(size);
    }
    if (fitted != font()) setFont(fitted);
}

} // namespace platform
