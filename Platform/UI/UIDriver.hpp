#pragma once

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Location/CoordinateRegion.hpp"
#include "Platform/UI/DriverResult.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/TextRange.hpp"
#include "Platform/UI/ViewFinder.hpp"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace platform {

class AlertController;
class BarButtonItem;
class Button;
class CollectionView;
class DatePicker;
class Label;
class MapView;
class NavigationController;
class PageControl;
class PickerView;
class RatingControl;
class ScrollView;
class SearchBar;
class SearchController;
class SegmentedControl;
class Switch;
class TabBarController;
class TableView;
class TextField;
class TextView;
class Toolbar;
class View;
class ViewController;
class Window;

// Acts on the view layer as a person would, and refuses what a person could
// not do: touching a view that is hidden, transparent, disabled, in no shown
// window, on a screen that is not on top (under a pushed or presented screen,
// on an unselected tab) or under a blocking overlay (ViewReach holds the
// rules). Every act answers done or refused with the reason; the last refusal
// is also kept. Test programs and the desktop renderer both go through it.
class UIDriver {
public:
    // A view looked up by its text, or why none was found.
    template <typename T>
    struct Found {
        std::shared_ptr<T> view;
        DriverResult result;
        explicit operator bool() const { return static_cast<bool>(view); }
    };

    // --- Reach -------------------------------------------------------------
    // Whether a person could touch the view now, and if not, why.
    static DriverResult reach(const View& view);
    static bool canInteract(const View& view) { return reach(view).ok(); }
    // The answer of the last act, kept for callers that drop it (a renderer's click).
    static const DriverResult& lastResult();
    // Forgets the last answer: until the next act, lastResult() is refused
    // (missing), so an act that never reached the driver is not read as done.
    static void forgetLastResult();

    // --- Finding by visible text ----------------------------------------------
    // The first drawn view of kind T showing `text` (itself, or a view inside
    // it), searching the presented screens and overlays top first, then the
    // root screen. Found views may still be out of reach (under a modal).
    template <typename T = View>
    static Found<T> findText(const std::shared_ptr<Window>& window, const std::string& text,
                             TextMatch match = TextMatch::exact) {
        return as<T>(findTextOfKind(window, text, match, &isKind<T>, typeid(T)));
    }
    // As findText; when nothing drawn shows the text, scrolls the tables within
    // reach (top screens first) row by row until a cell for the row shows it.
    template <typename T = View>
    static Found<T> scrollToText(const std::shared_ptr<Window>& window, const std::string& text,
                                 TextMatch match = TextMatch::exact) {
        return as<T>(scrollToTextOfKind(window, text, match, &isKind<T>, typeid(T)));
    }
    // Runs the main loop on the virtual clock until the text is drawn, at most
    // `limitSeconds` of virtual time; refused (timedOut) when it never shows.
    template <typename T = View>
    static Found<T> waitForText(const std::shared_ptr<Window>& window, const std::string& text,
                                double limitSeconds = 10.0, TextMatch match = TextMatch::exact) {
        Found<T> found;
        auto waited = waitUntil([&] { return static_cast<bool>(found = findText<T>(window, text, match)); },
                                limitSeconds, "\"" + text + "\" to show");
        if (!waited) found.result = waited;
        return found;
    }
    // Runs the main loop on the virtual clock until the condition holds, at
    // most `limitSeconds`; `what` names it in the refusal. Needs the TestRunLoop.
    static DriverResult waitUntil(const std::function<bool()>& condition, double limitSeconds,
                                  const std::string& what = "the condition");
    // Finds the text (scrolling tables as needed) and taps what shows it.
    static DriverResult tapText(const std::shared_ptr<Window>& window, const std::string& text,
                                TextMatch match = TextMatch::exact);

