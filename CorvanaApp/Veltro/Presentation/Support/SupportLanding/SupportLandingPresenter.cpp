/*
 * Loads the Support tab, lays out its three parts and runs its taps. Each appearance starts four
 * loads in one dispatch group, whose answers fill the presenter's fields; when all have ended,
 * pageLoaded turns the fields into top rows, topic sections and tiles. A load pass ties the
 * answers and the drawing to the run that began them. Taps arrive at selectedItem, which reports
 * some rows and returns to a running chat itself, and otherwise ends in ActionHandler.
 */
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportLandingPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportLandingViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Rizirara/Domain/Accounts/Services/ServicesEntity.hpp"
#include "Rizirara/Domain/Accounts/Services/ServicesInteractor.hpp"
#include "Rizirara/Domain/ActionList/ActionListInteractor.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Chat/Entities/EligibleEntity.hpp"
#include "VeltroCommon/Data/EndPoint/WebViewEndPoint.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/ConstantsKeys.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "VeltroUICommon/Cells/SubscriberSelectTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "Platform/Text/Unicode.hpp"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>
#include <string>

namespace veltro {

namespace {

using Analytics = AnalyticsConstants;
using SupportTab = VeltroIdentifiers::ActionItemIdentifiers::SupportTab;
using rizirara::ActionListEntity;

// The first three are matched, case and all, against the ids of loaded items in displayListItems.
// The last is this presenter's own id, put on the subscriber row and looked for again in
// selectedItem.
constexpr const char* kZidizade = "ZIDIZADE";
constexpr const char* kContact = "CONTACT";
constexpr const char* kCallCare = "CALL_CARE";
constexpr const char* kSubscriberRow = "SUBSCRIBER_MDN";

std::string supportSubsection() { return std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SUPPORT); }
std::string supportPage() { return std::string(Analytics::TabLevelConstants::PAGE_NAME_SUPPORT); }

std::string uppercased(const std::string& text) { return platform::Unicode::uppercased(text); }

// The card flag changes three things: the template, the card mark and whether the item's text is
// shown as a subtitle. A plain row leaves that text out. The id, action and URI are copied in both
// forms, since selectedItem and ActionHandler work from the row alone.
std::shared_ptr<veltroui::ListRowItem> supportRow(const rizirara::ActionListItem& item, bool card) {
    veltroui::ListRowItem::Params params;
    params.id = item.id;
    params.title = item.itemTitle;
    if (card) params.subTitle = item.itemText;
    params.imageName = item.itemImage;
    params.action = item.itemAction;
    params.actionURI = item.itemActionUri;
    params.template_ = card ? veltroui::ListRowCellIdentifier::LIST_ROW_CELL_04.identifier
                            : veltroui::ListRowCellIdentifier::LIST_ROW_CELL_03.identifier;
    params.style = veltroui::ListRowStyle::style3;
    params.type = item.itemType;
    params.analyticsId = item.analyticsId;
    params.minAppVersion = item.minAppVersion;
    params.isCardView = card;
    return veltroui::ListRowItem::make(std::move(params));
}

} // namespace

// The number is kept from the first call that finds a loaded configuration. A call made while the
// configuration is still empty returns what it reads but keeps nothing, so the next call reads
// again. Once kept, the number stays for the life of the process, whatever the configuration
// becomes later.
std::string CUSTOMER_CARE_NUMBER() {
    static std::mutex mutex;
    static std::optional<std::string> kept;
    std::lock_guard lock(mutex);
    // The test is for a kept value, not for its content: an empty number read from a loaded
    // configuration is kept as well.
    if (kept) return *kept;
    std::string number = ConfigManager().getStringValueForKey(ConstantsKeys::CustomerCareNumber);
    if (!ConfigManager::configurationDict().empty()) kept = number;
    return number;
}

