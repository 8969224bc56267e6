#include "Rizirara/Domain/Sales/Common/MACEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <initializer_list>

namespace rizirara {

namespace {

// The string table's text for `key` (`english` when no table holds it) with
// each "%@" in turn replaced by one of `values`. The expiry and months words
// go through the string table rather than staying fixed English because the
// program shows its words in English and Spanish, and a Spanish title with
// " expires " glued in would read as a mistake; the English texts are the
// fixed ones, so an English title reads exactly as the server's words plus them.
std::string termsText(const std::string& key, const std::string& english, std::initializer_list<std::string> values) {
    std::string text = veltro::getLocalizedString(key);
    if (text == key) text = english;
    std::size_t at = 0;
    for (const auto& value : values) {
        at = text.find("%@", at);
        if (at == std::string::npos) break;
        text.replace(at, 2, value);
        at += value.size();
    }
    return text;
}

} // namespace

MACEntity::Confirmation::Confirmation(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    newTitle = container.decodeIfPresent<std::string>("newTitle");
    title = container.decodeIfPresent<std::string>("title");
    displayPriority = container.decodeIfPresent<std::int64_t>("displayPriority");
    instructions = container.decodeIfPresent<std::string>("instructions");
}

MACEntity::MACEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    MACID = container.decode<std::string>("macId");
    MACDescription = container.decodeIfPresent<std::string>("macDescription");
    MACEntityStatus = container.decode<MACStatus>("macStatus");
    MACEntityType = container.decode<MACType>("macType");
    effectiveDate = container.decodeIfPresent<std::string>("effectiveDate");
    expirationDate = container.decodeIfPresent<std::string>("expirationDate");
    amount = container.decode<double>("amount");
    duration = container.decodeIfPresent<std::int64_t>("duration");
    appliedCount = container.decodeIfPresent<std::int64_t>("appliedCount");
    discountDescription = container.decodeIfPresent<std::string>("description");
    displayPriority = container.decodeIfPresent<std::int64_t>("displayPriority");
    legalese = container.decodeIfPresent<std::string>("legalese");
    confirmation = container.decodeIfPresent<Confirmation>("confirm");

    // "newTitle" is read only when there is a "title".
    if (auto base = container.decodeIfPresent<std::string>("title")) {
        title = titleWithTerms(*base, container.decodeIfPresent<std::string>("newTitle"));
    }
    if (confirmation && confirmation->title) {
        confirmTitle = titleWithTerms(*confirmation->title, confirmation->newTitle);
    } else {
        confirmTitle = title;
    }
}

std::string MACEntity::titleWithTerms(const std::string& base, const std::optional<std::string>& replacement) const {
    if (replacement && MACEntityStatus == MACStatus::newMAC) {
        return *replacement;
    }
    if (expirationDate && MACEntityStatus == MACStatus::carryForward) {
        return termsText("Sales.Credit.Expires", "%@ expires %@", {base, *expirationDate});
    }
    if (duration && appliedCount) {
        return termsText("Sales.Credit.MonthsRemaining", "%@ %@ of %@ months remaining",
                         {base, std::to_string(*appliedCount), std::to_string(*duration)});
    }
    return base;
}

} // namespace rizirara
