/*
 * Builds a pin from its coordinate, title and identifier; the subtitle starts unset.
 */
#include "Platform/UI/MapAnnotation.hpp"

namespace platform {

PointAnnotation::PointAnnotation(Coordinate coordinate, std::optional<std::string> title, std::string identifier)
    : coordinate_(coordinate), title_(std::move(title)), identifier_(std::move(identifier)) {}

} // namespace platform
