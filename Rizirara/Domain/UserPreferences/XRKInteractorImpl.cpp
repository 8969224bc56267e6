#include "Rizirara/Domain/UserPreferences/XRKInteractorImpl.hpp"

namespace rizirara {

std::atomic<int> XRKInteractorImpl::requests_{0};

void XRKInteractorImpl::registerWithXRK() { ++requests_; }

int XRKInteractorImpl::registrationRequests() { return requests_.load(); }

} // namespace rizirara
