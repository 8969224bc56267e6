/*
 * Equality needs the same kind too: integer 1 differs from double 1.0.
 */
#include "Platform/System/PropertyValue.hpp"

namespace platform {

bool PropertyValue::operator==(const PropertyValue& other) const {
    return storage_ == other.storage_;
}

} // namespace platform
