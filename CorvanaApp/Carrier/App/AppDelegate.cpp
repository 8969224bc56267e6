#include "CorvanaApp/Carrier/App/AppDelegate.hpp"

#include "Authentication/OAuthInteractor.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/AnalyticsLayer/ZOP/ZOPAnalytics.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppScreenHooks.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/SurveyManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "CorvanaApp/Carrier/Presentation/XRK/XRKNotificationManager.hpp"
#include "CorvanaApp/Veltro/App/AppIndex/AppSearchIndex.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/App/VeltroConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Notification/VeltroLocalNotification.hpp"
#include "KZQLocationSDK/KZQLocation.hpp"
#include "Rizirara/Domain/UserPreferences/UserPreferenceInteractorImpl.hpp"
#include "Ornamentable/FontDefinerProvider.hpp"
#include "Platform/UI/NavigationBarAppearance.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Location/LocationManager.hpp"
#include "Platform/Location/SystemGeocoder.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Notification/XRK/XRKInteractorImpl.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"
#include "VeltroCommon/Data/HMAC/HMACConstants.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/DiskCache.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Environment/Environment.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/AppLogger.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {

// The content server's own base link in the environment in use, in either
// language: its places service is no content, and the Spanish content's base
// ("…/es") has none.
std::string contentServerOwnBase() {
    const auto environment = EnvironmentRepository::sharedInstance()->getCurrentActiveEnvironment();
    if (!environment) return {};
    for (const auto& link : environment->apiList) {
        if (link.apiType == ApiType::AEM) return link.baseUrl;
    }
    return {};
}

// Typed places are found by the content server's places service of the
// environment in use (the Sandbox's on the desktop), unless a geocoder of
// another kind was installed (a test's).
void installGeocoder() {
    auto current = std::dynamic_pointer_cast<platform::SystemGeocoder>(platform::Geocoder::shared());
    if (!current || current->hasService()) return;
    platform::Geocoder::setShared(std::make_shared<platform::SystemGeocoder>(contentServerOwnBase));
}

std::shared_ptr<AppDelegate>& sharedAppDelegateSlot() {
    static auto* delegate = new std::shared_ptr<AppDelegate>();
    return *delegate;
}

// The carrier's web site, whose chat page the live-chat notice opens.
constexpr const char* kAppDelegateCarrierSite = "https://www.veltro.example";

std::string delegateKey(std::string_view name) { return std::string(name); }

} // namespace

AppDelegate::AppDelegate(BuildKind kind) : kind_(kind), outputIsTerminal_([] { return ::isatty(1) == 1; }) {}

AppDelegate::~AppDelegate() = default;

std::shared_ptr<AppDelegate> AppDelegate::shared() { return sharedAppDelegateSlot(); }

void AppDelegate::setShared(std::shared_ptr<AppDelegate> delegate) { sharedAppDelegateSlot() = std::move(delegate); }

std::shared_ptr<RootViewController> AppDelegate::rootViewController() const {
    return window_ ? std::dynamic_pointer_cast<RootViewController>(window_->rootViewController()) : nullptr;
}

std::shared_ptr<TabViewController> AppDelegate::getTabController() const {
    if (!window_) return nullptr;
    auto root = window_->rootViewController();
    if (!root) return nullptr;
    if (!root->children().empty()) {
        if (auto tabs = std::dynamic_pointer_cast<TabViewController>(root->children().front())) return tabs;
    }
    return std::dynamic_pointer_cast<TabViewController>(root);
}

// ---- Launch

