/*
 * Gives scroll bars one shared proxy style that paints the track and a rounded thumb itself and
 * leaves the step buttons to the platform's style. apply() sets it on a single bar or on both bars
 * of an area, and Qt then calls drawComplexControl() at each repaint. Controls other than scroll
 * bars go straight through to the base style.
 */
#include "Platform/Qt/QtScrollBarStyle.hpp"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <algorithm>

namespace platform {

namespace {

const QColor kScrollTrack(0xf2, 0xf3, 0xf5);
const QColor kThumb(0x8a, 0x8f, 0x94);
const QColor kThumbPressed(0x5f, 0x64, 0x69);
constexpr int kThumbInset = 2;

} // namespace

void QtScrollBarStyle::apply(QScrollBar* bar) {
    // The style is a child of qApp and goes with it; the QPointer then reads null, so a later call
    // makes a new one instead of using a dead pointer.
    static QPointer<QtScrollBarStyle> shared;
    if (!bar) return;
    if (!shared) {
        shared = new QtScrollBarStyle;
        shared->setParent(qApp);
    }
    if (bar->style() != shared) bar->setStyle(shared);
}

void QtScrollBarStyle::apply(QAbstractScrollArea* area) {
    if (!area) return;
    apply(area->verticalScrollBar());
    apply(area->horizontalScrollBar());
}

void QtScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->save();
    painter->fillRect(bar->rect, kScrollTrack);
    // The step buttons at the ends as the platform draws them.
    QStyleOptionSlider ends(*bar);
    // Groove and slider are masked out, or the platform's own thumb would be painted too.
    ends.subControls = bar->subControls & (SC_ScrollBarAddLine | SC_ScrollBarSubLine);
    if (ends.subControls) QProxyStyle::drawComplexControl(control, &ends, painter, widget);
    QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget);
    // With nothing to scroll, only track and buttons show. A 12 by 40 slider becomes an 8 by 36
    // thumb with radius 4.
    if (bar->maximum > bar->minimum && thumb.isValid()) {
        thumb.adjust(kThumbInset, kThumbInset, -kThumbInset, -kThumbInset);
        const qreal radius = std::min(thumb.width(), thumb.height()) / 2.0;
        const bool pressed = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(pressed ? kThumbPressed : kThumb);
        painter->drawRoundedRect(thumb, radius, radius);
    }
    painter->restore();
}

} // namespace platform
