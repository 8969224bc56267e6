#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppScreenHooks.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/GuardedTap.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Keyboard.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NotificationCenter.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Care/Entities/CampaignContentEntity.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/UserPreferences/Entity/UserPreference.hpp"
#include "Rizirara/Domain/UserPreferences/UserPreferenceInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/AppLogger.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Base/StatusController.hpp"
#include "VeltroUICommon/Items/DividerStyle.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Managers/BaseTableViewManager.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <utility>

namespace veltro {

AppBaseViewController::AppBaseViewController() = default;

AppBaseViewController::~AppBaseViewController() {
    for (auto token : keyboardObservations_) platform::NotificationCenter::defaultCenter()->removeObserver(token);
}

std::shared_ptr<AppBaseViewController> AppBaseViewController::self() {
    return std::static_pointer_cast<AppBaseViewController>(weak_from_this().lock());
}

std::function<void()> AppBaseViewController::weakAction(void (AppBaseViewController::*action)()) {
    std::weak_ptr<AppBaseViewController> weak = self();
    return [weak, action] {
        if (auto screen = weak.lock()) ((*screen).*action)();
    };
}

std::shared_ptr<AppBasePresenter> AppBaseViewController::appBasePresenter() const {
    return std::dynamic_pointer_cast<AppBasePresenter>(presenterObject());
}

void AppBaseViewController::awakeFromInterfaceFile() {
    if (!dynamic_cast<TabLandingViewController*>(this)) setHidesBottomBarWhenPushed(true);
}

// --- Life cycle ---

void AppBaseViewController::viewDidLoad() {
    veltroui::BaseViewController::viewDidLoad();
    auto presenter = appBasePresenter();
    if (presenter && presenter->isFeatureNotSupported()) {
        AppScreenHooks::shared().showFeatureNotSupported(self());
        return;
    }
    if (presenter) {
        presenter->setStatusController(std::make_shared<veltroui::StatusController>());
        setViewControllerStateDelegate(presenter);
    }
    showDebugMessage(className());
    setTitle();
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    if (auto manager = std::dynamic_pointer_cast<veltroui::BaseTableViewManager>(tableViewManagerObject())) {
        if (auto table = manager->tableView()) table->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    }
    addKeyboardNotificationObserver();
}

void AppBaseViewController::viewWillAppear(bool animated) {
    veltroui::BaseViewController::viewWillAppear(animated);
    auto presenter = appBasePresenter();
    if (presenter && !presenter->statusController()) {
        presenter->setStatusController(std::make_shared<veltroui::StatusController>());
    }
    if (stateDelegate_) stateDelegate_->viewWillAppear();
    if (presenter && !isUIViewControllerPresentedAsModal() && !AppScreenHooks::shared().isSignInScreen(*this)) {
        presenter->addGlobalIcons();
    }
    checkLocationSDKStatus();
    UIUtil::addNavigationBackButton(self(), "");
}

void AppBaseViewController::tellResult(const std::string& result) {
    if (result.empty() || result == resultTold_) return;
    resultToTell_ = result;
    // A screen still on its way in tells it as it has appeared: told before,
    // it would be said over the screen it covers, and then cut by its title.
    if (!isVisible()) return;
    resultTold_ = std::exchange(resultToTell_, {});
    platform::AccessibilityNotice::postAnnouncement(resultTold_);
}

void AppBaseViewController::viewDidAppear(bool animated) {
    veltroui::BaseViewController::viewDidAppear(animated);
    if (!resultToTell_.empty()) tellResult(std::exchange(resultToTell_, {}));
    reportAnalytics();
    if (stateDelegate_) stateDelegate_->viewDidAppear();
    auto presenter = appBasePresenter();
    if (presenter && !AppScreenHooks::shared().isSignInScreen(*this)) {
        presenter->onAppear();
        presenter->getCampaignContent();
    }
}

void AppBaseViewController::viewWillDisappear(bool animated) {
    veltroui::BaseViewController::viewWillDisappear(animated);
    if (auto presenter = appBasePresenter()) {
        if (auto status = presenter->statusController()) status->dismiss();
        presenter->setStatusController(nullptr);
    }
    if (stateDelegate_) stateDelegate_->viewWillDisappear();
    if (auto logger = AppLogger::sharedInstance()) logger->logScreenLayout(self(), 0.5);
}

void AppBaseViewController::viewDidDisappear(bool animated) {
    veltroui::BaseViewController::viewDidDisappear(animated);
    if (stateDelegate_) stateDelegate_->viewDidDisappear();
    // Gone from its stack, or from the root, and not presented: nobody waits
    // for what it loads any more, whoever still holds its presenter.
    if (!parent() && !presentingViewController()) {
        if (auto presenter = appBasePresenter()) presenter->endLoads();
    }
}

void AppBaseViewController::touchesBegan() {
    if (isViewLoaded()) view()->endEditing(true);
    veltroui::BaseViewController::touchesBegan();
}

void AppBaseViewController::handleURLParameters(const std::map<std::string, std::any>&) {}

void AppBaseViewController::addKeyboardNotificationObserver() {
    auto center = platform::NotificationCenter::defaultCenter();
    std::weak_ptr<AppBaseViewController> weak = self();
    using Handler = void (AppBaseViewController::*)(const platform::Notification&);
    auto observe = [&](const char* name, Handler handler) {
        keyboardObservations_.push_back(center->addObserver(name, [weak, handler](const platform::Notification& note) {
            if (auto screen = weak.lock()) ((*screen).*handler)(note);
        }));
    };
    observe(platform::Keyboard::kWillShowNotification, &AppBaseViewController::keyBoardWillShow);
    observe(platform::Keyboard::kWillHideNotification, &AppBaseViewController::keyBoardWillHide);
    observe(platform::Keyboard::kDidHideNotification, &AppBaseViewController::keyBoardDidHide);
}

void AppBaseViewController::keyBoardWillShow(const platform::Notification&) {
    if (!contentscrollView_) return;
    const platform::EdgeInsets insets{0, 0, keyboardHeight, 0};
    contentscrollView_->setContentInset(insets);
    contentscrollView_->setScrollIndicatorInsets(insets);
}

void AppBaseViewController::keyBoardWillHide(const platform::Notification&) {}

void AppBaseViewController::keyBoardDidHide(const platform::Notification&) {
    if (!contentscrollView_) return;
    auto scrollView = contentscrollView_;
    platform::View::animate(0.1, [scrollView] {
        scrollView->setContentOffset({0, 0});
        scrollView->setScrollIndicatorInsets({});
        scrollView->setContentInset({});
    });
}

std::optional<std::string> AppBaseViewController::navigationTitle() {
    return VeltroCommonUtils::getApplicationName();
}

void AppBaseViewController::setTitle() { navigationItem().setTitle(navigationTitle().value_or("")); }

void AppBaseViewController::reportAnalytics() {}

std::shared_ptr<platform::View> AppBaseViewController::blurEffectView() {
    if (!blurEffectView_) {
        // The desktop toolkit has no live blur of what lies behind a view: a
        // white veil of 0.8 opacity stands in for the extra-light blur, and
        // dims what shows through in the same way.
        blurEffectView_ = std::make_shared<platform::View>();
        blurEffectView_->setBackgroundColor(platform::Color::white().withAlpha(0.8));
        blurEffectView_->setAccessibilityIdentifier("blurEffectView");
    }
    return blurEffectView_;
}

void AppBaseViewController::addBlur(double duration) {
    auto blur = blurEffectView();
    // Sized to the whole screen, which no window outgrows: the cover stays
    // whole as the window is resized, without a resizing rule of its own
    // (the toolkit's views have none).
    blur->setFrame(platform::Screen::main()->bounds());
    blur->setAlpha(0.0);
    view()->addSubview(blur);
    view()->sendSubviewToBack(blur);
    platform::View::animate(duration, [blur] { blur->setAlpha(1.0); });
}

void AppBaseViewController::removeBlur(double duration) {
    auto blur = blurEffectView();
    platform::View::animate(duration, [blur] { blur->setAlpha(0.0); });
}

bool AppBaseViewController::isUIViewControllerPresentedAsModal() {
    // The screen that presents this screen's hierarchy, if any.
    std::shared_ptr<platform::ViewController> presenting;
    for (std::shared_ptr<platform::ViewController> c = self(); c && !presenting; c = c->parent()) {
        presenting = c->presentingViewController();
    }
    if (presenting && std::dynamic_pointer_cast<TabViewController>(presenting->presentedViewController())) return false;
    if (presenting) return true;
    auto navigation = navigationController();
    auto navigationPresenter = navigation ? navigation->presentingViewController() : nullptr;
    auto presentedByIt = navigationPresenter ? navigationPresenter->presentedViewController() : nullptr;
    if (presentedByIt == std::static_pointer_cast<platform::ViewController>(navigation)) return true;
    auto tabs = tabBarController();
    auto tabsPresenter = tabs ? tabs->presentingViewController() : nullptr;
    return std::dynamic_pointer_cast<platform::TabBarController>(tabsPresenter) != nullptr;
}

// --- Alerts and navigation ---

void AppBaseViewController::showMessageAlert(const std::string& message, std::optional<bool> navigateBackOnCompletion) {
    auto alert = veltroui::BaseAlertController::make(std::string(), message, platform::AlertController::Style::alert);
    std::weak_ptr<AppBaseViewController> weak = self();
    const bool back = navigateBackOnCompletion.value_or(false);
    alert->addAction(platform::AlertAction::make(getLocalizedString("OK"), platform::AlertAction::Style::standard,
                                                 [weak, back](platform::AlertAction&) {
                                                     auto screen = weak.lock();
                                                     auto navigation = screen ? screen->navigationController() : nullptr;
                                                     if (back && navigation) navigation->popViewController(true);
                                                 }));
    if (isViewLoaded() && view()->window()) {
        present(alert, true);
    } else if (auto delegate = AppDelegate::shared()) {
        if (auto root = delegate->rootViewController()) root->present(alert, true);
    }
    statusAlert_ = alert;
}

void AppBaseViewController::showResultAlert(const std::string& message, bool navigateBackOnCompletion) {
    showMessageAlert(message, navigateBackOnCompletion);
    if (statusAlert_) statusAlert_->setHoldsNewStart(true);
}

void AppBaseViewController::dismissAlertIfAlreadyShown(std::function<void()> completion) {
    if (statusAlert_) {
        if (statusAlert_->presentingViewController()) statusAlert_->dismiss(true);
        statusAlert_.reset();
    }
    if (completion) completion();
}

void AppBaseViewController::popVC(bool animated) {
    auto screen = self();
    platform::DispatchQueue::main()->async([screen, animated] {
        if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->popViewController(animated);
    });
}

void AppBaseViewController::popToRootViewController(bool animated) {
    auto screen = self();
    platform::DispatchQueue::main()->async([screen, animated] {
        if (auto navigation = screen ? screen->navigationController() : nullptr) {
            navigation->popToRootViewController(animated);
        }
    });
}

void AppBaseViewController::buildBottomStackView(platform::StackView& stackView) {
    veltroui::StackViews::clearStack(stackView);
    veltroui::StackViews::addDividerView(stackView, veltroui::DividerStyle::sectionBreak);
    veltroui::StackViews::addSpacerView(stackView, platform::Color::clear(), 15);
    if (veltroui::VeltroUIUtils::currentDeviceType() != veltroui::VeltroUIUtils::DeviceType::notched) {
        veltroui::StackViews::addSpacerView(stackView, platform::Color::clear(), 15);
    }
}

// --- Navigation-bar icons ---

std::shared_ptr<platform::BarButtonItem> AppBaseViewController::createNavigationBarButtons(
    const std::string& image, std::function<void()> action) {
    auto button = std::make_shared<platform::Button>(platform::Rect{0, 0, 25, 25});
    button->setImage(platform::Image::named(image));
    button->addAction(platform::ControlEvent::touchUpInside, std::move(action));
    // The desktop's images have no template rendering to switch off: the cart
    // and chat pictures are drawn in their own colours as they stand. The item's
    // plain or done style only weights a title, and this item has none but its
    // button, which the bar draws alike in either style.
    return platform::BarButtonItem::withCustomView(button);
}

void AppBaseViewController::createOverflowIcon(bool isChatEligible, std::optional<bool> hasItemsInCart) {
    std::vector<std::shared_ptr<platform::BarButtonItem>> items;
    const auto label = [](const std::shared_ptr<platform::BarButtonItem>& item, const std::string& labelKey,
                          const std::optional<std::string>& valueKey, const std::string& identifier) {
        item->setAccessibilityLabel(NSLocalizedAccessibilityString(labelKey));
        item->setAccessibilityIdentifier(identifier);
        if (auto view = item->customView()) {
            view->setIsAccessibilityElement(true);
            view->setAccessibilityLabel(NSLocalizedAccessibilityString(labelKey));
            view->setAccessibilityIdentifier(identifier);
            if (valueKey) view->setAccessibilityValue(NSLocalizedAccessibilityString(*valueKey));
        }
    };

    std::shared_ptr<platform::BarButtonItem> menu;
    if (isLoginMenuAllowed_ && dynamic_cast<ProfileMarker*>(this)) {
        menu = createNavigationBarButtons("account_icon", weakAction(&AppBaseViewController::ShowOverflowMenu));
        label(menu, "Accessibility.NavBarProfileIcon.Lbl", std::nullopt, "navBar.profile");
    } else {
        menu = platform::BarButtonItem::withImage(
            platform::Image::named("Overflow"),
            weakAction(isLoginMenuAllowed_ ? &AppBaseViewController::ShowOverflowMenu
                                           : &AppBaseViewController::showNonLoginOverflowMenu));
        label(menu, "Accessibility.NavBarOVerflowIcon.Lbl", std::nullopt, "navBar.menu");
    }
    items.push_back(menu);

    if (hasItemsInCart) {
        auto cart = createNavigationBarButtons(*hasItemsInCart ? "cart_full" : "cart_icon",
                                               weakAction(&AppBaseViewController::openCart));
        label(cart, "Accessibility.NavBarCartIcon.Label",
              *hasItemsInCart ? "Accessibility.NavBarFullCartIcon.Value" : "Accessibility.NavBarEmptyCartIcon.Value",
              "navBar.cart");
        items.push_back(cart);
    }

    rizirara::ChatInteractorImpl chat;
    if (chat.isChatSessionAlive() && !AppScreenHooks::shared().isChatScreen(*this)) {
        auto live = createNavigationBarButtons(chat.chatIcon(), weakAction(&AppBaseViewController::openChatViewController));
        label(live, "Accessibility.NavBarChatIcon.Lbl", "Accessibility.NavBarChatIcon.Value", "navBar.chat");
        items.push_back(live);
    } else if (isChatEligible) {
        auto inactive = createNavigationBarButtons("chat-icon-inactive",
                                                   weakAction(&AppBaseViewController::openChatViewController));
        label(inactive, "Accessibility.NavBarChatIcon.Lbl", std::nullopt, "navBar.chat");
        items.push_back(inactive);
    }
    navigationItem().setRightBarButtonItems(std::move(items));
}

void AppBaseViewController::openChatViewController() {
    if (rizirara::ChatInteractorImpl().isChatSessionAlive()) {
        GuardedTap::run(self(), "openChat", [weak = std::weak_ptr<AppBaseViewController>(self())](GuardedTap::Done done) {
            auto screen = weak.lock();
            auto initial = Utils::getStoryboardInitialViewController("Chat");
            auto chat = std::dynamic_pointer_cast<AppBaseViewController>(initial);
            if (chat && AppScreenHooks::shared().isChatScreen(*chat)) {
                if (auto presenter = chat->appBasePresenter()) {
                    const std::string action = "Chat : Return to Chat - Icon";
                    presenter->trackAction(
                        std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SUPPORT), action,
                        std::string(AnalyticsConstants::ChatConstants::PAGE_NAME_CHAT),
                        AnalyticsDictionary{{std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_NON_OFFER_IMPRESSION),
                                             action}});
                }
            }
            auto navigation = screen ? screen->navigationController() : nullptr;
            if (initial && navigation) navigation->pushViewController(initial, true);
            done();
        });
        return;
    }
    if (auto presenter = appBasePresenter()) {
        presenter->trackAction(getSubsectionName(),
                               std::string(AnalyticsConstants::ChatConstants::PAGE_NAME_CHAT) + " : " +
                                   std::string(AnalyticsConstants::ChatConstants::ACTION_NAME_GLOBAL_CHAT_ICON),
                               std::string(AnalyticsConstants::ChatConstants::PAGE_NAME_GLOBAL_CHAT_ICON));
    }
    openChatSurvey();
}

