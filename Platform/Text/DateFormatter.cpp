#include "Platform/Text/DateFormatter.hpp"

#include <algorithm>
#include <mutex>

#include <unicode/dtfmtsym.h>
#include <unicode/smpdtfmt.h>
#include <unicode/localpointer.h>
#include <unicode/uchar.h>
#include <unicode/ures.h>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Text/FixedDatePattern.hpp"
#include "Platform/Text/IcuBridge.hpp"
#include "Platform/Text/Locale.hpp"

namespace platform {
namespace {

// The literal text after the last pattern field ("GMT" of "HH:mm:ss 'GMT'").
// ICU accepts a text that ends inside such a literal; parse() checks it itself.
icu::UnicodeString trailingLiteral(const icu::UnicodeString& pattern) {
    icu::UnicodeString literal;
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        const char16_t c = pattern.charAt(i);
        if (c == u'\'') {
            if (i + 1 < pattern.length() && pattern.charAt(i + 1) == u'\'') {
                literal.append(u'\'');
                ++i;
            } else {
                quoted = !quoted;
            }
            continue;
        }
        const bool field = !quoted && ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'));
        if (field) {
            literal.remove();
        } else {
            literal.append(c);
        }
    }
    return literal;
}

// ICU reads a numeric field's digits into a 32-bit number, and scales a
// fraction of a second by ten to the power of its digit count less three, also
// in 32 bits: past nine digits the fraction comes out wrong, and from 35 digits
// on that power wraps to zero and the process dies dividing by it. Digits of
// any script count, and the digits of one field need not be adjacent (ICU's
// number reading takes an exponent), so a text of a pattern with a fraction
// field is refused when it holds more digits in all than could ever be safe.
constexpr int kMostDigitsWithFraction = 34;
// The fraction keeps to what a 32-bit number holds.
constexpr int kMostFractionDigits = 9;

// The longest run of digits a text of the pattern may hold when the pattern has
// a fraction-of-second field (S); 0 when it has none. A field takes at most nine
// digits on its own; adjacent fields ("yyyyMMddHHmmssSSS") take as many as they
// have letters, a fraction counted at most nine.
int longestDigitRunOf(const icu::UnicodeString& pattern) {
    bool fraction = false;
    bool quoted = false;
    int run = 0;
    int longest = 0;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        const char16_t c = pattern.charAt(i);
        if (c == u'\'') {
            if (i + 1 < pattern.length() && pattern.charAt(i + 1) == u'\'') {
                ++i;  // a quote character, literal in or out of quotes
            } else {
                quoted = !quoted;
            }
            run = 0;
            continue;
        }
        if (quoted || !((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) {
            run = 0;
            continue;
        }
        int count = 1;
        while (i + 1 < pattern.length() && pattern.charAt(i + 1) == c) {
            ++count;
            ++i;
        }
        fraction = fraction || c == u'S';
        run += c == u'S' ? std::min(count, kMostFractionDigits) : count;
        longest = std::max(longest, run);
    }
    return fraction ? std::clamp(longest, kMostFractionDigits, kMostDigitsWithFraction) : 0;
}

// Whether the text holds more than `mostDigits` digits in all, or a run of
// more than `longestRun`.
bool tooManyDigits(const icu::UnicodeString& text, int longestRun, int mostDigits) {
    int all = 0;
    int run = 0;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        if (!u_isdigit(text.char32At(i))) {
            run = 0;
        } else if (++all > mostDigits || ++run > longestRun) {
            return true;
        }
    }
    return false;
}

} // namespace

struct DateFormatter::Impl {
    mutable std::mutex mutex;
    // Made at once, or for a fixed pattern when it is first needed (ensureFormat).
    mutable std::unique_ptr<icu::SimpleDateFormat> format;
    mutable icu::UnicodeString trailing;
    mutable bool patternStartsWithSpace = false;
    // With a fraction field: the longest run of digits a text may hold (0: any).
    mutable int longestDigitRun = 0;

    // A pattern of numbers and offsets, written and read without ICU; the
    // settings its ICU formatter is made from when a date is beyond it.
    std::optional<FixedDatePattern> fixed;
    std::string pattern;
    std::string localeId;
    std::string timeZoneId;
    std::optional<std::string> calendar;
    // The zone's offsets for the fixed pattern; none yet for a zone other than UTC.
    mutable std::unique_ptr<icu::TimeZone> zone;
    std::optional<icu::UnicodeString> markers[2];

