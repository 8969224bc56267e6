/*
 * Routes the process-wide calendar through a SharedService slot, whose factory supplies a
 * SystemEventStore when no other store has been installed.
 */
#include "Platform/Calendar/EventStore.hpp"

#include "Platform/Calendar/SystemEventStore.hpp"
#include "Platform/System/SharedService.hpp"

namespace platform {

std::shared_ptr<EventStore> EventStore::shared() {
    return SharedService<EventStore>::get([] { return std::make_shared<SystemEventStore>(); });
}

void EventStore::setShared(std::shared_ptr<EventStore> store) { SharedService<EventStore>::set(std::move(store)); }

} // namespace platform