namespace {

// A person's click on a server row that opens nothing (the cart's or the
// chat's row: the server's list does not load, lacks the row, or the row's
// action opens no screen): they are told that what they asked for cannot open
// now, rather than left with no answer after a click on an icon, and stay on
// the screen they clicked on. The failure is still logged.
void showUnavailable(const std::shared_ptr<AppBaseViewController>& screen) {
    AppScreenHooks::shared().showError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL),
                                       ErrorDisplayType::alert, screen, false);
}

} // namespace

void AppBaseViewController::runServerRow(const std::string& id, ServerRowHandler first, GuardedTap::Done done) {
    std::weak_ptr<AppBaseViewController> weak = self();
    Utils::getAEMListRowItem(
        id,
        [weak, first, done](std::shared_ptr<veltroui::ListRowItem> row) {
            auto screen = weak.lock();
            if (!screen || !row) return done();
            if (first && first(*screen, row)) return done();
            if (!AppScreenHooks::shared().runAction(row, screen)) showUnavailable(screen);
            // A push the action asked for happens on the next main-queue turn.
            platform::DispatchQueue::main()->async(done);
        },
        [weak, done] {
            showDebugMessage("Error retrieving aem content.");
            if (auto screen = weak.lock()) showUnavailable(screen);
            done();
        });
}

