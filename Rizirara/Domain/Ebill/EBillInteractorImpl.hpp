#pragma once

#include <memory>

#include "Rizirara/Domain/Ebill/EBillInteractor.hpp"

namespace rizirara {

// The current account's paperless-billing settings; made where it is used.
class EBillInteractorImpl : public EBillInteractor {
public:
    EBillInteractorImpl();
    explicit EBillInteractorImpl(std::shared_ptr<EBillRepository> ebillRepository);

    void getEbill(EBillBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void putEbill(std::shared_ptr<EBillRequestEntity> eBill, VoidBlock success, FailureBlock failure,
                  ShowStatusBlock showStatusBlock) override;

    const std::shared_ptr<EBillRepository> ebillRepository;
};

} // namespace rizirara
