#pragma once

#include <memory>
#include <optional>

#include "Rizirara/Domain/Sales/Common/MACEntity.hpp"
#include "Rizirara/Domain/Sales/Common/NonMACEntity.hpp"

namespace rizirara {

// One entry of a mixed promotion list: a recurring credit or a one-time discount.
class SalesDiscountEntity {
public:
    // Nothing when both are absent; `isMAC` is true whenever a credit is given.
    // A factory in place of a constructor taking the pair, because a C++
    // constructor cannot give "no record"; callers test the pointer instead.
    static std::shared_ptr<SalesDiscountEntity> make(std::shared_ptr<MACEntity> MACDiscount,
                                                     std::shared_ptr<NonMACEntity> nonMACDiscount);

    const std::optional<bool> isMAC;
    const std::shared_ptr<MACEntity> MACDiscount;
    const std::shared_ptr<NonMACEntity> nonMACDiscount;

private:
    SalesDiscountEntity(bool isMAC, std::shared_ptr<MACEntity> MACDiscount,
                        std::shared_ptr<NonMACEntity> nonMACDiscount);
};

} // namespace rizirara