void AppBaseViewController::openChatSurvey(std::optional<std::string> reasonCode) {
    std::weak_ptr<AppBaseViewController> weak = self();
    GuardedTap::run(self(), "openChatSurvey", [weak, reasonCode](GuardedTap::Done done) {
        auto screen = weak.lock();
        if (!screen) return done();
        if (rizirara::ChatInteractorImpl().isChatSessionAlive()) {
            auto chat = Utils::getStoryboardInitialViewController("Chat");
            if (chat && AppScreenHooks::shared().isChatScreen(*chat)) {
                if (auto navigation = screen->navigationController()) navigation->pushViewController(chat, true);
                return done();
            }
        }
        // With a reason and the native chat's row, the pre-chat form opens with the reason chosen.
        auto withReason = [reasonCode](AppBaseViewController& shown, const std::shared_ptr<veltroui::ListRowItem>& row) {
            if (!reasonCode || row->actionURI != std::string(VeltroIdentifiers::ActionItemIdentifiers::SupportTab::CHAT)) {
                return false;
            }
            auto survey = Utils::getStoryboardInitialViewController("ChatSurvey");
            if (!survey || !AppScreenHooks::shared().setChatSurveyReason(survey, reasonCode)) return false;
            if (auto navigation = shown.navigationController()) navigation->pushViewController(survey, true);
            return true;
        };
        screen->runServerRow(std::string(VeltroIdentifiers::ActionItemIdentifiers::SupportTab::CHAT_ID), withReason,
                             done);
    });
}