    // Takes `adopted` as the formatter, in the given time zone.
    void adopt(std::unique_ptr<icu::SimpleDateFormat> adopted, const std::string& zoneId) const {
        adopted->adoptTimeZone(IcuBridge::makeTimeZone(zoneId).release());
        format = std::move(adopted);
        configure();
    }

    // The ICU formatter; made now for a fixed pattern that had none. Called
    // with the mutex held.
    icu::SimpleDateFormat* ensureFormat() const {
        if (!format && fixed) {
            UErrorCode status = U_ZERO_ERROR;
            auto made = std::make_unique<icu::SimpleDateFormat>(IcuBridge::toUnicode(pattern),
                                                                IcuBridge::makeLocale(localeId, calendar), status);
            if (U_FAILURE(status)) return nullptr;
            adopt(std::move(made), timeZoneId);
            for (int index = 0; index < 2; ++index) {
                if (markers[index]) applyAmPmSymbol(index, *markers[index]);
            }
        }
        return format.get();
    }

    // The zone's offset from UTC at `time`, in seconds; nullopt for an offset
    // of a fraction of a second (never in practice: ICU's formatter writes it).
    // Called with the mutex held.
    std::optional<int> offsetAt(TimePoint time) const {
        if (fixedOffset()) return fixedOffset();
        if (!zone) zone = IcuBridge::makeTimeZone(timeZoneId);
        int32_t raw = 0;
        int32_t daylight = 0;
        UErrorCode status = U_ZERO_ERROR;
        zone->getOffset(IcuBridge::toUDate(time), false, raw, daylight, status);
        const int32_t millis = raw + daylight;
        if (U_FAILURE(status) || millis % 1000 != 0) return std::nullopt;
        return millis / 1000;
    }

    // The offset of a zone that has only one: UTC's.
    std::optional<int> fixedOffset() const {
        if (timeZoneId == "UTC" || timeZoneId == "GMT") return 0;
        return std::nullopt;
    }

    // Replaces the AM (index 0) or PM (index 1) marker and keeps the other.
    void setAmPmSymbol(int index, const icu::UnicodeString& symbol) {
        std::lock_guard lock(mutex);
        markers[index] = symbol;
        if (fixed) fixed->setMarker(index, IcuBridge::toUTF8(symbol));
        if (format) applyAmPmSymbol(index, symbol);
    }

private:
    void applyAmPmSymbol(int index, const icu::UnicodeString& symbol) const {
        icu::DateFormatSymbols symbols(*format->getDateFormatSymbols());
        int32_t count = 0;
        const icu::UnicodeString* current = symbols.getAmPmStrings(count);
        icu::UnicodeString ampm[2] = {count > 0 ? current[0] : icu::UnicodeString(u"AM"),
                                      count > 1 ? current[1] : icu::UnicodeString(u"PM")};
        ampm[index] = symbol;
        symbols.setAmPmStrings(ampm, 2);
        format->setDateFormatSymbols(symbols);
    }

    void configure() const {
        format->setLenient(false);
        UErrorCode status = U_ZERO_ERROR;
        format->setBooleanAttribute(UDAT_PARSE_ALLOW_WHITESPACE, false, status);
        format->setBooleanAttribute(UDAT_PARSE_ALLOW_NUMERIC, false, status);
        format->setBooleanAttribute(UDAT_PARSE_PARTIAL_LITERAL_MATCH, false, status);
        icu::UnicodeString shown;
        format->toPattern(shown);
        trailing = trailingLiteral(shown);
        patternStartsWithSpace = shown.length() > 0 && u_isUWhiteSpace(shown.char32At(0));
        longestDigitRun = longestDigitRunOf(shown);
    }
};

DateFormatter::DateFormatter() : impl_(std::make_unique<Impl>()) {}