bool AppDelegate::didFinishLaunching(const LaunchOptions& options) {
    injectFontStyles();
    setupRootViewController();
    initialize();
    setupVeltroCommon();
    installGeocoder();
    registerForNotifcations();
    // Every launch starts signed out; the device session stays.
    SessionRepository::sharedInstance()->invalidateSession(delegateKey(AUTH_LOGIN));
    VeltroImageManager::sharedInstance()->setupImageCache();
    localeDidChange();
    if (options.remoteNotification && options.remoteNotification->is_object()) {
        handlePushWithUserInfo(*options.remoteNotification);
    } else {
        sendAnalytics(kLaunchOrganic, std::nullopt);
    }
    const std::string separator = "\n" + std::string(43, '=') + "\n";
    showDebugMessage(separator);
    const auto caches = FileUtils::getDirectoryPath();
    showDebugMessage("App Directory Path: " + (caches ? std::string("Optional(\"") + *caches + "\")" : "nil"));
    showDebugMessage(separator);
    if (!TouchIDManager::isTouchIDEnabledSet()) TouchIDManager::setIsTouchIDEnabled(true);
    resetTouchIDIfNeeded();
    touchIdAnalyticsInfo();
    // The device id helps QA find a run's records; a production build keeps it to itself.
    if (kind_ == BuildKind::qa) {
        const std::string vendorId = VeltroCommonUtils::getIdentifierForVendor();
        platform::SystemLog::write("MyVeltro MessageID : " + vendorId);
        platform::Console::writeLine("MyVeltroMobile MessageID: " + vendorId);
    }
    if (Utils::isCurrentAppUpdated()) DiskCache().clean();
    saveLogs();
    AppLogger::sharedInstance()->start();
    AppSearchIndex::sharedInstance()->startIndex();
    SurveyManager::shared().registerSurvey();
    // The first screen's road starts with the remote configuration unless a
    // session is already there: its download starts now, while the window and
    // that screen are made, and the road takes its answer.
    if (!OAuthInteractor().hasValidSession()) ConfigManager::prefetchConfigData();
    return true;
}

void AppDelegate::injectFontStyles() {
    ornamentable::FontDefinerProvider::sharedInstance()->registerProvider(
        [](ornamentable::FontStyle style) -> std::shared_ptr<ornamentable::FontDefiner> {
            return std::make_shared<veltroui::FontStyles>(style);
        });
}

void AppDelegate::setupRootViewController() {
    window_ = std::make_shared<platform::Window>(platform::Screen::main()->bounds());
    window_->setRootViewController(std::make_shared<RootViewController>());
    // The welcome screen needs none of the later steps to be drawn: it is, at
    // once, as it appears (the person sees it while the device signs in).
    if (firstFrame_) {
        window_->rootViewController()->beginAppearanceTransition(true, false);
        firstFrame_(window_);
    }
    // The window shows (and its first screen has appeared, which starts the
    // welcome road) once the launch has returned, as on the phone: the road
    // needs the framework set up by the later steps.
    std::weak_ptr<platform::Window> weakWindow = window_;
    platform::DispatchQueue::main()->async([weakWindow] {
        if (auto window = weakWindow.lock()) window->makeKeyAndVisible();
    });
}

void AppDelegate::initialize() {
    // No crash-report service runs on the desktop.
    setupNavigationBarAppearance();
}

// The kit's bar colours (`navBarTitleColor`, `navBarTintColor`,
// `navBarBackgroundColor`) and the tab bar's title and bar colours are not
// applied. The window's bars have no appearance of those: the renderer draws
// every navigation and tab bar in one bar look of its own, so only the
// title's font is set here.
void AppDelegate::setupNavigationBarAppearance() { setupNavigationBar(); }

void AppDelegate::setupNavigationBar() {
    const auto title = ornamentable::FontDefinerProvider::sharedInstance()->getDefiner(ornamentable::FontStyle::NavTitle);
    platform::NavigationBarAppearance::setTitleFont(title->getFont(title->getDefaultFontSize()));
}

std::string AppDelegate::environmentsFileName(BuildKind kind) {
    if (kind == BuildFlags::currentKind()) return BuildSettings::current().environmentsFileName();
    return kind == BuildKind::qa ? "Environments_qa.plist" : "Environments_prod.plist";
}

void AppDelegate::setupVeltroCommon() {
    const auto& framework = VeltroCommon::shared();
    BuildFlags::configureFramework(kind_, BuildFlags::isOptimisedBuild());
    framework->setEnvironments(environmentsFileName(kind_));
    framework->setDelegate(shared_from_this());
}

std::string AppDelegate::logFileName(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S +0000", &utc);
    return std::string(text) + ".log";
}

void AppDelegate::saveLogs() {
    if (!VeltroCommon::shared()->isQAMode()) return;
    if (!BuildFlags::redirectsOutputToLogFile(kind_, outputIsTerminal_ && outputIsTerminal_())) return;
    const auto folder = platform::AppContainer::documentsDirectory();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (folder / logFileName(std::chrono::system_clock::now())).string();
    // The log is the user's alone, as every other file of the application.
    const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (made < 0) return;
    ::fchmod(made, 0600);
    ::close(made);
    std::fflush(nullptr);
    [[maybe_unused]] auto* err = std::freopen(path.c_str(), "a+", stderr);
    [[maybe_unused]] auto* in = std::freopen(path.c_str(), "a+", stdin);
    [[maybe_unused]] auto* out = std::freopen(path.c_str(), "a+", stdout);
}

