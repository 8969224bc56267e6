#include "Rizirara/Domain/Ebill/EBillInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/Ebill/Repository/EBillRepositoryImpl.hpp"

namespace rizirara {

EBillInteractorImpl::EBillInteractorImpl() : EBillInteractorImpl(std::make_shared<EBillRepositoryImpl>()) {}

EBillInteractorImpl::EBillInteractorImpl(std::shared_ptr<EBillRepository> ebillRepository)
    : ebillRepository(std::move(ebillRepository)) {}

void EBillInteractorImpl::getEbill(EBillBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    ebillRepository->getEbill(keepingAlive(ebillRepository, std::move(success)),
                              keepingAlive(ebillRepository, std::move(failure)), std::move(showStatusBlock));
}

void EBillInteractorImpl::putEbill(std::shared_ptr<EBillRequestEntity> eBill, VoidBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) {
    ebillRepository->putEbill(std::move(eBill), keepingAlive(ebillRepository, std::move(success)),
                              keepingAlive(ebillRepository, std::move(failure)), std::move(showStatusBlock));
}

} // namespace rizirara
