#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The placed order as the confirm-order call returns it. The card number is
// kept only in its masked form (every character but the last four a "*"):
// the record stays in the cart holder for the confirmation screen and the
// analytics, which need no more than the last four digits, and a full number
// a server may send must not linger in memory or reach a log.
class OrderConfirmationEntity : public veltro::BaseEntity {
public:
    struct ContactDetails {
        explicit ContactDetails(std::string email) : email(std::move(email)) {}
        explicit ContactDetails(const veltro::Decoder& decoder);
        std::string email;
    };
    struct Contact {
        explicit Contact(ContactDetails contactDetails) : contactDetails(std::move(contactDetails)) {}
        explicit Contact(const veltro::Decoder& decoder);
        ContactDetails contactDetails;
    };
    struct Payment {
        explicit Payment(const veltro::Decoder& decoder);
        std::optional<std::string> paymentType;
        std::optional<std::string> cardType;
        // Every character but the last four replaced by "*": the confirmation
        // stays in the cart holder for the rest of the run and its number is
        // only ever shown by its last four digits, so a whole card number the
        // answer may carry is not kept.
        std::optional<std::string> cardNumber;
    };

    explicit OrderConfirmationEntity(const veltro::Decoder& decoder);

    const std::optional<Payment> payment;
    const std::optional<Contact> contact;
    const std::optional<std::string> orderConfirmationID;
    const std::shared_ptr<CartDetailsEntity> cart;
    const std::shared_ptr<DeliveryEntity> delivery;
};

} // namespace rizirara
