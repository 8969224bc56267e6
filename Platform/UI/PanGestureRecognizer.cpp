/*
 * Runs a drag as a small state machine: begin, then moves, then end or cancel. Each step sets the
 * state before it fires the actions, so they read the new one. Moves and endings do nothing unless
 * a drag is under way.
 */
#include "Platform/UI/PanGestureRecognizer.hpp"

namespace platform {

Point PanGestureRecognizer::translation(const View*) const { return translation_; }

void PanGestureRecognizer::setTranslation(Point translation, const View*) { translation_ = translation; }

Point PanGestureRecognizer::velocity(const View*) const { return velocity_; }

bool PanGestureRecognizer::begin() {
    if (!isEnabled() || !delegateAllowsBegin()) return false;
    translation_ = {};
    velocity_ = {};
    setState(GestureState::began);
    return fire();
}

bool PanGestureRecognizer::move(Point delta, double seconds) {
    if (state() != GestureState::began && state() != GestureState::changed) return false;
    // Adds to whatever setTranslation left, so after an action resets it to zero it holds just the
    // movement since.
    translation_.x += delta.x;
    translation_.y += delta.y;
    // 10 points in 0.5 seconds gives 20 a second; a move with no elapsed time gives zero instead
    // of a division by zero.
    velocity_ = seconds > 0.0 ? Point{delta.x / seconds, delta.y / seconds} : Point{};
    setState(GestureState::changed);
    return fire();
}

bool PanGestureRecognizer::end() {
    if (state() != GestureState::began && state() != GestureState::changed) return false;
    setState(GestureState::ended);
    const bool ran = fire();
    // Comes after fire(), or the actions would read possible instead of ended.
    setState(GestureState::possible);
    return ran;
}

bool PanGestureRecognizer::cancel() {
    if (state() != GestureState::began && state() != GestureState::changed) return false;
    setState(GestureState::cancelled);
    const bool ran = fire();
    setState(GestureState::possible);
    return ran;
}

} // namespace platform
