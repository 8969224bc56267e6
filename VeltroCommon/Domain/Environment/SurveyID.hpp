#pragma once

#include <string>

namespace veltro {

// The outside survey service's identifiers of an environment group.
struct SurveyID {
    std::string dizeID;
    std::string interceptID;
    std::string brandID;

    bool operator==(const SurveyID&) const = default;
};

} // namespace veltro
