/*
 * Derives the spinner's visibility from two flags: each setter stores its flag and calls apply(),
 * which hides the view only when it is stopped and hidesWhenStopped_ is set.
 */
#include "Platform/UI/ActivityIndicatorView.hpp"

namespace platform {

ActivityIndicatorView::ActivityIndicatorView(Rect frame) : View(frame) { apply(); }

void ActivityIndicatorView::startAnimating() {
    animating_ = true;
    apply();
}

void ActivityIndicatorView::stopAnimating() {
    animating_ = false;
    apply();
}

void ActivityIndicatorView::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    apply();
}

void ActivityIndicatorView::apply() {
    setHidden(hidesWhenStopped_ && !animating_);
    setNeedsDisplay();
}

} // namespace platform
