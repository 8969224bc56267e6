#include "Platform/Text/IcuBridge.hpp"

#include "Platform/Text/PosixTimeZone.hpp"

#include <unicode/dtrule.h>
#include <unicode/rbtz.h>
#include <unicode/simpletz.h>
#include <unicode/tzrule.h>

#include <cmath>

namespace platform {
namespace {

// The C library applies the daylight dates of a TZ rule from 1970 on; earlier
// times keep the state in force at the start of 1970 (standard time north of
// the equator, daylight time where daylight time spans the new year).
constexpr int32_t kFirstRuleYear = 1970;

std::optional<icu::DateTimeRule> dateTimeRule(const PosixTimeZone::Transition& t) {
    using Kind = PosixTimeZone::Transition::Kind;
    const int32_t millis = t.secondsOfDay * 1000;
    constexpr int32_t kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    switch (t.kind) {
    case Kind::monthWeekDay:
        // Week 5 is the last such weekday of the month.
        return icu::DateTimeRule(t.month - 1, t.week == 5 ? -1 : t.week, t.weekday + 1, millis,
                                 icu::DateTimeRule::WALL_TIME);
    case Kind::dayOfYear:
        // Days from March on fall on different dates in leap years, which
        // one yearly rule cannot say.
        if (t.day >= 59) {
            return std::nullopt;
        }
        [[fallthrough]];
    case Kind::julianNoLeap: {
        int day = t.kind == Kind::julianNoLeap ? t.day : t.day + 1;  // 1...365
        int month = 0;
        while (day > kMonthDays[month]) {
            day -= kMonthDays[month++];
        }
        return icu::DateTimeRule(month, day, millis, icu::DateTimeRule::WALL_TIME);
    }
    }
    return std::nullopt;
}

std::unique_ptr<icu::TimeZone> zoneFromRule(const icu::UnicodeString& id, const PosixTimeZone& zone) {
    const int32_t raw = zone.standardUtcOffsetSeconds * 1000;
    if (!zone.daylight || zone.daylight->utcOffsetSeconds == zone.standardUtcOffsetSeconds) {
        return std::make_unique<icu::SimpleTimeZone>(raw, id);
    }
    const auto start = dateTimeRule(zone.daylight->start);
    const auto end = dateTimeRule(zone.daylight->end);
    if (!start || !end) {
        return nullptr;
    }
    const int32_t save = (zone.daylight->utcOffsetSeconds - zone.standardUtcOffsetSeconds) * 1000;
    const auto standardName = IcuBridge::toUnicode(zone.standardName);
    const auto daylightName = IcuBridge::toUnicode(zone.daylight->name);
    auto daylightRule = std::make_unique<icu::AnnualTimeZoneRule>(daylightName, raw, save, *start, kFirstRuleYear,
                                                                  icu::AnnualTimeZoneRule::MAX_YEAR);
    auto standardRule = std::make_unique<icu::AnnualTimeZoneRule>(standardName, raw, 0, *end, kFirstRuleYear,
                                                                  icu::AnnualTimeZoneRule::MAX_YEAR);
    UDate daylightStarts = 0;
    UDate daylightEnds = 0;
    daylightRule->getStartInYear(kFirstRuleYear, raw, 0, daylightStarts);
    standardRule->getStartInYear(kFirstRuleYear, raw, save, daylightEnds);
    const bool daylightAtFirst = daylightEnds < daylightStarts;
    auto result = std::make_unique<icu::RuleBasedTimeZone>(
        id, daylightAtFirst ? new icu::InitialTimeZoneRule(daylightName, raw, save)
                            : new icu::InitialTimeZoneRule(standardName, raw, 0));
    UErrorCode status = U_ZERO_ERROR;
    result->addTransitionRule(daylightRule.release(), status);
    result->addTransitionRule(standardRule.release(), status);
    result->complete(status);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    return result;
}

} // namespace

icu::UnicodeString IcuBridge::toUnicode(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string IcuBridge::toUTF8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

double IcuBridge::toUDate(TimePoint time) {
    return static_cast<double>(time.time_since_epoch().count()) / 1000.0;
}

TimePoint IcuBridge::fromUDate(double udate) {
    return TimePoint(std::chrono::microseconds(static_cast<long long>(std::llround(udate * 1000.0))));
}

icu::Locale IcuBridge::makeLocale(const std::string& localeId, const std::optional<std::string>& calendar) {
    icu::Locale locale = icu::Locale::createFromName(localeId.c_str());
    if (calendar) {
        UErrorCode status = U_ZERO_ERROR;
        locale.setKeywordValue("calendar", calendar->c_str(), status);
    }
    return locale;
}

std::unique_ptr<icu::TimeZone> IcuBridge::makeTimeZone(const std::string& timeZoneId) {
    const icu::UnicodeString id = toUnicode(timeZoneId);
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool isSystemId = false;
    icu::TimeZone::getCanonicalID(id, canonical, isSystemId, status);
    // A zone name ICU knows comes first. Otherwise the text is read as the C
    // library reads TZ: "GMT+5" is then five hours behind UTC, not ahead as
    // ICU's own custom ids would have it.
    if (U_FAILURE(status) || !isSystemId) {
        if (auto rule = PosixTimeZone::parse(timeZoneId)) {
            if (auto zone = zoneFromRule(id, *rule)) {
                return zone;
            }
        }
    }
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(id));
}

} // namespace platform
