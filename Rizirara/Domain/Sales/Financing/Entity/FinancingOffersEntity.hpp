#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The financing offers that can be applied to a cart, each with what is
// charged today, on the first bill and on every later bill.
class FinancingOffersEntity : public veltro::BaseEntity {
public:
    struct CartOfferDetails {
        struct Offer {
            Offer(std::string offerID, double todaysTotalCharge, double firstMonthTotalCharge,
                  double subsequentMonthsInvoiceTotalCharge);
            explicit Offer(const veltro::Decoder& decoder);

            std::string offerID;
            double todaysTotalCharge = 0;
            double firstMonthTotalCharge = 0;
            double subsequentMonthsInvoiceTotalCharge = 0;
        };

        explicit CartOfferDetails(std::vector<Offer> offers);
        explicit CartOfferDetails(const veltro::Decoder& decoder);

        std::vector<Offer> offers;
    };

    explicit FinancingOffersEntity(const veltro::Decoder& decoder);

    CartOfferDetails cartOfferDetails;
};

} // namespace rizirara
