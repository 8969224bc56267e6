/*
 * Supplies the small screens and presenters that tests of the base classes share: the presenters
 * count calls to presentScene() and do nothing else, and the screens differ in the marker types
 * they inherit, alone or combined.
 */
#pragma once

#include <memory>

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "Platform/UI/Button.hpp"

namespace veltro::testing {

// Presenters that count their page loads.
class CountingPresenter : public AppBasePresenter {
public:
    void presentScene() override { ++scenes; }
    int scenes = 0;
};
class CountingLandingPresenter : public BaseLandingPresenter {
public:
    void presentScene() override { ++scenes; }
    int scenes = 0;
};

// Screens of each kind the base tells apart.
class PlainScreen : public AppBaseViewController {
public:
    std::shared_ptr<platform::Button> button() {
        // Made and added to the view on the first call; later calls return the same button, so the
        // view holds it once.
        if (!button_) {
            button_ = std::make_shared<platform::Button>();
            button_->setTitle(std::string("Pay"));
            view()->addSubview(button_);
        }
        return button_;
    }

private:
    std::shared_ptr<platform::Button> button_;
};
class CartScreen : public PlainScreen, public CartMarker {};
class ProfileScreen : public PlainScreen, public ProfileMarker, public CartMarker {};
class NoChatScreen : public PlainScreen, public ChatMarker, public CartMarker {};

// A screen with its presenter.
template <typename Screen, typename Presenter = CountingPresenter>
std::pair<std::shared_ptr<Screen>, std::shared_ptr<Presenter>> makeScreen() {
    auto screen = std::make_shared<Screen>();
    auto presenter = std::make_shared<Presenter>();
    // The presenter is attached here, and makeScreen() itself does not ask for the view, which
    // leaves that step to the test.
    screen->setPresenterObject(presenter);
    return {screen, presenter};
}

} // namespace veltro::testing
