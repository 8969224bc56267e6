/*
 * Loads the protection offer, has the page built from it and carries the customer's pick into the
 * session. An appearance starts a load pass: the lookup enters a dispatch group, the contents are
 * requested, and once the group is left the notify block shows the stored error or builds the
 * page. The loads hand over their results through members, and the pass number keeps late answers
 * of an earlier appearance out of them. Each load must match its one enter with exactly one leave,
 * or the page would wait forever or the group would be unbalanced. Afterwards card taps move the
 * pick, and continue or skip writes the outcome to ShoppingEntity.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ImportantDisclosure/ImportantDisclosureViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/ProtectionOptionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenButtons.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/EquipmentProtectionEntity.hpp"
#include "Rizirara/Domain/Sales/Services/Entity/LookupServiceEntity.hpp"
#include "Rizirara/Domain/Sales/Services/SalesServicesInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

namespace {

constexpr const char* kDisclosureTap = "EquipmentProtection.Disclosure";

// The end of one load's wait: whatever comes first (the last content or the
// first failure) leaves the group, once.
class WaitEnd {
public:
    explicit WaitEnd(platform::DispatchGroup group) : group_(std::move(group)) {}
    // With two failures among three contents, the first call leaves the group and the second stops
    // at the flag. The flag has no lock, so calls must not overlap on different threads.
    void end() {
        if (ended_) return;
        ended_ = true;
        group_.leave();
    }

private:
    // The group is passed by value here and through the loaders, which works because a copy stands
    // for the same group that was entered.
    platform::DispatchGroup group_;
    bool ended_ = false;
};

} // namespace

std::shared_ptr<EquipmentProtectionViewController> EquipmentProtectionPresenter::viewController() const {
    return std::dynamic_pointer_cast<EquipmentProtectionViewController>(viewControllerObject());
}

bool EquipmentProtectionPresenter::isKindOf(std::string_view className) const {
    return className == "EquipmentProtectionPresenter" || SalesBasePresenter::isKindOf(className);
}

std::shared_ptr<rizirara::EquipmentProtectionEntity> EquipmentProtectionPresenter::currentEquipmentProtectionItem()
    const {
    // The content comes from the picked card, not from selectedId_, so both have to change
    // together, as they do in optionSelected(). It is null while no card is picked.
    return currentSelectedOptionView_ ? currentSelectedOptionView_->equipmentProtectionItem() : nullptr;
}

void EquipmentProtectionPresenter::presentScene() { callEquipmentProtectionApi(); }

void EquipmentProtectionPresenter::callEquipmentProtectionApi() {
    // The new pass starts before anything is emptied or requested; from here on, answers carrying
    // an older pass are recognised as outdated.
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    reset();
    // This enters the group before it returns. If notify() were set up first, the group would
    // still be empty and the block would run at once, with nothing loaded.
    getLookupServices(group, pass, SideScreenButtons::loadingBlock(appBaseWeak()));
    std::weak_ptr<EquipmentProtectionPresenter> weak =
        std::static_pointer_cast<EquipmentProtectionPresenter>(appBaseWeak().lock());
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // The rest waits for the loading indicator to go away. Another appearance can start in the
        // meantime, so the pass is checked inside this block, right before the results are used.
        presenter->indicateNotLoading([weak, pass] {
            auto self = weak.lock();
            if (!self || !self->isCurrentLoadPass(pass)) return;
            // One error outweighs the contents that did arrive: if two of three services answered
            // and one failed, the page is not built.
            if (self->errorEntity_) {
                self->failLoad(pass, self->errorEntity_, true);
                return;
            }
            // The page view is reported after the build, so a failed load is not counted as a
            // displayed page.
            self->buildUI();
            self->loadSucceeded(pass);
            self->reportAnalytics();
        });
    });
}

void EquipmentProtectionPresenter::getLookupServices(platform::DispatchGroup group, LoadPass pass,
                                                     rizirara::ShowStatusBlock showStatusBlock) {
    // From here each way out must leave the group once. The early returns and the failure do so
    // themselves; the successful lookup passes that duty on to getCarapexContent().
    group.enter();
    std::weak_ptr<EquipmentProtectionPresenter> weak =
        std::static_pointer_cast<EquipmentProtectionPresenter>(appBaseWeak().lock());
    rizirara::SalesServicesInteractorImpl().getLookUpServices(
        [weak, group, pass, showStatusBlock](Services services) mutable {
            auto presenter = weak.lock();
            // An outdated answer still leaves, because this group belongs to its own pass. That
            // pass's notify block then finds itself outdated and stops.
            if (!presenter || !presenter->isCurrentLoadPass(pass)) return group.leave();
            presenter->lookupServicesEntity_ = services;
            // An empty list must not go on to the contents: with no service to ask for, no
            // callback would run and the group would never be left.
            if (services.empty()) {
                presenter->errorEntity_ = std::make_shared<ErrorEntity>(ErrorConstants::error_SYSTEM);
                return group.leave();
            }
            presenter->getCarapexContent(group, pass, services, showStatusBlock);
        },
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                if (auto presenter = weak.lock()) {
                    // The notify block tells failure from success by whether errorEntity_ is set,
                    // so a null error is replaced; otherwise the failed load would be taken for a
                    // good one.
                    presenter->errorEntity_ = error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_SYSTEM);
                }
            },
            [group]() mutable { group.leave(); }),
        std::move(showStatusBlock));
}

// Every content is asked for at once; the group, entered once by the lookup,
// is left once. The options keep the lookup's order whatever order the
// contents arrive in: each content takes its service's place. Laid out in the
// order of arrival, the cards would change places from one appearance to the
// next as the answers raced one another, and which of two preselected
// services starts picked (the first card's) would be left to that race; the
// lookup's order is the server's and holds still.
void EquipmentProtectionPresenter::getCarapexContent(platform::DispatchGroup group, LoadPass pass,
                                                     const Services& lookupServices,
                                                     rizirara::ShowStatusBlock showStatusBlock) {
    equipmentProtectionEntities_ = std::vector<ProtectionOption>{};
    equipmentProtectionEntities_->reserve(lookupServices.size());
    // Each service gets its place now with a null content, so the callbacks can fill places by
    // index.
    for (const auto& service : lookupServices) equipmentProtectionEntities_->emplace_back(service, nullptr);
    // The callbacks share one object and with it one flag. A separate WaitEnd for each would leave
    // the group several times.
    auto wait = std::make_shared<WaitEnd>(group);
    // These marks and the counter are on the heap because the callbacks can run after this method
    // has returned.
    auto answered = std::make_shared<std::vector<bool>>(lookupServices.size(), false);
    auto unanswered = std::make_shared<std::size_t>(lookupServices.size());
    std::weak_ptr<EquipmentProtectionPresenter> weak =
        std::static_pointer_cast<EquipmentProtectionPresenter>(appBaseWeak().lock());
    for (std::size_t index = 0; index < lookupServices.size(); ++index) {
        rizirara::SalesContentInteractorImpl().getCarapexContent(
            lookupServices[index]->serviceSOCSKU,
            [weak, wait, pass, index, answered, unanswered](std::shared_ptr<rizirara::EquipmentProtectionEntity> content) {
                auto presenter = weak.lock();
                // The index is valid just for the list this pass made. The pass check rules out a
                // list from a later appearance, and the other two guard the access itself.
                if (!presenter || !presenter->isCurrentLoadPass(pass) || !presenter->equipmentProtectionEntities_ ||
                    index >= presenter->equipmentProtectionEntities_->size()) {
                    return wait->end();
                }
                (*presenter->equipmentProtectionEntities_)[index].second = std::move(content);
                // A repeated answer replaces the content but is counted once. With two services, a
                // double answer for the first takes the counter from 2 to 1 and leaves it there,
                // so the wait goes on until the second has answered.
                if (!(*answered)[index]) {
                    (*answered)[index] = true;
                    --*unanswered;
                }
                // A service that failed without delivering content is not counted down, so zero
                // means that contents came in for the whole list. Reaching this again after the
                // wait has ended does nothing.
                if (*unanswered == 0) wait->end();
            },
            answerFor<std::shared_ptr<ErrorEntity>>(
                pass,
                [weak](std::shared_ptr<ErrorEntity> error) {
                    if (auto presenter = weak.lock()) {
                        // The error is stored before the closing step leaves the group, so the
                        // notify block finds it.
                        presenter->errorEntity_ = error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_SYSTEM);
                        presenter->reportErrorAnalytics(presenter->errorEntity_);
                    }
                },
                [wait] { wait->end(); }),
            showStatusBlock);
    }
}

void EquipmentProtectionPresenter::buildUI() {
    // This method is public and reset() empties the lookup, so a call before a load has finished
    // ends in an internal error instead of reading an empty optional.
    if (!lookupServicesEntity_ || !equipmentProtectionEntities_) {
        handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL), viewController(), true);
        return;
    }
    EquipmentProtectionViewBuilder(std::static_pointer_cast<EquipmentProtectionPresenter>(appBaseWeak().lock()),
                                   *lookupServicesEntity_, *equipmentProtectionEntities_)
        .build();
}

void EquipmentProtectionPresenter::setService(const Services& lookUpService, const std::string& serviceSOCSKU) {
    const rizirara::SalesServicesInteractorImpl services;
    // Without a matching service the session stays as it is. This method does not clear earlier
    // choices; selectOptionClicked() does that before calling it.
    if (auto service = services.getServiceFor(lookUpService, serviceSOCSKU)) {
        rizirara::ShoppingEntity::shared()->chooseProtection(service->serviceSOCSKU,
                                                             services.getTopSellingSOCSKU(lookUpService));
    }
}

void EquipmentProtectionPresenter::selectOptionClicked() {
    // Clearing first makes a second visit replace the choice: after picking one service, coming
    // back and picking another, the session does not keep the first.
    rizirara::ShoppingEntity::shared()->protectionServices.clear();
    // Without a pick the flow stays on this page, with the session's protection already emptied.
    // manageRightButton() keeps the button disabled in that state.
    if (!selectedId_) return;
    if (lookupServicesEntity_) setService(*lookupServicesEntity_, *selectedId_);
    next(SalesFlowNavigation::equipmentProtection);
}

void EquipmentProtectionPresenter::skipProtectionClicked() {
    // Only the session is emptied. selectedId_ and the picked card stay, because the decline page
    // is opened with them.
    rizirara::ShoppingEntity::shared()->protectionServices.clear();
    next(SalesFlowNavigation::equipmentProtectionDeclined);
}

void EquipmentProtectionPresenter::presentDisclosure() {
    auto screen = viewController();
    if (!screen || !selectedId_) return;
    // Stays null when no entry matches the pick or its content is null; the disclosure is then
    // pushed with null content.
    std::shared_ptr<rizirara::EquipmentProtectionEntity> content;
    if (equipmentProtectionEntities_) {
        for (const auto& [service, item] : *equipmentProtectionEntities_) {
            if (service && service->serviceSOCSKU == *selectedId_) {
                content = item;
                break;
            }
        }
    }
    std::weak_ptr<EquipmentProtectionViewController> weakScreen = screen;
    // The content is captured by value, so the action shows what was picked at the tap. The screen
    // is captured weakly and looked up again when the action runs.
    runGuardedTap(kDisclosureTap, [weakScreen, content](std::function<void()> done) {
        auto disclosure = std::dynamic_pointer_cast<ImportantDisclosureViewController>(
            Utils::getStoryboardInitialViewController(ImportantDisclosureViewController::kStoryboard));
        auto shown = weakScreen.lock();
        auto navigation = shown ? shown->navigationController() : nullptr;
        if (disclosure && navigation) {
            // The content is set before the push, so the disclosure has it when it comes on
            // screen.
            disclosure->setEquipmentProtectionContent(content);
            navigation->pushViewController(disclosure, true);
        }
        // Called whether or not a screen was pushed, so the guard learns in both cases that this
        // tap is finished.
        done();
    });
}

void EquipmentProtectionPresenter::manageRightButton() {
    // The button is held weakly, so after its layout has been torn down this does nothing.
    if (auto button = selectOptionButton()) button->setEnabled(selectedId_.has_value());
}

void EquipmentProtectionPresenter::optionSelected(platform::GestureRecognizer& recognizer) {
    auto card = std::dynamic_pointer_cast<ProtectionOptionView>(recognizer.view());
    // Stopping at the picked card also keeps a repeated tap from being reported as a change.
    if (!card || card == currentSelectedOptionView_) return;
    // The old card has to be unmarked before the pointer moves on, or two cards would look picked.
    // On the first pick there is none.
    if (currentSelectedOptionView_) currentSelectedOptionView_->setIsProtectionOptionSelected(false);
    card->setIsProtectionOptionSelected(true);
    currentSelectedOptionView_ = card;
    // The id must be set before manageRightButton(), which reads it to enable the button.
    selectedId_ = card->selectedId();
    manageRightButton();
    reportProtectionChange(*card);
}

void EquipmentProtectionPresenter::reset() {
    lookupServicesEntity_.reset();
    // An error left over from the last pass would make the next one fail even if its loads
    // succeed. The pick is not touched here, and the contents are replaced once the new lookup has
    // answered.
    errorEntity_.reset();
}

std::string EquipmentProtectionPresenter::pageName() const {
    // The shop flow fills the format's placeholder, with empty text when there is none. The page,
    // error and change reports share this name, so they refer to the same page.
    return StringFormatting::format(std::string(AnalyticsConstants::SalesConstants::PAGE_NAME_SELECT_PROTECTION),
                                    {getShopFlow().value_or("")});
}

void EquipmentProtectionPresenter::reportAnalytics() { upperFunnelPageDisplayedAnalytics(std::nullopt, pageName()); }

void EquipmentProtectionPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    SalesPresenter::reportErrorAnalytics(pageName(), errorEntity);
}

// Called from optionSelected() alone, so a card picked by the layout through the setters is not
// reported as a customer's change.
void EquipmentProtectionPresenter::reportProtectionChange(const ProtectionOptionView& selectedItem) {
    using Keys = AnalyticsConstants::KeyDefinitions;
    const AnalyticsProduct product(std::nullopt, selectedItem.selectedId(), 1, std::nullopt);
    const AnalyticsDictionary data{
        {std::string(Keys::KEY_APP_SITE_SUBSUBSECTION),
         std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_DEVICE)},
        {std::string(Keys::KEY_APP_PRODVIEW), std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
        {std::string(Keys::KEY_APP_APP_PRODUCTS), getAnalyticsProductArray({product})},
    };
    trackAction(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
                std::string(AnalyticsConstants::SalesConstants::ACTION_NAME_CLICKED_VIEW_CPX), pageName(), data);
}

} // namespace veltro
