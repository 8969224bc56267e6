/*
 * Declares the data source behind the number set-up, with callback types that hand over the
 * decoded records as shared pointers. The interactor calls it and an implementation answers
 * through exactly these types.
 */
#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/PortIn/Entity/PortInEntity.hpp"
#include "Rizirara/Domain/Sales/PortIn/Entity/PortInOptionsEntity.hpp"

namespace rizirara {

class PortInRepository {
public:
    using OptionsBlock = std::function<void(std::shared_ptr<PortInOptionsEntity>)>;
    using SetupBlock = std::function<void(std::shared_ptr<PortInEntity>)>;

    virtual ~PortInRepository() = default;
    virtual void getNumberSetupOptions(OptionsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getNumberSetup(SetupBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Success carries no record, so a caller that wants the stored set-up has to ask for it with
    // getNumberSetup.
    virtual void postNumberSetup(std::shared_ptr<PortInEntity> entity, VoidBlock success, FailureBlock failure,
                                 ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
