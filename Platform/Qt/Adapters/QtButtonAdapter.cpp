#include "Platform/Qt/Adapters/QtButtonAdapter.hpp"

#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

namespace platform {

namespace {
constexpr int kIconHeight = 20;
}

QWidget* QtButtonAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* button = new QPushButton(parent);
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QPushButton::clicked, button, [button] { UIDriver::tap(boundView(button)); });
    return button;
}

void QtButtonAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto button = std::static_pointer_cast<Button>(view);
    auto* b = static_cast<QPushButton*>(widget);
    b->setText(QtViewStyle::text(button->currentTitle()));
    b->setFont(QtViewStyle::font(button->titleFont()));
    b->setEnabled(button->isEnabled() && view->isUserInteractionEnabled());
    if (auto image = button->currentImage()) {
        auto pixmap = QtViewStyle::pixmap(*image, kIconHeight);
        b->setIcon(pixmap.isNull() ? QIcon() : QIcon(pixmap));
        if (pixmap.isNull() && button->currentTitle().empty()) b->setText(QtViewStyle::text(button->accessibilityLabel()));
    } else {
        b->setIcon(QIcon());
    }
    QtViewStyle::styleBox(b, *view, "padding:6px 12px;", button->currentTitleColor());
}

} // namespace platform
