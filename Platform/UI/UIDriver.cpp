/*
 * Plays a person's acts on the screen: taps, keystrokes, scrolls, picks and drags. An act usually
 * checks its pointers, asks ViewReach whether the view can be touched, checks ranges and enabled
 * states, and only then calls the view's own user action or sends its control event. A no at any
 * point becomes a Refusal with a readable reason. Acts pass their outcome through record, which
 * keeps the latest in one shared slot; looking for text does not touch that slot. Helpers in the
 * unnamed namespaces mostly return plain results and leave the recording to the act that called
 * them.
 */
#include "Platform/UI/UIDriver.hpp"

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/PanGestureRecognizer.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/RatingControl.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/SwipeGestureRecognizer.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/ViewReach.hpp"
#include "Platform/UI/Window.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace platform {

namespace {

// Virtual time a wait moves the clock by between two looks.
constexpr double kWaitStep = 0.05;
// The longest wait, so a mistaken limit cannot spin for ever.
constexpr double kLongestWait = 3600.0;

// One slot for the whole process, made on first use. It is never deleted, so it stays valid while
// other static objects are torn down at exit.
DriverResult& lastSlot() {
    static DriverResult* slot = new DriverResult;
    return *slot;
}

// Stores a copy and hands the same result back, so an act can end with return record(...). When
// one act calls another, the last call to record decides what lastResult shows.
DriverResult record(DriverResult result) {
    lastSlot() = result;
    return result;
}

// The qualified name matters: an unqualified call here would find this very function and recurse.
DriverResult refused(Refusal refusal, std::string reason) { return DriverResult::refused(refusal, std::move(reason)); }

// Takes a bare noun, since the words around it are added here: "text field" gives "no text field
// to act on".
DriverResult missing(const std::string& what) { return refused(Refusal::missing, "no " + what + " to act on"); }

// These two overloads let the reasons below name a view or a screen in the same way.
std::string describe(const View& view) { return ViewReach::describe(view); }
std::string describe(const ViewController& controller) { return ViewReach::describe(controller); }

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// How large the scroll view's content is: what whoever lays it out said (a
// table its rows, a window what it placed), else, where nobody did, the
// extent of the views the content holds as they are laid out.
Size laidOutContent(const ScrollView& scrollView) {
    // One positive side is enough to count as said. A size of 0 by 500 is returned as it stands,
    // and the children are measured only when neither side is positive.
    const Size said = scrollView.contentSize();
    if (said.width > 0 || said.height > 0) return said;
    Size extent;
    // Takes the furthest right and bottom edges, not a sum: children at x 0 with width 100 and at
    // x 80 with width 50 make the content 130 wide. Hidden children add nothing.
    for (const auto& child : scrollView.subviews()) {
        if (child->isHidden()) continue;
        const Rect frame = child->frame();
        extent.width = std::max(extent.width, frame.x + frame.width);
        extent.height = std::max(extent.height, frame.y + frame.height);
    }
    return extent;
}

// Scrolls the collection so the item's frame is within its bounds (each way it has a size).
void scrollIntoSight(CollectionView& collection, const Rect& item) {
    // Only the size of the frame is used; the part in sight starts at the content offset, not at
    // the frame's origin.
    const Rect bounds = collection.frame();
    Point offset = collection.contentOffset();
    // Moves one axis by the least that shows the item. With origin 100 and extent 200, an item
    // from 250 to 350 moves the origin to 150, and one from 40 to 90 moves it to 40. An axis
    // without a size is left alone.
    auto fit = [](double& origin, double low, double high, double extent) {
        if (extent <= 0) return;
        // The near edge is tested first, so an item that sticks out on both sides is aligned by
        // its start.
        if (low < origin) {
            origin = low;
        } else if (high > origin + extent) {
            origin = high - extent;
        }
    };
    fit(offset.x, item.x, item.maxX(), bounds.width);
    fit(offset.y, item.y, item.maxY(), bounds.height);
    collection.setContentOffset(offset);
}

// Scrolls every table and collection holding the view so its cell is in sight.
void scrollIntoSight(const std::shared_ptr<View>& view) {
    // Goes on to the root instead of stopping at the first list, so a list nested in another
    // list's cell is scrolled first and then the outer one.
    for (auto v = view; v; v = v->superview()) {
        auto parent = v->superview();
        if (auto cell = std::dynamic_pointer_cast<TableViewCell>(v)) {
            if (auto table = std::dynamic_pointer_cast<TableView>(parent)) {
                if (auto ip = table->indexPathForCell(*cell)) {
                    // A row taller than the table's room that shows in part can
                    // never show whole: scrolled to, it would show its top and
                    // lose the place the person reads at (a long chat line's end).
                    const auto row = table->rectForRow(*ip);
                    // Top and bottom bound the part of the table in sight and are compared with
                    // the row's own edges.
                    const auto [top, bottom] = table->visibleRegion();
                    // With the region from 100 to 500, a row at 50 with height 600 is taller than
                    // the 400 in sight and overlaps it, so the table stays where it is. A table
                    // whose frame has no height yet never counts here and is scrolled.
                    const bool tallInSight = row && table->frame().height > 0 && row->height > bottom - top &&
                                             row->maxY() > top && row->y < bottom;
                    if (!tallInSight) table->scrollToRow(*ip);
                }
            }
        } else if (auto item = std::dynamic_pointer_cast<CollectionViewCell>(v)) {
            if (auto collection = std::dynamic_pointer_cast<CollectionView>(parent)) {
                for (const auto& placed : collection->items()) {
                    // The cell is matched by identity, and the item's frame, not the cell's, says
                    // where to scroll to.
                    if (placed.cell == item) scrollIntoSight(*collection, placed.frame);
                }
            }
        }
    }
}

// The search starts with the view itself and ends at the root with null, so a caller who wants an
// enclosing view has to pass the superview.
template <typename T>
std::shared_ptr<T> nearest(std::shared_ptr<View> view) {
    for (; view; view = view->superview()) {
        if (auto found = std::dynamic_pointer_cast<T>(view)) return found;
    }
    return nullptr;
}

// Two different answers: disabled when the table takes no selection at all, declined when it does
// but userSelectRow said no to this row. The row is not checked here; selectRow and perform bring
// one the table knows.
DriverResult userSelect(TableView& table, const IndexPath& ip) {
    if (!table.allowsSelection()) return refused(Refusal::disabled, describe(table) + ": it takes no selection");
    if (!table.userSelectRow(ip)) return refused(Refusal::declined, describe(table) + ": the row was not selected");
    return DriverResult::done();
}

// Keeps the same split between disabled and declined as the table's overload, so callers can treat
// both kinds of list alike.
DriverResult userSelect(CollectionView& collection, const IndexPath& ip) {
    if (!collection.allowsSelection()) {
        return refused(Refusal::disabled, describe(collection) + ": it takes no selection");
    }
    if (!collection.userSelectItem(ip)) {
        return refused(Refusal::declined, describe(collection) + ": the item was not selected");
    }
    return DriverResult::done();
}

// Only turns an answer into a result. The caller has already made the becomeFirstResponder call by
// the time this runs.
DriverResult focus(const std::shared_ptr<View>& view, bool took) {
    return took ? DriverResult::done() : refused(Refusal::declined, describe(*view) + ": it did not take the focus");
}

// What a tap on a view within reach does.
DriverResult perform(const std::shared_ptr<View>& view) {
    // The order of the casts is the rule here: the special kinds come before the general Control,
    // which would otherwise take them and send only touchUpInside. Each branch returns, so one tap
    // has one effect.
    if (auto sw = std::dynamic_pointer_cast<Switch>(view)) {
        // The state flips before the event goes out, so a handler that reads the switch sees its
        // new value.
        sw->setOn(!sw->isOn(), true);
        sw->sendActions(ControlEvent::valueChanged);
        return DriverResult::done();
    }
    if (auto button = std::dynamic_pointer_cast<Button>(view)) {
        // A button sends both events, so a handler registered for either one hears the tap.
        button->sendActions(ControlEvent::touchUpInside);
        button->sendActions(ControlEvent::primaryActionTriggered);
        return DriverResult::done();
    }
    // Other controls get the bare event and no change of value from here; selectSegment,
    // changePage and rate exist for acts that need a value.
    if (auto control = std::dynamic_pointer_cast<Control>(view)) {
        control->sendActions(ControlEvent::touchUpInside);
        return DriverResult::done();
    }
    if (auto field = std::dynamic_pointer_cast<TextField>(view)) return focus(view, field->becomeFirstResponder());
    // A read-only text view falls through to the walk below, so a tap on it can still reach a
    // gesture or select the cell it sits in.
    if (auto text = std::dynamic_pointer_cast<TextView>(view); text && text->isEditable()) {
        return focus(view, text->becomeFirstResponder());
    }
    // The view itself had no answer, so its ancestors are asked from the inside out. At each level
    // the tap gestures come before the selection of a cell, and the first to answer ends the walk.
    for (auto v = view; v; v = v->superview()) {
        // Loops over a copy, because a gesture's handler may add or remove recognizers on this
        // very view.
        for (const auto& recognizer : std::vector(v->gestureRecognizers())) {
            // The recognizer is asked about the view that was tapped, not about the ancestor it is
            // attached to. A fire that returns false does not end the search.
            if (std::dynamic_pointer_cast<TapGestureRecognizer>(recognizer) &&
                recognizer->receivesTouchOn(view.get()) && recognizer->fire()) {
                return DriverResult::done();
            }
        }
        if (auto cell = std::dynamic_pointer_cast<TableViewCell>(v)) {
            if (auto table = nearest<TableView>(cell->superview())) {
                // The answer of userSelect is final even when it is a refusal: a tap in a table
                // without selection is not passed on to views further out. Only a cell the table
                // does not know lets the walk go on.
                if (auto ip = table->indexPathForCell(*cell)) return userSelect(*table, *ip);
            }
        }
        if (auto cell = std::dynamic_pointer_cast<CollectionViewCell>(v)) {
            if (auto collection = nearest<CollectionView>(cell->superview())) {
                for (const auto& item : collection->items()) {
                    // As with a table's row, the first item that owns this cell settles the tap,
                    // refused or not.
                    if (item.cell == cell) return userSelect(*collection, item.indexPath);
                }
            }
        }
    }
    return refused(Refusal::noAction, describe(*view) + ": nothing answers a tap on it");
}

// Within reach, not a picker field, and editing (focused by a tap when not yet).
DriverResult focusForTyping(const std::shared_ptr<TextField>& field) {
    // Callers rely on this check for null: they use the field without a test of their own once the
    // result is good.
    if (!field) return missing("text field");
    if (auto r = ViewReach::check(*field); !r) return r;
    // Fields with an input view are served by the pickRow that takes a text field.
    if (field->inputView()) return refused(Refusal::notEditable, describe(*field) + ": it opens a picker, not a keyboard");
    // Asks the field directly instead of going through perform. A field that is already being
    // edited is not asked again, so its delegate hears of no second beginning.
    if (!field->isEditing()) return focus(field, field->becomeFirstResponder());
    return DriverResult::done();
}

// Each further keystroke needs the field still within reach and still focused.
DriverResult stillTyping(const TextField& field, const std::string& typed) {
    // A handler run by an earlier keystroke may have covered, hidden or unfocused the field. The
    // typed text is used only to tell in the reason how far the typing got.
    if (auto r = ViewReach::check(field); !r) return r;
    if (!field.isEditing()) {
        return refused(Refusal::notEditable, describe(field) + ": it lost the focus after " + inQuotes(typed));
    }
    return DriverResult::done();
}

// With the key "3" and "12" already typed the reason ends in: it refused "3" after "12". Without
// earlier text the last part is dropped.
DriverResult refusedKey(const View& view, const std::string& key, const std::string& typed) {
    return refused(Refusal::declined, describe(view) + ": it refused " + inQuotes(key) +
                                          (typed.empty() ? std::string() : " after " + inQuotes(typed)));
}

// A toolbar item a person taps: its own view when it has one, else its action.
DriverResult triggerItem(BarButtonItem& item) {
    // The enabled state belongs to the item, so it is checked here first; the custom view knows
    // nothing of it.
    if (!item.isEnabled()) return refused(Refusal::disabled, "bar button " + inQuotes(item.caption()) + ": it is disabled");
    if (auto custom = item.customView()) {
        // Only tapToolbarItem gets this far with a custom view, and it has checked the toolbar's
        // reach before. pressBarItem sends custom views to UIDriver::tap instead.
        if (auto r = ViewReach::checkOwnChain(*custom); !r) return r;
        return perform(custom);
    }
    // A false from trigger is reported as an item that does nothing, not as one that declined.
    if (!item.trigger()) return refused(Refusal::noAction, "bar button " + inQuotes(item.caption()) + ": it does nothing");
    return DriverResult::done();
}

// A navigation bar's item whose bar is within reach: its own view takes the
// tap as a click on it in the window does (one reach, one act), else its
// action runs.
DriverResult pressBarItem(BarButtonItem& item) {
    // Unlike the other helpers this one records its outcome itself, since UIDriver::tap does so
    // too; its callers return the result as it is.
    if (!item.isEnabled()) {
        return record(refused(Refusal::disabled, "bar button " + inQuotes(item.caption()) + ": it is disabled"));
    }
    if (auto custom = item.customView()) return UIDriver::tap(custom);
    return record(triggerItem(item));
}

// An item answers to its caption, its accessibility label or text shown in its custom view. All
// three must match in full.
bool titled(const BarButtonItem& item, const std::string& title) {
    if (item.caption() == title || item.accessibilityLabel() == title) return true;
    auto custom = item.customView();
    return custom && ViewFinder::shows(*custom, title, TextMatch::exact);
}

// The title on the tab bar item wins, and the controller's own title is used only when that is
// empty. Finding a tab by title goes by this same rule.
std::string tabTitle(ViewController& tab) {
    return tab.tabBarItem().title.empty() ? tab.title() : tab.tabBarItem().title;
}

// Tables drawn under `view`, in reading order.
void collectTables(const std::shared_ptr<View>& view, std::vector<std::shared_ptr<TableView>>& out) {
    // A hidden or nearly clear view takes its whole subtree out of the search. Each view's alpha
    // is looked at alone and not multiplied along the chain: a child at 0.05 in a parent at 0.1
    // still counts.
    if (view->isHidden() || view->alpha() < 0.01) return;
    // A table goes in before the tables nested in it, so the outer one is scrolled first.
    if (auto table = std::dynamic_pointer_cast<TableView>(view)) out.push_back(table);
    for (const auto& child : std::vector(view->subviews())) collectTables(child, out);
}

// A stream leaves out trailing zeros: 2.5 is written as "2.5", where std::to_string would give
// "2.500000".
std::string seconds(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

// --- Reach -------------------------------------------------------------------

DriverResult UIDriver::reach(const View& view) { return ViewReach::check(view); }

// The reference is to the live slot, so its content changes with the next act. Copy the result to
// compare it with a later one.
const DriverResult& UIDriver::lastResult() { return lastSlot(); }

// Puts a refusal in the slot instead of leaving it as it was, so a success from before cannot be
// taken for the answer to an act that never ran.
void UIDriver::forgetLastResult() {
    lastSlot() = refused(Refusal::missing, "no act since the last answer was forgotten");
}

// --- Finding -----------------------------------------------------------------

UIDriver::Found<View> UIDriver::findTextOfKind(const std::shared_ptr<Window>& window, const std::string& text,
                                               TextMatch match, ViewFinder::KindTest kind,
                                               const std::type_info& kindType) {
    // The outcome goes back inside Found and is not recorded, so a mere look leaves lastResult
    // alone.
    if (!window) return {nullptr, missing("window")};
    // The layers are searched in the order ViewFinder gives them, and the first match in the first
    // layer that has one wins.
    for (const auto& layer : ViewFinder::layers(*window)) {
        if (auto view = ViewFinder::find(layer, text, match, kind)) return {view, DriverResult::done()};
    }
    // For a button and a search in part, the reason reads like: no Button shows "Save" (in part).
    return {nullptr, refused(Refusal::notFound, "no " + ViewReach::typeName(kindType) + " shows " + inQuotes(text) +
                                                    (match == TextMatch::contains ? " (in part)" : ""))};
}

UIDriver::Found<View> UIDriver::scrollToTextOfKind(const std::shared_ptr<Window>& window, const std::string& text,
                                                   TextMatch match, ViewFinder::KindTest kind,
                                                   const std::type_info& kindType) {
    // Looks without scrolling first, so a text that is already there costs no search through the
    // tables' rows.
    auto found = findTextOfKind(window, text, match, kind, kindType);
    // A missing window leaves here as well, with the refusal it already has, because the layers
    // below are read through the window.
    if (found || !window) {
        if (found) scrollIntoSight(found.view);
        return found;
    }
    // Counts the tables that were tried, whether or not they moved; it serves only the reason at
    // the end.
    std::size_t scrolled = 0;
    for (const auto& layer : ViewFinder::layers(*window)) {
        std::vector<std::shared_ptr<TableView>> tables;
        collectTables(layer, tables);
        for (const auto& table : tables) {
            if (!reach(*table)) continue;  // a person cannot scroll what they cannot touch
            ++scrolled;
            // The first table that brings up the text ends the search. Tables tried before it are
            // not scrolled back by this code.
            if (auto view = ViewFinder::scrollTableTo(*table, text, match, kind)) return {view, DriverResult::done()};
        }
    }
    // Extends the reason of the first look: no Label shows "Total", not even after scrolling 2
    // table(s).
    found.result = refused(Refusal::notFound,
                           found.result.reason() + ", not even after scrolling " + std::to_string(scrolled) + " table(s)");
    return found;
}

// Time passes only when this moves the test loop's clock, so the wait is counted in virtual
// seconds. The condition is called again after each step and should be cheap and free of side
// effects.
DriverResult UIDriver::waitUntil(const std::function<bool()>& condition, double limitSeconds, const std::string& what) {
    if (!condition) return record(missing("condition"));
    // The cast gives null both when there is no main loop and when the loop is of another kind;
    // either way there is no clock to move.
    auto loop = std::dynamic_pointer_cast<TestRunLoop>(RunLoop::mainIfExists());
    if (!loop) {
        return record(refused(Refusal::unavailable, "waiting for " + what + " needs the test run loop's virtual clock"));
    }
    // A limit that is infinite or not a number becomes 0, not the longest wait; a negative one
    // becomes 0 too.
    const double limit = std::isfinite(limitSeconds) ? std::clamp(limitSeconds, 0.0, kLongestWait) : 0.0;
    // Work that is already queued runs before the first look, so even a limit of 0 can succeed
    // when that work is all the condition needs.
    loop->runUntilIdle();
    if (condition()) return record(DriverResult::done());
    // Rounded up so that the rest of the limit gets a step of its own: 0.12 s over steps of 0.05 s
    // is 2.4, which makes 3 steps.
    const auto steps = static_cast<long>(std::ceil(limit / kWaitStep));
    for (long i = 0; i < steps; ++i) {
        // The last step is cut to what is left. For a limit of 0.12 s the clock moves by 0.05,
        // 0.05 and about 0.02, so the wait does not run past its limit.
        loop->advance(std::min(kWaitStep, limit - static_cast<double>(i) * kWaitStep));
        if (condition()) return record(DriverResult::done());
    }
    // The reason names the limit after clamping, which may differ from the one passed in.
    return record(refused(Refusal::timedOut, what + ": not within " + seconds(limit) + " s of virtual time"));
}

DriverResult UIDriver::tapText(const std::shared_ptr<Window>& window, const std::string& text, TextMatch match) {
    auto found = scrollToText(window, text, match);
    if (!found) return record(found.result);
    // A tap on the whole control would not say which segment is meant, so an exact text picks the
    // segment with that title. A match in part stays a plain tap, because selectSegment compares
    // whole titles.
    if (auto segments = std::dynamic_pointer_cast<SegmentedControl>(found.view); segments && match == TextMatch::exact) {
        return selectSegment(segments, text);
    }
    return tap(found.view);
}

// --- Taps and controls ---------------------------------------------------------

DriverResult UIDriver::tap(const std::shared_ptr<View>& view) {
    // Reach comes before scrolling, so a refused tap moves nothing. Scrolling comes before the
    // act, so the cell is in sight when its handlers run.
    if (!view) return record(missing("view"));
    if (auto r = reach(*view); !r) return record(r);
    scrollIntoSight(view);
    // The result is recorded after the handlers have run. Should one of them drive the screen
    // itself, this tap's outcome is still the one left in the slot.
    return record(perform(view));
}

DriverResult UIDriver::tapButton(const std::shared_ptr<Button>& button) { return tap(button); }

// Flips whatever state the switch is in. A caller who wants it on has to look at it first.
DriverResult UIDriver::toggle(const std::shared_ptr<Switch>& control) { return tap(control); }

DriverResult UIDriver::selectSegment(const std::shared_ptr<SegmentedControl>& control, int index) {
    if (!control) return record(missing("segmented control"));
    if (auto r = reach(*control); !r) return record(r);
    // The negative test has to come first: cast to an unsigned size, -1 would turn into a huge
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= control->numberOfSegments()) {
        return record(refused(Refusal::outOfRange, describe(*control) + ": no segment " + std::to_string(index)));
    }
    if (!control->isEnabledForSegment(static_cast<std::size_t>(index))) {
        return record(refused(Refusal::disabled, describe(*control) + ": segment " +
                                                     inQuotes(control->titleForSegment(index)) + " is disabled"));
    }
    // The index is set before the event, so handlers read the new one. The event goes out even
    // when that segment was selected already.
    control->setSelectedSegmentIndex(index);
    control->sendActions(ControlEvent::valueChanged);
    return record(DriverResult::done());
}

DriverResult UIDriver::selectSegment(const std::shared_ptr<SegmentedControl>& control, const std::string& title) {
    if (!control) return record(missing("segmented control"));
    // With equal titles the first segment wins. Reach and the enabled state are left to the
    // overload by index, so an unknown title on a covered control is reported as not found.
    for (std::size_t i = 0; i < control->numberOfSegments(); ++i) {
        if (control->titleForSegment(i) == title) return selectSegment(control, static_cast<int>(i));
    }
    return record(refused(Refusal::notFound, describe(*control) + ": no segment " + inQuotes(title)));
}

DriverResult UIDriver::changePage(const std::shared_ptr<PageControl>& control, int page) {
    if (!control) return record(missing("page control"));
    if (auto r = reach(*control); !r) return record(r);
    // Pages count from 0: a control with 5 pages takes 0 to 4.
    if (page < 0 || page >= control->numberOfPages()) {
        return record(refused(Refusal::outOfRange, describe(*control) + ": no page " + std::to_string(page)));
    }
    // Jumps straight to the page, however far it is, and sends one event for the whole change.
    control->setCurrentPage(page);
    control->sendActions(ControlEvent::valueChanged);
    return record(DriverResult::done());
}

DriverResult UIDriver::rate(const std::shared_ptr<RatingControl>& control, int stars) {
    if (!control) return record(missing("rating"));
    if (auto r = reach(*control); !r) return record(r);
    if (!control->editable()) return record(refused(Refusal::notEditable, describe(*control) + ": it only shows a rating"));
    // Stars count from 1, not 0: with a maximum of 5 the accepted values are 1 to 5, so this act
    // cannot ask for an empty rating.
    if (stars < 1 || stars > control->maxRating()) {
        return record(refused(Refusal::outOfRange, describe(*control) + ": no star " + std::to_string(stars)));
    }
    // The control has the last word; its false means that the rating stayed as it was.
    if (!control->userRate(stars)) return record(refused(Refusal::declined, describe(*control) + ": it kept its rating"));
    return record(DriverResult::done());
}

namespace {

DriverResult adjust(const std::shared_ptr<View>& view, bool up) {
    if (!view) return missing("adjustable view");
    if (auto r = UIDriver::reach(*view); !r) return r;
    // The traits are a set of bits, so the one for adjustable is tested by itself. A view without
    // it is refused before either hook is called.
    if ((view->accessibilityTraits() & AccessibilityTraits::adjustable) == 0) {
        return refused(Refusal::noAction, describe(*view) + ": it does not adjust");
    }
    // Success means that the hook was called, not that the value moved; a view already at its end
    // may well stay there.
    if (up) view->accessibilityIncrement();
    else view->accessibilityDecrement();
    return DriverResult::done();
}

} // namespace

DriverResult UIDriver::increment(const std::shared_ptr<View>& view) { return record(adjust(view, true)); }

DriverResult UIDriver::decrement(const std::shared_ptr<View>& view) { return record(adjust(view, false)); }

// --- Typing ----------------------------------------------------------------------

DriverResult UIDriver::typeText(const std::shared_ptr<TextField>& field, const std::string& text) {
    // Types one grapheme after another, each as its own user edit, so a refusal stops the typing
    // halfway. If a field that takes digits alone refuses the "a" of "12a", then "12" stays in it.
    // An empty text only takes the focus.
    if (auto r = focusForTyping(field); !r) return record(r);
    std::string typed;
    for (const auto& g : Graphemes::split(text)) {
        if (auto r = stillTyping(*field, typed); !r) return record(r);
        // Counted afresh for every key, since a delegate or handler may have rewritten the text
        // after the last one. A range of length 0 at the end inserts without replacing anything.
        const std::size_t end = Graphemes::count(field->text());
        if (!field->userReplaceCharacters({end, 0}, g)) return record(refusedKey(*field, g, typed));
        // Collects the keys that were accepted, which need not equal the field's text.
        typed += g;
    }
    return record(DriverResult::done());
}

namespace {

// A text view within reach, editable and being edited (it takes the focus first).
DriverResult focusForTyping(const std::shared_ptr<TextView>& view) {
    // The counterpart for text views. Both overloads share one name so that editRange can call the
    // right one by the type of its input.
    if (!view) return missing("text view");
    if (auto r = UIDriver::reach(*view); !r) return r;
    // Checked before the focus is asked for, so a read-only view is reported as not editable and
    // not as one that declined the focus.
    if (!view->isEditable()) return refused(Refusal::notEditable, describe(*view) + ": it is read-only");
    if (!view->isEditing()) return focus(view, view->becomeFirstResponder());
    return DriverResult::done();
}

} // namespace

DriverResult UIDriver::typeText(const std::shared_ptr<TextView>& view, const std::string& text) {
    if (auto r = focusForTyping(view); !r) return record(r);
    std::string typed;
    for (const auto& g : Graphemes::split(text)) {
        // A delegate may end the editing after any key, so the focus is checked before each one.
        // Keys already taken stay in the text.
        if (!view->isEditing()) {
            return record(refused(Refusal::notEditable, describe(*view) + ": it lost the focus after " + inQuotes(typed)));
        }
        // As in a text field, the end is counted again for every key, because the delegate may
        // change the text in between.
        const std::size_t end = Graphemes::count(view->text());
        if (!view->userReplaceText({end, 0}, g)) return record(refusedKey(*view, g, typed));
        typed += g;
    }
    return record(DriverResult::done());
}

DriverResult UIDriver::deleteBackward(const std::shared_ptr<TextField>& field, std::size_t count) {
    if (auto r = focusForTyping(field); !r) return record(r);
    for (std::size_t i = 0; i < count; ++i) {
        // Passes the text that is left, so the reason for a lost focus shows what remained at that
        // moment.
        if (auto r = stillTyping(*field, field->text()); !r) return record(r);
        const std::size_t end = Graphemes::count(field->text());
        // Running out of text is a refusal, but the earlier deletions stay: with "ab" and a count
        // of 3 both letters go, then the third press is refused.
        if (end == 0) return record(refused(Refusal::outOfRange, describe(*field) + ": nothing left to delete"));
        // The range covers the last whole grapheme, so a letter with its combining accent goes in
        // one press. The symbol passed to refusedKey only stands for the delete key in the reason.
        if (!field->userReplaceCharacters({end - 1, 1}, "")) return record(refusedKey(*field, "\u232B", ""));
    }
    return record(DriverResult::done());
}

DriverResult UIDriver::replaceText(const std::shared_ptr<TextField>& field, const std::string& text) {
    if (auto r = focusForTyping(field); !r) return record(r);
    // One edit over the whole text, so the field judges a single change; typing the same text
    // would have it judge every key.
    if (!field->userReplaceCharacters({0, Graphemes::count(field->text())}, text)) {
        return record(refusedKey(*field, text, ""));
    }
    return record(DriverResult::done());
}

namespace {

// One edit of a range of an input's characters, made by the input's own user edit (`apply`).
template <typename Input>
DriverResult editRange(const std::shared_ptr<Input>& input, TextRange graphemes, const std::string& replacement,
                       bool (Input::*apply)(TextRange, const std::string&)) {
    if (auto r = focusForTyping(input); !r) return r;
    // An end equal to the count is allowed: in a text of 5 graphemes the range 5 with length 0
    // appends, while 4 with length 2 ends at 6 and is refused. The count is taken after the focus,
    // which may have changed the text.
    if (graphemes.end() > Graphemes::count(input->text())) {
        return refused(Refusal::outOfRange, describe(*input) + ": the edit lies past the end of its text");
    }
    // The user edits of the two kinds of input have different names but the same signature, hence
    // the pointer to the method.
    if (!((*input).*apply)(graphemes, replacement)) return refusedKey(*input, replacement, "");
    return DriverResult::done();
}

} // namespace

DriverResult UIDriver::editText(const std::shared_ptr<TextField>& field, TextRange graphemes,
                                const std::string& replacement) {
    return record(editRange(field, graphemes, replacement, &TextField::userReplaceCharacters));
}

DriverResult UIDriver::editText(const std::shared_ptr<TextView>& view, TextRange graphemes,
                                const std::string& replacement) {
    return record(editRange(view, graphemes, replacement, &TextView::userReplaceText));
}

DriverResult UIDriver::pasteText(const std::shared_ptr<TextField>& field, const std::string& text) {
    if (auto r = focusForTyping(field); !r) return record(r);
    // Two chances to refuse: first the field may not offer paste at all, then userPaste may turn
    // down this very text, which the second reason quotes.
    if (!field->canPerformEditAction(EditAction::paste)) {
        return record(refused(Refusal::declined, describe(*field) + ": paste is refused here"));
    }
    if (!field->userPaste(text)) return record(refusedKey(*field, text, ""));
    return record(DriverResult::done());
}

DriverResult UIDriver::copyText(const std::shared_ptr<TextField>& field, std::string* copied) {
    // Copying changes nothing, so the field is neither focused nor asked to be in editing first.
    if (!field) return record(missing("text field"));
    if (auto r = reach(*field); !r) return record(r);
    auto text = field->userCopy();
    if (!text) return record(refused(Refusal::declined, describe(*field) + ": copy is refused here"));
    // Written only on success; after a refusal the caller's string is as it was. Null is fine for
    // callers who do not need the text.
    if (copied != nullptr) *copied = *text;
    return record(DriverResult::done());
}

DriverResult UIDriver::cutText(const std::shared_ptr<TextField>& field, std::string* copied) {
    // Cutting removes text, so unlike copying it needs the field focused, and a field that opens a
    // picker is refused.
    if (auto r = focusForTyping(field); !r) return record(r);
    auto text = field->userCut();
    if (!text) return record(refused(Refusal::declined, describe(*field) + ": cut is refused here"));
    if (copied != nullptr) *copied = *text;
    return record(DriverResult::done());
}

DriverResult UIDriver::pressReturn(const std::shared_ptr<TextField>& field) {
    if (!field) return record(missing("text field"));
    if (auto r = reach(*field); !r) return record(r);
    // The focus is not taken here: the return key belongs to a keyboard that is already up.
    if (!field->isEditing()) return record(refused(Refusal::notEditable, describe(*field) + ": it is not being edited"));
    if (!field->userPressReturn()) {
        return record(refused(Refusal::declined, describe(*field) + ": its delegate kept the return key"));
    }
    return record(DriverResult::done());
}

DriverResult UIDriver::endEditing(const std::shared_ptr<TextField>& field) {
    if (!field) return record(missing("text field"));
    // Reach is not asked for, so a field that has since been covered or hidden can still be told
    // to give up its focus.
    if (!field->resignFirstResponder()) {
        return record(refused(Refusal::declined, describe(*field) + ": its delegate kept the focus"));
    }
    return record(DriverResult::done());
}

// --- Pickers ---------------------------------------------------------------------

DriverResult UIDriver::pickRow(const std::shared_ptr<PickerView>& picker, int row, int component) {
    if (!picker) return record(missing("picker"));
    if (auto r = reach(*picker); !r) return record(r);
    // The wheel is checked before the row, because numberOfRows is asked about that wheel; the
    // short circuit keeps a bad wheel from getting there.
    if (component < 0 || component >= picker->numberOfComponents() || row < 0 ||
        row >= picker->numberOfRows(component)) {
        return record(refused(Refusal::outOfRange, describe(*picker) + ": no row " + std::to_string(row) +
                                                       " in wheel " + std::to_string(component)));
    }
    // The row is selected before the delegate is told, so a delegate that reads the picker finds
    // the new choice. The delegate is optional.
    picker->selectRow(row, component, true);
    if (auto d = picker->delegate()) d->didSelectRow(*picker, row, component);
    return record(DriverResult::done());
}

DriverResult UIDriver::pickRow(const std::shared_ptr<PickerView>& picker, const std::string& title, int component) {
    if (!picker) return record(missing("picker"));
    // The first row with this title wins. Reach is checked by the overload by row, so a title that
    // is not there is reported as not found even on a covered picker.
    for (int row = 0; row < picker->numberOfRows(component); ++row) {
        if (picker->title(row, component) == title) return pickRow(picker, row, component);
    }
    return record(refused(Refusal::notFound, describe(*picker) + ": no row " + inQuotes(title) + " in wheel " +
                                                 std::to_string(component)));
}

DriverResult UIDriver::pickRow(const std::shared_ptr<TextField>& field, const std::string& title, int component) {
    if (!field) return record(missing("text field"));
    // Gives null for a field without an input view and for one whose input view is of another
    // kind.
    auto picker = std::dynamic_pointer_cast<PickerView>(field->inputView());
    if (!picker) return record(refused(Refusal::notFound, describe(*field) + ": it opens no picker"));
    if (!field->isEditing()) {
        // A tap opens the picker by taking the focus. focusForTyping would not do, as it refuses
        // fields with an input view. The tap has recorded its own refusal, so it is returned as it
        // is.
        if (auto r = tap(field); !r) return r;
    }
    return pickRow(picker, title, component);
}

DriverResult UIDriver::pickDate(const std::shared_ptr<DatePicker>& picker, TimePoint date) {
    if (!picker) return record(missing("date picker"));
    if (auto r = reach(*picker); !r) return record(r);
    // No range is checked here; what to do with a date outside the picker's limits is left to
    // setDate. The event follows in either case.
    picker->setDate(date, true);
    picker->sendActions(ControlEvent::valueChanged);
    return record(DriverResult::done());
}

// --- Lists -------------------------------------------------------------------------

DriverResult UIDriver::selectRow(const std::shared_ptr<TableView>& table, const IndexPath& indexPath) {
    if (!table) return record(missing("table"));
    if (auto r = reach(*table); !r) return record(r);
    // Rows count from 0 within their section, so a section of 3 rows takes 0 to 2.
    if (indexPath.row < 0 || indexPath.row >= table->numberOfRows(indexPath.section)) {
        return record(refused(Refusal::outOfRange, describe(*table) + ": no row " + std::to_string(indexPath.row) +
                                                       " in section " + std::to_string(indexPath.section)));
    }
    // Scrolled first, so that the row is in sight when its cell is asked for and checked.
    table->scrollToRow(indexPath);
    auto cell = table->cellForRow(indexPath);
    if (!cell) return record(refused(Refusal::noAction, describe(*table) + ": it made no cell for the row"));
    // The table being in reach does not settle it for the row: something may lie over this one
    // cell once it has been scrolled to.
    if (auto r = reach(*cell); !r) return record(r);
    return record(userSelect(*table, indexPath));
}

DriverResult UIDriver::selectItem(const std::shared_ptr<CollectionView>& collection, const IndexPath& indexPath) {
    if (!collection) return record(missing("collection"));
    if (auto r = reach(*collection); !r) return record(r);
    const auto& items = collection->items();
    // Only items the collection has laid out are in this list; an index path that is not among
    // them is out of range.
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.indexPath == indexPath; });
    if (it == items.end()) {
        return record(refused(Refusal::outOfRange, describe(*collection) + ": no item " + std::to_string(indexPath.row) +
                                                       " in section " + std::to_string(indexPath.section)));
    }
    // Held by a pointer of its own, so the cell outlives any change that scrolling may bring to
    // the list of items.
    auto cell = it->cell;
    scrollIntoSight(*collection, it->frame);
    if (auto r = reach(*cell); !r) return record(r);
    return record(userSelect(*collection, indexPath));
}

