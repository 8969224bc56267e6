#pragma once

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/TextRange.hpp"

#include <memory>
#include <string>

namespace platform {

class AlertController;
class BarButtonItem;
class Button;
class CollectionView;
class DatePicker;
class Label;
class NavigationController;
class PageControl;
class PickerView;
class ScrollView;
class SegmentedControl;
class Switch;
class TabBarController;
class TableView;
class TextField;
class TextView;
class Toolbar;
class View;
class ViewController;

// Acts on the view layer as a person would, and refuses what a person could
// not do: touching a hidden, disabled or covered view (under a blocking
// overlay or a presented screen). Every action answers whether it got through.
// Test programs and the desktop renderer both go through it.
class UIDriver {
public:
    // Whether a person could touch the view now.
    static bool canInteract(const View& view);

    // A tap: a control's primary action, a text input's focus, a switch's flip,
    // a table cell's selection, else the nearest tap recognizer up the tree.
    static bool tap(const std::shared_ptr<View>& view);
    static bool tapButton(const std::shared_ptr<Button>& button);
    static bool toggle(const std::shared_ptr<Switch>& control);
    static bool selectSegment(const std::shared_ptr<SegmentedControl>& control, int index);
    static bool changePage(const std::shared_ptr<PageControl>& control, int page);

    // Typing at the end of the text, one user-perceived character at a time,
    // each through the delegate. False as soon as one is refused.
    static bool typeText(const std::shared_ptr<TextField>& field, const std::string& text);
    static bool typeText(const std::shared_ptr<TextView>& view, const std::string& text);
    // Deletes characters before the end, one at a time.
    static bool deleteBackward(const std::shared_ptr<TextField>& field, std::size_t count = 1);
    // Selects all and types (pastes) the text as one change.
    static bool replaceText(const std::shared_ptr<TextField>& field, const std::string& text);
    // Replaces a range of characters as one edit (a paste, a desktop keystroke).
    static bool editText(const std::shared_ptr<TextField>& field, TextRange graphemes, const std::string& replacement);
    static bool pressReturn(const std::shared_ptr<TextField>& field);
    static bool endEditing(const std::shared_ptr<TextField>& field);

    static bool pickRow(const std::shared_ptr<PickerView>& picker, int row, int component = 0);
    static bool pickDate(const std::shared_ptr<DatePicker>& picker, TimePoint date);

    // Scrolls the row into view and taps it.
    static bool selectRow(const std::shared_ptr<TableView>& table, const IndexPath& indexPath);
    static bool selectItem(const std::shared_ptr<CollectionView>& collection, const IndexPath& indexPath);
    static bool pullToRefresh(const std::shared_ptr<ScrollView>& scrollView);
    static bool tapLink(const std::shared_ptr<Label>& label, const std::string& link);
    static bool tapLink(const std::shared_ptr<TextView>& view, const std::string& link);

    // A bar button of the screen's navigation bar or toolbar; the screen must be
    // the one shown and its window not covered by a blocking overlay.
    static bool tapBarButton(const std::shared_ptr<BarButtonItem>& item, const std::shared_ptr<ViewController>& owner);
    static bool tapToolbarItem(const std::shared_ptr<Toolbar>& toolbar, const std::shared_ptr<BarButtonItem>& item);
    static bool tapTab(const std::shared_ptr<TabBarController>& tabs, int index);
    static bool tapAlertAction(const std::shared_ptr<AlertController>& alert, const std::string& title);
    // The back button: a custom left button when the screen has one, else a pop.
    static bool goBack(const std::shared_ptr<NavigationController>& navigation);
};

} // namespace platform
