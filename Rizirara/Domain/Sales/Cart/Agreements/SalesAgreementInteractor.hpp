/*
 * Puts a forwarding layer between the checkout code and an agreement repository. Its interface is
 * an alias of the repository's, so an object of either kind fits wherever the other is expected.
 * The implementation overrides each operation of that interface and works on one shared
 * repository, fixed at construction.
 */
#pragma once

#include <memory>

#include "Rizirara/Domain/Sales/Cart/Agreements/SalesAgreementRepository.hpp"

namespace rizirara {

// What the checkout screens call: the same operations as the repository.
using SalesAgreementInteractor = SalesAgreementRepository;

// Hands each call to its repository, which lives until the call has answered.
class SalesAgreementInteractorImpl : public SalesAgreementInteractor {
public:
    SalesAgreementInteractorImpl();
    explicit SalesAgreementInteractorImpl(std::shared_ptr<SalesAgreementRepository> repository)
        : repository(std::move(repository)) {}

    void getDeviceAgreementOptions(DeviceOptionsBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) override;
    void getTermsAgreementOptions(TermsOptionsBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) override;
    void getPricingAgreementOptions(TermsOptionsBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) override;
    // The id is the uniqueId of a specific agreement, so for a PPOIB agreement it carries the
    // "_PPOIB" suffix.
    void getDeviceAgreementPdf(const std::string& commerceItemId, FileBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) override;
    void postDeviceAgreementOptions(std::shared_ptr<const SalesDeviceAgreementOptionsEntity> entity,
                                    VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postTermsAgreementOptions(std::shared_ptr<const SalesTermsAgreementOptionsEntity> entity, VoidBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postPricingAgreementOptions(std::shared_ptr<const SalesTermsAgreementOptionsEntity> entity,
                                     VoidBlock success, FailureBlock failure,
                                     ShowStatusBlock showStatusBlock) override;

    // Const, so the repository cannot be exchanged after construction and the class cannot be
    // assigned. A copy is still possible and shares the same repository.
    const std::shared_ptr<SalesAgreementRepository> repository;
};

} // namespace rizirara
