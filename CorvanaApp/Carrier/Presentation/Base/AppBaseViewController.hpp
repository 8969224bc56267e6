#pragma once

#include "VeltroUICommon/Base/BaseViewController.hpp"
#include "VeltroUICommon/Base/TapGuard.hpp"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class AlertController;
class BarButtonItem;
struct Notification;
class ScrollView;
class StackView;
class View;
}
namespace rizirara {
class CampaignContentEntity;
}
namespace veltroui {
class BaseViewManager;
class ListRowItem;
class ViewControllerState;
}

namespace veltro {

class AppBasePresenter;

// Marks a screen that never shows a campaign.
class CampaignMarker {
public:
    virtual ~CampaignMarker() = default;
};

// Marks a screen that shows or changes what only the person signed in may:
// their profile and each of its edits. Whatever opens one (a menu row, a link,
// another screen) opens it through BaseActionHandler, which asks for a full
// sign-in first while only the device session is held.
class SignedInMarker {
public:
    virtual ~SignedInMarker() = default;
};

// Marks a screen that pays with the account's own payment methods (its stored
// methods and bank accounts): for the account's owner and authorised users.
// Whatever opens one through BaseActionHandler, a line's user signed in is
// taken to the Billing tab instead, where express pay (by card or wallet) is
// theirs.
class AccountHolderMarker {
public:
    virtual ~AccountHolderMarker() = default;
};

// The base of every screen of the application. The screen owns its presenter
// (an AppBasePresenter) and forwards its life to it: it gives it a loading
// screen, the four appearance events, the navigation-bar icons' facts, the
// appear handling and the campaign check. It builds no rows itself.
//
// Its tap closures (bar buttons, alert buttons, observers) reach it weakly, so
// a screen that is popped is freed with its presenter. Taps that navigate (the
// chat and cart icons) run under its tap guard: one tap, one pushed screen.
class AppBaseViewController : public veltroui::BaseViewController {
public:
    AppBaseViewController();
    ~AppBaseViewController() override;

    // A screen as its interface file (storyboard or nib) makes it: one that is
    // not a tab's landing screen hides the tab bar when pushed.
    template <typename Screen>
    static std::shared_ptr<Screen> fromInterfaceFile() {
        auto screen = std::make_shared<Screen>();
        screen->awakeFromInterfaceFile();
        return screen;
    }

    // --- Fields ---
    std::shared_ptr<veltroui::BaseViewManager> viewManagerObject() const { return viewManager_.lock(); }
    void setViewManagerObject(const std::shared_ptr<veltroui::BaseViewManager>& manager) { viewManager_ = manager; }
    std::shared_ptr<veltroui::BaseViewManager> tableViewManagerObject() const { return tableViewManager_.lock(); }
    void setTableViewManagerObject(const std::shared_ptr<veltroui::BaseViewManager>& manager) {
        tableViewManager_ = manager;
    }
    std::shared_ptr<platform::StackView> bottomStackView() const { return bottomStackView_.lock(); }
    void setBottomStackView(const std::shared_ptr<platform::StackView>& stack) { bottomStackView_ = stack; }
    std::shared_ptr<platform::AlertController> statusAlert() const { return statusAlert_; }
    void setStatusAlert(std::shared_ptr<platform::AlertController> alert) { statusAlert_ = std::move(alert); }
    std::shared_ptr<platform::ScrollView> contentscrollView() const { return contentscrollView_; }
    void setContentscrollView(std::shared_ptr<platform::ScrollView> scrollView) {
        contentscrollView_ = std::move(scrollView);
    }
    const std::optional<std::map<std::string, std::string>>& actionHandlerQueryParameters() const {
        return actionHandlerQueryParameters_;
    }
    void setActionHandlerQueryParameters(std::optional<std::map<std::string, std::string>> parameters) {
        actionHandlerQueryParameters_ = std::move(parameters);
    }
    std::shared_ptr<veltroui::ViewControllerState> viewControllerStateDelegate() const { return stateDelegate_; }
    void setViewControllerStateDelegate(std::shared_ptr<veltroui::ViewControllerState> delegate) {
        stateDelegate_ = std::move(delegate);
    }
    bool isAuthenticatedPage() const { return isAuthenticatedPage_; }
    void setIsAuthenticatedPage(bool authenticated) { isAuthenticatedPage_ = authenticated; }
    bool isLoginMenuAllowed() const { return isLoginMenuAllowed_; }
    void setIsLoginMenuAllowed(bool allowed) { isLoginMenuAllowed_ = allowed; }
    std::shared_ptr<platform::View> blurEffectView();

    // The presenter, when it is the application's base presenter.
    std::shared_ptr<AppBasePresenter> appBasePresenter() const;
    veltroui::TapGuard& tapGuard() { return tapGuard_; }

    // --- Life cycle ---
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    // A press on the screen's own view ends the editing in it: the field
    // being typed in gives up its editing as it does on Done.
    void touchesBegan() override;

