#include "Platform/Qt/Adapters/QtDocumentPreviewAdapter.hpp"

#include "Platform/Qt/QtDocumentPagesWorker.hpp"
#include "Platform/UI/DocumentPreviewView.hpp"

#include <QPointer>
#include <QEvent>
#include <QHideEvent>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr const char* kDocumentPreviewLoadedFile = "veltroLoadedDocument";
constexpr int kPageGap = 12;
constexpr double kMaximumPagePixels = QtDocumentPreviewAdapter::kMaximumPagePixels;

// The sheets of the pages, one under the other on a grey ground; a page
// drawn so far shows over its sheet as a label named "page-<index>".
class PageColumn final : public QWidget {
public:
    using QWidget::QWidget;

    std::vector<QRect> sheets;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(0xe5, 0xe5, 0xea));
        for (const QRect& sheet : sheets) {
            if (sheet.intersects(event->rect())) painter.fillRect(sheet, Qt::white);
        }
    }
};

// The document's pages, each fitted to the width at a bounded resolution.
// The file is read on a later turn than the one that shows it, and read and
// drawn by a worker process within its budget; a document beyond the
// preview's bounds, or beyond the worker's budget, is refused whole and
// nothing more of it is drawn. Only the pages in sight are drawn, one page
// at a time, so the window answers in between; pages far out of sight give
// their image up. The worker ends with the preview, and while it is set aside.
class DocumentPages final : public QScrollArea {
public:
    explicit DocumentPages(QWidget* parent)
        : QScrollArea(parent), worker_(new QtDocumentPagesWorker(this)), column_(new PageColumn) {
        // The worker is this widget's child and calls these only from its own
        // signals; the callbacks still hold the widget by a guarded pointer.
        QPointer<DocumentPages> self(this);
        worker_->onRead = [self](int pages, const std::vector<QSizeF>& sizes) {
            if (self) self->read(pages, sizes);
        };
        worker_->onDrawn = [self](int page, const QImage& image) {
            if (self) self->drawn(page, image);
        };
        worker_->onFailed = [self](QtDocumentPagesWorker::Failure failure) {
            if (!self) return;
            self->refuse(failure == QtDocumentPagesWorker::Failure::overBudget ? DocumentPreviewView::Refusal::tooCostly
                                                                                : DocumentPreviewView::Refusal::unreadable);
        };
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(false);
        setWidget(column_);
    }

    // The document's name, said of the preview and of its pages.
    void name(const QString& name) {
        setAccessibleName(name);
        column_->setAccessibleName(name);
    }

    void load(const QString& file, const std::shared_ptr<DocumentPreviewView>& view) {
        file_ = file;
        view_ = view;
        worker_->stop();
        readable(false);
        resumeWhenShown_ = false;
        points_.clear();
        laidOutWidth_ = -1;
        layOut();
        QMetaObject::invokeMethod(this, &DocumentPages::open, Qt::QueuedConnection);
    }

protected:
    bool viewportEvent(QEvent* event) override {
        const bool handled = QScrollArea::viewportEvent(event);
        if (event->type() == QEvent::Resize) layOut();
        return handled;
    }
    void scrollContentsBy(int dx, int dy) override {
        QScrollArea::scrollContentsBy(dx, dy);
        scheduleDrawing();
    }
    // Set aside (the person left the screen, or another covers it), the
    // preview ends its worker; shown again, it reads the document anew. A
    // window that is only minimised keeps it.
    void hideEvent(QHideEvent* event) override {
        QScrollArea::hideEvent(event);
        if (event->spontaneous() || !worker_->running()) return;
        worker_->stop();
        resumeWhenShown_ = true;
        points_.clear();
        laidOutWidth_ = -1;
        layOut();
    }
    void showEvent(QShowEvent* event) override {
        QScrollArea::showEvent(event);
        if (!resumeWhenShown_) return;
        resumeWhenShown_ = false;
        QMetaObject::invokeMethod(this, &DocumentPages::open, Qt::QueuedConnection);
    }

private:
    void open() {
        auto view = view_.lock();
        if (!view || file_.isEmpty()) return;
        if (!isVisible()) {
            resumeWhenShown_ = true;
            return;
        }
        if (auto refusal = DocumentPreviewView::refusalOfFile(view->file())) {
            view->refuse(*refusal);
            return;
        }
        worker_->start(file_, DocumentPreviewView::kMaximumPages);
    }

    void read(int pages, const std::vector<QSizeF>& sizes) {
        const auto refusal = DocumentPreviewView::refusalOfPages(pages, [&sizes](int page) {
            // A page whose size was not told has none.
            if (static_cast<std::size_t>(page) >= sizes.size()) return std::pair<double, double>(0, 0);
            const QSizeF points = sizes[static_cast<std::size_t>(page)];
            return std::pair<double, double>(points.width(), points.height());
        });
        if (refusal) {
            refuse(*refusal);
            return;
        }
        points_ = sizes;
        laidOutWidth_ = -1;
        layOut();
        readable(true);
    }

