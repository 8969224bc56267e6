#pragma once

#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCellItem.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

#include <functional>
#include <memory>
#include <string>

namespace veltro::testing {

// The default line's upgrade to one item on one contract, put into the
// Sandbox cart, and the cart details loaded as the review cart loads them
// (into ShoppingCartEntity::shared, with the content of the cart's devices).
inline std::shared_ptr<rizirara::CartDetailsEntity> upgradeInSandboxCart(SandboxScreenTest& test, const std::string& itemId,
                                                                         const std::string& contractId) {
    rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
    auto session = rizirara::ShoppingEntity::shared();
    session->itemId = itemId;
    session->contractPricing = rizirara::testing::contractPricing(contractId, false);
    session->ptn = "5555550100";
    bool added = false;
    rizirara::CartInteractor().addPackage([&added](auto) { added = true; }, [](auto) {}, nullptr);
    test.loop->runUntilIdle();
    if (!added) return nullptr;
    std::shared_ptr<rizirara::CartDetailsEntity> details;
    rizirara::CartInteractor().getCartDetails([&details](auto cart) { details = std::move(cart); }, [](auto) {}, nullptr);
    test.loop->runUntilIdle();
    return details;
}

// The cart page's texts of the Sandbox's content.
inline std::shared_ptr<rizirara::CartContentEntity> sandboxCartContent(SandboxScreenTest& test) {
    std::shared_ptr<rizirara::CartContentEntity> content;
    rizirara::SalesContentInteractorImpl().getCartContent([&content](auto loaded) { content = std::move(loaded); },
                                                          [](auto) {}, nullptr);
    test.loop->runUntilIdle();
    return content;
}

// The device row of a cart package as the review cart shows it: the cart's
// device name, colour and storage of the catalogue content the cart details
// loaded, the monthly payment and the line; the picture from that content.
// Nothing when the content lacks the device.
struct DeviceRowActions {
    std::function<void()> left{};
    std::function<void()> right{};
    std::function<void()> inlineAction;
};

inline std::shared_ptr<DeviceCellItem> sandboxDeviceRow(const rizirara::CartDetailsEntity::Package& package,
                                                        DeviceRowActions actions) {
    using ornamentable::FontStyle;
    const auto& sub = package.subpackage;
    auto content = rizirara::ShoppingCartEntity::shared()->deviceDetailsContent;
    if (!content) return nullptr;
    auto item = content->getItem(sub.device.itemID);
    auto product = content->getProductForItem(sub.device.itemID);
    if (!item || !product || !item->skuImagePath || !item->color) return nullptr;
    const auto line = sub.currentSubscriberInfo ? sub.currentSubscriberInfo->ptn.value_or("") : std::string();
    const bool withInline = static_cast<bool>(actions.inlineAction);
    return DeviceCellItem::make(
        {.id = package.packageID,
         .packageType = "Upgrade",
         .packageTypeIcon = "upgrade_icon",
         .deviceImagePath = *item->skuImagePath,
         .cancelButtonTitle = "Remove",
         .rightButtonTitle = "Edit",
         .leftButtonClickedBlock = std::move(actions.left),
         .rightButtonClickedBlock = std::move(actions.right),
         .attributedTitle = StyledText::getAttributedText(sub.device.name, FontStyle::CellTitle),
         .attributedSubTitle = StyledText::getAttributedText(
             *item->color + ", " + product->getStorageValue() + product->storageUnit.value_or(""), FontStyle::Body1),
         .label4AttributedText = StyledText::getAttributedText(line, FontStyle::Body1),
         .inlineButtonAction = std::move(actions.inlineAction),
         .inlineButtonText = withInline ? "Details" : ""});
}

} // namespace veltro::testing
