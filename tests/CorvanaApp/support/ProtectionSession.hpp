/*
 * Brings the process-wide shopping session to the protection step and fetches the entities that
 * step's screens are handed. Each helper starts an asynchronous interactor call whose callback
 * stores the answer in a local, drains the test's run loop, and then reads that local, so callers
 * get a plain return value. The error callbacks are empty: a failure shows up as false, an empty
 * list or a null pointer. choose() has to run before a protection screen is opened, because it
 * fills the shared session.
 */
#pragma once

#include "Platform/Dispatch/RunLoop.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/EquipmentProtectionEntity.hpp"
#include "Rizirara/Domain/Sales/NewDevice/NewDeviceInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"
#include "Rizirara/Domain/Sales/Services/Entity/LookupServiceEntity.hpp"
#include "Rizirara/Domain/Sales/Services/SalesServicesInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro::testing {

// The Sandbox's session at the protection step: Testphone 13 128 GB Midnight
// on its 24-month pricing, in an upgrade of line 1 of account 100000001 or for
// a new line on the Unlimited Plus plan, as the steps before leave it.
class ProtectionSession {
public:
    static constexpr const char* kItem = "ITEM-TP13-128-MID";

    // False when the Sandbox did not answer the item.
    static bool choose(platform::TestRunLoop& loop, rizirara::ShoppingEntity::Flow flow) {
        // The shared session is fetched after startShopping, so the fields below land on whatever
        // session that call leaves in place.
        rizirara::ShoppingEntity::startShopping(flow);
        auto session = rizirara::ShoppingEntity::shared();
        session->setDeviceType(rizirara::ShoppingEntity::DeviceType::phones);
        session->itemId = kItem;
        if (flow == rizirara::ShoppingEntity::Flow::upgrade) {
            rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-100000001-01", "5555550100",
                                                                           "ITEM-100000001-01");
        } else {
            session->planID = "UNLPLUS";
        }
        std::shared_ptr<rizirara::SalesItemEntity> item;
        // The callback writes to a local by reference, so it must run before this method returns.
        // Draining the loop right after the call is what ensures that.
        rizirara::NewDeviceInteractorImpl().getLookupItem(
            kItem, "", false, [&item](std::shared_ptr<rizirara::SalesItemEntity> found) { item = std::move(found); },
            [](std::shared_ptr<ErrorEntity>) {}, nullptr);
        loop.runUntilIdle();
        if (!item) return false;
        auto chosen = item->deviceDetails.getItem(kItem);
        if (!chosen) return false;
        for (const auto& pricing : chosen->contractPricings) {
            // Looks for the contract "ITEM-TP13-128-MID-FIN24". The std::string is needed because
            // a character pointer and a literal cannot be joined with plus.
            if (pricing.contractInfo.contractID == std::string(kItem) + "-FIN24") session->contractPricing = pricing;
        }
        return session->contractPricing.has_value();
    }

    // The protection services offered for the session's device.
    static std::vector<std::shared_ptr<rizirara::LookupServiceEntity>> services(platform::TestRunLoop& loop) {
        std::vector<std::shared_ptr<rizirara::LookupServiceEntity>> found;
        rizirara::SalesServicesInteractorImpl().getLookUpServices(
            [&found](std::vector<std::shared_ptr<rizirara::LookupServiceEntity>> services) { found = std::move(services); },
            [](std::shared_ptr<ErrorEntity>) {}, nullptr);
        loop.runUntilIdle();
        return found;
    }

    // The protection content of one service.
    static std::shared_ptr<rizirara::EquipmentProtectionEntity> content(platform::TestRunLoop& loop,
                                                                         const std::string& serviceSOCSKU) {
        std::shared_ptr<rizirara::EquipmentProtectionEntity> found;
        rizirara::SalesContentInteractorImpl().getCarapexContent(
            serviceSOCSKU, [&found](std::shared_ptr<rizirara::EquipmentProtectionEntity> item) { found = std::move(item); },
            [](std::shared_ptr<ErrorEntity>) {}, nullptr);
        loop.runUntilIdle();
        return found;
    }
};

} // namespace veltro::testing
