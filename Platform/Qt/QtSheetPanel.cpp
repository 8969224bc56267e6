#include "Platform/Qt/QtSheetPanel.hpp"

#include "Platform/Qt/QtAccessibleViews.hpp"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>

namespace platform {

namespace {

// Room left above the tallest sheet, so the screen below still shows.
constexpr int kTopGap = 40;
constexpr int kCornerRadius = 12;

class SheetLayer final : public QWidget {
public:
    explicit SheetLayer(QWidget* parent) : QWidget(parent) {
        setObjectName("sheetLayer");
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet("#sheetLayer{background: rgba(0,0,0,0.4);}");
        sheet = new QFrame(this);
        sheet->setObjectName("sheet");
        sheet->setStyleSheet("#sheet{background:white; border-top-left-radius:12px; border-top-right-radius:12px;}");
        // The content starts at the top edge: a screen with a background of its
        // own paints it there, and no band of the white backing shows above it.
        // The sheet's outline clips it to the rounded top corners.
        auto* column = new QVBoxLayout(sheet);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
    }
    QFrame* sheet = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override { place(); }
    void showEvent(QShowEvent*) override { place(); }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) place();
        return QWidget::event(event);
    }

private:
    void place() {
        const int w = width();
        const int wanted = sheet->hasHeightForWidth() ? sheet->heightForWidth(w) : sheet->sizeHint().height();
        const int h = std::clamp(wanted, 0, std::max(0, height() - kTopGap));
        sheet->setGeometry(0, height() - h, w, h);
        QPainterPath outline;
        outline.addRoundedRect(QRectF(0, 0, w, h + kCornerRadius), kCornerRadius, kCornerRadius);
        sheet->setMask(QRegion(outline.toFillPolygon().toPolygon()));
    }
};

} // namespace

QWidget* QtSheetPanel::make(QWidget* parent, const QString& title,
                            const std::function<QWidget*(QWidget* sheet)>& content) {
    auto* layer = new SheetLayer(parent);
    // What the focus comes into is said first: a dialog, by the screen's title.
    QtAccessibleViews::markAlert(layer->sheet, QAccessible::Dialog);
    layer->sheet->setAccessibleName(title);
    layer->sheet->layout()->addWidget(content(layer->sheet));
    return layer;
}

bool QtSheetPanel::isSheet(const QWidget* layer) { return dynamic_cast<const SheetLayer*>(layer) != nullptr; }

} // namespace platform
