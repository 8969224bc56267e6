#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Platform/System/ObserverList.hpp"

namespace platform {

// One phone call as the call observer sees it after a change.
struct Call {
    std::string uuid;
    bool outgoing = false;
    bool hasConnected = false;
    bool hasEnded = false;
    bool onHold = false;
};

// The device's call observer: every change of a call is reported to the
// observers on a global queue of default priority. A desktop has no
// telephony, so this base never reports a call; FakeCallCenter does.
class CallCenter {
public:
    using Token = std::uint64_t;
    using Observer = std::function<void(const Call&)>;

    virtual ~CallCenter() = default;

    Token addObserver(Observer observer);
    // An observer removed while a report is on its way gets no further call.
    void removeObserver(Token token);
    std::size_t observerCount() const;

    // The process's call observer (this desktop one unless another was installed).
    static std::shared_ptr<CallCenter> shared();
    // Installs one for the whole process (tests); nullptr restores the desktop one.
    static void setShared(std::shared_ptr<CallCenter> center);

protected:
    // Hands the change to every observer, each on the global queue.
    void report(const Call& call);

private:
    ObserverList<Observer> observers_;
};

} // namespace platform
