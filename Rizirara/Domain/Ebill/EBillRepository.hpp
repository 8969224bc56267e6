#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Ebill/EBillEntity.hpp"
#include "Rizirara/Domain/Ebill/EBillRequestEntity.hpp"

namespace rizirara {

class EBillRepository {
public:
    using EBillBlock = std::function<void(std::shared_ptr<EBillEntity>)>;

    virtual ~EBillRepository() = default;
    virtual void getEbill(EBillBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void putEbill(std::shared_ptr<EBillRequestEntity> eBill, VoidBlock success, FailureBlock failure,
                          ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
