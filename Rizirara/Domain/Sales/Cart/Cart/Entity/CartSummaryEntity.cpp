#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

CartSummaryEntity::ItemsCount::ItemsCount(std::int64_t newlineCount, std::int64_t changePlanLineCount,
                                          std::int64_t upgradeLineCount, std::int64_t accessoryCount)
    : newlineCount(newlineCount),
      changePlanLineCount(changePlanLineCount),
      upgradeLineCount(upgradeLineCount),
      accessoryCount(accessoryCount) {}

CartSummaryEntity::ItemsCount::ItemsCount(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    newlineCount = container.decode<std::int64_t>("newlineCount");
    changePlanLineCount = container.decode<std::int64_t>("changePlanLineCount");
    upgradeLineCount = container.decode<std::int64_t>("upgradeLineCount");
    accessoryCount = container.decode<std::int64_t>("accessoryCount");
}

CartSummaryEntity::CartSummaryEntity(const veltro::Decoder& decoder)
    : cartID(decoder.container().decode<std::string>("id")),
      itemsCount(decoder.container().decode<ItemsCount>("itemsCount")),
      shoppingZipCode(decoder.container().decode<std::string>("shoppingZipCode")),
      remainingLineLimit(decoder.container().decode<std::int64_t>("remainingLineLimit")) {}

} // namespace rizirara
