#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorPickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorViewModel.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentsInteractor.hpp"

namespace veltro {

std::shared_ptr<EnvironmentSelectorViewController> EnvironmentSelectorPresenter::viewController() const {
    return std::dynamic_pointer_cast<EnvironmentSelectorViewController>(viewControllerObject());
}

void EnvironmentSelectorPresenter::presentEnvironment() {
    auto page = viewController();
    if (!page) return;
    page->displayActionListRow(EnvironmentSelectorViewModel().listRowSections);
}

void EnvironmentSelectorPresenter::presentChangeEnvironments() {
    const auto environments = EnvironmentsInteractor().getAllAvalibleEnvironments();
    if (auto picker = pickerController()) picker->setData(environments);
    auto page = viewController();
    if (page) page->showEnvironmentPicker();
    const auto active = EnvironmentRepository::sharedInstance()->getCurrentActiveEnvironment();
    if (!active) return;
    for (std::size_t index = 0; index < environments.size(); ++index) {
        if (environments[index] && environments[index]->id() == active->id()) {
            if (page) page->setSelectedRow(static_cast<int>(index));
            return;
        }
    }
}

void EnvironmentSelectorPresenter::selectNewEnvironment(const EnvironmentView& environment) {
    EnvironmentsInteractor().changeEnvironment(environment);
    std::weak_ptr<EnvironmentSelectorPresenter> weak =
        std::static_pointer_cast<EnvironmentSelectorPresenter>(appBaseWeak().lock());
    // Either answer withdraws the indicator before the page shows the new links.
    auto answered = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->indicateNotLoading([weak] {
            if (auto presenter = weak.lock()) presenter->environmentSelected();
        });
    };
    rizirara::AuthenticationInteractorImpl().magLogin(
        answered, [answered](std::shared_ptr<ErrorEntity>) { answered(); },
        [weak](std::function<void()> work) {
            if (auto self = weak.lock()) {
                self->indicateLoading({}, false, nullptr, std::move(work));
            } else if (work) {
                work();
            }
        });
}

void EnvironmentSelectorPresenter::environmentSelected() {
    if (auto page = viewController()) page->hideEnvPicker();
    presentEnvironment();
}

} // namespace veltro
