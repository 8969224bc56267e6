/*
 * Finds a profile hub in a navigation stack by its type and returns to it. The two ways differ
 * when the stack holds several: from hub, A, hub, B, dismissToHub() searches from the top and
 * leaves hub, A, hub, while popToFirstHub() searches from the bottom and leaves the first hub
 * alone.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ProfileHubReturn.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfileViewController.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace veltro {

namespace {
// A null screen fails the cast and counts as no hub.
bool isHub(const std::shared_ptr<platform::ViewController>& screen) {
    return std::dynamic_pointer_cast<MyVeltroProfileViewController>(screen) != nullptr;
}
} // namespace

void ProfileHubReturn::dismissToHub(const std::shared_ptr<platform::ViewController>& screen) {
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation) return;
    auto stack = navigation->viewControllers();
    auto keep = stack.size();
    while (keep > 0 && !isHub(stack[keep - 1])) --keep;
    // Without a hub below, the stack is left as it is.
    if (keep == 0) return;
    // The count includes the hub: with home, hub, edit, address it falls from 4 to 2, and home and
    // hub remain.
    stack.resize(keep);
    navigation->setViewControllers(std::move(stack), true);
}

void ProfileHubReturn::popToFirstHub(const std::shared_ptr<platform::ViewController>& screen) {
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation) return;
    for (const auto& below : navigation->viewControllers()) {
        if (isHub(below)) {
            navigation->popToViewController(below, true);
            return;
        }
    }
}

} // namespace veltro
