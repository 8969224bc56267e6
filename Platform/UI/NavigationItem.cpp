/*
 * Stores what a screen puts in the navigation bar and reports each write through
 * UIUpdates::noteChange. The setters move their argument into the field first and note the change
 * afterwards, so the new value is in place by then. Old and new values are not compared, so
 * setting an equal value is noted too.
 */
#include "Platform/UI/NavigationItem.hpp"

#include "Platform/UI/UIUpdates.hpp"

namespace platform {

void NavigationItem::setTitle(std::string title) {
    title_ = std::move(title);
    UIUpdates::noteChange();
}

void NavigationItem::setTitleView(std::shared_ptr<View> view) {
    titleView_ = std::move(view);
    UIUpdates::noteChange();
}

void NavigationItem::setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items) {
    left_ = std::move(items);
    UIUpdates::noteChange();
}

// A null item becomes an empty list, not a list holding null, so code that tests
// leftBarButtonItems().empty() sees the button as cleared.
void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    setLeftBarButtonItems(item ? std::vector{std::move(item)} : std::vector<std::shared_ptr<BarButtonItem>>{});
}

void NavigationItem::setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items) {
    right_ = std::move(items);
    UIUpdates::noteChange();
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    setRightBarButtonItems(item ? std::vector{std::move(item)} : std::vector<std::shared_ptr<BarButtonItem>>{});
}

void NavigationItem::setHidesBackButton(bool hides) {
    hidesBackButton_ = hides;
    UIUpdates::noteChange();
}

void NavigationItem::setBackBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    backItem_ = std::move(item);
    UIUpdates::noteChange();
}

void NavigationItem::setLeftItemsSupplementBackButton(bool supplement) {
    supplementBack_ = supplement;
    UIUpdates::noteChange();
}

} // namespace platform
