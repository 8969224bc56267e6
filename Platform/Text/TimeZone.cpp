/*
 * Answers two questions about a time zone at a given moment by asking ICU: its offset from UTC in
 * seconds, and its metazone's name. The offset comes straight from the zone object, while the name
 * is looked up in ICU's metaZones resource table, whose dated spans metazoneMoment turns into
 * milliseconds for comparison. Nothing is kept between calls, and an ICU failure is answered with
 * 0 or an empty string.
 */
#include "Platform/Text/TimeZone.hpp"

#include "Platform/Text/IcuBridge.hpp"

#include <unicode/localpointer.h>
#include <unicode/ures.h>

#include <chrono>
#include <cstdio>

namespace platform {
namespace {

// A moment of the metazone table, "yyyy-MM-dd HH:mm" in UTC, in ICU's milliseconds.
double metazoneMoment(const UChar* text, int32_t length, double otherwise) {
    if (text == nullptr) return otherwise;
    const std::string moment = IcuBridge::toUTF8(icu::UnicodeString(text, length));
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    int hour = 0;
    int minute = 0;
    // sscanf returns the number of fields it filled, so a text holding a date alone gives 3 and
    // the fallback is returned.
    if (std::sscanf(moment.c_str(), "%d-%u-%u %d:%d", &year, &month, &day, &hour, &minute) != 5) return otherwise;
    using namespace std::chrono;
    // For "1970-01-02 01:30" this is one day plus 90 minutes, 91,800 seconds, returned as
    // 91,800,000 milliseconds.
    const auto at = sys_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute};
    return static_cast<double>(duration_cast<milliseconds>(at.time_since_epoch()).count());
}

} // namespace

int TimeZone::secondsFromGMT(const std::string& timeZoneId, TimePoint at) {
    auto zone = IcuBridge::makeTimeZone(timeZoneId);
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The false says that the moment is UTC and not local wall time, so the hour repeated when
    // daylight saving ends is not ambiguous.
    zone->getOffset(IcuBridge::toUDate(at), false, raw, dst, status);
    if (U_FAILURE(status)) {
        return 0;
    }
    // Both parts are in milliseconds: Chicago in summer has raw -21,600,000 and dst 3,600,000,
    // which gives -18000.
    return (raw + dst) / 1000;
}

int TimeZone::currentSecondsFromGMT() {
    auto clock = Clock::current();
    return secondsFromGMT(clock->timeZoneId(), clock->now());
}

std::string TimeZone::metazone(const std::string& timeZoneId, TimePoint at) {
    // The table ICU's zone names read: per canonical zone ("America:Chicago"),
    // its metazones with the UTC span each held, a missing span being
    // 1970-01-01 00:00 up to 9999-12-31 23:59.
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool isSystemId = false;
    icu::TimeZone::getCanonicalID(IcuBridge::toUnicode(timeZoneId), canonical, isSystemId, status);
    // A custom id such as "GMT+5" is understood by ICU but is not a system id, so it ends here.
    if (U_FAILURE(status) || !isSystemId) return "";
    std::string key = IcuBridge::toUTF8(canonical);
    for (char& c : key) {
        if (c == '/') c = ':';
    }
    // ICU calls do nothing once status holds a failure, so the one check after these three lookups
    // covers them all.
    icu::LocalUResourceBundlePointer table(ures_openDirect(nullptr, "metaZones", &status));
    icu::LocalUResourceBundlePointer info(ures_getByKey(table.getAlias(), "metazoneInfo", nullptr, &status));
    icu::LocalUResourceBundlePointer spans(ures_getByKey(info.getAlias(), key.c_str(), nullptr, &status));
    if (U_FAILURE(status)) return "";
    static constexpr UChar kFirst[] = u"1970-01-01 00:00";
    static constexpr UChar kLast[] = u"9999-12-31 23:59";
    const double when = IcuBridge::toUDate(at);
    for (int32_t i = 0; i < ures_getSize(spans.getAlias()); ++i) {
        // Each span gets its own status, so one unreadable entry is skipped without spoiling those
        // after it.
        UErrorCode itemStatus = U_ZERO_ERROR;
        icu::LocalUResourceBundlePointer span(ures_getByIndex(spans.getAlias(), i, nullptr, &itemStatus));
        int32_t length = 0;
        const UChar* name = ures_getStringByIndex(span.getAlias(), 0, &length, &itemStatus);
        if (U_FAILURE(itemStatus)) continue;
        const icu::UnicodeString metazone(name, length);
        const bool dated = ures_getSize(span.getAlias()) == 3;
        // 16 is the length of kFirst and kLast; for a dated span the calls below overwrite it.
        int32_t fromLength = 16;
        int32_t toLength = 16;
        const UChar* from = dated ? ures_getStringByIndex(span.getAlias(), 1, &fromLength, &itemStatus) : kFirst;
        const UChar* to = dated ? ures_getStringByIndex(span.getAlias(), 2, &toLength, &itemStatus) : kLast;
        if (U_FAILURE(itemStatus)) continue;
        // The end is exclusive, so a moment on the border of two adjoining spans belongs to the
        // later one.
        if (when >= metazoneMoment(from, fromLength, 0) && when < metazoneMoment(to, toLength, 0)) {
            return IcuBridge::toUTF8(metazone);
        }
    }
    return "";
}

} // namespace platform
