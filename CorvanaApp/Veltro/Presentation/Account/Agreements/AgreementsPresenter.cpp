/*
 * Fetches one agreement as a file and shows it, in two requests. downloadAgreement() loads the
 * subscription contracts and finds the one the screen names; its start date, id and type then go
 * into the request for the document. The screen is changed from the callbacks of
 * indicateNotLoading(), for the PDF as for the failure text. A failed request ends in
 * documentFailed(), which also logs and reports the error, while a contract that can't be used
 * just shows the failure text.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "Platform/UI/Label.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Accounts/Agreements/AgreementsInteractorImpl.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {

// An explicit copy, because a string_view doesn't convert to std::string by itself.
std::string text(std::string_view value) { return std::string(value); }

} // namespace

std::shared_ptr<AgreementsViewController> AgreementsPresenter::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<AgreementsViewController>();
    screen->setPresenterObject(std::make_shared<AgreementsPresenter>());
    return screen;
}

std::shared_ptr<AgreementsPresenter> AgreementsPresenter::self() {
    return std::static_pointer_cast<AgreementsPresenter>(appBaseWeak().lock());
}

// Null once the screen has gone or if it is of another class; the methods here check for that
// before they use it.
std::shared_ptr<AgreementsViewController> AgreementsPresenter::agreementsController() const {
    return std::dynamic_pointer_cast<AgreementsViewController>(viewControllerObject());
}

void AgreementsPresenter::downloadAgreement() {
    auto screen = agreementsController();
    if (!screen) return;
    // Copied now, so the answer is matched against the contract asked for, even if the screen has
    // gone by then.
    const auto wanted = screen->contractID();
    std::weak_ptr<AgreementsPresenter> weak = self();
    rizirara::SubscriptionContractInteractor().getSubscriptionContract(
        std::nullopt,
        [weak, wanted](std::shared_ptr<rizirara::SubscriptionContractEntity> entity) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // Points into the entity's own list, so it is good only while this callback holds the
            // entity. The first contract with a matching id is taken.
            const rizirara::SubscriptionContractEntity::Contract* contract = nullptr;
            if (entity) {
                for (const auto& candidate : entity->contracts) {
                    if (candidate.contractID == wanted) {
                        contract = &candidate;
                        break;
                    }
                }
            }
            // The date and the id are dereferenced below, so a contract lacking either is treated
            // like one that wasn't found.
            if (!contract || !contract->startDate || !contract->contractID) {
                presenter->indicateNotLoading([weak] {
                    if (auto shown = weak.lock()) shown->showFailureStatus();
                });
                return;
            }
            // These values are copied out because the block below may run after the entity, and
            // the contract in it, have been released.
            const auto startDate = *contract->startDate;
            const auto documentId = *contract->contractID;
            const auto type = contract->contractType;
            presenter->indicateLoading({}, false, nullptr, [weak, startDate, documentId, type] {
                // If the presenter has gone by the time the indicator is up, nobody is left to
                // show the document, so it isn't requested.
                if (!weak.lock()) return;
                // Both answers capture the interactor, which keeps it alive while the request
                // holds them; as a mere local it would be destroyed when this block returns.
                auto agreements = std::make_shared<rizirara::AgreementsInteractorImpl>();
                agreements->getAgreements(
                    rizirara::AccountsInteractor().getCurrentAccountId(), startDate, documentId, type,
                    [weak, agreements](std::filesystem::path file) {
                        auto presenter = weak.lock();
                        if (!presenter) return;
                        // The file path is captured by value, since the PDF is shown only after
                        // the indicator has closed, when the outer callback may have returned.
                        presenter->indicateNotLoading([weak, file] {
                            auto shown = weak.lock();
                            if (!shown) return;
                            if (auto holder = shown->agreementsController()) holder->showPdf(file);
                            shown->reportLoanTermsAndConditionsDisplay();
                        });
                    },
                    [weak, agreements](std::shared_ptr<ErrorEntity> error) {
                        if (auto presenter = weak.lock()) presenter->documentFailed(error);
                    });
            });
        },
        [weak](std::shared_ptr<ErrorEntity> error) {
            if (auto presenter = weak.lock()) presenter->documentFailed(error);
        },
        PaymentFormLoads::loadingBlock(appBaseWeak()));
}

// Shared by both requests, so a failure looks the same to the user whether the contracts or the
// document couldn't be loaded.
void AgreementsPresenter::documentFailed(const std::shared_ptr<ErrorEntity>& error) {
    std::weak_ptr<AgreementsPresenter> weak = self();
    indicateNotLoading([weak, error] {
        auto shown = weak.lock();
        if (!shown) return;
        shown->showFailureStatus();
        shown->logError(error);
    });
    // Called directly rather than from the block above, so the report doesn't depend on the
    // presenter outliving the indicator.
    reportErrorAnalytics(text(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_VIEW_AGREEMENT_BASE), error);
}

void AgreementsPresenter::showFailureStatus() {
    auto screen = agreementsController();
    auto label = screen ? screen->statusLabel() : nullptr;
    // The screen can close while a request runs; the failure text then has nowhere to go and is
    // dropped.
    if (!label) return;
    label->setHidden(false);
    label->setText(getLocalizedString("Account.Agreement.Not.Available"));
}

// Runs once the document has been handed to the screen, not when it is requested, so failed
// downloads aren't counted as displays.
void AgreementsPresenter::reportLoanTermsAndConditionsDisplay() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    using Context = AnalyticsConstants::ContextVariables;
    using Sales = AnalyticsConstants::SalesConstants;
    trackPage(text(Context::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
              text(Sales::PAGE_NAME_UPGRADE_LOAN_TERMS_AND_CONDITIONS),
              AnalyticsDictionary{{text(Keys::KEY_APP_APP_ORDER_TYPE), text(Sales::ORDER_TYPE_UPGRADE)},
                                  {text(Keys::KEY_APP_SITE_SUBSUBSECTION),
                                   text(Context::CONTEXT_SITE_SUBSUBSECTION_SALES_CHECKOUT)}});
}

// Errors are filed under the account subsection with no extra values, unlike the display above,
// which goes under the sales upgrade subsection with an order type.
void AgreementsPresenter::reportErrorAnalytics(const std::string& pageName,
                                               const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(text(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT), pageName, {}, errorEntity);
}

} // namespace veltro
