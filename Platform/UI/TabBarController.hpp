#pragma once

#include "Platform/UI/ViewController.hpp"

#include <memory>
#include <vector>

namespace platform {

class TabBarController;

class TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate() = default;
    // False keeps the current tab.
    virtual bool shouldSelect(TabBarController&, ViewController&) { return true; }
    virtual void didSelect(TabBarController&, ViewController&) {}
};

// Tabs of screens; one shown at a time.
class TabBarController : public ViewController {
public:
    TabBarController() = default;

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return tabs_; }
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers);
    int selectedIndex() const { return selected_; }
    // Selects in code; the delegate is not asked.
    void setSelectedIndex(int index);
    std::shared_ptr<ViewController> selectedViewController() const;

    std::shared_ptr<TabBarControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TabBarControllerDelegate>& delegate) { delegate_ = delegate; }

    // A user's tap on a tab: asks shouldSelect (a veto keeps the tab), selects,
    // tells didSelect. Tapping the shown tab of a navigation stack pops it to its root.
    bool userSelectTab(int index);

    // Whether the bar is hidden: a pushed screen asked for it, or the owner did.
    bool isTabBarHidden() const;
    void setTabBarHidden(bool hidden);

protected:
    void loadView() override;
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

private:
    void show(int index, bool animated);

    std::vector<std::shared_ptr<ViewController>> tabs_;
    int selected_ = -1;
    std::weak_ptr<TabBarControllerDelegate> delegate_;
    bool barHidden_ = false;
};

} // namespace platform
