/*
 * Keeps a calendar's access state, scripted answer, request count and saved events in memory, with
 * one mutex that each method takes for itself. A request settles the state that save() later
 * checks before it records a copy of the event.
 */
#include "Platform/Calendar/FakeEventStore.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

namespace platform {

CalendarAccess FakeEventStore::accessStatus() const {
    std::lock_guard lock(mutex_);
    return access_;
}

void FakeEventStore::requestAccess(std::function<void(bool granted)> completion) {
    bool granted = false;
    {
        std::lock_guard lock(mutex_);
        ++requests_;
        if (access_ == CalendarAccess::notAsked) {
            access_ = answerWhenAsked_ ? CalendarAccess::granted : CalendarAccess::denied;
        }
        granted = access_ == CalendarAccess::granted;
    }
    // A request without a completion still counts and still settles the state.
    if (!completion) return;
    // The answer goes along by value, so a later setAccess() does not change it, and the mutex is
    // already free.
    DispatchQueue::global()->async([completion = std::move(completion), granted] { completion(granted); });
}

bool FakeEventStore::save(const CalendarEvent& event) {
    std::lock_guard lock(mutex_);
    if (access_ != CalendarAccess::granted) return false;
    saved_.push_back(event);
    return true;
}

void FakeEventStore::setAccess(CalendarAccess access) {
    std::lock_guard lock(mutex_);
    access_ = access;
}

void FakeEventStore::setAnswerWhenAsked(bool granted) {
    std::lock_guard lock(mutex_);
    answerWhenAsked_ = granted;
}

int FakeEventStore::accessRequests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<CalendarEvent> FakeEventStore::savedEvents() const {
    std::lock_guard lock(mutex_);
    return saved_;
}

} // namespace platform
