#include "Platform/Qt/Adapters/QtHeldLayout.hpp"

#include <QLayout>
#include <QWidget>

namespace platform {

QtHeldLayout::QtHeldLayout(QLayout* layout) : layout_(layout), wasEnabled_(layout && layout->isEnabled()) {
    if (wasEnabled_) layout_->setEnabled(false);
}

QtHeldLayout::~QtHeldLayout() {
    if (!wasEnabled_) return;
    layout_->setEnabled(true);
    layout_->invalidate();
    // As a shown child would have it: a visible parent is laid out at once.
    if (auto* parent = layout_->parentWidget(); parent && parent->isVisible()) layout_->activate();
}

} // namespace platform