    // Read, the pages are a stop of their own: the keys scroll them, and a
    // screen reader says their words (those the worker read of the first
    // pages) as their description.
    void readable(bool read) {
        QStringList words;
        if (read) {
            for (const QString& text : worker_->texts()) {
                if (!text.trimmed().isEmpty()) words.push_back(text.trimmed());
            }
        }
        column_->setAccessibleDescription(words.join(QStringLiteral("\n\n")));
        column_->setFocusPolicy(read ? Qt::StrongFocus : Qt::NoFocus);
    }

    // Nothing more of the document is read or drawn, and the view says why.
    void refuse(DocumentPreviewView::Refusal refusal) {
        worker_->stop();
        readable(false);
        points_.clear();
        laidOutWidth_ = -1;
        layOut();
        if (auto view = view_.lock()) view->refuse(refusal);
    }

    // Places the sheets at the viewport's width; drawn pages of another
    // width give their image up.
    void layOut() {
        const int width = viewport()->width();
        if (width != laidOutWidth_) {
            laidOutWidth_ = width;
            const int room = std::max(1, width - 2 * kPageGap);
            const qreal ratio = devicePixelRatioF();
            column_->sheets.clear();
            int y = kPageGap;
            for (const QSizeF& points : points_) {
                if (points.width() <= 0 || points.height() <= 0) {
                    column_->sheets.push_back(QRect());
                    continue;
                }
                double scale = room / points.width();
                const double area = points.width() * points.height();
                if (area * scale * scale * ratio * ratio > kMaximumPagePixels) {
                    scale = std::sqrt(kMaximumPagePixels / area) / ratio;
                }
                const QSize size(std::max(1, static_cast<int>(std::lround(points.width() * scale))),
                                 std::max(1, static_cast<int>(std::lround(points.height() * scale))));
                column_->sheets.push_back(QRect(QPoint((width - size.width()) / 2, y), size));
                y += size.height() + kPageGap;
            }
            for (auto& page : drawn_) delete page;
            drawn_.assign(column_->sheets.size(), nullptr);
            contentHeight_ = points_.empty() ? 0 : y;
            column_->update();
        }
        // The ground fills the view below the last page.
        column_->resize(width, std::max(contentHeight_, viewport()->height()));
        scheduleDrawing();
    }

    QRect inSight() const {
        return QRect(0, verticalScrollBar()->value(), viewport()->width(), viewport()->height());
    }

    void scheduleDrawing() {
        if (slicePending_) return;
        slicePending_ = true;
        QMetaObject::invokeMethod(this, &DocumentPages::drawNext, Qt::QueuedConnection);
    }

    // One slice: pages more than a view's height out of sight give their
    // image up, and the first page in sight without an image is asked for.
    void drawNext() {
        slicePending_ = false;
        const QRect sight = inSight();
        const QRect kept = sight.adjusted(0, -sight.height(), 0, sight.height());
        for (std::size_t page = 0; page < drawn_.size(); ++page) {
            if (drawn_[page] && !column_->sheets[page].intersects(kept)) {
                delete drawn_[page];
                drawn_[page] = nullptr;
            }
        }
        if (worker_->drawing()) return;
        for (std::size_t page = 0; page < drawn_.size(); ++page) {
            const QRect& sheet = column_->sheets[page];
            if (drawn_[page] || sheet.isEmpty() || !sheet.intersects(sight)) continue;
            worker_->draw(static_cast<int>(page), pixelsOf(sheet));
            return;
        }
    }

    QSize pixelsOf(const QRect& sheet) const {
        const qreal ratio = devicePixelRatioF();
        return QSize(std::max(1, static_cast<int>(std::lround(sheet.width() * ratio))),
                     std::max(1, static_cast<int>(std::lround(sheet.height() * ratio))));
    }

    // A page drawn by the worker shows over its sheet, unless the sheets
    // were laid out anew meanwhile; the next page in sight is asked for.
    void drawn(int page, const QImage& image) {
        const auto index = static_cast<std::size_t>(page);
        if (index < drawn_.size() && !drawn_[index] && image.size() == pixelsOf(column_->sheets[index])) {
            const QRect& sheet = column_->sheets[index];
            QImage shownImage = image;
            shownImage.setDevicePixelRatio(devicePixelRatioF());
            auto* shown = new QLabel(column_);
            shown->setObjectName(QStringLiteral("page-%1").arg(page));
            shown->setPixmap(QPixmap::fromImage(shownImage));
            shown->setGeometry(sheet);
            shown->show();
            drawn_[index] = shown;
        }
        scheduleDrawing();
    }

    QtDocumentPagesWorker* worker_;
    PageColumn* column_;
    QString file_;
    std::weak_ptr<DocumentPreviewView> view_;
    std::vector<QSizeF> points_;
    std::vector<QLabel*> drawn_;
    int laidOutWidth_ = -1;
    int contentHeight_ = 0;
    bool slicePending_ = false;
    bool resumeWhenShown_ = false;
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
    pages->load(file, document);
    pages->name(QString::fromStdString(document->name()));
}

} // namespace platform