namespace {

bool spanishLocale(const std::string& localeId) { return localeId.rfind("es", 0) == 0; }

// The short date pattern of the locale's Gregorian calendar as its data gives
// it ("M/d/yy"), read without making a formatter; nothing where the data
// gives more than a pattern (digits of another script for some field) or
// where the locale's own table lacks the styles its parent gives.
std::optional<std::string> shortDatePatternOf(const std::string& localeId) {
    // The date styles follow the four time styles: full, long, medium, short.
    constexpr int32_t kShortDate = 4 + 3;
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUResourceBundlePointer bundle(ures_open(nullptr, localeId.c_str(), &status));
    icu::LocalUResourceBundlePointer calendars(ures_getByKey(bundle.getAlias(), "calendar", nullptr, &status));
    icu::LocalUResourceBundlePointer gregorian(ures_getByKey(calendars.getAlias(), "gregorian", nullptr, &status));
    icu::LocalUResourceBundlePointer patterns(ures_getByKey(gregorian.getAlias(), "DateTimePatterns", nullptr, &status));
    if (U_FAILURE(status) || ures_getSize(patterns.getAlias()) <= kShortDate) return std::nullopt;
    icu::LocalUResourceBundlePointer item(ures_getByIndex(patterns.getAlias(), kShortDate, nullptr, &status));
    if (U_FAILURE(status) || ures_getType(item.getAlias()) != URES_STRING) return std::nullopt;
    int32_t length = 0;
    const UChar* text = ures_getString(item.getAlias(), &length, &status);
    if (U_FAILURE(status)) return std::nullopt;
    return IcuBridge::toUTF8(icu::UnicodeString(text, length));
}

bool timeField(char c) { return c == 'h' || c == 'H' || c == 'k' || c == 'K' || c == 'm' || c == 's' || c == 'a'; }

} // namespace

std::string DateFormatter::shownPattern(const std::string& pattern, const std::string& localeId) {
    if (!spanishLocale(localeId) || pattern.find('\'') != std::string::npos) return pattern;
    // The pattern's runs of one field letter, in order.
    struct Run {
        char letter;
        std::size_t at;
        std::size_t length;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < pattern.size() && pattern[end] == c) ++end;
        runs.push_back({c, i, end - i});
        i = end;
    }
    auto find = [&runs](auto is) -> const Run* {
        for (const auto& run : runs) {
            if (is(run)) return &run;
        }
        return nullptr;
    };
    const Run* month = find([](const Run& r) { return (r.letter == 'M' || r.letter == 'L') && r.length >= 3; });
    const Run* day = find([](const Run& r) { return r.letter == 'd'; });
    if (!month || !day || day->at < month->at) return pattern;
    for (const auto& run : runs) {
        // Only weekday, month, day, year and a time after them are put in order.
        if (run.letter != 'E' && run.letter != 'M' && run.letter != 'L' && run.letter != 'd' && run.letter != 'y' &&
            !timeField(run.letter)) {
            return pattern;
        }
    }
    const Run* weekday = find([](const Run& r) { return r.letter == 'E'; });
    const Run* year = find([](const Run& r) { return r.letter == 'y'; });
    const Run* time = find([](const Run& r) { return timeField(r.letter); });
    std::string shown;
    if (weekday) shown += pattern.substr(weekday->at, weekday->length) + ", ";
    shown += "d 'de' " + pattern.substr(month->at, month->length);
    if (year) shown += " 'de' " + pattern.substr(year->at, year->length);
    if (time) shown += ", " + pattern.substr(time->at);
    return shown;
}

DateFormatter::DateFormatter(const std::string& pattern,
                             const std::string& localeId,
                             const std::string& timeZoneId,
                             const std::optional<std::string>& calendar)
    : DateFormatter(pattern, localeId, timeZoneId, calendar, true) {}

DateFormatter DateFormatter::throughIcu(const std::string& pattern,
                                        const std::string& localeId,
                                        const std::string& timeZoneId,
                                        const std::optional<std::string>& calendar) {
    return DateFormatter(pattern, localeId, timeZoneId, calendar, false);
}

