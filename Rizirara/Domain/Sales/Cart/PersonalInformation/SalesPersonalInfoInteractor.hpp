#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/SalesPersonalInfoRepository.hpp"

namespace rizirara {

using AddressBlock = std::function<void(std::shared_ptr<AddressEntity>)>;

class SalesPersonalInfoInteractor {
public:
    virtual ~SalesPersonalInfoInteractor() = default;
    virtual void getPersonalInfo(PersonalInfoBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void savePersonalInfo(const CartStatusEntity& status, std::shared_ptr<PersonalInfoEntity> personalInfoEntity,
                                  VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getBillingAddress(AddressBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

// The buyer's personal information in the current order.
class SalesPersonalInfoInteractorImpl : public SalesPersonalInfoInteractor {
public:
    SalesPersonalInfoInteractorImpl();
    explicit SalesPersonalInfoInteractorImpl(std::shared_ptr<SalesPersonalInfoRepository> repository)
        : repository(std::move(repository)) {}

    // Sends only the sections the order lets change: without CONTACT_INFO in
    // the status the contact is dropped from the record, without
    // BILLING_ADDRESS_INFO the address (the caller's record is changed).
    void savePersonalInfo(const CartStatusEntity& status, std::shared_ptr<PersonalInfoEntity> personalInfoEntity,
                          VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getPersonalInfo(PersonalInfoBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // The billing address of the personal information; error_INTERNAL when it has none.
    void getBillingAddress(AddressBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<SalesPersonalInfoRepository> repository;
};

} // namespace rizirara
