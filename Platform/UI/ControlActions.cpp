/*
 * Keeps handlers in the order they were added, hands out tokens for removing them, and runs those
 * that match an event after telling one process-wide observer.
 */
#include "Platform/UI/ControlActions.hpp"

#include <algorithm>

namespace platform {

ControlActions::Token ControlActions::add(ControlEvent event, Handler handler) {
    // Tokens count up from 1 within each object, so the same number can name a different handler
    // in another ControlActions.
    const Token token = nextToken_++;
    entries_.push_back({token, event, std::move(handler)});
    return token;
}

void ControlActions::remove(Token token) {
    std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
}

void ControlActions::removeAll(ControlEvent event) {
    std::erase_if(entries_, [event](const Entry& e) { return e.event == event; });
}

std::size_t ControlActions::count(ControlEvent event) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [event](const Entry& e) { return e.event == event && e.handler; }));
}

namespace {
ControlActions::DispatchObserver& controlDispatchObserver() {
    // Allocated once and never freed, so an event sent during static destruction still finds a
    // live observer.
    static auto* observer = new ControlActions::DispatchObserver();
    return *observer;
}
} // namespace

void ControlActions::setDispatchObserver(DispatchObserver observer) { controlDispatchObserver() = std::move(observer); }

void ControlActions::send(ControlEvent event) const {
    if (const auto& observer = controlDispatchObserver()) observer(event, *this);
    // Copied first because a handler may add or remove actions, which would change entries_ during
    // its iteration. The run loop reads only this local copy, even if a handler destroys the
    // control.
    std::vector<Handler> handlers;
    for (const auto& entry : entries_) {
        if (entry.event == event && entry.handler) {
            handlers.push_back(entry.handler);
        }
    }
    for (const auto& handler : handlers) {
        handler();
    }
}

} // namespace platform
