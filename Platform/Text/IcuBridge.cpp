#include "Platform/Text/IcuBridge.hpp"

#include <cmath>

namespace platform {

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
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(toUnicode(timeZoneId)));
}

} // namespace platform
