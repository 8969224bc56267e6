#pragma once

#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <vector>

namespace veltro {

class TouchIDSplashPresenter;

// The enrolment page's one section: room, the biometric symbol, the heading,
// the explanation and the note with room between them, then Not now and the
// button that turns biometric sign-in on.
class TouchIDSplashViewModelBuilder {
public:
    std::vector<veltroui::ListRowSection> build(const std::shared_ptr<TouchIDSplashPresenter>& presenter);
};

} // namespace veltro
