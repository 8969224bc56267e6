#pragma once

namespace veltro {

// What VeltroCommonUtils::getCarrierkeys answers.
enum class CarrierConstants {
    mcc,
    mnc,
    carrier,
};

} // namespace veltro
