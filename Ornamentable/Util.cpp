/*
 * Builds a colour by dividing each 0-255 component by 255, so 51 becomes 0.2; nothing is clamped.
 */
#include "Ornamentable/Util.hpp"

namespace ornamentable {

platform::Color rgba(double red, double green, double blue, double alpha) {
    return platform::Color{red / 255.0, green / 255.0, blue / 255.0, alpha};
}

} // namespace ornamentable
