#include "Platform/Qt/Adapters/QtActivityIndicatorAdapter.hpp"

#include <QLabel>

namespace platform {

QWidget* QtActivityIndicatorAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    return new QLabel("\u2026", parent);  // a still mark: cheap, and a grab stays the same
}

void QtActivityIndicatorAdapter::apply(QtRenderContext&, const std::shared_ptr<View>&, QWidget*) const {
    // The mark shows while the view is shown.
}

} // namespace platform
