/*
 * Answers the shipping calls from values built on the spot, so the failure blocks are ignored and
 * no call can fail. Nothing is stored either: an update does not change what a later read returns.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/Shipping/SalesShippingMockRep.hpp"

#include <utility>

namespace rizirara {

namespace {

// Builds one method on offer. The code and charge code are the same for all of them, so the three
// options differ only in description, amount and duration, and none is marked as the default.
ShippingOption option(std::string description, double amount, std::string duration) {
    ShippingOption method;
    method.code = "45";
    method.description = std::move(description);
    method.chargeCode = "coder";
    method.chargeAmount = amount;
    method.shippingDuration = std::move(duration);
    method.isDefaultShippingMethod = false;
    return method;
}

} // namespace

void SalesShippingMockRep::updateShippingAddress(std::shared_ptr<ShippingEntity>, VoidBlock success, FailureBlock,
                                                 ShowStatusBlock) {
    if (success) success();
}

void SalesShippingMockRep::getShippingAddress(ShippingBlock success, FailureBlock, ShowStatusBlock showStatusBlock) {
    // success is copied into the block, which keeps it usable whenever the status block runs the
    // work.
    runThroughStatusBlock(showStatusBlock, [success] {
        auto address = std::make_shared<AddressEntity>("10000 st no", std::nullopt, std::nullopt, "54637", "Over Park",
                                                       "KS");
        if (success) success(std::make_shared<ShippingEntity>(std::string("32"), std::move(address)));
    });
}

void SalesShippingMockRep::getShippingOptions(ShippingOptionsBlock success, FailureBlock, ShowStatusBlock) {
    // Without a success block there is nobody to answer, so the options are not built.
    if (!success) return;
    success(std::make_shared<ShippingOptionsEntity>(
        true, false,
        std::vector<std::optional<ShippingOption>>{option("temporary descript", 20, "1 day shipping"),
                                                   option("temporary descript", 30, "today shipping"),
                                                   option("pick up from store ", 30, "pick up from store ")}));
}

} // namespace rizirara