// Null once the base's weak pointer has expired. The loads capture this result weakly, so an
// answer that comes after the presenter is gone finds nothing to lock.
std::shared_ptr<SupportLandingPresenter> SupportLandingPresenter::self() {
    return std::static_pointer_cast<SupportLandingPresenter>(appBaseWeak().lock());
}

std::shared_ptr<SupportLandingViewController> SupportLandingPresenter::supportLandingViewController() const {
    return std::dynamic_pointer_cast<SupportLandingViewController>(viewControllerObject());
}

// --- Loading -----------------------------------------------------------------

void SupportLandingPresenter::presentScene() {
    // The cell is registered before any row is shown, because the subscriber row names it as its
    // template.
    setupCells();
    std::weak_ptr<SupportLandingPresenter> weak = self();
    verifyAuthentication([weak] {
        if (auto presenter = weak.lock()) presenter->showSupportItems();
    });
}

void SupportLandingPresenter::setupCells() {
    // The nib name serves as reuse id too, and addSubscriberItem uses the same constant as the
    // row's template; the two must stay equal.
    registerCell(veltroui::SubscriberSelectTableViewCell::kNibName, veltroui::SubscriberSelectTableViewCell::kNibName);
}

void SupportLandingPresenter::registerCell(const std::string& nibName, const std::string& reuseID) {
    // The nib itself is registered just once, when its name is not yet known, while the table is
    // told on every call. Any other nib name goes to the table without being registered here.
    if (!platform::Nib::exists(nibName) && nibName == veltroui::SubscriberSelectTableViewCell::kNibName) {
        veltroui::SubscriberSelectTableViewCell::registerNib();
    }
    auto screen = supportLandingViewController();
    auto manager = screen ? screen->topListTableViewManager() : nullptr;
    auto table = manager ? manager->tableView() : nullptr;
    if (table) table->registerNib(nibName, reuseID);
}

// The sections, the business-chat item and the care number stay from earlier
// appearances; eligibility, services and the page's error are this run's own.
void SupportLandingPresenter::reset() {
    // Clearing these matters when a load fails: a null eligibility or services entity hides the
    // rows that depend on it, where a leftover one would show them on the strength of an earlier
    // run.
    eligibleEntity_.reset();
    servicesEntity_.reset();
    supportError_.reset();
}

void SupportLandingPresenter::showSupportItems() {
    reset();
    // Taken before the loads start, as each of them binds its answers to this pass.
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    const auto status = PaymentFormLoads::loadingBlock(appBaseWeak());
    // Each of the four calls enters the group before it returns, so by the time notify is set the
    // group already counts all of them. Entering later, inside an answer, could let the page be
    // drawn too early.
    getActionListItems(group, pass, status);
    getActionListContent(group, pass, status);
    isChatEligible(group, pass, status);
    getCurrentServices(group, pass, status);
    std::weak_ptr<SupportLandingPresenter> weak = self();
    // The drawing waits for the slowest of the four loads and runs on the main queue. It then
    // waits again for the loading indicator to go, and the presenter is locked anew at each step
    // because it may have gone in between.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading([weak, pass] {
            if (auto shown = weak.lock()) shown->pageLoaded(pass);
        });
    });
}

// Makes the failure answer shared by the four loads: it reports the error and receives leave, so
// that a failed load ends its part of the group too. With keep set the error is also stored for
// pageLoaded; the section load alone asks for that, since the page can be shown without the other
// three.
rizirara::FailureBlock SupportLandingPresenter::failureOf(LoadPass pass, std::function<void()> leave, bool keep) {
    std::weak_ptr<SupportLandingPresenter> weak = self();
    return answerFor<std::shared_ptr<ErrorEntity>>(
        pass,
        [weak, keep](auto error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // A failure that brings no error is stored as an internal error, so pageLoaded can
            // tell a failed section load from one that left no error.
            if (keep) presenter->supportError_ = error ? error : PaymentFormLoads::internalError();
            presenter->reportErrorAnalytics(supportPage(), error);
        },
        std::move(leave));
}

