/*
 * Checks that the UI driver refuses to act on a view a person could not touch, and that the
 * refusal says why. Each entry in `reachCases` arranges a fresh `World` and hands back an act and
 * the change that clears its way; one test runs them in the order act, change, same act again.
 * Handlers and delegates add to the world's `runs`, which shows whether an action really ran. Acts
 * and changes may refer to that world, so it has to outlive them. A second test reads the wording
 * of the refusals.
 */
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace driver_reach_tests {

// Serves as a text field's delegate and as a picker's source and delegate. The picker has one
// component of three rows, so row 1 exists. The counter belongs to the `World`, which must live
// for as long as this object is called.
class CountingDelegate : public TextFieldDelegate, public PickerViewDataSource, public PickerViewDelegate {
public:
    explicit CountingDelegate(int& runs) : runs_(runs) {}
    bool textFieldShouldReturn(TextField&) override { return ++runs_, true; }
    int numberOfComponents(PickerView&) override { return 1; }
    int numberOfRowsInComponent(PickerView&, int) override { return 3; }
    void didSelectRow(PickerView&, int, int) override { ++runs_; }

private:
    int& runs_;
};

class OneRowSource : public TableViewDataSource, public TableViewDelegate {
public:
    explicit OneRowSource(int& runs) : runs_(runs) {}
    int numberOfRowsInSection(TableView&, int) override { return 1; }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView&, const IndexPath&) override {
        return std::make_shared<TableViewCell>();
    }
    void didSelectRowAt(TableView&, const IndexPath&) override { ++runs_; }

private:
    int& runs_;
};

// A chooser-like element: counts its steps up and down in `runs`.
class SteppingView : public View {
public:
    explicit SteppingView(int& runs) : runs_(runs) {}
    void accessibilityIncrement() override { ++runs_; }
    // A step down also adds one, so that the shared check for `before + 1` holds for either
    // direction.
    void accessibilityDecrement() override { ++runs_; }

private:
    int& runs_;
};

// One small world per case: a window, screens, and a count of actions that ran.
struct World {
    std::shared_ptr<TestRunLoop> loop = TestRunLoop::install();
    std::shared_ptr<Window> window = std::make_shared<Window>();
    int runs = 0;
    // The void pointer lets delegates of unrelated classes share the list, and each is still
    // destroyed as its own type.
    std::vector<std::shared_ptr<void>> keep;  // delegates, held weakly by their views

