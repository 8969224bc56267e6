/*
 * Supplies the default repository here, so that the interactor's header needs only the abstract
 * interface.
 */
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeInteractor.hpp"

#include <memory>

#include "Rizirara/Data/Sales/Upgrade/Cart/AutoUpgrade/AutoUpgradeRepositoryImpl.hpp"

namespace rizirara {

AutoUpgradeInteractorImpl::AutoUpgradeInteractorImpl() : repository(std::make_shared<AutoUpgradeRepositoryImpl>()) {}

} // namespace rizirara
