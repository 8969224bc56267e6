/*
 * Declares the callback-based interface for reading and accepting the agreements of the cart. Each
 * section, device, terms or pricing, pairs a get that delivers an options entity with a post that
 * takes such an entity back. The methods return nothing themselves: a result arrives through the
 * success block and an error through the failure block.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesDeviceAgreementOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesTermsAgreementOptionsEntity.hpp"

namespace rizirara {

// The agreement sections of the current cart.
class SalesAgreementRepository {
public:
    using DeviceOptionsBlock = std::function<void(std::shared_ptr<SalesDeviceAgreementOptionsEntity>)>;
    using TermsOptionsBlock = std::function<void(std::shared_ptr<SalesTermsAgreementOptionsEntity>)>;
    using FileBlock = std::function<void(std::filesystem::path)>;

    virtual ~SalesAgreementRepository() = default;
    virtual void getDeviceAgreementOptions(DeviceOptionsBlock success, FailureBlock failure,
                                           ShowStatusBlock showStatusBlock) = 0;
    virtual void getTermsAgreementOptions(TermsOptionsBlock success, FailureBlock failure,
                                          ShowStatusBlock showStatusBlock) = 0;
    // Pricing uses the same entity type as the terms, so the compiler will not notice a pricing
    // entity handed to postTermsAgreementOptions(). The caller has to keep the two apart.
    virtual void getPricingAgreementOptions(TermsOptionsBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) = 0;
    // The agreement document of one device agreement (its unique id), as a file.
    virtual void getDeviceAgreementPdf(const std::string& commerceItemId, FileBlock success, FailureBlock failure,
                                       ShowStatusBlock showStatusBlock) = 0;
    // There is no argument for a refusal or a partial choice, since the entity's getPostDataJSON()
    // marks each agreement it lists as accepted.
    virtual void postDeviceAgreementOptions(std::shared_ptr<const SalesDeviceAgreementOptionsEntity> entity,
                                            VoidBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) = 0;
    virtual void postTermsAgreementOptions(std::shared_ptr<const SalesTermsAgreementOptionsEntity> entity,
                                           VoidBlock success, FailureBlock failure,
                                           ShowStatusBlock showStatusBlock) = 0;
    virtual void postPricingAgreementOptions(std::shared_ptr<const SalesTermsAgreementOptionsEntity> entity,
                                             VoidBlock success, FailureBlock failure,
                                             ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