DateFormatter::DateFormatter(const std::string& pattern,
                             const std::string& localeId,
                             const std::string& timeZoneId,
                             const std::optional<std::string>& calendar,
                             bool withoutIcuWherePossible)
    : impl_(std::make_unique<Impl>()) {
    impl_->pattern = shownPattern(pattern, localeId);
    if (withoutIcuWherePossible) {
        impl_->fixed = FixedDatePattern::make(impl_->pattern, localeId, calendar);
    }
    if (impl_->fixed) {
        // ICU's formatter is made only if a date beyond the fixed pattern comes.
        impl_->localeId = localeId;
        impl_->timeZoneId = timeZoneId;
        impl_->calendar = calendar;
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(IcuBridge::toUnicode(impl_->pattern),
                                                          IcuBridge::makeLocale(localeId, calendar), status);
    if (U_FAILURE(status)) {
        return;
    }
    impl_->adopt(std::move(format), timeZoneId);
}

DateFormatter DateFormatter::shortDateStyle(const std::string& localeId, const std::string& timeZoneId) {
    // The Spanish short style of the United States puts the day first ("5/3/2019"
    // for 5 March), which beside the English screens' "3/5/19" of the same
    // account reads as another day: a Spanish date names its month instead, so a
    // due date or a payment date cannot be misread.
    if (spanishLocale(localeId)) return DateFormatter("MMM d yyyy", localeId, timeZoneId);
    // A style of numbers only ("M/d/yy") is the fixed pattern it names.
    if (auto pattern = shortDatePatternOf(localeId); pattern && FixedDatePattern::make(*pattern, localeId, std::nullopt)) {
        return DateFormatter(*pattern, localeId, timeZoneId);
    }
    return shortDateStyleThroughIcu(localeId, timeZoneId);
}

DateFormatter DateFormatter::shortDateStyleThroughIcu(const std::string& localeId, const std::string& timeZoneId) {
    if (spanishLocale(localeId)) return throughIcu("MMM d yyyy", localeId, timeZoneId);
    DateFormatter formatter;
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, IcuBridge::makeLocale(localeId, std::nullopt)));
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
    if (simple == nullptr) {
        return formatter;
    }
    format.release();
    formatter.impl_->adopt(std::unique_ptr<icu::SimpleDateFormat>(simple), timeZoneId);
    return formatter;
}

void DateFormatter::prepare() {
    const std::string locale = Locale::currentIdentifier();
    const std::string zone = Clock::current()->timeZoneId();
    const auto now = Clock::current()->now();
    DispatchQueue::global(QualityOfService::userInitiated)->async([locale, zone, now] {
        DateFormatter(std::string("EEEE h:mm a"), locale, zone).format(now);
    });
}

DateFormatter::~DateFormatter() = default;
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;

bool DateFormatter::isValid() const {
    return impl_ && (impl_->format != nullptr || impl_->fixed);
}

std::string DateFormatter::format(TimePoint time) const {
    if (!isValid()) {
        return "";
    }
    std::lock_guard lock(impl_->mutex);
    if (impl_->fixed) {
        if (const auto offset = impl_->offsetAt(time)) {
            if (auto text = impl_->fixed->format(time, *offset)) return std::move(*text);
        }
    }
    auto* format = impl_->ensureFormat();
    if (format == nullptr) {
        return "";
    }
    icu::UnicodeString out;
    format->format(IcuBridge::toUDate(time), out);
    return IcuBridge::toUTF8(out);
}

std::optional<TimePoint> DateFormatter::parse(const std::string& text) const {
    if (!isValid() || text.empty()) {
        return std::nullopt;
    }
    std::lock_guard lock(impl_->mutex);
    if (impl_->fixed) {
        if (auto date = impl_->fixed->parse(text, impl_->fixedOffset())) return date;
    }
    auto* format = impl_->ensureFormat();
    if (format == nullptr) {
        return std::nullopt;
    }
    const icu::UnicodeString input = IcuBridge::toUnicode(text);
    if (!impl_->patternStartsWithSpace && u_isUWhiteSpace(input.char32At(0))) {
        return std::nullopt;
    }
    if (!input.endsWith(impl_->trailing)) {
        return std::nullopt;
    }
    if (impl_->longestDigitRun > 0 && tooManyDigits(input, impl_->longestDigitRun, kMostDigitsWithFraction)) {
        return std::nullopt;
    }
    icu::ParsePosition position(0);
    const UDate date = format->parse(input, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) {
        return std::nullopt;
    }
    return IcuBridge::fromUDate(date);
}

void DateFormatter::setAMSymbol(const std::string& symbol) {
    if (isValid()) {
        impl_->setAmPmSymbol(0, IcuBridge::toUnicode(symbol));
    }
}

void DateFormatter::setPMSymbol(const std::string& symbol) {
    if (isValid()) {
        impl_->setAmPmSymbol(1, IcuBridge::toUnicode(symbol));
    }
}

std::vector<std::string> DateFormatter::shortMonthSymbols() const {
    std::vector<std::string> out;
    if (!isValid()) {
        return out;
    }
    std::lock_guard lock(impl_->mutex);
    auto* format = impl_->ensureFormat();
    if (format == nullptr) {
        return out;
    }
    int32_t count = 0;
    const icu::UnicodeString* months = format->getDateFormatSymbols()->getShortMonths(count);
    for (int32_t i = 0; i < count; ++i) {
        out.push_back(IcuBridge::toUTF8(months[i]));
    }
    return out;
}

} // namespace platform
