#pragma once

#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"

namespace veltro {

// The first screen of the Billing tab.
class BillingLandingViewController : public TabLandingViewController {};

} // namespace veltro