DriverResult UIDriver::pullToRefresh(const std::shared_ptr<ScrollView>& scrollView) {
    if (!scrollView) return record(missing("scroll view"));
    if (auto r = reach(*scrollView); !r) return record(r);
    auto control = scrollView->refreshControl();
    // The control must also sit directly in this scroll view; one that is merely assigned, or has
    // been moved elsewhere, cannot be pulled.
    if (!control || control->superview() != scrollView) {
        return record(refused(Refusal::notFound, describe(*scrollView) + ": it has no pull-to-refresh"));
    }
    if (!control->isEnabled()) return record(refused(Refusal::disabled, describe(*scrollView) + ": its refresh is off"));
    // A second pull during a refresh is refused, so the handler is not started twice for one
    // refresh.
    if (control->isRefreshing()) {
        return record(refused(Refusal::declined, describe(*scrollView) + ": it is refreshing already"));
    }
    // Begins before the event, so a handler that looks at the control, or ends the refresh at
    // once, finds it refreshing.
    control->beginRefreshing();
    control->sendActions(ControlEvent::valueChanged);
    return record(DriverResult::done());
}

DriverResult UIDriver::scroll(const std::shared_ptr<ScrollView>& scrollView, Point offset) {
    if (!scrollView) return record(missing("scroll view"));
    if (auto r = reach(*scrollView); !r) return record(r);
    if (!scrollView->isScrollEnabled()) return record(refused(Refusal::disabled, describe(*scrollView) + ": it does not scroll"));
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        return record(refused(Refusal::outOfRange, describe(*scrollView) + ": no such offset"));
    }
    // Two sizes with different uses: the visible size limits how far the content can go, while the
    // whole frame is the length of a page.
    const Size frame{scrollView->frame().width, scrollView->frame().height};
    const Size room = scrollView->visibleSize();
    const Size content = laidOutContent(*scrollView);
    // With content of 1000 in a room of 400, 900 becomes 600 and -20 becomes 0. Content shorter
    // than the room always gives 0. When either size is unknown only the lower bound holds.
    auto keep = [](double value, double extent, double length) {
        value = std::max(0.0, value);
        return extent > 0 && length > 0 ? std::min(value, std::max(0.0, length - extent)) : value;
    };
    offset.x = keep(offset.x, room.width, content.width);
    offset.y = keep(offset.y, room.height, content.height);
    if (scrollView->isPagingEnabled()) {
        // Snaps to the nearest page: in a frame 320 wide, an offset of 500 is 1.56 pages and comes
        // to rest at 640.
        if (frame.width > 0) offset.x = std::round(offset.x / frame.width) * frame.width;
        if (frame.height > 0) offset.y = std::round(offset.y / frame.height) * frame.height;
    }
    const Point before = scrollView->contentOffset();
    // Compared after clamping and snapping, so a wish that ends where the view already is counts
    // as no movement. The delegate hears nothing of it.
    if (offset.x == before.x && offset.y == before.y) {
        return record(refused(Refusal::outOfRange, describe(*scrollView) + ": it cannot scroll further that way"));
    }
    // The parameter is only a reference to the caller's pointer; if a delegate clears that
    // pointer, this copy keeps the scroll view alive.
    auto keepAlive = scrollView;
    if (auto delegate = scrollView->scrollDelegate()) {
        // The drag's end may move where the content comes to rest.
        delegate->scrollViewWillBeginDragging(*scrollView);
        Point target = offset;
        // Passes the whole stroke from the old offset to the new one. The target is a separate
        // variable, so what the delegate writes there is checked before it is used.
        delegate->scrollViewWillEndDragging(*scrollView, {offset.x - before.x, offset.y - before.y}, target);
        if (std::isfinite(target.x) && std::isfinite(target.y)) {
            // The delegate's resting place is kept within the content as well, but it is not
            // snapped to a page again.
            offset = {keep(target.x, room.width, content.width), keep(target.y, room.height, content.height)};
        }
    }
    scrollView->setContentOffset(offset);
    // Asked for again instead of reusing the first pointer, since the calls above may have changed
    // or removed the delegate.
    if (auto delegate = scrollView->scrollDelegate()) {
        // The whole move is told in one call from here, and it comes after the offset is set, so
        // the delegate reads the final place.
        delegate->scrollViewDidScroll(*scrollView);
        delegate->scrollViewDidEndDecelerating(*scrollView);
    }
    return record(DriverResult::done());
}

