#include "Platform/Qt/Adapters/QtImageViewAdapter.hpp"

#include "Platform/Qt/QtRenderContext.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/ImageView.hpp"

#include <QLabel>
#include <QPixmap>

namespace platform {

namespace {
constexpr int kDefaultHeight = 24;
}

QWidget* QtImageViewAdapter::create(QtRenderContext& context, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* label = new QLabel(parent);
    context.watchTaps(label);
    return label;
}

void QtImageViewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto image = std::static_pointer_cast<ImageView>(view);
    auto* label = static_cast<QLabel*>(widget);
    const int size = view->layoutHints().height ? static_cast<int>(*view->layoutHints().height) : kDefaultHeight;
    auto pixmap = image->image() ? QtViewStyle::pixmap(*image->image(), size) : QPixmap();
    label->setPixmap(pixmap);
    const int box = image->image() ? size : 0;
    label->setFixedSize(pixmap.isNull() ? QSize(box, box) : pixmap.size());
    QtViewStyle::styleBox(label, *view,
                          pixmap.isNull() && image->image() ? "background-color: rgba(200,200,200,0.5);" : "");
}

} // namespace platform