    // Deep-link parameters; nothing in the base.
    virtual void handleURLParameters(const std::map<std::string, std::any>& parameters);
    // Lifts the content scroll view above the keyboard while it shows.
    virtual void addKeyboardNotificationObserver();
    virtual void keyBoardWillShow(const platform::Notification& notification);
    virtual void keyBoardWillHide(const platform::Notification& notification);
    virtual void keyBoardDidHide(const platform::Notification& notification);
    // The navigation bar's title: the application's name unless a screen says otherwise.
    virtual std::optional<std::string> navigationTitle();
    using platform::ViewController::setTitle;
    virtual void setTitle();
    // Reports the screen's page when it has appeared; nothing in the base.
    virtual void reportAnalytics();
    virtual void addBlur(double duration);
    virtual void removeBlur(double duration);
    bool isUIViewControllerPresentedAsModal();
    // How the road that ends on this screen came out (the order placed, the
    // report sent, the payment made), as the screen shows it: told to a
    // screen reader once the screen is in sight, after its title, wherever
    // the reader is. A text told once is not told again; empty says nothing.
    void tellResult(const std::string& result);

    // --- Alerts and navigation ---
    // An alert with one "OK" that pops this screen when asked; kept in statusAlert.
    virtual void showMessageAlert(const std::string& message, std::optional<bool> navigateBackOnCompletion = false);
    // The same for what became of something the person did (a payment's
    // outcome): a new start's link waits until the alert is answered.
    void showResultAlert(const std::string& message, bool navigateBackOnCompletion = false);
    virtual void dismissAlertIfAlreadyShown(std::function<void()> completion = {});
    // Pop this screen (or to the root) on a later main-queue turn.
    virtual void popVC(bool animated = true);
    virtual void popToRootViewController(bool animated = true);
    // The standard foot of a button stack: a divider and spacers. Virtual, so a
    // screen that lays its own foot is reached by any caller, as a message sent
    // by its runtime name would reach it; nothing looks the method up by name.
    virtual void buildBottomStackView(platform::StackView& stackView);

    // --- Navigation-bar icons and what they open ---
    // The menu (or profile) icon, the cart icon when the cart's state is known,
    // and the chat icon when a chat is live or possible; replaces them all.
    virtual void createOverflowIcon(bool isChatEligible = false, std::optional<bool> hasItemsInCart = false);
    virtual void openChatViewController();
    virtual void openCart();
    virtual void openChatSurvey(std::optional<std::string> reasonCode = std::nullopt);
    virtual void displayBottomSheet();
    virtual void showCampaignScreen(const std::shared_ptr<rizirara::CampaignContentEntity>& campaignContent);
    // Stops the location framework when the configuration turned it off, and
    // sends a location preference whose earlier sending failed.
    virtual void checkLocationSDKStatus();
    // The analytics sub-section of the selected tab; "" without a tab bar.
    virtual std::string getSubsectionName();
    // The overflow menu as an action sheet: with the account and sign-in
    // entries, or without them.
    virtual void ShowOverflowMenu();
    virtual void showNonLoginOverflowMenu();

protected:
    virtual void awakeFromInterfaceFile();

private:
    std::shared_ptr<platform::BarButtonItem> createNavigationBarButtons(const std::string& image,
                                                                        std::function<void()> action);
    std::shared_ptr<AppBaseViewController> self();
    std::function<void()> weakAction(void (AppBaseViewController::*action)());
    void showMenu(bool withLogin);
    // Loads the server's row `id` and runs it through the action handler,
    // unless `first` takes care of it; then `done`. A list that does not load
    // or lacks the row is logged, and the person is told that it cannot open.
    using ServerRowHandler =
        std::function<bool(AppBaseViewController& screen, const std::shared_ptr<veltroui::ListRowItem>& row)>;
    void runServerRow(const std::string& id, ServerRowHandler first, std::function<void()> done);

    std::weak_ptr<veltroui::BaseViewManager> viewManager_;
    std::weak_ptr<veltroui::BaseViewManager> tableViewManager_;
    std::weak_ptr<platform::StackView> bottomStackView_;
    std::shared_ptr<platform::AlertController> statusAlert_;
    std::shared_ptr<platform::ScrollView> contentscrollView_;
    std::optional<std::map<std::string, std::string>> actionHandlerQueryParameters_;
    std::shared_ptr<veltroui::ViewControllerState> stateDelegate_;
    bool isAuthenticatedPage_ = true;
    bool isLoginMenuAllowed_ = true;
    std::shared_ptr<platform::View> blurEffectView_;
    std::vector<std::uint64_t> keyboardObservations_;
    veltroui::TapGuard tapGuard_;
    // The result to tell once the screen has appeared, and the one told last.
    std::string resultToTell_;
    std::string resultTold_;
};

} // namespace veltro
