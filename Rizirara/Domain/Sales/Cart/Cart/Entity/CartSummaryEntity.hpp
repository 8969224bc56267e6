#pragma once

#include <cstdint>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The item counts of the current cart by kind, the ZIP code it is priced for
// and how many lines the account may still add.
class CartSummaryEntity : public veltro::BaseEntity {
public:
    struct ItemsCount {
        ItemsCount(std::int64_t newlineCount, std::int64_t changePlanLineCount, std::int64_t upgradeLineCount,
                   std::int64_t accessoryCount);
        explicit ItemsCount(const veltro::Decoder& decoder);

        std::int64_t newlineCount = 0;
        std::int64_t changePlanLineCount = 0;
        std::int64_t upgradeLineCount = 0;
        std::int64_t accessoryCount = 0;
    };

    explicit CartSummaryEntity(const veltro::Decoder& decoder);

    std::string cartID;
    ItemsCount itemsCount;
    std::string shoppingZipCode;
    std::int64_t remainingLineLimit = 0;
};

} // namespace rizirara