DriverResult UIDriver::tapLink(const std::shared_ptr<Label>& label, const std::string& link) {
    if (!label) return record(missing("label"));
    if (auto r = reach(*label); !r) return record(r);
    // One false covers both a link the text does not have and a link nobody handles.
    if (!label->activateLink(link)) {
        return record(refused(Refusal::notFound, describe(*label) + ": no link " + inQuotes(link) + " with a handler"));
    }
    return record(DriverResult::done());
}

DriverResult UIDriver::tapLink(const std::shared_ptr<TextView>& view, const std::string& link) {
    if (!view) return record(missing("text view"));
    if (auto r = reach(*view); !r) return record(r);
    if (!view->userTapLink(link)) {
        return record(refused(Refusal::notFound, describe(*view) + ": no link " + inQuotes(link) + " it opens"));
    }
    return record(DriverResult::done());
}

// --- Bars, tabs, alerts, navigation ---------------------------------------------------

DriverResult UIDriver::tapBarButton(const std::shared_ptr<BarButtonItem>& item,
                                    const std::shared_ptr<ViewController>& owner) {
    // Names the one that is missing: with an item at hand it must be the screen. When both are
    // null the bar button is named.
    if (!item || !owner) return record(missing(item ? "screen" : "bar button"));
    if (auto r = ViewReach::checkBar(*owner); !r) return record(r);
    const auto& navigationItem = owner->navigationItem();
    const auto& left = navigationItem.leftBarButtonItems();
    const auto& right = navigationItem.rightBarButtonItems();
    // Looks for this very item, not for an equal caption, so an item that has since been replaced
    // on the bar is not found.
    if (std::find(left.begin(), left.end(), item) == left.end() &&
        std::find(right.begin(), right.end(), item) == right.end()) {
        return record(refused(Refusal::notFound,
                              "bar button " + inQuotes(item->caption()) + ": not on the bar of " + describe(*owner)));
    }
    return pressBarItem(*item);
}

