#include "Platform/Qt/Adapters/QtDocumentPreviewAdapter.hpp"

#include "Platform/UI/DocumentPreviewView.hpp"

#include <QPdfDocument>
#include <QPdfView>
#include <QString>
#include <QVariant>

namespace platform {

namespace {

constexpr const char* kDocumentPreviewLoadedFile = "veltroLoadedDocument";

// The pages own their document and let it go before they are taken down: a
// document closing tells its view, which must still be whole then.
class DocumentPages final : public QPdfView {
public:
    explicit DocumentPages(QWidget* parent) : QPdfView(parent) { setDocument(new QPdfDocument(this)); }
    ~DocumentPages() override {
        auto* shown = document();
        setDocument(nullptr);
        delete shown;
    }
};

} // namespace

QWidget* QtDocumentPreviewAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* pages = new DocumentPages(parent);
    pages->setPageMode(QPdfView::PageMode::MultiPage);
    pages->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    pages->setMinimumHeight(200);
    pages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return pages;
}

void QtDocumentPreviewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto document = std::static_pointer_cast<DocumentPreviewView>(view);
    auto* pages = static_cast<QPdfView*>(widget);
    const QString file = QString::fromStdString(document->file().string());
    if (pages->property(kDocumentPreviewLoadedFile).toString() == file) return;
    pages->setProperty(kDocumentPreviewLoadedFile, file);
    pages->document()->load(file);
    pages->setAccessibleName(QString::fromStdString(document->name()));
}

} // namespace platform
