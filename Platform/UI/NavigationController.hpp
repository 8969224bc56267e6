#pragma once

#include "Platform/UI/ViewController.hpp"

#include <memory>
#include <vector>

namespace platform {

class NavigationController;

class NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate() = default;
    // A screen is about to become the top of the stack (also the root when the
    // stack's view loads).
    virtual void willShow(NavigationController&, ViewController&, bool /*animated*/) {}
};

// A stack of screens under a navigation bar; only the top one is shown.
class NavigationController : public ViewController {
public:
    // make() links the root screen at once; with the constructor alone the root
    // joins the stack's parent chain when the view loads.
    explicit NavigationController(std::shared_ptr<ViewController> root = nullptr);
    static std::shared_ptr<NavigationController> make(std::shared_ptr<ViewController> root);

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
    std::shared_ptr<ViewController> topViewController() const;
    // The top screen, or what it presents.
    std::shared_ptr<ViewController> visibleViewController() const;

    void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    // Nothing when only the root is left.
    std::shared_ptr<ViewController> popViewController(bool animated);
    std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
    // Nothing when the screen is not on the stack.
    std::vector<std::shared_ptr<ViewController>> popToViewController(const std::shared_ptr<ViewController>& controller,
                                                                     bool animated);
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated);

    std::shared_ptr<NavigationControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<NavigationControllerDelegate>& delegate) { delegate_ = delegate; }

    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    // The back button a user sees: false when the top screen hides it or is the root.
    bool showsBackButton() const;
    // The title the back button shows (the screen below's back item or title).
    std::string backButtonTitle() const;

protected:
    void loadView() override;
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

private:
    void applyStack(std::vector<std::shared_ptr<ViewController>> stack, bool animated);

    std::vector<std::shared_ptr<ViewController>> stack_;
    bool barHidden_ = false;
    std::weak_ptr<NavigationControllerDelegate> delegate_;
};

} // namespace platform
