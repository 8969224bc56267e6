/*
 * Decodes financing offers from three nested levels: the answer holds "hcCartOfferDetails", which
 * holds the list "hcCartOffers", whose elements are the offers. Each level has its own decoder
 * constructor and hands the next level down to the decode call.
 */
#include "Rizirara/Domain/Sales/Financing/Entity/FinancingOffersEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

namespace rizirara {

using Offer = FinancingOffersEntity::CartOfferDetails::Offer;

// The three charges are neighbouring doubles, so swapping them compiles unnoticed; the order is
// today, first month, later months.
Offer::Offer(std::string offerID, double todaysTotalCharge, double firstMonthTotalCharge,
             double subsequentMonthsInvoiceTotalCharge)
    : offerID(std::move(offerID)),
      todaysTotalCharge(todaysTotalCharge),
      firstMonthTotalCharge(firstMonthTotalCharge),
      subsequentMonthsInvoiceTotalCharge(subsequentMonthsInvoiceTotalCharge) {}

// All four values are read with decode, so a missing charge is not quietly taken as the default 0,
// which would look like a free month.
Offer::Offer(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    offerID = container.decode<std::string>("hcOfferId");
    todaysTotalCharge = container.decode<double>("offerTodaysTotalCharge");
    firstMonthTotalCharge = container.decode<double>("offerFirstMonthTotalCharge");
    subsequentMonthsInvoiceTotalCharge = container.decode<double>("offerSubsequentMonthsInvoiceTotalCharge");
}

FinancingOffersEntity::CartOfferDetails::CartOfferDetails(std::vector<Offer> offers) : offers(std::move(offers)) {}

// Uses decode for the list, so an absent "hcCartOffers" is not treated as an empty list of offers.
FinancingOffersEntity::CartOfferDetails::CartOfferDetails(const veltro::Decoder& decoder)
    : offers(decoder.container().decode<std::vector<Offer>>("hcCartOffers")) {}

FinancingOffersEntity::FinancingOffersEntity(const veltro::Decoder& decoder)
    : cartOfferDetails(decoder.container().decode<CartOfferDetails>("hcCartOfferDetails")) {}

} // namespace rizirara