void AppDelegate::localeDidChange() {
    auto defaults = platform::UserDefaults::standard();
    const std::string current = VeltroCommonUtils::getDeviceLocale();
    const auto previous = defaults->stringForKey(delegateKey(UserDefaultsConstants::previousLocale));
    if (previous && *previous == current) return;
    if (previous) {
        CacheManager().getCacheSystem(CacheSystem::disk)->clearCache(delegateKey(AUTH_MAG));
        CacheManager().getCacheSystem(CacheSystem::disk)->clearCache(delegateKey(AUTH_LOGIN));
    }
    defaults->setString(delegateKey(UserDefaultsConstants::previousLocale), current);
}

void AppDelegate::resetTouchIDIfNeeded() {
    if (!TouchIDManager::isTouchIDEnabled()) TouchIDManager().resetTouchID();
}

void AppDelegate::touchIdAnalyticsInfo() {
    using Biometric = AnalyticsConstants::BiometricConstants;
    std::string state(Biometric::PAGE_NAME_TOUCHID_DISABLED);
    if (TouchIDManager::isTouchIDSupported()) {
        state = TouchIDManager::isTouchIDEnabled() ? Biometric::PAGE_NAME_TOUCHID_ENABLED_FOR_APP
                                                   : Biometric::PAGE_NAME_TOUCHID_ENABLED_IN_DEVICE;
    }
    auto presenter = std::make_shared<AppBasePresenter>();
    presenter->trackPage(std::string(),
                         delegateKey(AnalyticsConstants::BiometricConstants::PAGE_NAME_BIOMETRIC_APP_LAUNCH),
                         {{delegateKey(AnalyticsConstants::KeyDefinitions::KEY_APP_TOUCHID_ENABLED), state}});
}

void AppDelegate::sendAnalytics(const std::string& launchType, const std::optional<std::string>& ecid) {
    auto presenter = std::make_shared<AppBasePresenter>();
    const bool qa = VeltroCommon::shared()->isQAMode();
    auto& analytics = AnalyticsDataManager::sharedInstance();
    analytics.initializeAnalytics(delegateKey(qa ? VeltroConstants::Defaults::QA::Group : VeltroConstants::Defaults::Group),
                                  false);
    analytics.loggingEnabled = false;
    AnalyticsDictionary data{{delegateKey(AnalyticsConstants::VolitileVariables::APP_LAUNCH_TYPE), launchType}};
    if (ecid) data[delegateKey(AnalyticsConstants::KeyDefinitions::KEY_ECID)] = *ecid;
    const auto launch = delegateKey(AnalyticsConstants::AuthConstants::LAUNCH);
    presenter->trackPage(launch, launch, data);
    // Click reports kept by earlier runs go out with the launch.
    ZOPAnalytics::sharedInstance().sendPendingReportsIfAny();
}

// ---- Location sharing

namespace {

bool locationSharingAgreed() {
    const auto preference = platform::UserDefaults::standard()->object(delegateKey(UserDefaultsConstants::locationSDKPreference));
    return preference && preference->asBool() && *preference->asBool();
}

// Who the application acts for: signed in or not, and as whom.
struct LocationSessionHolder {
    bool signedIn = false;
    std::optional<std::string> userName;
    static LocationSessionHolder now() {
        auto session = SessionRepository::sharedInstance();
        return {session->isLoggedIn(), session->getLoginUserName()};
    }
    bool operator==(const LocationSessionHolder&) const = default;
};

} // namespace

void AppDelegate::initializeLocationSDK() {
    ++locationSDKStarts_;
    if (!locationSharingAgreed()) return;
    if (!locationManager_) locationManager_ = platform::LocationManager::make();
    locationManager_->requestWhenInUseAuthorization();
    // The user's answer may come long after: a stop, a newer start, a
    // withdrawn consent, another session or a configuration that switched
    // sharing off meanwhile each mean that this start no longer holds.
    const auto asked = ++locationStartsAsked_;
    const auto holder = LocationSessionHolder::now();
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    rizirara::UsersInteractor().getPrimaryUser(
        [weak, asked, holder](std::shared_ptr<rizirara::UserEntity> user) {
            auto self = weak.lock();
            if (!self || self->locationStartsAsked_ != asked) return;
            if (!locationSharingAgreed() || !(LocationSessionHolder::now() == holder)) return;
            if (!rizirara::UserPreferenceInteractorImpl::isLocationSDKAvailable()) return;
            const auto account = SessionRepository::sharedInstance()->getMagAccountData();
            // Missing account data or a missing flag count as a government account.
            if (!account || account->isGovernmentAccount().value_or(true)) return;
            // The content server's link in the desktop's language, as every
            // content request names it ("…/es" on a Spanish desktop).
            kzq::KZQLocation::start(user ? user->securedSubscriberId : std::nullopt, getBaseURL(ApiType::AEM));
        },
        [](std::shared_ptr<ErrorEntity>) { showDebugMessage("/user API failed."); },
        [](std::function<void()> work) { work(); });
}

