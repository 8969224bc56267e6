#pragma once

#include "Platform/UI/EditAction.hpp"

#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/View.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class NavigationController;
class TabBarController;
class Window;

// A screen. Its view is made on first use (loadView, then viewDidLoad); the
// four appearance events arrive in order as containers and presentations show
// and hide it. Completions of present and dismiss run on the next main-queue turn.
class ViewController : public std::enable_shared_from_this<ViewController> {
public:
    enum class ModalPresentationStyle { fullScreen, pageSheet, formSheet, overFullScreen, overCurrentContext };
    enum class AppearanceState { disappeared, appearing, appeared, disappearing };
    using Completion = std::function<void()>;

    ViewController();
    virtual ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // --- View ---
    std::shared_ptr<View> view();
    std::shared_ptr<View> viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return static_cast<bool>(view_); }
    void loadViewIfNeeded() { view(); }
    // The window the screen is shown in (through its view, its container or its presenter).
    std::shared_ptr<Window> window() const;

    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) {}
    virtual void viewDidAppear(bool animated) {}
    virtual void viewWillDisappear(bool animated) {}
    virtual void viewDidDisappear(bool animated) {}
    // A press on the screen that none of its controls took (its own view,
    // a label, the space between rows); nothing by default.
    virtual void touchesBegan() {}
    // The class's name (for logs).
    virtual std::string className() const;
    // Whether a text field of this screen may run an edit-menu command; a
    // field asks the screens above it, the nearest first (parents too).
    virtual bool canPerformEditAction(EditAction) const { return true; }

    // --- Bars ---
    const std::string& title() const { return title_; }
    // Also the navigation item's title.
    void setTitle(std::string title);
    NavigationItem& navigationItem() { return navigationItem_; }
    const NavigationItem& navigationItem() const { return navigationItem_; }
    TabBarItem& tabBarItem() { return tabBarItem_; }
    void setTabBarItem(TabBarItem item);
    // Overridable: a screen may keep the tab bar whatever a caller sets.
    virtual bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
    void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }

    // --- Containment ---
    std::shared_ptr<ViewController> parent() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<ViewController>>& children() const { return children_; }
    void addChild(const std::shared_ptr<ViewController>& child);
    void removeFromParent();
    virtual void willMoveToParent(const std::shared_ptr<ViewController>&) {}
    virtual void didMoveToParent(const std::shared_ptr<ViewController>&) {}
    std::shared_ptr<NavigationController> navigationController() const;
    std::shared_ptr<TabBarController> tabBarController() const;
    // A container that shows one child over its whole view names it here, so
    // the window's top screen is looked for inside that child; none by default.
    virtual std::shared_ptr<ViewController> childShownWhole() const { return nullptr; }

    // --- Presentation ---
    // Shows `controller` modally over this screen; refused (nothing happens,
    // no completion) while this screen already presents another one.
    void present(const std::shared_ptr<ViewController>& controller, bool animated, Completion completion = {});
    // Dismisses what this screen presents, or, when it presents nothing, this
    // screen itself. The completion runs on the next main-queue turn in every case.
    void dismiss(bool animated, Completion completion = {});
    std::shared_ptr<ViewController> presentedViewController() const { return presented_; }
    std::shared_ptr<ViewController> presentingViewController() const { return presenting_.lock(); }
    ModalPresentationStyle modalPresentationStyle() const { return modalStyle_; }
    void setModalPresentationStyle(ModalPresentationStyle style) { modalStyle_ = style; }
    // The top of the presentation chain starting here.
    std::shared_ptr<ViewController> topPresentedViewController();
    // Screens presented from this one or its children while they were in no
    // window join the window this screen is now in, above it, and appear when
    // their presenter shows (the window calls this when a root comes in or shows).
    void showPresentationsInWindow();

    // --- Closing ---
    // Whether the screen must stay now. A person's ways of closing it (Escape,
    // the window's close, a new start's link, which begins the road anew) ask
    // first, and one that refuses stays. None refuses by default; the wallet's
    // sheet does while it authorises a payment.
    virtual bool refusesToClose() const { return false; }
    // A person asks this presented screen to go (Escape): it is dismissed
    // unless it refuses; a screen with a close of its own goes that way (the
    // wallet's sheet tells its merchant, who dismisses it). True when it goes.
    virtual bool requestClose();
    // Whether this screen, a child shown with it or a screen presented over
    // either refuses to close.
    bool refusesToCloseWithin() const;
    // Whether a new start's link (which begins the road anew) must wait now:
    // the screen refuses to close, or shows what the person must see before
    // anything sweeps it away (a payment's result: the wallet's sheet once it
    // answered, the confirmation, the alert that tells the outcome), until
    // they leave it.
    virtual bool holdsNewStart() const { return refusesToClose(); }
    // The same of this screen, a child shown with it or a screen presented over either.
    bool holdsNewStartWithin() const;

private:
    // Whether `holds` is true of this screen, a child shown with it or a screen presented over either.
    bool anyWithin(bool (ViewController::*holds)() const) const;
    // Whether the screen holds a new start, or dismissed one that did whose
    // completion has not run yet.
    bool holdsOrOwesNewStart() const { return owedNewStartHolds_ > 0 || holdsNewStart(); }

public:

    // --- Appearance ---
    AppearanceState appearanceState() const { return appearance_; }
    bool isVisible() const { return appearance_ == AppearanceState::appeared; }
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

protected:
    // Makes the view; the default is an empty white view.
    virtual void loadView();
    void setView(std::shared_ptr<View> view) { view_ = std::move(view); }
    // The children shown with this screen, which hear its appearance events.
    virtual std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const;
    // The container that hosts the presentations of this screen.
    std::shared_ptr<ViewController> presentationContext();

private:
    void dismissPresented(bool animated, Completion completion);

    std::shared_ptr<View> view_;
    std::string title_;
    NavigationItem navigationItem_;
    TabBarItem tabBarItem_;
    bool hidesBottomBarWhenPushed_ = false;
    std::weak_ptr<ViewController> parent_;
    std::vector<std::shared_ptr<ViewController>> children_;
    std::shared_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
    ModalPresentationStyle modalStyle_ = ModalPresentationStyle::fullScreen;
    AppearanceState appearance_ = AppearanceState::disappeared;
    bool coveredByPresentation_ = false;
    // For a presented screen: the container it covered when it came up. Its
    // dismissal uncovers that one, even when the presenter has left it since.
    std::weak_ptr<ViewController> coveredContext_;
    // Presentations that held a new start, dismissed, whose completions are
    // still to run: what a completion shows next (a payment's confirmation
    // after the wallet's sheet) takes the hold over, and a link handed over
    // meanwhile must not start the road anew in the turn between.
    int owedNewStartHolds_ = 0;
};

} // namespace platform