DriverResult UIDriver::tapBarButton(const std::shared_ptr<Window>& window, const std::string& title) {
    if (!window) return record(missing("window"));
    auto top = window->topViewController();
    if (!top) return record(missing("screen"));
    const auto& navigationItem = top->navigationItem();
    // The left side is searched before the right, so of two items with the same title the left one
    // is pressed. Reach is checked only once a title matches.
    for (const auto* items : {&navigationItem.leftBarButtonItems(), &navigationItem.rightBarButtonItems()}) {
        for (const auto& item : *items) {
            if (titled(*item, title)) return tapBarButton(item, top);
        }
    }
    return record(refused(Refusal::notFound, describe(*top) + ": no bar button " + inQuotes(title)));
}

DriverResult UIDriver::tapToolbarItem(const std::shared_ptr<Toolbar>& toolbar, const std::shared_ptr<BarButtonItem>& item) {
    if (!toolbar || !item) return record(missing(item ? "toolbar" : "bar button"));
    if (auto r = reach(*toolbar); !r) return record(r);
    const auto& items = toolbar->items();
    // The toolbar's items are compared by identity, so an item taken off by a later setItems is
    // refused.
    if (std::find(items.begin(), items.end(), item) == items.end()) {
        return record(refused(Refusal::notFound, describe(*toolbar) + ": it does not hold " + inQuotes(item->caption())));
    }
    return record(triggerItem(*item));
}

