/*
 * Describes a request without any values, so its URL is a fixed path behind the tokenizer's base
 * link.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

namespace veltro {

// The card tokenizer's single call.
class EphemeralTokenEndPoint final : public EndPointProtocol {
public:
    enum class Case { getEphemeralToken };

    static EphemeralTokenEndPoint getEphemeralToken() { return EphemeralTokenEndPoint(); }

    Case endpointCase() const { return Case::getEphemeralToken; }
    std::string endpointString() const override;
    HttpMethod method() const override;

    // No field could tell two objects apart, so a hash set holds at most one.
    friend bool operator==(const EphemeralTokenEndPoint&, const EphemeralTokenEndPoint&) { return true; }

private:
    EphemeralTokenEndPoint() = default;
};

} // namespace veltro

template <>
struct std::hash<veltro::EphemeralTokenEndPoint> {
    // Equal objects must hash alike; the constant case gives that.
    std::size_t operator()(const veltro::EphemeralTokenEndPoint& endpoint) const noexcept {
        return std::hash<int>{}(static_cast<int>(endpoint.endpointCase()));
    }
};
