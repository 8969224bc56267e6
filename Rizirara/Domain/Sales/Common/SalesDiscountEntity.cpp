/*
 * Pairs a credit and a discount into one list entry, built through a factory that refuses an empty
 * pair.
 */
#include "Rizirara/Domain/Sales/Common/SalesDiscountEntity.hpp"

#include <utility>

namespace rizirara {

SalesDiscountEntity::SalesDiscountEntity(bool isMAC, std::shared_ptr<MACEntity> MACDiscount,
                                         std::shared_ptr<NonMACEntity> nonMACDiscount)
    : isMAC(isMAC), MACDiscount(std::move(MACDiscount)), nonMACDiscount(std::move(nonMACDiscount)) {}

std::shared_ptr<SalesDiscountEntity> SalesDiscountEntity::make(std::shared_ptr<MACEntity> MACDiscount,
                                                               std::shared_ptr<NonMACEntity> nonMACDiscount) {
    if (!MACDiscount && !nonMACDiscount) {
        return nullptr;
    }
    // Worked out before the moves below, which leave MACDiscount null; a pair holding both counts
    // as a credit.
    const bool isMAC = MACDiscount != nullptr;
    // Plain new, because std::make_shared cannot reach the private constructor.
    return std::shared_ptr<SalesDiscountEntity>(
        new SalesDiscountEntity(isMAC, std::move(MACDiscount), std::move(nonMACDiscount)));
}

} // namespace rizirara
