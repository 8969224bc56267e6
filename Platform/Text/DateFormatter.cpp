#include "Platform/Text/DateFormatter.hpp"

#include <mutex>

#include <unicode/dtfmtsym.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uchar.h>

#include "Platform/Text/IcuBridge.hpp"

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

} // namespace

struct DateFormatter::Impl {
    mutable std::mutex mutex;
    std::unique_ptr<icu::SimpleDateFormat> format;
    icu::UnicodeString trailing;
    bool patternStartsWithSpace = false;

    // Takes `adopted` as the formatter, in the given time zone.
    void adopt(std::unique_ptr<icu::SimpleDateFormat> adopted, const std::string& timeZoneId) {
        adopted->adoptTimeZone(IcuBridge::makeTimeZone(timeZoneId).release());
        format = std::move(adopted);
        configure();
    }

    // Replaces the AM (index 0) or PM (index 1) marker and keeps the other.
    void setAmPmSymbol(int index, const icu::UnicodeString& symbol) {
        std::lock_guard lock(mutex);
        icu::DateFormatSymbols symbols(*format->getDateFormatSymbols());
        int32_t count = 0;
        const icu::UnicodeString* current = symbols.getAmPmStrings(count);
        icu::UnicodeString ampm[2] = {count > 0 ? current[0] : icu::UnicodeString(u"AM"),
                                      count > 1 ? current[1] : icu::UnicodeString(u"PM")};
        ampm[index] = symbol;
        symbols.setAmPmStrings(ampm, 2);
        format->setDateFormatSymbols(symbols);
    }

private:
    void configure() {
        format->setLenient(false);
        UErrorCode status = U_ZERO_ERROR;
        format->setBooleanAttribute(UDAT_PARSE_ALLOW_WHITESPACE, false, status);
        format->setBooleanAttribute(UDAT_PARSE_ALLOW_NUMERIC, false, status);
        format->setBooleanAttribute(UDAT_PARSE_PARTIAL_LITERAL_MATCH, false, status);
        icu::UnicodeString pattern;
        format->toPattern(pattern);
        trailing = trailingLiteral(pattern);
        patternStartsWithSpace = pattern.length() > 0 && u_isUWhiteSpace(pattern.char32At(0));
    }
};

DateFormatter::DateFormatter() : impl_(std::make_unique<Impl>()) {}

DateFormatter::DateFormatter(const std::string& pattern,
                             const std::string& localeId,
                             const std::string& timeZoneId,
                             const std::optional<std::string>& calendar)
    : impl_(std::make_unique<Impl>()) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(
        IcuBridge::toUnicode(pattern), IcuBridge::makeLocale(localeId, calendar), status);
    if (U_FAILURE(status)) {
        return;
    }
    impl_->adopt(std::move(format), timeZoneId);
}

DateFormatter DateFormatter::shortDateStyle(const std::string& localeId, const std::string& timeZoneId) {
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

DateFormatter::~DateFormatter() = default;
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;

bool DateFormatter::isValid() const {
    return impl_ && impl_->format != nullptr;
}

std::string DateFormatter::format(TimePoint time) const {
    if (!isValid()) {
        return "";
    }
    std::lock_guard lock(impl_->mutex);
    icu::UnicodeString out;
    impl_->format->format(IcuBridge::toUDate(time), out);
    return IcuBridge::toUTF8(out);
}

std::optional<TimePoint> DateFormatter::parse(const std::string& text) const {
    if (!isValid() || text.empty()) {
        return std::nullopt;
    }
    const icu::UnicodeString input = IcuBridge::toUnicode(text);
    if (!impl_->patternStartsWithSpace && u_isUWhiteSpace(input.char32At(0))) {
        return std::nullopt;
    }
    if (!input.endsWith(impl_->trailing)) {
        return std::nullopt;
    }
    std::lock_guard lock(impl_->mutex);
    icu::ParsePosition position(0);
    const UDate date = impl_->format->parse(input, position);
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
    int32_t count = 0;
    const icu::UnicodeString* months = impl_->format->getDateFormatSymbols()->getShortMonths(count);
    for (int32_t i = 0; i < count; ++i) {
        out.push_back(IcuBridge::toUTF8(months[i]));
    }
    return out;
}

} // namespace platform
