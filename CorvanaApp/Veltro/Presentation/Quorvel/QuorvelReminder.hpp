#pragma once

#include <memory>
#include <string>

namespace veltro {

class VeltroLocalNotification;

// The reminder a device reservation schedules: one notice at a time, under
// the content row's identifier, so that a later reservation's takes the place
// of the one before, about the device reserved last. The reservation it is
// about is kept beside it: a cancelled reservation withdraws its reminder, and
// leaves that of another reservation as it was. Main queue only.
class QuorvelReminder {
public:
    // Schedules `notice`, the reminder of the reservation of the item `itemID`.
    static void schedule(const std::string& itemID, const std::shared_ptr<VeltroLocalNotification>& notice);
    // The reservation of `itemID` was cancelled: the reminder still pending
    // about it goes.
    static void reservationCancelled(const std::string& itemID);
};

} // namespace veltro
