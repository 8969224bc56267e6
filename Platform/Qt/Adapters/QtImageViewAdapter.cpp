#include "Platform/Qt/Adapters/QtImageViewAdapter.hpp"

#include "Platform/Qt/QtImages.hpp"
#include "Platform/Qt/QtRenderContext.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"

#include <QLabel>
#include <QPixmap>
#include <QSizeF>
#include <QSizePolicy>

#include <algorithm>

#include <cmath>

namespace platform {

namespace {
constexpr int kDefaultHeight = 24;
}

QWidget* QtImageViewAdapter::create(QtRenderContext& context, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    context.watchTaps(label);
    return label;
}

void QtImageViewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto image = std::static_pointer_cast<ImageView>(view);
    auto* label = static_cast<QLabel*>(widget);
    const auto& hints = view->layoutHints();
    QPixmap pixmap;
    if (image->image()) {
        int height = hints.height ? static_cast<int>(*hints.height) : 0;
        if (!height) {
            const QSize own = QtImages::naturalSize(*image->image());
            if (hints.width && !own.isEmpty()) {
                height = static_cast<int>(std::lround(*hints.width * own.height() / own.width()));
            } else {
                height = own.isEmpty() ? kDefaultHeight : own.height();
            }
        }
        pixmap = QtImages::pixmap(*image->image(), height);
        // Drawn whole: a picture wider than the view's proportions is drawn
        // at the height that makes it as wide as the view.
        if (image->contentMode() == ImageView::ContentMode::scaleAspectFit && hints.width && hints.height &&
            !pixmap.isNull()) {
            const QSizeF drawn = pixmap.deviceIndependentSize();
            if (drawn.width() > *hints.width && drawn.width() > 0) {
                const int fitted = std::max(1, static_cast<int>(std::floor(height * *hints.width / drawn.width())));
                pixmap = QtImages::pixmap(*image->image(), fitted);
            }
        }
    }
    label->setPixmap(pixmap);
    // A missing image draws nothing: it takes only the room the view asks for.
    const QSize drawn = pixmap.isNull() ? QSize(0, 0) : pixmap.deviceIndependentSize().toSize();
    label->setFixedHeight(hints.height ? static_cast<int>(*hints.height) : drawn.height());
    if (hints.width) {
        label->setFixedWidth(static_cast<int>(*hints.width));
    } else {
        // As wide as its picture, narrower when the room is: a picture wider
        // than its column (a banner at a fixed height) shows its middle rather
        // than making the page scroll sideways. Beside other views in a row
        // (an icon before its texts) it keeps its width: the texts wrap.
        const auto row = std::dynamic_pointer_cast<StackView>(view->superview());
        const bool besideOthers = row && row->axis() == StackView::Axis::horizontal;
        label->setMinimumWidth(besideOthers ? drawn.width() : std::min(1, drawn.width()));
        label->setMaximumWidth(drawn.width());
        label->setSizePolicy(QSizePolicy::Maximum, label->sizePolicy().verticalPolicy());
    }
    QtViewStyle::styleBox(label, *view);
}

} // namespace platform
