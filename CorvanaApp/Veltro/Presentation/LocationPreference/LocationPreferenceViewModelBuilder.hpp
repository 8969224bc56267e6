#pragma once

#include <memory>

namespace veltro {

class LocationPreferencePresenter;

// Fills the question's stack for one build: title, explanation with the
// privacy link, the switch row between dividers, and "Continue". A row that
// cannot be loaded ends the build there.
class LocationPreferenceViewModelBuilder {
public:
    explicit LocationPreferenceViewModelBuilder(std::shared_ptr<LocationPreferencePresenter> presenter);
    virtual ~LocationPreferenceViewModelBuilder() = default;

    virtual void build();

private:
    std::shared_ptr<LocationPreferencePresenter> presenter_;
};

} // namespace veltro
