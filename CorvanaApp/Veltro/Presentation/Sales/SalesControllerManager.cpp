#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"

namespace veltro {

std::string SalesControllerManager::startShopFlow() { return "PhoneWall"; }

std::string SalesControllerManager::startCartFlow() { return "CartSummary"; }

std::string SalesControllerManager::startShoppingIntentFlow() { return "ShoppingIntent"; }

std::string SalesControllerManager::startGetReadyFlow() { return "QVSplashScreen"; }

std::string SalesControllerManager::startChangeReservationFlow() { return "ManageReservation"; }

std::string SalesControllerManager::getTermsAndConditionsStoryboard() { return "TermsAndConditions"; }

} // namespace veltro