void AppDelegate::stopLocationSDK() {
    ++locationSDKStops_;
    // A start still waiting for the user's answer is dropped with it.
    ++locationStartsAsked_;
    kzq::KZQLocation::stop();
}

void AppDelegate::firstTabBarShown() {
    if (std::exchange(firstTabBarSeen_, true)) return;
    // A user who agreed at an earlier launch shares again; an answer given on
    // the way here has started the framework already. Without the user's
    // agreement nothing starts, and the framework (whose store on disk it
    // opens when it is made) is not made just to be asked.
    if (!locationSharingAgreed() || !kzq::KZQLocation::running()) initializeLocationSDK();
}

// ---- Life cycle

void AppDelegate::applicationWillResignActive() { sendChatWindowStatus(std::string(CHAT_WINDOW_MINIMIZE_STATUS)); }

void AppDelegate::applicationDidEnterBackground() {
    if (rizirara::ChatInteractorImpl().isChatSessionAlive()) sendLiveChatNotification();
    addTaskSwitcherView();
}

void AppDelegate::applicationWillEnterForeground() {
    setConfigData();
    localeDidChange();
    removeTaskSwitcherView();
    resetTouchIDIfNeeded();
    removePendingNotifications();
}

void AppDelegate::applicationDidBecomeActive() {
    platform::Application::shared()->setApplicationIconBadgeNumber(0);
    sendChatWindowStatus(std::string(CHAT_WINDOW_RESTORE_STATUS));
}

void AppDelegate::applicationWillTerminate() { removePendingNotifications(); }

// The chat's own status notice, sent from here since the base does not know
// the chat's screens: a refusal goes to the error screen as a log line, so a
// session that ended or a service under maintenance is handled as anywhere else.
void AppDelegate::sendChatWindowStatus(const std::string& status) {
    rizirara::ChatInteractorImpl().dataPassToAgent(
        nlohmann::json{{"ChatWindowStatus", status}}, [] { showDebugMessage("sendStatusToAgent Success "); },
        [](std::shared_ptr<ErrorEntity> error) {
            if (error) AppScreenHooks::shared().showError(std::move(error), ErrorDisplayType::log, nullptr);
        });
}

void AppDelegate::sendLiveChatNotification() {
    VeltroLocalNotification::make(VeltroConstants::CHAT_NOTIFICATION_SCHEDULE_TIME, kChatLiveNotification,
                                  getLocalizedString("Chat.Notification.Title"),
                                  getLocalizedString("Chat.Notification.Body"), rizirara::AemActionTypes::Internal,
                                  std::string(kAppDelegateCarrierSite) + "/chatpage",
                                  [](bool scheduled) {
                                      showDebugMessage(scheduled ? "scheduled successfully"
                                                                 : "Error scheduling the notiification");
                                  })
        ->scheduleNotification();
}

void AppDelegate::removePendingNotifications() {
    platform::UserNotificationCenter::current()->removePendingNotificationRequests({kChatLiveNotification});
}

void AppDelegate::addTaskSwitcherView() {
    removeTaskSwitcherView();
    if (!window_) return;
    if (!platform::Image::namedIfPresent(std::string(kTaskSwitcherImage))) return;
    window_->endEditing(false);
    auto cover = std::make_shared<platform::ImageView>(window_->frame());
    cover->setImageNamed(kTaskSwitcherImage);
    window_->addSubview(cover);
    taskSwitcherImageView_ = cover;
}

void AppDelegate::removeTaskSwitcherView() {
    if (auto cover = std::exchange(taskSwitcherImageView_, nullptr)) cover->removeFromSuperview();
}

void AppDelegate::setConfigData(std::function<void()> success) {
    ConfigManager().setConfigData(
        [success = std::move(success)] {
            AppScreenHooks::shared().showForceUpdateIfNeeded();
            if (success) success();
        },
        [](std::shared_ptr<ErrorEntity>) { showDebugMessage("Configuration Download Failed"); },
        [](std::function<void()> work) { work(); });
}