void SupportLandingPresenter::getActionListItems(platform::DispatchGroup group, LoadPass pass,
                                                 rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    // The lambda holds its own copy of the group and is mutable because leave() is called on that
    // copy. Both answers get it, since either may be the one that ends the load.
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<SupportLandingPresenter> weak = self();
    rizirara::ActionListInteractor().getActionList(
        ActionListEntity::ActionListTabTypes::Support,
        answerFor<std::vector<ActionListEntity::Tab::Section>>(
            pass,
            [weak](auto sections) {
                // Written on success alone. After a failed reload the sections of an earlier
                // appearance are still here, and pageLoaded shows those instead of the error.
                if (auto presenter = weak.lock()) presenter->actionListSections_ = std::move(sections);
            },
            leave),
        failureOf(pass, leave, true), std::move(showStatusBlock));
}

void SupportLandingPresenter::getActionListContent(platform::DispatchGroup group, LoadPass pass,
                                                   rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<SupportLandingPresenter> weak = self();
    rizirara::ActionListInteractor().getActionListContent(
        ActionListEntity::ActionListTabTypes::Support,
        answerFor<std::vector<std::shared_ptr<rizirara::ActionListItem>>>(
            pass,
            [weak](auto items) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // A successful answer without the item withdraws an offer kept from an earlier
                // appearance; a failed one does not come here and leaves the offer standing.
                // Should the id occur twice, the last item is taken.
                presenter->actionListContentABC_.reset();
                for (const auto& item : items) {
                    if (item && item->id == SupportTab::ABC_CTA) presenter->actionListContentABC_ = item;
                }
            },
            leave),
        failureOf(pass, leave, false), std::move(showStatusBlock));
}

void SupportLandingPresenter::isChatEligible(platform::DispatchGroup group, LoadPass pass,
                                             rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<SupportLandingPresenter> weak = self();
    rizirara::ChatInteractorImpl().isEligible(
        answerFor<std::shared_ptr<rizirara::EligibleEntity>>(
            pass,
            [weak](auto entity) {
                // The entity decides on the chat, call-care and call-back rows. If it is null or
                // the load fails, displayListItems leaves all three out and still shows the rest.
                if (auto presenter = weak.lock()) presenter->eligibleEntity_ = std::move(entity);
            },
            leave),
        failureOf(pass, leave, false), std::move(showStatusBlock));
}

void SupportLandingPresenter::getCurrentServices(platform::DispatchGroup group, LoadPass pass,
                                                 rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<SupportLandingPresenter> weak = self();
    rizirara::ServicesInteractor().getCurrentServices(
        answerFor<std::shared_ptr<rizirara::ServicesEntity>>(
            pass,
            [weak](auto entity) {
                // Of the services, the page reads isCPXEnabled, which lets the two tech-expert
                // rows through.
                if (auto presenter = weak.lock()) presenter->servicesEntity_ = std::move(entity);
            },
            leave),
        failureOf(pass, leave, false), std::move(showStatusBlock));
}

void SupportLandingPresenter::pageLoaded(LoadPass pass) {
    // A newer appearance has reset the fields and begun filling them again, so a page drawn for an
    // older pass would mix two runs.
    if (!isCurrentLoadPass(pass)) return;
    // This asks whether sections were ever loaded, not whether there are any: an empty list that
    // loaded well goes on to draw the page without topics.
    if (!actionListSections_) {
        // The section load's own error decides the road: a sign-in or
        // maintenance failure is handled as such, anything else refreshes.
        if (supportError_) {
            failLoad(pass, supportError_);
        } else {
            handleError(nullptr, self(), supportLandingViewController());
        }
        return;
    }
    loadSucceeded(pass);
    displayTopListItems();
    // The services are not passed along as the eligibility is; displayListItems reads them from
    // the field, so both must be settled by now.
    displayListItems(*actionListSections_, eligibleEntity_);
    displayCollectionItems();
}

