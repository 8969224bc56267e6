#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "VeltroCommon/Shared/Constants/TabTypes.hpp"

namespace rizirara {

using CTABlock = std::function<void(std::shared_ptr<ActionListItem>)>;

// The call-to-action banner of a tab for the current line.
class CTARepository {
public:
    virtual ~CTARepository() = default;

    virtual void getCTA(veltro::TabTypes tab, const std::string& realTimeInd, CTABlock success,
                        FailureBlock failure) = 0;
};

} // namespace rizirara