void AppBaseViewController::openCart() {
    std::weak_ptr<AppBaseViewController> weak = self();
    GuardedTap::run(self(), "openCart", [weak](GuardedTap::Done done) {
        auto screen = weak.lock();
        if (!screen) return done();
        screen->runServerRow(std::string(VeltroIdentifiers::ActionItemIdentifiers::AccountTab::CART_BTN), {}, done);
    });
}

void AppBaseViewController::displayBottomSheet() {
    // The base knows no feature's classes: the storyboard of this name is the
    // bottom sheet's alone (the registry holds each storyboard to its screen).
    auto sheet = Utils::getStoryboardInitialViewController("BottomSheet");
    if (!sheet) return;
    sheet->setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
    present(sheet, true);
}

void AppBaseViewController::showCampaignScreen(const std::shared_ptr<rizirara::CampaignContentEntity>& campaignContent) {
    if (!campaignContent || dynamic_cast<CampaignMarker*>(this)) return;
    if (!Utils::showCampaign(campaignContent->components.key)) return;
    auto campaign = Utils::getStoryboardInitialViewController("Campaign");
    if (!campaign) return;
    campaign->setHidesBottomBarWhenPushed(true);
    if (!AppScreenHooks::shared().setCampaignContent(campaign, campaignContent)) return;
    if (!isUIViewControllerPresentedAsModal()) present(campaign, true);
}

