/*
 * Maps the three ownership states to an optional Boolean and back, with undefined and the empty
 * optional standing for each other.
 */
#include "Rizirara/Domain/Payment/Entities/CardAOOwned.hpp"

namespace rizirara {

std::optional<bool> CardAOOwnedConversion::convertToBool(CardAOOwned value) {
    switch (value) {
        case CardAOOwned::isTrue:
            return true;
        case CardAOOwned::isFalse:
            return false;
        case CardAOOwned::undefined:
            break;
    }
    return std::nullopt;
}

CardAOOwned CardAOOwnedConversion::convertToEnum(std::optional<bool> value) {
    // Comes before the dereference below, which is undefined behaviour on an empty optional.
    if (!value) {
        return CardAOOwned::undefined;
    }
    return *value ? CardAOOwned::isTrue : CardAOOwned::isFalse;
}

} // namespace rizirara
