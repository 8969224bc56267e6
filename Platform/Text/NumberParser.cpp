#include "Platform/Text/NumberParser.hpp"

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include <unicode/fmtable.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>

#include "Platform/Text/IcuBridge.hpp"

namespace platform {

namespace {

// A locale's strict decimal format, made once per thread: making one costs far
// more than a parse (an answer of thousands of stores parses two coordinates
// each), and a format is not to be shared between threads.
const icu::NumberFormat* formatFor(const std::string& localeId) {
    thread_local std::map<std::string, std::unique_ptr<icu::NumberFormat>, std::less<>> formats;
    if (auto found = formats.find(localeId); found != formats.end()) return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(IcuBridge::makeLocale(localeId, std::nullopt), status));
    if (U_FAILURE(status) || !format) return nullptr;
    format->setGroupingUsed(false);
    format->setLenient(false);
    return formats.emplace(localeId, std::move(format)).first->second.get();
}

} // namespace

std::optional<double> NumberParser::parseDecimal(std::string_view text, const std::string& localeId) {
    if (text.empty()) {
        return std::nullopt;
    }
    const icu::NumberFormat* format = formatFor(localeId);
    if (!format) {
        return std::nullopt;
    }

    const icu::UnicodeString input = IcuBridge::toUnicode(text);
    icu::Formattable result;
    icu::ParsePosition position(0);
    format->parse(input, result, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const double value = result.getDouble(status);
    if (U_FAILURE(status) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace platform
