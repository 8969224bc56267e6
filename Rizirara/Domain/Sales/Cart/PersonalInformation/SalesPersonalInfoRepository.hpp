/*
 * Declares how the order's personal information is read and stored, with results delivered through
 * callbacks instead of return values.
 */
#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/PersonalInfoEntity.hpp"

namespace rizirara {

using PersonalInfoBlock = std::function<void(std::shared_ptr<PersonalInfoEntity>)>;

class SalesPersonalInfoRepository {
public:
    virtual ~SalesPersonalInfoRepository() = default;
    virtual void getPersonalInfo(PersonalInfoBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // The record may be null or may already lack its contact or address, since the interactor
    // forwards it in those states.
    virtual void savePersonalInfo(std::shared_ptr<PersonalInfoEntity> personalInfoEntity, VoidBlock success,
                                  FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
