#include "Platform/Qt/Adapters/QtLabelAdapter.hpp"

#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include <utility>
#include <vector>

namespace platform {

namespace {

std::size_t measured = 0;
std::size_t asked = 0;
// A label is laid out at a few widths while its window settles; those are kept.
constexpr std::size_t kKeptWidths = 8;

class ViewLabel final : public QLabel {
public:
    explicit ViewLabel(QWidget* parent) : QLabel(parent) {
        setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        QObject::connect(this, &QLabel::linkActivated, this, [this](const QString& link) {
            linkTaken_ = true;
            UIDriver::tapLink(QtViewAdapter::bound<Label>(this), link.toStdString());
        });
    }

    void forgetHeights() { heights_.clear(); }

    int heightForWidth(int width) const override {
        ++asked;
        for (const auto& [w, h] : heights_) {
            if (w == width) return h;
        }
        const int height = QLabel::heightForWidth(width);
        ++measured;
        if (heights_.size() >= kKeptWidths) heights_.erase(heights_.begin());
        heights_.emplace_back(width, height);
        return height;
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) forgetHeights();
        QLabel::changeEvent(event);
    }

    // The label's own handling runs first: a click on a link activates it there.
    void mouseReleaseEvent(QMouseEvent* event) override {
        linkTaken_ = false;
        QLabel::mouseReleaseEvent(event);
        if (!linkTaken_ && event->button() == Qt::LeftButton) UIDriver::tap(QtViewAdapter::boundView(this));
        event->accept();
    }

private:
    mutable std::vector<std::pair<int, int>> heights_;
    bool linkTaken_ = false;
};

} // namespace

std::size_t QtLabelAdapter::measurements() { return measured; }
std::size_t QtLabelAdapter::heightRequests() { return asked; }

QWidget* QtLabelAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    return new ViewLabel(parent);
}

void QtLabelAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto label = std::static_pointer_cast<Label>(view);
    auto* l = static_cast<ViewLabel*>(widget);
    l->forgetHeights();
    l->setFont(QtViewStyle::font(label->font()));
    l->setWordWrap(label->numberOfLines() != 1);
    l->setAlignment(static_cast<Qt::Alignment>(QtViewStyle::alignment(label->textAlignment())));
    if (label->attributedText()) {
        l->setTextFormat(Qt::RichText);
        l->setText(QtViewStyle::richText(*label->attributedText()));
    } else {
        l->setTextFormat(Qt::PlainText);
        l->setText(QtViewStyle::text(label->text()));
    }
    QtViewStyle::styleBox(l, *view, {}, label->textColor());
}

} // namespace platform
