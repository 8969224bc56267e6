/*
 * Reads and saves the personal information of the current cart by filling in a section read or
 * write and running it. Each one names the cache entries involved and gives a send block; the cart
 * id is handed to that block, so it is not looked up here.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/OrderSectionRead.hpp"

namespace rizirara {

using veltro::CacheNames;

SalesPersonalInfoRepositoryImpl::SalesPersonalInfoRepositoryImpl()
    : SalesPersonalInfoRepositoryImpl(std::make_shared<SalesPersonalInfoDataStoreNetwork>()) {}

void SalesPersonalInfoRepositoryImpl::getPersonalInfo(PersonalInfoBlock success, FailureBlock failure,
                                                      ShowStatusBlock showStatusBlock) {
    OrderSectionRead<std::shared_ptr<PersonalInfoEntity>> read;
    read.name = CacheNames::salesPersonalInfo;
    read.clears = {CacheNames::cartDetails};
    read.function = "getPersonalInfo(success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) { return presentEntity(PersonalInfoEntity::parse(body)); };
    // The block captures the store and not the repository, so a request under way does not depend
    // on this object staying alive.
    read.send = [store = dataStore](const std::string& id, auto sent, auto failed) {
        store->getPersonalInfo(id, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesPersonalInfoRepositoryImpl::savePersonalInfo(std::shared_ptr<PersonalInfoEntity> personalInfoEntity,
                                                       VoidBlock success, FailureBlock failure,
                                                       ShowStatusBlock showStatusBlock) {
    // The send block below dereferences the record, so null is turned away first. This failure is
    // reported at once, without going through the status block.
    if (!personalInfoEntity) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    OrderSectionWrite write;
    write.clears = {CacheNames::salesPersonalInfo, CacheNames::salesShipping, CacheNames::cartPaymentInfo,
                    CacheNames::cartStatus};
    // The record is moved into the block, which then owns it until the send; personalInfoEntity
    // must not be used after this line.
    write.send = [store = dataStore, body = std::move(personalInfoEntity)](const std::string& id, auto sent, auto failed) {
        store->savePersonalInfo(id, *body, std::move(sent), std::move(failed));
    };
    write.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