void AppBaseViewController::checkLocationSDKStatus() {
    auto defaults = platform::UserDefaults::standard();
    const std::string preferenceKey(UserDefaultsConstants::locationSDKPreference);
    if (defaults->boolForKey(preferenceKey) && !rizirara::UserPreferenceInteractorImpl::isLocationSDKAvailable()) {
        auto delegate = AppDelegate::shared();
        if (!delegate) return;
        delegate->stopLocationSDK();
        defaults->setBool(preferenceKey, false);
    }
    const auto pending = defaults->dataForKey(std::string(UserDefaultsConstants::pendingLocationSDKPreference));
    if (!pending) return;
    auto preference = rizirara::UserPreference::unarchive(*pending);
    if (!preference) return;
    rizirara::UserPreferenceInteractorImpl().saveUserLocationPreference(
        preference, [] {}, [](std::shared_ptr<ErrorEntity> error) {
            AppScreenHooks::shared().showError(std::move(error), ErrorDisplayType::log, nullptr);
        });
}

std::string AppBaseViewController::getSubsectionName() {
    auto delegate = AppDelegate::shared();
    auto tabs = delegate ? delegate->getTabController() : nullptr;
    if (!tabs) return "";
    using Context = AnalyticsConstants::ContextVariables;
    switch (tabs->selectedIndex()) {
        case TabViewController::INDEX_ACCOUNT:
            return std::string(Context::CONTEXT_SITE_SUBSECTION_ACCOUNT);
        case TabViewController::INDEX_BILLING:
            return std::string(Context::CONTEXT_SITE_SUBSECTION_BILLING);
        case TabViewController::INDEX_SUPPORT:
            return std::string(Context::CONTEXT_SITE_SUBSECTION_SUPPORT);
        case TabViewController::INDEX_USAGE:
            return std::string(Context::CONTEXT_SITE_SUBSECTION_USAGE);
        case TabViewController::INDEX_SHOP:
            return std::string(Context::CONTEXT_SITE_SUBSECTION_SHOP);
        default:
            return "";
    }
}

void AppBaseViewController::ShowOverflowMenu() { showMenu(true); }

void AppBaseViewController::showNonLoginOverflowMenu() { showMenu(false); }

void AppBaseViewController::showMenu(bool withLogin) { AppScreenHooks::shared().showOverflowMenu(self(), withLogin); }

} // namespace veltro