DriverResult UIDriver::tapTab(const std::shared_ptr<TabBarController>& tabs, int index) {
    if (!tabs) return record(missing("tab bar"));
    // The checks go from the outside in: the controller shown, its screen, its view, the bar, and
    // last the index, so the reason names the outermost obstacle.
    if (!tabs->isVisible()) return record(refused(Refusal::screenNotShown, describe(*tabs) + ": it is not shown"));
    if (auto r = ViewReach::checkScreen(*tabs); !r) return record(r);
    auto view = tabs->viewIfLoaded();
    if (!view) return record(refused(Refusal::screenNotShown, describe(*tabs) + ": it has no view"));
    if (auto r = reach(*view); !r) return record(r);
    if (tabs->isTabBarHidden()) return record(refused(Refusal::hidden, describe(*tabs) + ": its tab bar is hidden"));
    if (index < 0 || index >= static_cast<int>(tabs->viewControllers().size())) {
        return record(refused(Refusal::outOfRange, describe(*tabs) + ": no tab " + std::to_string(index)));
    }
    // The delegate can keep the current tab. The title in the reason is that of the tab asked for,
    // not of the one that stays.
    if (!tabs->userSelectTab(index)) {
        return record(refused(Refusal::declined, describe(*tabs) + ": its delegate kept the tab " +
                                                     inQuotes(tabTitle(*tabs->viewControllers()[index]))));
    }
    return record(DriverResult::done());
}

