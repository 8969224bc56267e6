/*
 * Describes one POST request: the factory keeps its value unencoded, and endpointString() encodes
 * it into the route's path behind the gateway link of the environment active at that moment.
 */
#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

namespace veltro {

// The request for a call back from customer care.
class CallbackEndPoint final : public EndPointProtocol {
public:
    enum class Case { callback };

    static CallbackEndPoint callback(std::string ptn);

    Case endpointCase() const { return case_; }
    std::string endpointString() const override;
    HttpMethod method() const override;

private:
    CallbackEndPoint(Case c, std::vector<std::string> values);
    Case case_;
    std::vector<std::string> values_;
};

} // namespace veltro
