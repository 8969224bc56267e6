#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"

namespace platform {

// Formats and parses points in time with a date pattern of Unicode Technical
// Standard #35 ("yyyy-MM-dd'T'HH:mm:ss.SSSZ") in a given locale, time zone and
// calendar. Parsing is strict: the whole text must match the pattern, with no
// leading white space and no part of a literal missing. With a fraction of a
// second (S) in the pattern, a text with more than nine fraction digits is
// refused (a run of digits longer than the pattern's fields allow, or more
// than 34 digits in all). One object may be used from several threads.
//
// A pattern of numbers and numeric offsets only, in English, Spanish or the
// POSIX locale and the Gregorian calendar ("yyyy-MM-dd'T'HH:mm:ss.SSSZ"), is
// written and read without loading the locale's date data, with the same
// texts; ICU's formatter is made only when a date or text is beyond that.
class DateFormatter {
public:
    // `calendar` ("gregorian", "iso8601", "japanese", ...) overrides the
    // calendar of the locale; without it the locale's calendar is used.
    DateFormatter(const std::string& pattern,
                  const std::string& localeId,
                  const std::string& timeZoneId,
                  const std::optional<std::string>& calendar = std::nullopt);
    // The same formatter made through ICU whatever its pattern: what the
    // shortcut for fixed patterns is held to.
    static DateFormatter throughIcu(const std::string& pattern,
                                    const std::string& localeId,
                                    const std::string& timeZoneId,
                                    const std::optional<std::string>& calendar = std::nullopt);
    // The locale's own short date style, without a time part ("3/5/19" in en_US);
    // in Spanish the day comes first, its month by name ("5 de mar de 2019"),
    // as every Spanish date is shown (shownPattern).
    static DateFormatter shortDateStyle(const std::string& localeId, const std::string& timeZoneId);
    // The same style made by ICU's formatter of the style (throughIcu).
    static DateFormatter shortDateStyleThroughIcu(const std::string& localeId, const std::string& timeZoneId);
    // The pattern a date is shown by in the locale's language. A Spanish date
    // that names its month says its day first, with "de" between the parts
    // ("EEE, MMM d, yyyy" becomes "EEE, d 'de' MMM 'de' yyyy": "vie, 13 de ene
    // de 2027"), where the pattern's order is the English one ("ene 13"). The
    // pattern itself in any other language, or when it names no month by word,
    // has no day or holds a quoted text.
    static std::string shownPattern(const std::string& pattern, const std::string& localeId);
    // Loads, on a worker, the date data the first formatters of a start
    // take long to find (the device locale's calendar and names, the device's
    // time zone), so that a start-up going on meanwhile finds it loaded. The
    // data is shared by every formatter.
    static void prepare();

    ~DateFormatter();
    DateFormatter(DateFormatter&&) noexcept;
    DateFormatter& operator=(DateFormatter&&) noexcept;

    // False when the pattern or locale could not be set up; such a formatter
    // formats to "" and parses nothing.
    bool isValid() const;

    std::string format(TimePoint time) const;
    std::optional<TimePoint> parse(const std::string& text) const;

    // Replace the locale's AM and PM markers.
    void setAMSymbol(const std::string& symbol);
    void setPMSymbol(const std::string& symbol);

    // The locale's abbreviated month names of its calendar, January first.
    std::vector<std::string> shortMonthSymbols() const;

private:
    DateFormatter();
    DateFormatter(const std::string& pattern,
                  const std::string& localeId,
                  const std::string& timeZoneId,
                  const std::optional<std::string>& calendar,
                  bool withoutIcuWherePossible);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
