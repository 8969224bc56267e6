/*
 * Runs a recognizer's closures when it is fired and puts its yes-or-no questions to a weakly held
 * delegate, where a missing delegate means yes. fire() itself does not ask the delegate.
 */
#include "Platform/UI/GestureRecognizer.hpp"

#include "Platform/UI/GestureRecognizerDelegate.hpp"

namespace platform {

void GestureRecognizer::addAction(Action action) { extraActions_.push_back(std::move(action)); }

bool GestureRecognizer::fire() {
    if (!enabled_) {
        return false;
    }
    // Keeps the recognizer alive if an action drops its last owner; it must already be held by a
    // shared_ptr, or this throws.
    auto self = shared_from_this();
    if (action_) {
        action_(*this);
    }
    // Iterates over a copy, since an action may call addAction and reallocate the vector.
    auto actions = extraActions_;
    for (auto& action : actions) {
        if (action) {
            action(*this);
        }
    }
    return true;
}

bool GestureRecognizer::receivesTouchOn(const View* touched) {
    auto delegate = delegate_.lock();
    return !delegate || delegate->gestureRecognizerShouldReceive(*this, touched);
}

bool GestureRecognizer::delegateAllowsBegin() {
    auto delegate = delegate_.lock();
    return !delegate || delegate->gestureRecognizerShouldBegin(*this);
}

} // namespace platform
