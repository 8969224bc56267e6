#include "Platform/Qt/Adapters/QtActivityIndicatorAdapter.hpp"

#include "Platform/Dispatch/Timer.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"

#include <QWidget>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace platform {

namespace {

constexpr int kSpinnerSide = 20;
const QColor kSpokeColor(0x6e, 0x73, 0x7a);

class Spinner final : public QWidget {
public:
    explicit Spinner(QWidget* parent) : QWidget(parent) {
        setFixedSize(kSpinnerSide, kSpinnerSide);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    ~Spinner() override { stop(); }

    void setSpinning(bool spinning, QColor color) {
        spinning_ = spinning;
        color_ = color;
        follow();
        update();
    }
    int step() const { return step_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(width() / 2.0, height() / 2.0);
        const double outer = std::min(width(), height()) / 2.0 - 1.0;
        for (int i = 0; i < QtActivityIndicatorAdapter::kSteps; ++i) {
            // The spoke at the step is darkest; those behind it fade.
            const int behind = (step_ - i + QtActivityIndicatorAdapter::kSteps) % QtActivityIndicatorAdapter::kSteps;
            QColor spoke = color_;
            spoke.setAlphaF(static_cast<float>(1.0 - 0.75 * behind / (QtActivityIndicatorAdapter::kSteps - 1)));
            painter.setPen(QPen(spoke, 2.0, Qt::SolidLine, Qt::RoundCap));
            const double angle = 2.0 * M_PI * i / QtActivityIndicatorAdapter::kSteps - M_PI / 2.0;
            painter.drawLine(QPointF(std::cos(angle), std::sin(angle)) * outer * 0.5,
                             QPointF(std::cos(angle), std::sin(angle)) * outer);
        }
    }
    void showEvent(QShowEvent*) override { follow(); }
    void hideEvent(QHideEvent*) override { follow(); }

private:
    // The timer runs only while the spinner turns in sight.
    void follow() {
        const bool turning = spinning_ && isVisible();
        if (turning && !timer_) {
            QPointer<Spinner> self(this);
            timer_ = Timer::scheduled(QtActivityIndicatorAdapter::kStepSeconds, true, [self](Timer& timer) {
                if (!self) {
                    timer.invalidate();
                    return;
                }
                self->step_ = (self->step_ + 1) % QtActivityIndicatorAdapter::kSteps;
                self->update();
            });
        } else if (!turning) {
            stop();
        }
    }
    void stop() {
        if (timer_) timer_->invalidate();
        timer_.reset();
    }

    bool spinning_ = false;
    QColor color_ = kSpokeColor;
    int step_ = 0;
    std::shared_ptr<Timer> timer_;
};

} // namespace

QWidget* QtActivityIndicatorAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    return new Spinner(parent);
}

void QtActivityIndicatorAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto indicator = std::static_pointer_cast<ActivityIndicatorView>(view);
    const QColor color = view->tintColor() ? QtViewStyle::color(*view->tintColor()) : kSpokeColor;
    static_cast<Spinner*>(widget)->setSpinning(indicator->isAnimating(), color);
}

int QtActivityIndicatorAdapter::stepShown(const QWidget* widget) {
    auto* spinner = dynamic_cast<const Spinner*>(widget);
    return spinner ? spinner->step() : -1;
}

} // namespace platform
