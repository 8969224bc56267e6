#pragma once

#include "Ornamentable/DynamicTypeScaleProvider.hpp"

namespace ornamentable {

// A fixed table from text size to factor: Medium is 1.0, Large (the default) 1.1;
// anything it does not know, the unspecified category included, is 1.0.
// `final`: another table is another DynamicTypeScaleProvider (the manager's
// factorProvider is replaceable), and the styled controls rely on this one
// answering the fixed table.
class SimpleDynamicTypeScaleProvider final : public DynamicTypeScaleProvider {
public:
    double scalingFactor(std::string_view category) const override;
};

} // namespace ornamentable