    // --- Taps and controls --------------------------------------------------
    // A tap: a control's primary action, a text input's focus, a switch's flip,
    // a table cell's selection, else the nearest tap recognizer up the tree.
    // A view inside a table or collection cell is scrolled into sight first.
    static DriverResult tap(const std::shared_ptr<View>& view);
    static DriverResult tapButton(const std::shared_ptr<Button>& button);
    static DriverResult toggle(const std::shared_ptr<Switch>& control);
    static DriverResult selectSegment(const std::shared_ptr<SegmentedControl>& control, int index);
    static DriverResult selectSegment(const std::shared_ptr<SegmentedControl>& control, const std::string& title);
    static DriverResult changePage(const std::shared_ptr<PageControl>& control, int page);
    // A person's choice of the n-th star (1-based) of an editable rating.
    static DriverResult rate(const std::shared_ptr<RatingControl>& control, int stars);
    // A step up or down of an adjustable view (the adjustable trait): a screen
    // reader's swipe, an arrow key on the focused view in the window. Refused
    // (noAction) for a view that does not adjust.
    static DriverResult increment(const std::shared_ptr<View>& view);
    static DriverResult decrement(const std::shared_ptr<View>& view);

    // --- Typing -----------------------------------------------------------------
    // Typing at the end of the text, one user-perceived character at a time,
    // each through the delegate. Refused (declined) as soon as one is refused.
    static DriverResult typeText(const std::shared_ptr<TextField>& field, const std::string& text);
    static DriverResult typeText(const std::shared_ptr<TextView>& view, const std::string& text);
    // Deletes characters before the end, one at a time.
    static DriverResult deleteBackward(const std::shared_ptr<TextField>& field, std::size_t count = 1);
    // Selects all and types (pastes) the text as one change.
    static DriverResult replaceText(const std::shared_ptr<TextField>& field, const std::string& text);
    // Replaces a range of characters as one edit (a paste, a desktop keystroke).
    static DriverResult editText(const std::shared_ptr<TextField>& field, TextRange graphemes,
                                 const std::string& replacement);
    static DriverResult editText(const std::shared_ptr<TextView>& view, TextRange graphemes,
                                 const std::string& replacement);
    static DriverResult pressReturn(const std::shared_ptr<TextField>& field);
    // The edit menu's paste (at the end of the text), copy and cut (of the
    // whole text); refused (declined) when the field or its screen refuses
    // the command. `copied` receives what went to the clipboard.
    static DriverResult pasteText(const std::shared_ptr<TextField>& field, const std::string& text);
    static DriverResult copyText(const std::shared_ptr<TextField>& field, std::string* copied = nullptr);
    static DriverResult cutText(const std::shared_ptr<TextField>& field, std::string* copied = nullptr);
    static DriverResult endEditing(const std::shared_ptr<TextField>& field);

    // --- Pickers ----------------------------------------------------------------
    // A picker shown as a field's input is within reach only while the field is edited.
    static DriverResult pickRow(const std::shared_ptr<PickerView>& picker, int row, int component = 0);
    static DriverResult pickRow(const std::shared_ptr<PickerView>& picker, const std::string& title, int component = 0);
    // Taps the field (its picker shows instead of the keyboard), then picks the row.
    static DriverResult pickRow(const std::shared_ptr<TextField>& field, const std::string& title, int component = 0);
    static DriverResult pickDate(const std::shared_ptr<DatePicker>& picker, TimePoint date);

    // --- Lists ------------------------------------------------------------------
    // Scrolls the row into view (the table makes its cell) and taps it.
    static DriverResult selectRow(const std::shared_ptr<TableView>& table, const IndexPath& indexPath);
    // Scrolls the item into view and taps it.
    static DriverResult selectItem(const std::shared_ptr<CollectionView>& collection, const IndexPath& indexPath);
    static DriverResult pullToRefresh(const std::shared_ptr<ScrollView>& scrollView);
    // A person's drag or swipe to the offset: kept within the content (where the
    // view knows its sizes), a paged view settles on the nearest page; the
    // scroll delegate hears the drag begin and end (and may move where it
    // rests), then that it scrolled and came to rest. Refused when the
    // view does not scroll or cannot move that way.
    static DriverResult scroll(const std::shared_ptr<ScrollView>& scrollView, Point offset);
    static DriverResult tapLink(const std::shared_ptr<Label>& label, const std::string& link);
    static DriverResult tapLink(const std::shared_ptr<TextView>& view, const std::string& link);

