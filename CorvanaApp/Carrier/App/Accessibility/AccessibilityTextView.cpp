/*
 * Passes activation on to an owner held weakly; locking it keeps the delegate alive for the call,
 * and an expired one is skipped.
 */
#include "CorvanaApp/Carrier/App/Accessibility/AccessibilityTextView.hpp"

namespace veltro {

void AccessibilityTextView::didVoiceOverStatusChange() {
    if (parentView_.expired()) {
        activationDelegate_.reset();
    } else {
        activationDelegate_ = parentDelegate_;
    }
}

bool AccessibilityTextView::accessibilityActivate() {
    if (auto delegate = activationDelegate_.lock()) delegate->textViewDidActivate(*this);
    return true;
}

} // namespace veltro
