/*
 * Keeps the list of observers and hands each reported call change to them as separate tasks on the
 * global queue.
 */
#include "Platform/System/CallCenter.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/SharedService.hpp"


namespace platform {

CallCenter::Token CallCenter::addObserver(Observer observer) {
    return observers_.add(std::move(observer));
}

void CallCenter::removeObserver(Token token) {
    observers_.remove(token);
}

std::size_t CallCenter::observerCount() const {
    return observers_.size();
}

void CallCenter::report(const Call& call) {
    // Only the list holds an observer, so one removed before its turn is gone.
    for (auto& target : observers_.weakSnapshot()) {
        // The task carries its own copy of the call, as the caller's reference may be gone when it
        // runs.
        DispatchQueue::global()->async([target = std::move(target), call] {
            // Locking keeps the observer alive until it returns, even if it is removed meanwhile.
            if (auto observer = target.lock()) {
                (*observer)(call);
            }
        });
    }
}

std::shared_ptr<CallCenter> CallCenter::shared() {
    return SharedService<CallCenter>::get([] { return std::make_shared<CallCenter>(); });
}

void CallCenter::setShared(std::shared_ptr<CallCenter> center) {
    SharedService<CallCenter>::set(std::move(center));
}

} // namespace platform