    std::shared_ptr<ViewController> screen(const std::string& title) {
        auto controller = std::make_shared<ViewController>();
        controller->setTitle(title);
        return controller;
    }
    void show(const std::shared_ptr<ViewController>& root) {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    // A card on a shown screen.
    std::shared_ptr<View> shownCard() {
        // Each call gives the window a new root screen, so cards and buttons made on an earlier
        // root no longer stand in the shown tree.
        auto a = screen("A");
        show(a);
        auto card = std::make_shared<View>();
        a->view()->addSubview(card);
        return card;
    }
    // A "Pay" button counting its taps, in `parent` when given.
    std::shared_ptr<Button> button(const std::shared_ptr<View>& parent = nullptr) {
        auto b = std::make_shared<Button>();
        b->setTitle("Pay");
        // Captures `this`, so the world must not be copied or moved once it has made a button.
        b->addAction(ControlEvent::touchUpInside, [this] { ++runs; });
        if (parent) parent->addSubview(b);
        return b;
    }
    // A field being edited whose return key counts.
    std::shared_ptr<TextField> editedField(const std::shared_ptr<View>& parent) {
        auto delegate = std::make_shared<CountingDelegate>(runs);
        keep.push_back(delegate);
        auto field = std::make_shared<TextField>();
        field->setDelegate(delegate);
        parent->addSubview(field);
        // A tap starts the editing, so `parent` must already be on screen and uncovered; the cases
        // hide or cover the field only after this. `EXPECT_TRUE` is used since `ASSERT_TRUE`
        // cannot return from a function with a result.
        EXPECT_TRUE(UIDriver::tap(field));
        return field;
    }
    std::shared_ptr<View> blockingOverlay() {
        auto overlay = std::make_shared<View>();
        overlay->setBlocksInteractionBelow(true);
        overlay->setAccessibilityLabel("Loading, Paying");
        // Added to the window and not to a screen, so it lies over the root's view; the cases call
        // this after `show`. The label is what a refusal quotes.
        window->addSubview(overlay);
        return overlay;
    }
};

std::function<DriverResult()> tapping(const std::shared_ptr<View>& view) {
    return [view] { return UIDriver::tap(view); };
}
std::function<DriverResult()> pressingReturn(const std::shared_ptr<TextField>& field) {
    return [field] { return UIDriver::pressReturn(field); };
}

// The act to try, and the change that brings its target within reach.
struct Setup {
    // `act` runs twice with `fix` between, so it must not use up what it needs on the refused try.
    std::function<DriverResult()> act;
    std::function<void()> fix;
};

// `build` gets a world that nothing has touched and should arrange a single obstacle: with a
// second one, the act would still be refused after the change.
struct ReachCase {
    const char* name;
    Refusal refusal;
    std::function<Setup(World&)> build;
};

const std::vector<ReachCase>& reachCases() {
    // Built once, on the first call. The builders capture nothing and get their world as an
    // argument, so the cases share no state.
    static const std::vector<ReachCase> cases = {
        {"button on an unselected tab", Refusal::unselectedTab,
         [](World& w) {
             auto home = w.screen("Home"), bill = w.screen("Bill");
             auto tabs = std::make_shared<TabBarController>();
             tabs->setViewControllers({home, bill});
             w.show(tabs);
             // Home, at index 0, is the tab first shown; the button's tab is index 1, which the
             // change selects.
             auto b = w.button(bill->view());
             return Setup{tapping(b), [tabs] { tabs->setSelectedIndex(1); }};
         }},
        {"typing into a field on an unselected tab", Refusal::unselectedTab,
         [](World& w) {
             auto home = w.screen("Home"), bill = w.screen("Bill");
             auto tabs = std::make_shared<TabBarController>();
             tabs->setViewControllers({home, bill});
             w.show(tabs);
             auto field = std::make_shared<TextField>();
             field->addAction(ControlEvent::editingChanged, [&w] { ++w.runs; });
             bill->view()->addSubview(field);
             // One character gives one `editingChanged`, so the count rises by 1. The field is
             // typed into with no tap before it.
             return Setup{[field] { return UIDriver::typeText(field, "7"); }, [tabs] { tabs->setSelectedIndex(1); }};
         }},
        {"button on a screen under a pushed screen", Refusal::underPushedScreen,
         [](World& w) {
             auto a = w.screen("A");
             auto nav = NavigationController::make(a);
             w.show(nav);
             auto b = w.button(a->view());
             // A stays in the stack below B, so its view still exists but cannot be reached until
             // B is popped.
             nav->pushViewController(w.screen("B"), false);
             return Setup{tapping(b), [nav] { nav->popViewController(false); }};
         }},
        {"row of a table under a pushed screen", Refusal::underPushedScreen,
         [](World& w) {
             auto a = w.screen("A");
             auto nav = NavigationController::make(a);
             w.show(nav);
             auto source = std::make_shared<OneRowSource>(w.runs);
             w.keep.push_back(source);
             auto table = std::make_shared<TableView>();
             table->setDataSource(source);
             table->setDelegate(source);
             a->view()->addSubview(table);
             nav->pushViewController(w.screen("B"), false);
             return Setup{[table] { return UIDriver::selectRow(table, {0, 0}); },
                          [nav] { nav->popViewController(false); }};
         }},
        {"button under a presented screen", Refusal::coveredByScreen,
         [](World& w) {
             auto a = w.screen("A");
             w.show(a);
             auto b = w.button(a->view());
             a->present(w.screen("Modal"), false);
             return Setup{tapping(b), [a] { a->dismiss(false); }};
         }},
        {"button under a screen presented before the window showed", Refusal::coveredByScreen,
         [](World& w) {
             auto a = w.screen("A");
             // Presented while the screen is in no window yet; the cover must still count after
             // `show`.
             a->present(w.screen("Onboarding"), false);
             w.show(a);
             auto b = w.button(a->view());
             return Setup{tapping(b), [a] { a->dismiss(false); }};
         }},
        {"button of a screen in no window", Refusal::notInWindow,
         [](World& w) {
             auto a = w.screen("A");
             auto b = w.button(a->view());
             // No window holds the screen during the first act, though its view and button exist;
             // `show` supplies both root and visibility.
             return Setup{tapping(b), [&w, a] { w.show(a); }};
         }},
        {"button in a window never shown", Refusal::windowNotShown,
         [](World& w) {
             auto a = w.screen("A");
             // Sets the root without `show`, which would also make the window visible and leave no
             // obstacle.
             w.window->setRootViewController(a);
             auto b = w.button(a->view());
             return Setup{tapping(b), [&w] { w.window->makeKeyAndVisible(); }};
         }},
        {"hidden button", Refusal::hidden,
         [](World& w) {
             auto b = w.button(w.shownCard());
             b->setHidden(true);
             return Setup{tapping(b), [b] { b->setHidden(false); }};
         }},
        {"button inside a hidden card", Refusal::hidden,
         [](World& w) {
             auto card = w.shownCard();
             auto b = w.button(card);
             // The button's own hidden flag stays off, so the driver has to look at its ancestors.
             card->setHidden(true);
             return Setup{tapping(b), [card] { card->setHidden(false); }};
         }},
        {"return key of a field hidden while edited", Refusal::hidden,
         [](World& w) {
             auto card = w.shownCard();
             auto field = w.editedField(card);
             card->setHidden(true);
             return Setup{pressingReturn(field), [card] { card->setHidden(false); }};
         }},
        {"button inside a card of alpha 0", Refusal::transparent,
         [](World& w) {
             auto card = w.shownCard();
             auto b = w.button(card);
             card->setAlpha(0);
             return Setup{tapping(b), [card] { card->setAlpha(1); }};
         }},
        {"return key of a field faded out while edited", Refusal::transparent,
         [](World& w) {
             auto field = w.editedField(w.shownCard());
             field->setAlpha(0);
             return Setup{pressingReturn(field), [field] { field->setAlpha(1); }};
         }},
        {"disabled button", Refusal::disabled,
         [](World& w) {
             auto b = w.button(w.shownCard());
             b->setEnabled(false);
             return Setup{tapping(b), [b] { b->setEnabled(true); }};
         }},
        {"disabled bar button showing a view of its own", Refusal::disabled,
         [](World& w) {
             auto a = w.screen("A");
             auto nav = NavigationController::make(a);
             w.show(nav);
             // The item is disabled and its inner button is left enabled, so the item's state must
             // be what counts. After the change a tap on the item reaches the button's action.
             auto item = BarButtonItem::withCustomView(w.button());
             item->setEnabled(false);
             a->navigationItem().setRightBarButtonItem(item);
             return Setup{[item, a] { return UIDriver::tapBarButton(item, a); }, [item] { item->setEnabled(true); }};
         }},
        {"bar button of a hidden navigation bar", Refusal::hidden,
         [](World& w) {
             auto a = w.screen("A");
             auto nav = NavigationController::make(a);
             w.show(nav);
             auto item = BarButtonItem::withTitle("Edit", [&w] { ++w.runs; });
             a->navigationItem().setRightBarButtonItem(item);
             nav->setNavigationBarHidden(true);
             return Setup{[item, a] { return UIDriver::tapBarButton(item, a); },
                          [nav] { nav->setNavigationBarHidden(false); }};
         }},
        {"back button of a hidden navigation bar", Refusal::hidden,
         [](World& w) {
             auto a = w.screen("A");
             auto nav = NavigationController::make(a);
             w.show(nav);
             auto b = w.screen("B");
             nav->pushViewController(b, false);
             nav->setNavigationBarHidden(true);
             return Setup{[nav, &w] {
                              auto result = UIDriver::goBack(nav);
                              // Going back fires no counting handler, so the stack is measured: 2
                              // screens after the refused try add 0, 1 screen after the pop adds
                              // 1.
                              w.runs += nav->viewControllers().size() == 1;
                              return result;
                          },
                          [nav] { nav->setNavigationBarHidden(false); }};
         }},
        {"return key under a blocking loading overlay", Refusal::coveredByOverlay,
         [](World& w) {
             auto field = w.editedField(w.shownCard());
             auto overlay = w.blockingOverlay();
             return Setup{pressingReturn(field), [overlay] { overlay->removeFromSuperview(); }};
         }},
        {"button under a blocking loading overlay", Refusal::coveredByOverlay,
         [](World& w) {
             auto b = w.button(w.shownCard());
             auto overlay = w.blockingOverlay();
             return Setup{tapping(b), [overlay] { overlay->setHidden(true); }};
         }},
        {"step of a view that does not adjust", Refusal::noAction,
         [](World& w) {
             // The view implements the step, yet without the adjustable trait the driver must not
             // call it.
             auto stepper = std::make_shared<SteppingView>(w.runs);
             w.shownCard()->addSubview(stepper);
             return Setup{[stepper] { return UIDriver::increment(stepper); },
                          [stepper] { stepper->setAccessibilityTraits(AccessibilityTraits::adjustable); }};
         }},
        {"step down of a chooser under a blocking loading overlay", Refusal::coveredByOverlay,
         [](World& w) {
             auto stepper = std::make_shared<SteppingView>(w.runs);
             stepper->setAccessibilityTraits(AccessibilityTraits::adjustable);
             w.shownCard()->addSubview(stepper);
             auto overlay = w.blockingOverlay();
             return Setup{[stepper] { return UIDriver::decrement(stepper); },
                          [overlay] { overlay->removeFromSuperview(); }};
         }},
        {"picker of a field that is not being edited", Refusal::notInWindow,
         [](World& w) {
             auto delegate = std::make_shared<CountingDelegate>(w.runs);
             w.keep.push_back(delegate);
             auto picker = std::make_shared<PickerView>();
             picker->setDataSource(delegate);
             picker->setDelegate(delegate);
             auto field = std::make_shared<TextField>();
             // As an input view the picker joins the window only while its field is edited, which
             // is why the refusal is `notInWindow` and the change is a tap on the field.
             field->setInputView(picker);
             w.shownCard()->addSubview(field);
             // This field has no delegate of its own, so the count comes from the row selection
             // and not from the tap.
             return Setup{[picker] { return UIDriver::pickRow(picker, 1); },
                          [field] { EXPECT_TRUE(UIDriver::tap(field)); }};
         }},
    };
    return cases;
}

// Each act is refused, says why, and runs nothing, until the one thing in its
// way is changed; then the same act goes through.
TEST(DriverReachTest, ActsOnlyOnWhatAPersonCouldTouch) {
    for (const auto& c : reachCases()) {
        SCOPED_TRACE(c.name);
        // Declared before `setup` and so destroyed after it, since the acts and changes may refer
        // to this world.
        World world;
        auto setup = c.build(world);
        // Taken after building, so whatever the arrangement itself ran is left out.
        const int before = world.runs;
        auto result = setup.act();
        EXPECT_FALSE(result) << "went through";
        EXPECT_EQ(result.refusal(), c.refusal) << result;
        EXPECT_FALSE(result.reason().empty());
        EXPECT_EQ(world.runs, before) << "the action ran";
        // Read before `fix`, as one case's change makes a driver call of its own.
        EXPECT_EQ(UIDriver::lastResult().refusal(), c.refusal) << "the refusal is also kept";

        setup.fix();
        auto again = setup.act();
        EXPECT_TRUE(again) << again;
        EXPECT_EQ(world.runs, before + 1);
    }
}

// Looks for pieces of the reason and not for the whole text, so the words around them can change.
// Each part puts a different obstacle in the way, all in the same world.
TEST(DriverReachTest, RefusalsNameTheViewAndWhatStandsInItsWay) {
    World w;
    auto home = w.screen("Home"), bill = w.screen("Bill");
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({home, bill});
    w.show(tabs);
    auto onBill = w.button(bill->view());
    auto result = UIDriver::tap(onBill);
    // The refusal names three things: the button, the screen it is on, and the screen shown in its
    // place.
    EXPECT_NE(result.reason().find("Button \"Pay\""), std::string::npos) << result;
    EXPECT_NE(result.reason().find("\"Bill\""), std::string::npos) << result;
    EXPECT_NE(result.reason().find("shown: ViewController \"Home\""), std::string::npos) << result;

    auto onHome = w.button(home->view());
    w.blockingOverlay();
    result = UIDriver::tap(onHome);
    EXPECT_EQ(result.refusal(), Refusal::coveredByOverlay);
    EXPECT_NE(result.reason().find("Loading, Paying"), std::string::npos) << result;

    // What is in the way up the tree is named, and only that: the hidden card,
    // not the shown screen's view between it and the window.
    auto card = w.shownCard();
    // The overlay is not removed before this part, yet the hidden card must be the reason given.
    // The identifier gives the card a name, printed as `#payCard`.
    card->setAccessibilityIdentifier("payCard");
    card->setHidden(true);
    result = UIDriver::tap(w.button(card));
    EXPECT_EQ(result.refusal(), Refusal::hidden);
    EXPECT_NE(result.reason().find("Button \"Pay\": its ancestor View #payCard is hidden"), std::string::npos) << result;
}

} // namespace driver_reach_tests
