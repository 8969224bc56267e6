#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartRequestEntity.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

nlohmann::json CartRequestEntity::encode() const {
    return {{"shoppingZipCode", shoppingZipCode}};
}

} // namespace rizirara