DriverResult UIDriver::tapTab(const std::shared_ptr<Window>& window, const std::string& title) {
    if (!window) return record(missing("window"));
    auto top = window->topViewController();
    // Both an empty window and a screen outside any tab bar end up as null here and share one
    // refusal.
    auto tabs = top ? top->tabBarController() : nullptr;
    if (!tabs) return record(refused(Refusal::notFound, "the screen on top is in no tab bar"));
    const auto& controllers = tabs->viewControllers();
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        // The first tab with this title wins; whether it can be tapped is for the overload by
        // index to say.
        if (tabTitle(*controllers[i]) == title) return tapTab(tabs, static_cast<int>(i));
    }
    return record(refused(Refusal::notFound, describe(*tabs) + ": no tab " + inQuotes(title)));
}

DriverResult UIDriver::tapAlertAction(const std::shared_ptr<AlertController>& alert, const std::string& title) {
    if (!alert) return record(missing("alert"));
    // Both conditions are needed: the alert has to be presented by a screen and be visible.
    if (!alert->presentingViewController() || !alert->isVisible()) {
        return record(refused(Refusal::screenNotShown, describe(*alert) + ": it is not shown"));
    }
    if (auto view = alert->viewIfLoaded()) {
        if (auto r = reach(*view); !r) return record(r);
    }
    std::string titles;
    for (const auto& action : alert->actions()) {
        // Titles passed over are collected, so a failed search can list what the alert does offer,
        // such as (it has "OK", "Cancel").
        if (action->title() != title) {
            titles += (titles.empty() ? "" : ", ") + inQuotes(action->title());
            continue;
        }
        // The first button with the title settles the matter: if it is disabled, a later one with
        // the same title is not tried.
        if (!action->isEnabled()) {
            return record(refused(Refusal::disabled, describe(*alert) + ": its button " + inQuotes(title) + " is disabled"));
        }
        // Whatever the answer, the function returns next, so the loop does not go on over actions
        // that the tap may have changed.
        if (!alert->userTapAction(action)) {
            return record(refused(Refusal::declined, describe(*alert) + ": it took no tap on " + inQuotes(title)));
        }
        return record(DriverResult::done());
    }
    return record(refused(Refusal::notFound, describe(*alert) + ": no button " + inQuotes(title) + " (it has " +
                                                 (titles.empty() ? "none" : titles) + ")"));
}

