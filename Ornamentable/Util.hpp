#pragma once

#include "Platform/UI/Color.hpp"

namespace ornamentable {

// A colour from 0-255 components and an alpha fraction (0 to 1, taken as is).
platform::Color rgba(double red, double green, double blue, double alpha);

} // namespace ornamentable
