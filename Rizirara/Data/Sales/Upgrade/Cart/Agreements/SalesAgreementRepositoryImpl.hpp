#pragma once

#include <memory>

#include "Rizirara/Data/Accounts/Agreements/AgreementsRepositoryImpl.hpp"
#include "Rizirara/Data/Sales/Upgrade/Cart/Agreements/SalesAgreementDataStore.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesAgreementRepository.hpp"

namespace rizirara {

// The agreement sections of the current cart: device and pricing options
// cached per cart id, terms options cached once for every cart (served even
// without a cart), acceptances that clear the cart status and their own
// section after `success`, and the device-agreement document as the file
// <commerce item id>salesDeviceAgreement.pdf. A kind of the account's
// agreement repository, whose document download it keeps and never uses.
class SalesAgreementRepositoryImpl : public AgreementsRepositoryImpl, public SalesAgreementRepository {
public:
    SalesAgreementRepositoryImpl();
    explicit SalesAgreementRepositoryImpl(std::shared_ptr<SalesAgreementDataStore> salesDatastore)
        : salesDatastore(std::move(salesDatastore)) {}

    void getDeviceAgreementOptions(DeviceOptionsBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) override;
    void getTermsAgreementOptions(TermsOptionsBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) override;
    void getPricingAgreementOptions(TermsOptionsBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) override;
    void getDeviceAgreementPdf(const std::string& commerceItemId, FileBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) override;
    void postDeviceAgreementOptions(std::shared_ptr<const SalesDeviceAgreementOptionsEntity> entity,
                                    VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postTermsAgreementOptions(std::shared_ptr<const SalesTermsAgreementOptionsEntity> entity, VoidBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postPricingAgreementOptions(std::shared_ptr<const SalesTermsAgreementOptionsEntity> entity,
                                     VoidBlock success, FailureBlock failure,
                                     ShowStatusBlock showStatusBlock) override;

    const std::shared_ptr<SalesAgreementDataStore> salesDatastore;
};

} // namespace rizirara
