#include "CorvanaApp/Veltro/Presentation/Quorvel/QuorvelReminder.hpp"

#include "CorvanaApp/Carrier/Presentation/Notification/VeltroLocalNotification.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/UserNotificationCenter.hpp"

#include <optional>
#include <utility>

namespace veltro {

namespace {

// The reminder scheduled last: its notice's identifier and the item it is about.
struct Scheduled {
    std::string identifier;
    std::string itemID;
};

std::optional<Scheduled>& scheduled() {
    static std::optional<Scheduled> last;
    return last;
}

// Runs `work` on the main queue: at once when already there.
template <typename Work>
void onMain(Work work) {
    if (platform::DispatchQueue::isMainThread()) return work();
    platform::DispatchQueue::main()->async(std::move(work));
}

} // namespace

void QuorvelReminder::schedule(const std::string& itemID, const std::shared_ptr<VeltroLocalNotification>& notice) {
    if (!notice) return;
    onMain([itemID, notice] {
        scheduled() = Scheduled{notice->identifier(), itemID};
        notice->scheduleNotification();
    });
}

void QuorvelReminder::reservationCancelled(const std::string& itemID) {
    onMain([itemID] {
        auto& last = scheduled();
        if (!last || last->itemID != itemID) return;
        platform::UserNotificationCenter::current()->removePendingNotificationRequests({last->identifier});
        last.reset();
    });
}

} // namespace veltro
