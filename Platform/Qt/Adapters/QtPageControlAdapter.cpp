#include "Platform/Qt/Adapters/QtPageControlAdapter.hpp"

#include "Platform/UI/PageControl.hpp"

#include <QLabel>

namespace platform {

QWidget* QtPageControlAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    return new QLabel(parent);
}

void QtPageControlAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto page = std::static_pointer_cast<PageControl>(view);
    QString dots;
    for (int i = 0; i < page->numberOfPages(); ++i) dots += i == page->currentPage() ? "\u25CF " : "\u25CB ";
    static_cast<QLabel*>(widget)->setText(page->showsDots() ? dots : QString());
}

} // namespace platform
