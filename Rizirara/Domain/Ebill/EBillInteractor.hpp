#pragma once

#include "Rizirara/Domain/Ebill/EBillRepository.hpp"

namespace rizirara {

class EBillInteractor {
public:
    using EBillBlock = EBillRepository::EBillBlock;

    virtual ~EBillInteractor() = default;
    virtual void getEbill(EBillBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void putEbill(std::shared_ptr<EBillRequestEntity> eBill, VoidBlock success, FailureBlock failure,
                          ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
