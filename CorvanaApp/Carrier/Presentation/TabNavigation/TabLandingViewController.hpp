#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

namespace veltro {

// The first screen of a tab: it shows the profile icon and the cart.
class TabLandingViewController : public AppBaseViewController, public ProfileMarker, public CartMarker {};

} // namespace veltro
