#pragma once

#include <string>

namespace veltro {

// How an environment is shown in the environment picker.
class EnvironmentView {
public:
    virtual ~EnvironmentView() = default;

    // The text shown for the environment.
    virtual std::string name() const = 0;
    // The environment's identifier.
    virtual std::string id() const = 0;
};

} // namespace veltro
