#include "Platform/Qt/QtSheetPanel.hpp"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>

#include <algorithm>

namespace platform {

namespace {

// Room left above the tallest sheet, so the screen below still shows.
constexpr int kTopGap = 40;

class SheetLayer final : public QWidget {
public:
    explicit SheetLayer(QWidget* parent) : QWidget(parent) {
        setObjectName("sheetLayer");
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet("#sheetLayer{background: rgba(0,0,0,0.4);}");
        sheet = new QFrame(this);
        sheet->setObjectName("sheet");
        sheet->setStyleSheet("#sheet{background:white; border-top-left-radius:12px; border-top-right-radius:12px;}");
        auto* column = new QVBoxLayout(sheet);
        column->setContentsMargins(0, 12, 0, 0);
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
    }
};

} // namespace

QWidget* QtSheetPanel::make(QWidget* parent, const std::function<QWidget*(QWidget* sheet)>& content) {
    auto* layer = new SheetLayer(parent);
    layer->sheet->layout()->addWidget(content(layer->sheet));
    return layer;
}

} // namespace platform