DriverResult UIDriver::tapAlertButton(const std::shared_ptr<Window>& window, const std::string& title) {
    if (!window) return record(missing("window"));
    auto top = window->topViewController();
    auto alert = std::dynamic_pointer_cast<AlertController>(top);
    if (!alert) {
        // Says what is on top instead, which tells an alert that never came from one covered by
        // another screen.
        return record(refused(Refusal::notFound, "no alert is shown (on top: " + (top ? describe(*top) : "nothing") + ")"));
    }
    return tapAlertAction(alert, title);
}

DriverResult UIDriver::goBack(const std::shared_ptr<NavigationController>& navigation) {
    if (!navigation) return record(missing("navigation stack"));
    auto top = navigation->topViewController();
    if (!top) return record(missing("screen"));
    // Comes before the choice of button, since a custom left item and the back button both need
    // the bar in reach.
    if (auto r = ViewReach::checkBar(*top); !r) return record(r);
    const auto& item = top->navigationItem();
    // Left items of the screen's own take the place of the back button unless they are set to
    // stand beside it. The first of them is then pressed whatever it does, so success does not
    // prove that a screen was popped.
    if (!item.leftBarButtonItems().empty() && !item.leftItemsSupplementBackButton()) {
        return pressBarItem(*item.leftBarButtonItems().front());
    }
    // With a single controller on the stack there is nothing to go back to.
    if (navigation->viewControllers().size() < 2) {
        return record(refused(Refusal::notFound, describe(*top) + ": the root of its stack has no back button"));
    }
    if (!navigation->showsBackButton()) {
        return record(refused(Refusal::hidden, describe(*top) + ": its back button is hidden"));
    }
    navigation->popViewController(true);
    return record(DriverResult::done());
}

DriverResult UIDriver::goBack(const std::shared_ptr<Window>& window) {
    if (!window) return record(missing("window"));
    auto top = window->topViewController();
    // The stack is the one the top screen belongs to, so the innermost screen in sight decides
    // where back leads.
    auto navigation = top ? top->navigationController() : nullptr;
    if (!navigation) return record(refused(Refusal::notFound, "the screen on top is in no navigation stack"));
    return goBack(navigation);
}

// --- Maps, search bars, drags

