#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// A network problem report refused because the limit of reports was reached.
enum class SupportIssueError {
    Support_Issue_Error,
};

template <>
struct RawValues<SupportIssueError> {
    static constexpr std::array<std::pair<SupportIssueError, std::string_view>, 1> table{{
        {SupportIssueError::Support_Issue_Error, "UNABLE_TO_POST_ISSUES"},
    }};
};

} // namespace veltro
