#include "Platform/Qt/Adapters/QtProgressViewAdapter.hpp"

#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/ProgressView.hpp"

#include <QWidget>
#include <QPainter>

#include <algorithm>

namespace platform {

namespace {

constexpr int kBarHeight = 4;
const QColor kTrack(0xe3, 0xe5, 0xe8);
const QColor kDone(0x00, 0x5c, 0xb9);

class ProgressBar final : public QWidget {
public:
    explicit ProgressBar(QWidget* parent) : QWidget(parent) {
        setMinimumHeight(kBarHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void setProgress(double progress, QColor done, QColor track) {
        progress_ = std::clamp(progress, 0.0, 1.0);
        done_ = done;
        track_ = track;
        update();
    }
    QSize sizeHint() const override { return {100, kBarHeight}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF bar(0, (height() - kBarHeight) / 2.0, width(), kBarHeight);
        const double radius = kBarHeight / 2.0;
        painter.setBrush(track_);
        painter.drawRoundedRect(bar, radius, radius);
        if (progress_ <= 0) return;
        painter.setBrush(done_);
        painter.drawRoundedRect(QRectF(bar.topLeft(), QSizeF(bar.width() * progress_, bar.height())), radius, radius);
    }

private:
    double progress_ = 0.0;
    QColor done_ = kDone;
    QColor track_ = kTrack;
};

} // namespace

QWidget* QtProgressViewAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    return new ProgressBar(parent);
}

void QtProgressViewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto progress = std::static_pointer_cast<ProgressView>(view);
    const auto done = progress->progressTintColor() ? progress->progressTintColor() : view->tintColor();
    static_cast<ProgressBar*>(widget)->setProgress(progress->progress(), done ? QtViewStyle::color(*done) : kDone,
                                            progress->trackTintColor() ? QtViewStyle::color(*progress->trackTintColor())
                                                                       : kTrack);
}

} // namespace platform