    // --- Bars, tabs, alerts, navigation -------------------------------------------
    // A button of the screen's navigation bar: the screen must be the one on
    // top, its bar shown and not covered, the item on the bar and enabled.
    static DriverResult tapBarButton(const std::shared_ptr<BarButtonItem>& item,
                                     const std::shared_ptr<ViewController>& owner);
    // The bar button with that caption (or accessibility label) on the screen on top.
    static DriverResult tapBarButton(const std::shared_ptr<Window>& window, const std::string& title);
    static DriverResult tapToolbarItem(const std::shared_ptr<Toolbar>& toolbar, const std::shared_ptr<BarButtonItem>& item);
    static DriverResult tapTab(const std::shared_ptr<TabBarController>& tabs, int index);
    // The tab with that title in the tab bar holding the screen on top.
    static DriverResult tapTab(const std::shared_ptr<Window>& window, const std::string& title);
    static DriverResult tapAlertAction(const std::shared_ptr<AlertController>& alert, const std::string& title);
    // The button with that title of the alert or action sheet on top.
    static DriverResult tapAlertButton(const std::shared_ptr<Window>& window, const std::string& title);
    // The back button: a custom left button when the screen has one, else a pop.
    static DriverResult goBack(const std::shared_ptr<NavigationController>& navigation);
    // The back button of the navigation stack holding the screen on top.
    static DriverResult goBack(const std::shared_ptr<Window>& window);

    // --- Maps ----------------------------------------------------------------------
    // A tap on the pin with that identifier (MapAnnotation::identifier): it is
    // selected and the map's delegate told. Refused (notFound) when no pin has it.
    static DriverResult tapPin(const std::shared_ptr<MapView>& map, const std::string& identifier);
    // A tap at a point of the map's bounds: the topmost pin within reach of
    // a finger there is selected; elsewhere the selected pin is deselected
    // and the delegate told of the place tapped.
    static DriverResult tapMap(const std::shared_ptr<MapView>& map, Point point);
    // A person's pan or pinch of the map to the region (or the centre, the
    // span kept); the delegate hears the region change. Refused when the map
    // does not scroll or the region is no place on the earth.
    static DriverResult moveMap(const std::shared_ptr<MapView>& map, CoordinateRegion region);
    static DriverResult moveMap(const std::shared_ptr<MapView>& map, Coordinate center);

    // --- Search bars -------------------------------------------------------------
    // Typing into the bar's field (it takes the focus first), one character at a time.
    static DriverResult typeText(const std::shared_ptr<SearchBar>& bar, const std::string& text);
    // The keyboard's search key; the bar must be edited (the keyboard up).
    static DriverResult search(const std::shared_ptr<SearchBar>& bar);
    // The bar's cancel button; refused while the bar shows none.
    static DriverResult cancelSearch(const std::shared_ptr<SearchBar>& bar);
    // Ends an active search as a tap on the dimmed screen around it (or
    // Escape) does in the window: the search goes and the screen it searched
    // from shows again.
    static DriverResult endSearch(const std::shared_ptr<SearchController>& search);

    // --- Drags and flicks ------------------------------------------------------------
    // A finger drawn across the view by `translation` over `seconds`: the pan
    // recognizers of the view (or of the nearest view up the tree that has
    // any) begin, change in a few steps and end; a swipe recognizer there
    // recognizes when the stroke is fast enough its way. Refused (noAction)
    // when nothing there follows a drag.
    static DriverResult drag(const std::shared_ptr<View>& view, Point translation, double seconds = 0.5);
    // A quick drag: the same road in a twentieth of a second.
    static DriverResult flick(const std::shared_ptr<View>& view, Point translation, double seconds = 0.05);

private:
    template <typename T>
    static bool isKind(const View& view) {
        if constexpr (std::is_same_v<T, View>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&view) != nullptr;
        }
    }
    template <typename T>
    static Found<T> as(Found<View> found) {
        return {std::dynamic_pointer_cast<T>(found.view), std::move(found.result)};
    }
    static Found<View> findTextOfKind(const std::shared_ptr<Window>& window, const std::string& text, TextMatch match,
                                      ViewFinder::KindTest kind, const std::type_info& kindType);
    static Found<View> scrollToTextOfKind(const std::shared_ptr<Window>& window, const std::string& text,
                                          TextMatch match, ViewFinder::KindTest kind, const std::type_info& kindType);
};

} // namespace platform
