/*
 * Splits the width a page has beyond the measure into equal side margins, at keep() and again
 * whenever the page is resized.
 */
#include "Platform/Qt/QtReadableMeasure.hpp"

#include <QBoxLayout>
#include <QEvent>
#include <QWidget>

namespace platform {

QtReadableMeasure::QtReadableMeasure(QWidget* page, QBoxLayout* layout, int measure)
    : QObject(page), page_(page), layout_(layout), measure_(measure) {}

void QtReadableMeasure::keep(QWidget* page, QBoxLayout* layout, int measure) {
    if (!page || !layout) return;
    // Owned by the page as its QObject child, so it is deleted with it.
    auto* keeper = new QtReadableMeasure(page, layout, measure);
    page->installEventFilter(keeper);
    keeper->fit();
}

bool QtReadableMeasure::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && event->type() == QEvent::Resize) fit();
    return false;
}

void QtReadableMeasure::fit() {
    // A page 1000 wide with measure 640 gets 180 a side; a narrower one gets 0, not a negative
    // margin.
    const int side = std::max(0, (page_->width() - measure_) / 2);
    const QMargins now = layout_->contentsMargins();
    if (now.left() == side && now.right() == side) return;
    layout_->setContentsMargins(side, now.top(), side, now.bottom());
}

} // namespace platform
