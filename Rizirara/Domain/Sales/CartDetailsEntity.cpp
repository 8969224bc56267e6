#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"

namespace rizirara {

std::string CartDetailsEntity::deviceIds() const {
    std::string joined;
    for (std::size_t i = 0; i < packageDeviceItemIds.size(); ++i) {
        if (i > 0) joined += '|';
        joined += packageDeviceItemIds[i];
    }
    return joined;
}

} // namespace rizirara
