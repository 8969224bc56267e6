#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The answer of the add-package call: the packages it put into the cart.
class AddedPackageToCartEntity : public veltro::BaseEntity {
public:
    struct Packages {
        explicit Packages(std::string packageId) : packageId(std::move(packageId)) {}
        explicit Packages(const veltro::Decoder& decoder);

        std::string packageId;
    };

    explicit AddedPackageToCartEntity(const veltro::Decoder& decoder);
    // Besides decoding, made from its packages: an add whose answer was lost,
    // which the cart read afresh shows made, is answered with the package the
    // cart holds, as if its own answer had come.
    explicit AddedPackageToCartEntity(std::vector<Packages> packages) : packages(std::move(packages)) {}

    std::vector<Packages> packages;
};

} // namespace rizirara
