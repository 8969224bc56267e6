#include "Platform/Location/SystemGeocoder.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

namespace platform {

SystemGeocoder::SystemGeocoder(std::string serviceBase) : base_(std::move(serviceBase)) {}

void SystemGeocoder::geocode(const std::string&, std::optional<CoordinateRegion>, Completion completion) {
    DispatchQueue::main()->async([completion = std::move(completion)] {
        if (completion) completion(GeocodeError{GeocodeError::Kind::noService, 0, "No places service."});
    });
}

GeocodeResult SystemGeocoder::parseAnswer(const std::string&) {
    return GeocodeError{GeocodeError::Kind::badAnswer, 0, "Not read yet."};
}

} // namespace platform