// --- The page ------------------------------------------------------------------

std::shared_ptr<veltroui::ListRowItem> SupportLandingPresenter::addSubscriberItem() {
    // Despite its name this adds nothing: it returns the row, and displayTopListItems places it.
    // The id is what makes selectedItem report the tap as a use of the selector.
    return veltroui::ListRowItem::make({.id = kSubscriberRow,
                                        .action = rizirara::Action::NAV,
                                        .actionURI = std::string("Subscribers"),
                                        .template_ = veltroui::SubscriberSelectTableViewCell::kNibName});
}

std::shared_ptr<veltroui::ListRowItem> SupportLandingPresenter::addABCChatItem(
    const rizirara::ActionListItem& actionList) {
    ListRowAlertViewItem::AlertParams params;
    // The id is set from the constant rather than copied from the item, and selectedItem and
    // answers both know the row by it. From the loaded item come just the title and the text.
    params.id = std::string(SupportTab::ABC_CTA);
    params.action = rizirara::Action::ENABLED;
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_ALERT_VIEW.identifier;
    params.color = std::string("#ffffff");
    params.analyticsId = std::string();
    params.type = SecurityType::no_login;
    params.icon = std::string("chat_icon");
    params.attributedTitle = StyledText::getAttributedText(actionList.itemTitle, ornamentable::FontStyle::CTATitle,
                                                           veltroui::Colors::appBlackColor());
    params.attributedSubTitle = StyledText::getAttributedText(actionList.itemText, ornamentable::FontStyle::H4,
                                                              veltroui::Colors::appBlackColor(),
                                                              platform::FontWeight::thin);
    return ListRowAlertViewItem::make(std::move(params));
}

// The business-chat offer is shown without a system-version test: the
// lowest version it needs is a phone system's, and a desktop has none to compare.
void SupportLandingPresenter::displayTopListItems() {
    // The subscriber row comes first and does not depend on any load. The offer follows it when
    // the content load has found one, now or on an earlier appearance.
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows{addSubscriberItem()};
    if (actionListContentABC_) rows.push_back(addABCChatItem(*actionListContentABC_));
    if (auto screen = supportLandingViewController()) screen->displayTopListItems({{"", std::move(rows)}});
}

// Goes through the loaded items in their order and drops those the customer is not eligible for.
// An item whose id is not named here is kept, so new topics appear without a change to this
// method. Along the way it also stores the care number and reports the chat row.
void SupportLandingPresenter::displayListItems(const std::vector<ActionListEntity::Tab::Section>& sections,
                                               const std::shared_ptr<rizirara::EligibleEntity>& eligibilityEntity) {
    std::vector<veltroui::ListRowSection> result;
    const bool cpx = servicesEntity_ && servicesEntity_->isCPXEnabled;
    for (const auto& section : sections) {
        std::vector<std::shared_ptr<veltroui::ListRowItem>> rows;
        for (const auto& item : section.items) {
            if (!item) continue;
            const std::string& id = item->id;
            // The card goes into the result at once, while its section's rows are added after the
            // inner loop, so the card stands above its section wherever the item was. A section
            // "Help" with CONTACT, ZIDIZADE and CALL_CARE gives first an untitled section with the
            // card, then "HELP" with CONTACT and, if eligible, CALL_CARE.
            if (id == kZidizade) {
                // The network-issue card stands in a section of its own, before its section.
                result.emplace_back("", std::vector<std::shared_ptr<veltroui::ListRowItem>>{supportRow(*item, true)});
                continue;
            }
            bool kept = true;
            if (id == kContact) {
                // The row is kept whatever the extra holds; the care number is taken from it in
                // passing, and a later CONTACT item would replace it.
                customerCareNumber_ = item->itemActionUriExtra;
            } else if (id == SupportTab::CHAT) {
                kept = eligibilityEntity && eligibilityEntity->isChatEligible;
                // Reported as the row is put on the page, not when it is tapped, so every drawing
                // of the page with an eligible chat row sends it once for each such row.
                if (kept) reportChatAnalytics();
            } else if (id == kCallCare) {
                kept = eligibilityEntity && eligibilityEntity->isCallCareEligible;
            } else if (id == SupportTab::TECH_EXPERT || id == SupportTab::CALL_TECH_EXPERT) {
                kept = cpx;
            } else if (id == SupportTab::CONTACT_OUTBOUND) {
                kept = eligibilityEntity && eligibilityEntity->isCallBackEligible;
            }
            if (kept) rows.push_back(supportRow(*item, false));
        }
        // A section that has lost all its rows is left out together with its title. One that holds
        // nothing but a chat row, for example, disappears for a customer who is not eligible for
        // chat.
        if (!rows.empty()) result.emplace_back(uppercased(section.title), std::move(rows));
    }
    if (auto screen = supportLandingViewController()) screen->displayListItems(result);
}

