#include "Platform/Text/NumberParser.hpp"

#include <cmath>
#include <memory>

#include <unicode/fmtable.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>

#include "Platform/Text/IcuBridge.hpp"

namespace platform {

std::optional<double> NumberParser::parseDecimal(std::string_view text, const std::string& localeId) {
    if (text.empty()) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(IcuBridge::makeLocale(localeId, std::nullopt), status));
    if (U_FAILURE(status) || !format) {
        return std::nullopt;
    }
    format->setGroupingUsed(false);
    format->setLenient(false);

    const icu::UnicodeString input = IcuBridge::toUnicode(text);
    icu::Formattable result;
    icu::ParsePosition position(0);
    format->parse(input, result, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) {
        return std::nullopt;
    }
    status = U_ZERO_ERROR;
    const double value = result.getDouble(status);
    if (U_FAILURE(status) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace platform