void AppDelegate::updateChatIcon() {
    auto tabs = getTabController();
    if (!tabs) return;
    const auto& stacks = tabs->viewControllers();
    const int index = tabs->selectedIndex();
    if (index < 0 || index >= static_cast<int>(stacks.size())) return;
    auto stack = std::dynamic_pointer_cast<platform::NavigationController>(stacks[index]);
    if (!stack) return;
    if (auto screen = std::dynamic_pointer_cast<AppBaseViewController>(stack->topViewController())) {
        screen->createOverflowIcon(false, false);
    }
}

// ---- Notifications and push registration

void AppDelegate::registerForNotifcations() {
    auto center = platform::UserNotificationCenter::current();
    center->setDelegate(shared_from_this());
    center->requestAuthorization(
        platform::kNotificationAlert | platform::kNotificationSound | platform::kNotificationBadge,
        [](bool granted, std::optional<platform::NotificationError> error) {
            if (!granted) {
                showDebugMessage("iOS Notication error: " + (error ? error->description : std::string("nil")));
                return;
            }
            platform::DispatchQueue::main()->async([] { platform::Application::shared()->registerForRemoteNotifications(); });
            showDebugMessage("iOS Notification permission granted");
        });
}

std::string AppDelegate::tokenText(const std::string& deviceToken) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(deviceToken.size() * 2);
    for (unsigned char byte : deviceToken) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

void AppDelegate::didRegisterForRemoteNotifications(const std::string& deviceToken) {
    const std::string token = tokenText(deviceToken);
    debugDetail("APNS token: " + token);
    platform::UserDefaults::standard()->setString(delegateKey(APNS_TOKEN_KEY), token);
    registerWithXRK();
}

void AppDelegate::didFailToRegisterForRemoteNotifications(const std::string& error) {
    // The last token the push service gave stays, and nothing new is
    // registered: a made-up token would replace a good registration with one
    // no notice can reach.
    showDebugMessage("Failed to register with APNS : " + error);
}

void AppDelegate::registerWithXRK() { rizirara::XRKInteractorImpl().registerWithXRK(); }

void AppDelegate::handlePushWithUserInfo(const nlohmann::json& userInfo) {
    if (!userInfo.is_object()) return;
    auto self = shared_from_this();
    XRKNotificationManager::sharedInstance().handlePushNotification(
        userInfo, [self](std::optional<std::string> ecid) { self->sendAnalytics(kLaunchPush, ecid); });
}

void AppDelegate::didReceive(platform::UserNotificationCenter&, const platform::NotificationRequest& request,
                             std::function<void()> completion) {
    if (auto payload = JSONParser::parse(request.content.userInfo)) handlePushWithUserInfo(*payload);
    if (completion) completion();
}

void AppDelegate::willPresent(platform::UserNotificationCenter&, const platform::NotificationRequest&,
                              std::function<void(std::uint32_t)> completion) {
    if (completion) completion(platform::kNotificationAlert);
}

// ---- Entries from outside

bool AppDelegate::continueUserActivity(const UserActivity& activity) {
    std::optional<std::string> link;
    switch (activity.type) {
    case UserActivity::Type::searchableItem:
        if (!activity.searchableItemIdentifier) return false;
        link = AppSearchIndex::sharedInstance()->getDeeplinkURL(*activity.searchableItemIdentifier);
        break;
    case UserActivity::Type::browsingWeb:
        if (!activity.webpageURL) return false;
        link = activity.webpageURL;
        break;
    case UserActivity::Type::other:
        return false;
    }
    if (link) {
        sendAnalytics(kLaunchPush, Utils::getURLParameter(*link, delegateKey(VeltroConstants::ECID)));
        openLink(*link);
    }
    return true;
}

void AppDelegate::performActionFor(const std::string& shortcutType) {
    sendAnalytics(kLaunch3DTouch, std::nullopt);
    openLink(shortcutType);
}

bool AppDelegate::open(const std::string& url) {
    openLink(url);
    return true;
}

void AppDelegate::openLink(const std::string& link) {
    debugDetail("Opening link: " + link);
    if (auto root = rootViewController()) root->loadInitialViewController(link);
}

void AppDelegate::debugDetail(const std::string& message) const {
    if (kind_ == BuildKind::qa) showDebugMessage(message);
}

// The phone's status-bar network activity indicator. A desktop window has no
// status bar: the wish is kept on the application and nothing draws it; each
// screen shows its own loads by its loading card.
void AppDelegate::showActivityIndicator(bool show) {
    platform::Application::shared()->setNetworkActivityIndicatorVisible(show);
}

} // namespace veltro
