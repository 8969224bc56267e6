/*
 * Keeps the values a screen lends to the bars around it: NavigationItem for the navigation bar,
 * TabBarItem for the tab bar. NavigationItem hides its fields behind setters that note a UI
 * change, while TabBarItem is a plain struct whose fields are written with no such note.
 */
#pragma once

#include "Platform/UI/BarButtonItem.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class View;

// What a screen shows in the navigation bar while it is on top.
class NavigationItem {
public:
    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    std::shared_ptr<View> titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<View> view);

    // Returns the stored list itself, so a later set call changes what a held reference shows;
    // copy it to keep the old items.
    const std::vector<std::shared_ptr<BarButtonItem>>& leftBarButtonItems() const { return left_; }
    void setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items);
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item);
    const std::vector<std::shared_ptr<BarButtonItem>>& rightBarButtonItems() const { return right_; }
    void setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items);
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item);

    // Read from the screen on top, unlike backBarButtonItem: with B pushed over A, B's flag hides
    // the button and A's back item names it.
    bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides);
    // Shown on the next screen's back button instead of this title.
    std::shared_ptr<BarButtonItem> backBarButtonItem() const { return backItem_; }
    void setBackBarButtonItem(std::shared_ptr<BarButtonItem> item);
    bool leftItemsSupplementBackButton() const { return supplementBack_; }
    void setLeftItemsSupplementBackButton(bool supplement);

private:
    std::string title_;
    std::shared_ptr<View> titleView_;
    std::vector<std::shared_ptr<BarButtonItem>> left_;
    std::vector<std::shared_ptr<BarButtonItem>> right_;
    bool hidesBackButton_ = false;
    std::shared_ptr<BarButtonItem> backItem_;
    bool supplementBack_ = false;
};

// What a screen shows in the tab bar.
struct TabBarItem {
    // When empty, the outline uses the screen's own title for the tab.
    std::string title;
    std::optional<Image> image;
    std::optional<Image> selectedImage;
    std::optional<std::string> badgeValue;
    int tag = 0;
    std::string accessibilityIdentifier;
};

} // namespace platform
