#pragma once

#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"

#include <memory>
#include <string>

namespace ornamentable {
class StyledLabel;
}

namespace veltro {

class QVSplashScreenPresenter;

// Fills the splash's outlets from the programme's texts: the header, the
// banner (the programme's logo when it cannot be loaded), the sub-headers
// (hidden when blank, HTML otherwise), the numbered list (hidden when empty)
// and the Continue button, whose tap goes to the presenter. Made for one build.
class QVSplashScreenViewManager {
public:
    static constexpr const char* kBannerErrorImage = "qv_logo";
    static constexpr double kListHeadIndent = 20.0;

    explicit QVSplashScreenViewManager(std::shared_ptr<QVSplashScreenPresenter> presenter);

    void build(const rizirara::LumoraContentEntity::Component::ComponentProperties& aemContent);

    // Held strongly: the presenter keeps no view manager (one is made for each
    // build), so this makes no cycle.
    std::shared_ptr<QVSplashScreenPresenter> presenter;

private:
    static void addLabels(const std::string& labelText, const std::shared_ptr<ornamentable::StyledLabel>& label);
};

} // namespace veltro
