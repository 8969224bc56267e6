#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/PlansAndServices/PlanEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// Reader of the plans answer of the account.
class PlansArrayEntity : public veltro::BaseEntity {
public:
    // The plans in the order of the body; nothing unless the body is a JSON
    // array of objects. An object that makes no plan is left out (with the
    // line "error converting Plan data" on standard output).
    static std::optional<std::vector<std::shared_ptr<PlanEntity>>> parse(const std::string& data);
};

} // namespace rizirara
