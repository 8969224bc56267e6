/*
 * Shows a progress value as a thin bar without text: create gives the bar a range of whole steps,
 * and apply sets the view's fraction on it.
 */
#include "Platform/Qt/Adapters/QtProgressViewAdapter.hpp"

#include "Platform/UI/ProgressView.hpp"

#include <QProgressBar>

namespace platform {

namespace {
constexpr int kSteps = 1000;
constexpr int kBarHeight = 6;
} // namespace

QWidget* QtProgressViewAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, kSteps);
    bar->setTextVisible(false);
    bar->setMaximumHeight(kBarHeight);
    return bar;
}

void QtProgressViewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    const double progress = std::static_pointer_cast<ProgressView>(view)->progress();
    // The fraction is cut to a whole step: 0.4567 gives 456.
    static_cast<QProgressBar*>(widget)->setValue(static_cast<int>(progress * kSteps));
}

} // namespace platform
