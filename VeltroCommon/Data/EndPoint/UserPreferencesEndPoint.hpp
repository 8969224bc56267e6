#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

namespace veltro {

// The update of a line's location-sharing preference.
class UserPreferencesEndPoint final : public EndPointProtocol {
public:
    enum class Case { locationPreference };

    // The flag is written "True" or "False".
    static UserPreferencesEndPoint locationPreference(std::string accountId, std::string subscriberId, bool isOn,
                                                      std::string timestamp);

    Case endpointCase() const { return case_; }
    std::string endpointString() const override;
    HttpMethod method() const override;

private:
    UserPreferencesEndPoint(Case c, std::vector<std::string> values);
    Case case_;
    std::vector<std::string> values_;
};

} // namespace veltro
