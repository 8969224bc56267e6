/*
 * Registers the lease screens with platform::Storyboard, so that each can be created from its
 * storyboard name. Every registration pairs a name with a factory that calls the class's static
 * makeScene, and the same string serves as both the first and second argument. Registration has to
 * come before one of these names is used to open a screen.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaScenes.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/AgreementSelector/ZuvaAgreementSelectorViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeaseViewController.hpp"
#include "Platform/UI/Storyboard.hpp"

namespace veltro {

namespace {

// The name is not derived from Screen, so the caller must pass that class's own kStoryboard. A
// mismatched pair would still compile and open the wrong screen under the name.
template <typename Screen>
void registerScreen(const char* name) {
    // The factory captures nothing and builds no scene here; makeScene runs when the factory is
    // called.
    platform::Storyboard::registerScene(name, name, [] { return Screen::makeScene(); }, true);
}

} // namespace

void ZuvaScenes::registerScenes() {
    registerScreen<ZuvaAgreementSelectorViewController>(ZuvaAgreementSelectorViewController::kStoryboard);
    registerScreen<ZuvaInstallmentAgreementViewController>(ZuvaInstallmentAgreementViewController::kStoryboard);
    registerScreen<ZuvaPendingAgreementCancellationViewController>(
        ZuvaPendingAgreementCancellationViewController::kStoryboard);
    registerScreen<ZuvaViewAgreementsViewController>(ZuvaViewAgreementsViewController::kStoryboard);
    registerScreen<ZuvaLeaseViewController>(ZuvaLeaseViewController::kStoryboard);
    // Here the name and makeScene belong to the presenter, not to a view controller. The arguments
    // follow the same pattern as in registerScreen.
    platform::Storyboard::registerScene(
        AgreementsPresenter::kStoryboard, AgreementsPresenter::kStoryboard,
        [] { return AgreementsPresenter::makeScene(); }, true);
}

} // namespace veltro
