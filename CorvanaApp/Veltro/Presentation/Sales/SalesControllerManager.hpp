#pragma once

#include <string>

namespace veltro {

// Where each sales flow starts: the storyboard names of their first screens.
class SalesControllerManager {
public:
    static std::string startShopFlow();
    static std::string startCartFlow();
    static std::string startShoppingIntentFlow();
    static std::string startGetReadyFlow();
    static std::string startChangeReservationFlow();
    static std::string getTermsAndConditionsStoryboard();
};

} // namespace veltro
