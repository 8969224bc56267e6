#pragma once

#include "Platform/UI/AttributedString.hpp"

#include <string>

namespace veltro {

// The monthly price of a plan offer: the price before discounts struck out
// (in the SectionTitle font) before the price after them, then a suffix; the
// whole in Body1, medium.
class PlanPriceText {
public:
    enum class Strike {
        // The card strikes the price before discounts out only when the final one is lower.
        whenLower,
        // The details page shows both whenever they differ.
        whenDifferent,
    };

    // "<base> <final><suffix>", or "<final><suffix>" when the base is not struck out.
    static platform::AttributedString make(double base, double final, const std::string& suffix, Strike strike);
};

} // namespace veltro
