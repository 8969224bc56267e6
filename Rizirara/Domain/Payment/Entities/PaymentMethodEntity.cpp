#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"

#include <cctype>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Text/Calendar.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/Locale.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

PaymentMethodEntity::PaymentMethodEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    id = container.decode<std::string>("id");
    type = container.decodeIfPresentOptional<PaymentType>("type");
    if (auto brand = container.decodeIfPresent<std::string>("creditCardType")) {
        creditCardType = paymentMethodsFromUppercased(*brand);
    }
    number = container.decodeIfPresent<std::string>("number");
    routingNumber = container.decodeIfPresent<std::string>("routingNumber");
    expDate = container.decodeIfPresent<std::string>("expDate");
    nickname = container.decodeIfPresent<std::string>("nickname");
    isAutopay = container.decodeIfPresent<bool>("isAutopay");
    isPrimary = container.decodeIfPresent<bool>("isPrimary");
    name = container.decodeIfPresent<std::string>("name");
    zip = container.decodeIfPresent<std::string>("zip");
    securityCode = container.decodeIfPresent<std::string>("securityCode");
    isPinlessDebit = container.decodeIfPresent<bool>("isPinlessDebit");
    isCardAOOwned = container.decodeIfPresentOptional<CardAOOwned>("isCardAOOwned").value_or(CardAOOwned::undefined);
}

CardType PaymentMethodEntity::getCardType() const {
    if (type == PaymentType::Checking) {
        return CardType(CardType::Case::checking, kKnownGoodCard());
    }
    if (!creditCardType) {
        return CardType::fromNumber(number.value_or(std::string()));
    }
    std::string code(veltro::rawValue(*creditCardType));
    for (char& c : code) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return CardType::fromCardName(code);
}

std::optional<platform::Image> PaymentMethodEntity::getCardImage() const { return getCardType().iconImage(); }

bool PaymentMethodEntity::isExpired() const {
    const auto clock = platform::Clock::current();
    const platform::DateFormatter formatter("MM/yy", platform::Locale::currentIdentifier(), clock->timeZoneId());
    const auto now = clock->now();
    if (!expDate) {
        return false;
    }
    const auto expiry = formatter.parse(*expDate);
    if (!expiry || *expiry > now) {
        return false;
    }
    const auto calendar = platform::Calendar::current();
    const auto expiryParts = calendar.components(*expiry);
    const auto nowParts = calendar.components(now);
    if (!expiryParts || !nowParts) {
        return false;
    }
    if (expiryParts->year < nowParts->year) {
        return true;
    }
    return expiryParts->month < nowParts->month && nowParts->year >= expiryParts->year;
}

} // namespace rizirara
