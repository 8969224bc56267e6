#include "Platform/Qt/QtFittedButton.hpp"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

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
    QFont fitted = titleFont_;
    double size = fitted.pointSizeF() > 0 ? fitted.pointSizeF() : 10.0;
    while (QFontMetrics(fitted).horizontalAdvance(text()) > room && size > kLeastPointSize) {
        size = std::max(kLeastPointSize, size - 0.5);
        fitted.setPointSizeF(size);
    }
    if (fitted != font()) setFont(fitted);
}

} // namespace platform