namespace {

// How far from a pin's point a finger still picks it.
constexpr double kPinReach = 22.0;
// The steps a drag is told in.
constexpr int kDragSteps = 4;

} // namespace

DriverResult UIDriver::tapPin(const std::shared_ptr<MapView>& map, const std::string& identifier) {
    if (!map) return record(missing("map"));
    if (auto r = reach(*map); !r) return record(r);
    auto annotation = map->annotationWithIdentifier(identifier);
    if (!annotation) return record(refused(Refusal::notFound, describe(*map) + ": no pin " + inQuotes(identifier)));
    // The pin is chosen by its identifier and not by a point, so pins that lie close together
    // cannot be mixed up as they can in tapMap.
    map->selectAnnotation(annotation, true);
    return record(DriverResult::done());
}

DriverResult UIDriver::tapMap(const std::shared_ptr<MapView>& map, Point point) {
    if (!map) return record(missing("map"));
    if (auto r = reach(*map); !r) return record(r);
    std::shared_ptr<MapAnnotation> hit;
    // Starts at the limit and shrinks with each hit, so one comparison tests both the reach and
    // the nearest. Of pins 10 and 15 away the first wins, one exactly 22 away still counts, and
    // between equal distances the later pin wins.
    double best = kPinReach;
    for (const auto& annotation : map->annotations()) {
        const Point at = map->pointFor(annotation->coordinate());
        const double distance = std::hypot(at.x - point.x, at.y - point.y);
        if (distance <= best) {
            best = distance;
            hit = annotation;
        }
    }
    // A pin that is hit takes the tap for itself: the delegate is told of a tap on the map only
    // when no pin was near enough.
    if (hit) {
        map->selectAnnotation(hit, true);
    } else {
        for (const auto& selected : map->selectedAnnotations()) map->deselectAnnotation(selected, true);
        // Told after the old selection is cleared, so the delegate sees a map without selected
        // pins. The point is handed over as a coordinate.
        if (auto delegate = map->delegate()) delegate->mapViewDidTapAt(*map, map->coordinateFor(point));
    }
    return record(DriverResult::done());
}

DriverResult UIDriver::moveMap(const std::shared_ptr<MapView>& map, CoordinateRegion region) {
    if (!map) return record(missing("map"));
    if (auto r = reach(*map); !r) return record(r);
    if (!map->isScrollEnabled()) return record(refused(Refusal::declined, describe(*map) + ": it does not scroll"));
    // setRegion judges the region itself, and its false is reported as out of range.
    if (!map->setRegion(region, false)) {
        return record(refused(Refusal::outOfRange, describe(*map) + ": the region is no place on the earth"));
    }
    return record(DriverResult::done());
}

DriverResult UIDriver::moveMap(const std::shared_ptr<MapView>& map, Coordinate center) {
    if (!map) return record(missing("map"));
    // Keeps the present span, so the map pans without zooming. The null check above has to come
    // first because the map is read here.
    return moveMap(map, CoordinateRegion{center, map->region().span});
}

DriverResult UIDriver::typeText(const std::shared_ptr<SearchBar>& bar, const std::string& text) {
    // Needed here because the bar is asked for its field before the other overload can check
    // anything. Reach is then checked on the field, not on the bar.
    if (!bar) return record(missing("search bar"));
    return typeText(bar->searchField(), text);
}

DriverResult UIDriver::search(const std::shared_ptr<SearchBar>& bar) {
    if (!bar) return record(missing("search bar"));
    if (auto r = reach(*bar); !r) return record(r);
    // As with pressReturn, the focus is not taken on the way: a search needs someone to have
    // started typing or tapped the bar.
    if (!bar->isEditing()) {
        return record(refused(Refusal::notEditable, describe(*bar) + ": not being edited, the keyboard is not up"));
    }
    return pressReturn(bar->searchField());
}

DriverResult UIDriver::cancelSearch(const std::shared_ptr<SearchBar>& bar) {
    if (!bar) return record(missing("search bar"));
    if (auto r = reach(*bar); !r) return record(r);
    if (!bar->showsCancelButton()) return record(refused(Refusal::hidden, describe(*bar) + ": it shows no cancel button"));
    // Goes through an ordinary tap, so the button's own reach and handlers count as for any other
    // button.
    return tapButton(bar->cancelButton());
}

DriverResult UIDriver::endSearch(const std::shared_ptr<SearchController>& search) {
    if (!search) return record(missing("search"));
    auto shown = search->viewIfLoaded();
    // An active search whose view is not loaded is refused too, since there would be nothing on
    // the screen to act on.
    if (!search->isActive() || !shown) return record(refused(Refusal::screenNotShown, describe(*search) + ": no search is under way"));
    if (auto r = reach(*shown); !r) return record(r);
    search->setActive(false);
    return record(DriverResult::done());
}

DriverResult UIDriver::drag(const std::shared_ptr<View>& view, Point translation, double seconds) {
    if (!view) return record(missing("view"));
    if (auto r = reach(*view); !r) return record(r);
    // Written as a negation so that a time that is not a number is refused along with 0 and
    // negative ones; every comparison with such a value is false.
    if (!(seconds > 0.0) || !std::isfinite(translation.x) || !std::isfinite(translation.y)) {
        return record(refused(Refusal::outOfRange, describe(*view) + ": a drag needs a finite stroke and time"));
    }
    std::vector<std::shared_ptr<PanGestureRecognizer>> pans;
    std::vector<std::shared_ptr<SwipeGestureRecognizer>> swipes;
    // Climbs until a view has an enabled pan or swipe and stops there, so gestures further out do
    // not hear of the drag. Both kinds on that one view are collected before any runs, so handlers
    // may change its recognizers.
    for (auto at = view; at && pans.empty() && swipes.empty(); at = at->superview()) {
        for (const auto& recognizer : at->gestureRecognizers()) {
            if (!recognizer->isEnabled()) continue;
            if (auto pan = std::dynamic_pointer_cast<PanGestureRecognizer>(recognizer)) pans.push_back(pan);
            if (auto swipe = std::dynamic_pointer_cast<SwipeGestureRecognizer>(recognizer)) swipes.push_back(swipe);
        }
    }
    if (pans.empty() && swipes.empty()) {
        return record(refused(Refusal::noAction, describe(*view) + ": nothing there follows a drag"));
    }
    // A stroke of 100 over 0.4 s is told as four moves of 25, each lasting 0.1 s.
    const Point step{translation.x / kDragSteps, translation.y / kDragSteps};
    bool followed = false;
    for (const auto& pan : pans) {
        // A pan that does not begin gets no moves and no end, and does not count as having
        // followed.
        if (!pan->begin()) continue;
        followed = true;
        for (int i = 0; i < kDragSteps; ++i) pan->move(step, seconds / kDragSteps);
        pan->end();
    }
    // The stroke stands before the "or" on purpose: the other way round, a drag that something
    // already followed would keep the remaining swipes from being tried.
    for (const auto& swipe : swipes) followed = swipe->stroke(translation, seconds) || followed;
    if (!followed) return record(refused(Refusal::declined, describe(*view) + ": no gesture took the drag"));
    return record(DriverResult::done());
}

DriverResult UIDriver::flick(const std::shared_ptr<View>& view, Point translation, double seconds) {
    // The same act as a drag; what makes it quick is the time the caller passes, which the swipes
    // are given along with the stroke.
    return drag(view, translation, seconds);
}

} // namespace platform
