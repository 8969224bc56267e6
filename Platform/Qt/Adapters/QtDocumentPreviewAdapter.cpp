#include "Platform/Qt/Adapters/QtDocumentPreviewAdapter.hpp"

#include "Platform/UI/DocumentPreviewView.hpp"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSizeF>
#include <QString>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr const char* kDocumentPreviewLoadedFile = "veltroLoadedDocument";
constexpr int kPageGap = 12;

// The document's pages one under the other, each as wide as the view, on a
// grey ground. The pages are drawn here, on the window's thread, so no
// rendering thread outlives the view.
class DocumentPages final : public QScrollArea {
public:
    explicit DocumentPages(QWidget* parent) : QScrollArea(parent), document_(new QPdfDocument(this)) {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        auto* content = new QWidget;
        content->setAutoFillBackground(true);
        QPalette ground = content->palette();
        ground.setColor(QPalette::Window, QColor(0xe5, 0xe5, 0xea));
        content->setPalette(ground);
        column_ = new QVBoxLayout(content);
        column_->setContentsMargins(kPageGap, kPageGap, kPageGap, kPageGap);
        column_->setSpacing(kPageGap);
        column_->addStretch(1);
        setWidget(content);
    }

    QPdfDocument* document() const { return document_; }

    void load(const QString& file) {
        document_->load(file);
        drawnWidth_ = -1;
        drawPages();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        drawPages();
    }

private:
    void drawPages() {
        const int width = std::max(1, viewport()->width() - 2 * kPageGap);
        if (width == drawnWidth_) return;
        drawnWidth_ = width;
        while (column_->count() > 1) {
            QLayoutItem* item = column_->takeAt(0);
            delete item->widget();
            delete item;
        }
        for (int page = 0; page < document_->pageCount(); ++page) {
            const QSizeF points = document_->pagePointSize(page);
            if (points.width() <= 0 || points.height() <= 0) continue;
            const QSize size(width, static_cast<int>(std::lround(points.height() * width / points.width())));
            auto* shown = new QLabel;
            // A page is drawn on white paper: the document leaves its ground clear.
            QImage paper(size, QImage::Format_ARGB32_Premultiplied);
            paper.fill(Qt::white);
            QPainter(&paper).drawImage(0, 0, document_->render(page, size));
            shown->setPixmap(QPixmap::fromImage(paper));
            shown->setFixedSize(size);
            column_->insertWidget(column_->count() - 1, shown);
        }
    }

    QPdfDocument* document_;
    QVBoxLayout* column_ = nullptr;
    int drawnWidth_ = -1;
};

} // namespace

QWidget* QtDocumentPreviewAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* pages = new DocumentPages(parent);
    pages->setMinimumHeight(200);
    pages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return pages;
}

void QtDocumentPreviewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto document = std::static_pointer_cast<DocumentPreviewView>(view);
    auto* pages = static_cast<DocumentPages*>(widget);
    const QString file = QString::fromStdString(document->file().string());
    if (pages->property(kDocumentPreviewLoadedFile).toString() == file) return;
    pages->setProperty(kDocumentPreviewLoadedFile, file);
    pages->load(file);
    pages->setAccessibleName(QString::fromStdString(document->name()));
}

} // namespace platform
