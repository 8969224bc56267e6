/*
 * Runs the page that lists the customer's reservations and lets them be cancelled, edited or added
 * to. One load pass asks for the reservations, the account's lines and the page texts side by
 * side, with the devices' content following the reservations' answer; passEnded then shows the
 * error, moves on to a device page or builds the list. The row actions write the chosen
 * reservation into the shared shopping session before a device page opens, as that session is what
 * carries it over. A successful cancellation runs the load pass again.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/ManageReservation/ManageReservationPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddDeviceViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraUtils.hpp"
#include "CorvanaApp/Veltro/Presentation/Quorvel/QuorvelReminder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/ManageReservation/ManageReservationViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/ManageReservation/ManageReservationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/QuorvelFAQPage.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenButtons.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentInteractor.hpp"
#include "Rizirara/Domain/Sales/Quorvel/QuorvelInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

namespace {

using ManageErrorPtr = std::shared_ptr<ErrorEntity>;
using ManageAnalytics = AnalyticsConstants;
using rizirara::ShoppingEntity;

// One key for each guarded tap. The work handed to runGuardedTap gets a done callback, and each
// path through it has to end by calling that callback.
constexpr const char* kManageCancelTap = "ManageReservation.Cancel";
constexpr const char* kManageEditTap = "ManageReservation.Edit";
constexpr const char* kManageAddAnotherTap = "ManageReservation.AddAnother";
constexpr const char* kManageFAQTap = "ManageReservation.FAQ";

// Stands in when a failure arrives without an error entity, so that passEnded and the alerts have
// something to show.
ManageErrorPtr manageInternalError() { return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL); }

// Reads the shared session on each call, so page names and the choice of device page follow a
// campaign change made while this page is open.
bool isQuorvelCampaign() { return ShoppingEntity::shared()->campaign == ShoppingEntity::Campaign::quorvel; }

} // namespace

std::shared_ptr<ManageReservationPresenter> ManageReservationPresenter::self() {
    return std::static_pointer_cast<ManageReservationPresenter>(appBaseWeak().lock());
}

std::shared_ptr<ManageReservationViewController> ManageReservationPresenter::viewController() const {
    return std::dynamic_pointer_cast<ManageReservationViewController>(viewControllerObject());
}

bool ManageReservationPresenter::isKindOf(std::string_view className) const {
    return className == "ManageReservationPresenter" || SalesBasePresenter::isKindOf(className);
}

// --- Load pass -------------------------------------------------------------------------

void ManageReservationPresenter::presentScene() { callAPI(); }

// Clears what the last pass loaded. The page texts are cleared by getAEMContent instead, and
// listShown_ stays, since callAPI needs it to tell a reload from the first load.
void ManageReservationPresenter::reset() {
    errorEntity_.reset();
    reservationsEntity_.reset();
    deviceDetailsContentEntity_.reset();
    subscriberList_.reset();
}

void ManageReservationPresenter::callAPI() {
    // The pass is begun first and given to each load, so that an answer to an earlier pass can be
    // told from one to this pass.
    const LoadPass pass = beginLoadPass();
    // Whether an upgrade was under way is the session's state when the page
    // loads: a line card's manage action starts its upgrade session only
    // after it has opened this page, and that must still show the list. A
    // page that has shown its list loads it again (after a cancellation)
    // and never moves on.
    const bool upgradeUnderWay = !listShown_ && ShoppingEntity::shared()->flow == ShoppingEntity::Flow::upgrade;
    reset();
    platform::DispatchGroup group;
    const auto status = SideScreenButtons::loadingBlock(appBaseWeak());
    getReservations(group, pass, status);
    getSubscribersInfo(group, pass, status);
    getAEMContent(group, pass, status);
    std::weak_ptr<ManageReservationPresenter> weak = self();
    // This comes after the three loads have entered the group. On a group that nothing has entered
    // yet, the end would be reported at once, before any data was there.
    endPassWhenLoadsLeave(group, pass, [weak, pass, upgradeUnderWay] {
        if (auto presenter = weak.lock()) presenter->passEnded(pass, upgradeUnderWay);
    });
}

// Makes the failure handler that the loads share. Each failure handled is reported, but only the
// latest is kept: if the lines fail and then the texts fail, the page shows the texts' error. The
// leave callback goes along so that a failed load gives up its place in the group too.
std::function<void(ManageErrorPtr)> ManageReservationPresenter::failureOf(LoadPass pass, std::function<void()> leave) {
    std::weak_ptr<ManageReservationPresenter> weak = self();
    return answerFor<ManageErrorPtr>(
        pass,
        [weak](ManageErrorPtr error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            presenter->errorEntity_ = error ? error : manageInternalError();
            presenter->reportErrorAnalytics(presenter->errorEntity_);
        },
        std::move(leave));
}

// The reservations' answer hands its place in the group on to their devices' content.
void ManageReservationPresenter::getReservations(platform::DispatchGroup group, LoadPass pass,
                                                 rizirara::ShowStatusBlock showStatusBlock) {
    // This one entry covers two requests. With two reservations, the group is entered once, both
    // item ids go into one content request, and the group is left when that request is answered.
    group.enter();
    std::weak_ptr<ManageReservationPresenter> weak = self();
    rizirara::QuorvelInteractor().getLumoraReservations(
        [weak, group, pass, showStatusBlock](std::shared_ptr<rizirara::LumoraReservationsEntity> reservations) mutable {
            auto presenter = weak.lock();
            // An outdated answer, or one for a page that is gone, must not touch the entities but
            // still has to leave the group, which otherwise would never empty.
            if (!presenter || !presenter->isCurrentLoadPass(pass)) return group.leave();
            presenter->reservationsEntity_ = reservations;
            std::vector<std::string> itemIDs;
            if (reservations) {
                for (const auto& reservation : reservations->reservations) itemIDs.push_back(reservation.itemID);
            }
            // With no reservations there is nothing to ask content for, so the load ends here and
            // gives back its place itself.
            if (itemIDs.empty()) return group.leave();
            presenter->getDevicesContent(group, pass, std::move(itemIDs), showStatusBlock);
        },
        failureOf(pass, [group]() mutable { group.leave(); }), showStatusBlock);
}

// Does not enter the group: it takes over the entry made by getReservations, and its success and
// failure paths leave on that entry's behalf. An enter added here would need a second leave.
void ManageReservationPresenter::getDevicesContent(platform::DispatchGroup group, LoadPass pass,
                                                   std::vector<std::string> itemIDs,
                                                   rizirara::ShowStatusBlock showStatusBlock) {
    std::weak_ptr<ManageReservationPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getDevicesContent(
        {}, itemIDs,
        answerFor<std::shared_ptr<rizirara::DevicesContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::DevicesContentEntity> content) {
                if (auto presenter = weak.lock()) presenter->deviceDetailsContentEntity_ = std::move(content);
            },
            leave),
        failureOf(pass, leave), std::move(showStatusBlock));
}

void ManageReservationPresenter::getSubscribersInfo(platform::DispatchGroup group, LoadPass pass,
                                                    rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<ManageReservationPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SubscribersInteractorImpl().getSubscribers(
        answerFor<rizirara::SubscriberEntityList>(
            pass,
            [weak](rizirara::SubscriberEntityList lines) {
                // setCurrentMDN looks reservations' lines up in this list, so without it no
                // reservation can be tied to a line.
                if (auto presenter = weak.lock()) presenter->subscriberList_ = std::move(lines);
            },
            leave),
        failureOf(pass, leave), std::move(showStatusBlock));
}

void ManageReservationPresenter::getAEMContent(platform::DispatchGroup group, LoadPass pass,
                                               rizirara::ShowStatusBlock showStatusBlock) {
    // The old texts go before the request. The row actions that need them do nothing until the new
    // ones are there.
    aemContentEntity_.reset();
    group.enter();
    std::weak_ptr<ManageReservationPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::LumoraContentInteractor().getAEMContent(
        answerFor<std::shared_ptr<rizirara::LumoraContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::LumoraContentEntity> content) {
                if (auto presenter = weak.lock()) presenter->aemContentEntity_ = std::move(content);
            },
            leave),
        failureOf(pass, leave), std::move(showStatusBlock));
}

// Decides what the pass leads to, in this order: an error from any load, then an upgrade that was
// under way, then the list. One failed load is enough to keep the list from being built, even if
// the others succeeded.
void ManageReservationPresenter::passEnded(LoadPass pass, bool upgradeUnderWay) {
    if (errorEntity_) {
        failLoad(pass, errorEntity_, true);
        return;
    }
    const std::string currentLine = rizirara::SubscribersInteractorImpl().getCurrentSubscriberId();
    if (upgradeUnderWay && reservationsEntity_) {
        for (const auto& reservation : reservationsEntity_->reservations) {
            // A reservation without a line never matches, as an empty optional is unequal to any
            // string. With the current line "L2" and reservations for none, "L1" and "L2", the
            // third is taken and its device page replaces this one.
            if (reservation.subscriberID == currentLine) {
                setShoppingEntity(reservation);
                openDeviceDetailsWithBootstrap(true);
                loadSucceeded(pass);
                return;
            }
        }
    }
    if (!aemContentEntity_) return;
    ManageReservationViewBuilder(self(), aemContentEntity_->components.componentProperties).build();
    // From now on a reload stays on this page, whatever flow the session is in.
    listShown_ = true;
    pageDisplayedAnalytics(getPageName());
    loadSucceeded(pass);
}

// --- The session and the device pages ---------------------------------------------------

void ManageReservationPresenter::setShoppingEntity(const Reservation& reserved) {
    // Shopping is started before the session is fetched, so the fields below are written to the
    // session that the start leaves in place. The reservation's item and unique id are kept
    // together, as both are needed to name it when it is cancelled.
    ShoppingEntity::startShopping(reserved.flow);
    auto session = ShoppingEntity::shared();
    session->quorvel = ShoppingEntity::Quorvel(reserved.itemID, reserved.uniqueID);
    session->itemId = reserved.itemID;
    session->setDeviceType(reserved.deviceType);
    setCurrentMDN(reserved.subscriberID);
}

// Makes the given line the account's current one and tells whether it was found. Without an id,
// without loaded lines or with an unknown id it returns false and leaves the current line as it
// was.
bool ManageReservationPresenter::setCurrentMDN(const std::optional<std::string>& subscriberID) {
    if (!subscriberID || !subscriberList_) return false;
    for (const auto& line : *subscriberList_) {
        if (line && line->id == *subscriberID) {
            rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo(line->id, line->mdn, line->itemID);
            return true;
        }
    }
    return false;
}

// Opens the device page directly when the programme is live, and otherwise only after the sales
// bootstrap agrees. With popCurrent the device page takes this page's place; without it, the user
// can come back here.
void ManageReservationPresenter::openDeviceDetailsWithBootstrap(bool popCurrent) {
    if (LumoraUtils::shared().isQuorvelLive()) {
        pushDeviceDetails(popCurrent);
        return;
    }
    std::weak_ptr<ManageReservationPresenter> weak = self();
    // The answer may come after the page has closed, so the callback holds the presenter weakly
    // and gives up if it is gone.
    lumoraBootstrap([weak, popCurrent](bool mayShop) {
        auto presenter = weak.lock();
        if (!presenter) return;
        if (mayShop) {
            presenter->pushDeviceDetails(popCurrent);
        } else {
            showDebugMessage("Sales Bootstrapping Failed");
        }
    });
}

void ManageReservationPresenter::pushDeviceDetails(bool popCurrent) {
    // The campaign is read once, so that the storyboard and the expected class below stay a pair.
    // A page of another class is not opened.
    const bool quorvel = isQuorvelCampaign();
    auto page = Utils::getStoryboardInitialViewController(quorvel ? SalesControllerManager::getQuorvelPDPStoryboard()
                                                                  : SalesControllerManager::getDeviceDetailsStoryboard());
    auto screen = viewController();
    if (!page || !screen ||
        !Sales::isKindOf(*page, quorvel ? "QVProductDetailsViewController" : "ProductDetailsViewController")) {
        return;
    }
    if (popCurrent) {
        Utils::popCurrentAndPushNewViewController(page, screen, false);
    } else if (auto navigation = screen->navigationController()) {
        navigation->pushViewController(page, true);
    }
}

void ManageReservationPresenter::openPricingOptionsPage() {
    // The page is made and checked before the bootstrap, so a storyboard without the right page
    // costs no request. The callback then keeps the page alive until the answer comes.
    auto page = Utils::getStoryboardInitialViewController(SalesControllerManager::getDevicePricingOptionsStoryboard());
    if (!page || !Sales::isKindOf(*page, "PricingOptionsViewController")) return;
    std::weak_ptr<ManageReservationPresenter> weak = self();
    lumoraBootstrap([weak, page](bool mayShop) {
        auto presenter = weak.lock();
        if (!presenter) return;
        if (!mayShop) {
            showDebugMessage("Sales Bootstrapping Failed");
            return;
        }
        // The screen is looked up again only now, since it may have left its navigation while the
        // bootstrap ran.
        auto screen = presenter->viewController();
        if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->pushViewController(page, true);
    });
}

// --- The rows' actions -----------------------------------------------------------------

void ManageReservationPresenter::presentQuestion(const std::string& title, const std::string& message,
                                                 std::function<void()> yes) {
    // Both button texts come from the page content, so no question can be asked before that
    // content has loaded.
    auto screen = viewController();
    if (!screen || !aemContentEntity_) return;
    const auto& texts = aemContentEntity_->components.componentProperties;
    auto alert = veltroui::BaseAlertController::make(title, message, platform::AlertController::Style::alert);
    // "No" keeps the reservation as it is: it is the question's cancel answer,
    // so Escape answers it too.
    alert->addAction(platform::AlertAction::make(texts.noButton, platform::AlertAction::Style::cancel,
                                                 [](platform::AlertAction&) {}));
    alert->addAction(platform::AlertAction::make(texts.yesButton, platform::AlertAction::Style::standard,
                                                 [yes = std::move(yes)](platform::AlertAction&) { yes(); }));
    screen->present(alert, true);
}

// Asks first and acts only on yes. The reservation and its details are copied into the callbacks,
// because the alert can stay open longer than the row that was tapped.
void ManageReservationPresenter::cancelClicked(const Reservation& reserved, const std::string& deviceInfo) {
    if (!aemContentEntity_) return;
    std::weak_ptr<ManageReservationPresenter> weak = self();
    // Copied rather than referenced, so the text doesn't depend on the content entity staying
    // loaded.
    const auto message = aemContentEntity_->components.componentProperties.cancelAlertDescription;
    pageDisplayedAnalytics(std::string(ManageAnalytics::LumoraConstants::PAGE_NAME_CANCEL_SELECTION));
    presentQuestion("", message, [weak, reserved, deviceInfo] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // The guard is taken only after the yes, so an answer of no leaves nothing to release.
        presenter->runGuardedTap(kManageCancelTap, [weak, reserved, deviceInfo](std::function<void()> done) {
            auto shown = weak.lock();
            if (!shown) return done();
            // A reservation of a line cancels on that line only: one the account does not have is refused.
            if (reserved.subscriberID && !shown->setCurrentMDN(reserved.subscriberID)) {
                auto refusal = std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL, std::nullopt,
                                                             getLocalizedString("Quorvel.Manage.Cancel.UnknownLine"));
                shown->reportErrorAnalytics(refusal);
                shown->handleError(refusal, shown->viewController(), false);
                return done();
            }
            // The line check above also switched the account's current line to the reservation's.
            // A reservation without a line skips that check and is cancelled with the current line
            // unchanged. From here on, calling done is cancelReservation's task.
            shown->cancelReservation(reserved, deviceInfo, std::move(done));
        });
    });
}

// Sends the cancellation and calls done once, from whichever of the two answers arrives. If the
// details hold no '+', find returns npos and the whole text is used as the device's name.
void ManageReservationPresenter::cancelReservation(const Reservation& reserved, const std::string& deviceInfo,
                                                   std::function<void()> done) {
    std::weak_ptr<ManageReservationPresenter> weak = self();
    // The device's name leads its details ("Phone X+256GB+Black").
    const std::string device = deviceInfo.substr(0, deviceInfo.find('+'));
    rizirara::QuorvelInteractor().deleteLumoraReservations(
        reserved.flow, reserved.uniqueID, reserved.itemID, deviceInfo,
        [weak, done, device, item = reserved.itemID] {
            // Nothing is left to say the reservation stands.
            QuorvelReminder::reservationCancelled(item);
            // Only the work on the page depends on the presenter. The reminder has already been
            // told and done is still called below if the page is gone.
            if (auto presenter = weak.lock()) {
                presenter->indicateNotLoading([weak, device] {
                    auto shown = weak.lock();
                    if (!shown) return;
                    // Loading again takes the rows from the server's new answer instead of
                    // removing one by hand. Once the list has been shown, this reload can't move
                    // on to a device page, even in an upgrade.
                    shown->presentScene();
                    // The row is gone from the page: what became of it is told.
                    if (auto screen = shown->viewController()) {
                        screen->tellResult(StringFormatting::format(getLocalizedString("Quorvel.Manage.Cancelled"), {device}));
                    }
                });
            }
            done();
        },
        [weak, done](ManageErrorPtr error) {
            if (auto presenter = weak.lock()) {
                error = error ? error : manageInternalError();
                presenter->reportErrorAnalytics(error);
                // The alert waits until the loading indicator has been taken down. The
                // reservations are not loaded again, so the list stays as it is.
                presenter->indicateNotLoading([weak, error] {
                    if (auto shown = weak.lock()) shown->handleError(error, shown->viewController(), false);
                });
            }
            done();
        },
        SideScreenButtons::loadingBlock(appBaseWeak()));
}

void ManageReservationPresenter::rightButtonClicked(const Reservation& reserved) {
    std::weak_ptr<ManageReservationPresenter> weak = self();
    runGuardedTap(kManageEditTap, [weak, reserved](std::function<void()> done) {
        if (auto presenter = weak.lock()) {
            // Read before setShoppingEntity starts shopping anew, so the choice of page rests on
            // the campaign that was set when the button was tapped.
            const bool preOrder = ShoppingEntity::shared()->campaign == ShoppingEntity::Campaign::preOrder;
            presenter->setShoppingEntity(reserved);
            if (preOrder) {
                presenter->openPricingOptionsPage();
            } else {
                presenter->pushDeviceDetails(false);
            }
        }
        done();
    });
}

void ManageReservationPresenter::editReservationAlert(const Reservation& reserved) {
    if (!aemContentEntity_) return;
    const auto& texts = aemContentEntity_->components.componentProperties;
    std::weak_ptr<ManageReservationPresenter> weak = self();
    // The question is reported as a page of its own, under its own name, before it is shown.
    pageDisplayedAnalytics(std::string(ManageAnalytics::LumoraConstants::PAGE_NAME_CHANGE_SELECTION));
    presentQuestion(texts.editAlertHeader, texts.editAlertDescription, [weak, reserved] {
        auto presenter = weak.lock();
        if (!presenter) return;
        if (ShoppingEntity::shared()->campaign == ShoppingEntity::Campaign::preOrder) presenter->setShoppingEntity(reserved);
        presenter->openDeviceDetailsWithBootstrap(false);
    });
}

// Opens the sheet for picking a kind of device. The campaign changes only once the sheet is really
// there, so a sheet that can't be shown leaves the session alone. The choice comes back through
// newDeviceSelected, as this presenter is the sheet's delegate.
void ManageReservationPresenter::addAnotherButtonClicked() {
    std::weak_ptr<ManageReservationPresenter> weak = self();
    runGuardedTap(kManageAddAnotherTap, [weak](std::function<void()> done) {
        auto presenter = weak.lock();
        auto screen = presenter ? presenter->viewController() : nullptr;
        if (screen) {
            auto picker =
                std::dynamic_pointer_cast<AddNewDeviceViewController>(Utils::presentActionSheet("AddNewDevice", screen));
            if (picker) {
                ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel);
                picker->setDelegate(presenter);
            }
        }
        done();
    });
}

void ManageReservationPresenter::newDeviceSelected(const std::shared_ptr<const AddDeviceViewModel>& deviceModel) {
    if (!deviceModel) return;
    // The type goes into the session before next(), so that the flow's following step finds it
    // there.
    ShoppingEntity::shared()->setDeviceType(deviceModel->key);
    next(SalesFlowNavigation::manageReservation);
}

void ManageReservationPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // Uses the same test as answers(), so a row that isn't announced as tappable does nothing if
    // it is selected anyway.
    if (item && answers(*item)) FAQsClicked();
}

bool ManageReservationPresenter::answers(const veltroui::ListRowItem& item) const {
    return item.id == ManageReservationViewBuilder::kFAQRowID;
}

void ManageReservationPresenter::FAQsClicked() {
    std::weak_ptr<ManageReservationPresenter> weak = self();
    runGuardedTap(kManageFAQTap, [weak](std::function<void()> done) {
        if (auto presenter = weak.lock()) {
            // Null when the screen is not a list-row page; that value is passed on as it is.
            auto current = std::dynamic_pointer_cast<SalesListRowViewController>(presenter->viewControllerObject());
            QuorvelFAQPage::open(*presenter, current, presenter->getPageName());
        }
        done();
    });
}

// --- Analytics -------------------------------------------------------------------------

std::string ManageReservationPresenter::getPageName() const {
    return std::string(isQuorvelCampaign() ? ManageAnalytics::LumoraConstants::PAGE_NAME_MANAGE_QV
                                           : ManageAnalytics::LumoraConstants::PAGE_NAME_MANAGE_PRE_ORDER);
}

// The name is a parameter because the cancel and change questions are reported through here as
// well, each under its own page name. The flow type follows the campaign at the moment of the
// call.
void ManageReservationPresenter::pageDisplayedAnalytics(const std::string& pageName) {
    trackPage(std::string(ManageAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE), pageName,
              AnalyticsDictionary{
                  {std::string(ManageAnalytics::KeyDefinitions::KEY_APP_SITE_SUBSUBSECTION),
                   std::string(ManageAnalytics::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_DEVICE)},
                  {std::string(ManageAnalytics::KeyDefinitions::KEY_SHOP_FLOW_TYPE),
                   std::string(isQuorvelCampaign() ? ManageAnalytics::LumoraConstants::QUORVEL
                                                   : ManageAnalytics::LumoraConstants::QUORVEL_PRE_ORDER)},
              });
}

// Errors are reported under the page's own name, including those of a cancellation, although its
// question was reported as a page of its own.
void ManageReservationPresenter::reportErrorAnalytics(const ManageErrorPtr& errorEntity) {
    trackPage(std::string(ManageAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
              getPageName(), {}, errorEntity);
}

} // namespace veltro
