#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

namespace {

// A number of four characters or fewer is the last digits already (the
// answer often carries no more): it is kept, for the screens show them.
std::string masked(const std::string& number) {
    constexpr std::size_t kShown = 4;
    if (number.size() <= kShown) {
        return number;
    }
    return std::string(number.size() - kShown, '*') + number.substr(number.size() - kShown);
}

} // namespace

OrderConfirmationEntity::ContactDetails::ContactDetails(const veltro::Decoder& decoder)
    : email(decoder.container().decode<std::string>("email")) {}

OrderConfirmationEntity::Contact::Contact(const veltro::Decoder& decoder)
    : contactDetails(decoder.container().decode<ContactDetails>("contact")) {}

OrderConfirmationEntity::Payment::Payment(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    paymentType = container.decodeIfPresent<std::string>("paymentType");
    cardType = container.decodeIfPresent<std::string>("cardType");
    if (auto number = container.decodeIfPresent<std::string>("cardNumber")) {
        cardNumber = masked(*number);
    }
}

OrderConfirmationEntity::OrderConfirmationEntity(const veltro::Decoder& decoder)
    : payment(decoder.container().decodeIfPresent<Payment>("payment")),
      contact(decoder.container().decodeIfPresent<Contact>("contact")),
      orderConfirmationID(decoder.container().decodeIfPresent<std::string>("orderConfirmationId")),
      cart(decoder.container().decode<std::shared_ptr<CartDetailsEntity>>("cart")),
      delivery(decoder.container().decodeIfPresent<std::shared_ptr<DeliveryEntity>>("delivery")
                   .value_or(nullptr)) {}

} // namespace rizirara
