#include "Platform/Text/TimeZone.hpp"

#include "Platform/Text/IcuBridge.hpp"

namespace platform {

int TimeZone::secondsFromGMT(const std::string& timeZoneId, TimePoint at) {
    auto zone = IcuBridge::makeTimeZone(timeZoneId);
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone->getOffset(IcuBridge::toUDate(at), false, raw, dst, status);
    if (U_FAILURE(status)) {
        return 0;
    }
    return (raw + dst) / 1000;
}

int TimeZone::currentSecondsFromGMT() {
    auto clock = Clock::current();
    return secondsFromGMT(clock->timeZoneId(), clock->now());
}

} // namespace platform