// The four tiles are fixed here and take nothing from the loads, though they are drawn along with
// the loaded page. The titles in the table are keys for getLocalizedString, and each page becomes
// the URI that the row's web-view action opens.
void SupportLandingPresenter::displayCollectionItems() {
    struct Tile {
        const char* id;
        const char* title;
        const char* image;
        WebViewEndPoint page;
    };
    const Tile tiles[] = {
        {"1", "Support.Account", "icon-support-account", WebViewEndPoint::supportAccountBilling()},
        {"2", "Support.Device", "icon-support-device", WebViewEndPoint::supportDevice()},
        {"3", "Support.Connectivity", "icon-support-services", WebViewEndPoint::supportConnectivity()},
        {"4", "Support.International", "icon-support-international", WebViewEndPoint::supportInternational()},
    };
    std::vector<std::shared_ptr<veltroui::ListRowItem>> items;
    for (const auto& tile : tiles) {
        items.push_back(veltroui::ListRowItem::make({.id = tile.id,
                                                     .title = getLocalizedString(tile.title),
                                                     .imageName = std::string(tile.image),
                                                     .action = rizirara::Action::WEBVIEW,
                                                     .actionURI = tile.page.endpointString()}));
    }
    if (auto screen = supportLandingViewController()) {
        // The false does not hide the tiles where CollectionViewManager shows them, as it rebuilds
        // each section with true.
        screen->displayCollectionItems({veltroui::ListRowSection("", std::move(items), false)});
    }
}

// One search field: the second, context field that lies over it on a phone to
// carry the grey placeholder has nothing to do here, where the field's own
// placeholder is drawn grey.
void SupportLandingPresenter::setLabels() {
    const std::string placeholder = getLocalizedString("Support.SearchPlaceholder");
    auto screen = supportLandingViewController();
    auto field = screen ? screen->searchTextField() : nullptr;
    // Without a screen or its search field there is nothing to label, and the call ends quietly.
    if (!field) return;
    field->setTextColor(veltroui::Colors::appBlackColor());
    field->setPlaceholder(placeholder);
}

// --- Taps ----------------------------------------------------------------------

void SupportLandingPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // The order of the steps counts: reports come before the action, the running chat returns
    // early, and whatever is left reaches ActionHandler. The subscriber row is reported here and
    // then opened by its own NAV action.
    auto screen = supportLandingViewController();
    // A tap comes from one of the screen's own lists: without the screen
    // there is no tap to report or to run.
    if (!item || !screen) return;
    if (item->id == kSubscriberRow) reportMDNSelectAnalytics();
    if (item->id == SupportTab::ABC_CTA) {
        reportLauchExtension();
        // There is no return after this, so the row also passes through the tests below and on to
        // ActionHandler with its ENABLED action.
        VeltroCommonUtils::openToAppleBusinessChat();
    }
    // Applies while a session is alive. Without one, the chat row goes on to ActionHandler and
    // runs the action it was loaded with.
    if (item->id == SupportTab::CHAT && rizirara::ChatInteractorImpl().isChatSessionAlive()) {
        // The chat under way comes back by the row itself, reported as nothing
        // more: the navigation bar's chat icon reports its own return, and a
        // tap on this row is not one of the icon's.
        std::weak_ptr<SupportLandingViewController> weakScreen = screen;
        runGuardedTap("support.returnToChat", [weakScreen](std::function<void()> done) {
            auto shown = weakScreen.lock();
            auto navigation = shown ? shown->navigationController() : nullptr;
            auto chat = Utils::getStoryboardInitialViewController("Chat");
            if (navigation && chat) navigation->pushViewController(chat, true);
            // Called whether or not the chat could be pushed, so that the guard learns of the end
            // of the tap on both paths.
            done();
        });
        // Without this return ActionHandler would run the row's own action on top of the chat just
        // brought back.
        return;
    }
    if (item->id == SupportTab::TECH_EXPERT || item->id == SupportTab::CALL_TECH_EXPERT) {
        reportTechSupportAnalytics(item->id);
    }
    ActionHandler::execute(item, screen);
}

// Adds to ActionHandler's answer the two rows that selectedItem can handle by itself. A row given
// its own handling there needs its id here as well, unless ActionHandler already answers for it.
bool SupportLandingPresenter::answers(const veltroui::ListRowItem& item) const {
    return item.id == SupportTab::ABC_CTA || item.id == SupportTab::CHAT || ActionHandler::answers(item);
}

// --- Analytics -----------------------------------------------------------------

void SupportLandingPresenter::reportErrorAnalytics(const std::string& pageName,
                                                   const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(supportSubsection(), pageName, {}, errorEntity);
}

void SupportLandingPresenter::reportChatAnalytics() {
    // The same text is used as the action's name and as the end of the impression value, which
    // reads section, subsection and action joined by plain colons.
    const std::string action = "Chat : " + std::string(Analytics::ChatConstants::PAGE_NAME_CHAT_BUTTON_DISPLAYED);
    trackAction(supportSubsection(), action, supportPage(),
                AnalyticsDictionary{{std::string(Analytics::KeyDefinitions::KEY_APP_NON_OFFER_IMPRESSION),
                                     std::string(Analytics::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP) +
                                         ":" + supportSubsection() + ":" + action}});
}

void SupportLandingPresenter::reportMDNSelectAnalytics() {
    trackAction(supportSubsection(), std::string(Analytics::AccountPreferencesConstants::ACTION_NAME_CLICKED_MDN_SELECTOR),
                supportPage());
}

void SupportLandingPresenter::reportLauchExtension() {
    trackAction(supportSubsection(), std::string(Analytics::SupportConstants::ACTION_CLICKED_EXTENSION_CTA),
                supportPage());
}

void SupportLandingPresenter::reportTechSupportAnalytics(const std::string& id) {
    // Any id but TECH_EXPERT counts as the call link. selectedItem passes in just the chat and the
    // call id, so a third kind of row would need its own case here.
    const bool chat = id == SupportTab::TECH_EXPERT;
    const std::string action(chat ? Analytics::SupportConstants::ACTION_NAME_TECH_EXPERT_CHAT_LINK
                                  : Analytics::SupportConstants::ACTION_NAME_TECH_EXPERT_CALL_LINK);
    const std::string widget(chat ? Analytics::SupportConstants::WIDGET_CHAT_LINK
                                  : Analytics::SupportConstants::WIDGET_CALL_LINK);
    // The widget value joins the section and the widget with a spaced colon, unlike the impression
    // value in reportChatAnalytics, whose parts are joined without spaces.
    trackAction(supportSubsection(), action, supportPage(),
                AnalyticsDictionary{{std::string(Analytics::KeyDefinitions::KEY_APP_WIDGETINTERACTION),
                                     std::string(Analytics::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP) +
                                         " : " + widget}});
}

} // namespace veltro
