/*
 * Drives a search bar through UIDriver and checks, as an ordered list of strings, what its
 * delegate was told. Five of the tests build a BarWorld, which puts the bar in a visible window
 * with a recording delegate; a test sets the delegate's flags before it drives the bar. The last
 * test needs no window: it makes a bar for each device language and compares words, then resets
 * the device info shared by the process.
 */
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "tests/support/DeviceLanguage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace search_bar_tests {

// Writes down what the bar tells it: "begin", "change 6", "search 60657", "cancel", "end".
class RecordingDelegate : public SearchBarDelegate {
public:
    // The question itself is not recorded, so a refused edit leaves events empty.
    bool searchBarShouldBeginEditing(SearchBar&) override { return mayBegin; }
    void searchBarTextDidBeginEditing(SearchBar&) override { events.push_back("begin"); }
    void searchBarTextDidEndEditing(SearchBar&) override { events.push_back("end"); }
    void searchBarTextDidChange(SearchBar&, const std::string& text) override { events.push_back("change " + text); }
    void searchBarSearchButtonClicked(SearchBar& bar) override {
        events.push_back("search " + bar.text());
        // Resigning ends the editing and so records "end"; doing it after the push above is what
        // puts "search 606" before "end".
        if (resignOnSearch) bar.resignFirstResponder();
    }
    void searchBarCancelButtonClicked(SearchBar&) override { events.push_back("cancel"); }

    bool mayBegin = true;
    bool resignOnSearch = false;
    std::vector<std::string> events;
};

// Members are built in the order declared, so the run loop is installed before the window and the
// bar exist, and is released after them.
struct BarWorld {
    std::shared_ptr<TestRunLoop> loop = TestRunLoop::install();
    std::shared_ptr<Window> window = std::make_shared<Window>();
    std::shared_ptr<SearchBar> bar = std::make_shared<SearchBar>(Rect{0, 0, 375, 56});
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();

    BarWorld() {
        auto screen = std::make_shared<ViewController>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view()->addSubview(bar);
        bar->setDelegate(delegate);
        bar->setPlaceholder("ZIP code or city");
    }
};

TEST(SearchBar, TypingTellsTheDelegateOfEachChangeAndTheSearchKeySearches) {
    BarWorld w;
    w.delegate->resignOnSearch = true;
    // Typing goes in one character at a time: "606" gives three changes, each with the whole text
    // so far.
    ASSERT_TRUE(UIDriver::typeText(w.bar, "606"));
    ASSERT_TRUE(UIDriver::search(w.bar));
    EXPECT_EQ(w.delegate->events,
              (std::vector<std::string>{"begin", "change 6", "change 60", "change 606", "search 606", "end"}));
    EXPECT_FALSE(w.bar->isEditing());
    // The search key needs the keyboard up.
    EXPECT_EQ(UIDriver::search(w.bar).refusal(), Refusal::notEditable);
    // Still the six events from above: a refused search records nothing.
    EXPECT_EQ(w.delegate->events.size(), 6u);
}

TEST(SearchBar, TextSetByCodeIsNotTold) {
    BarWorld w;
    w.bar->setText("Chicago");
    EXPECT_EQ(w.bar->text(), "Chicago");
    EXPECT_EQ(w.bar->searchField()->text(), "Chicago");
    w.bar->setText("");
    // Checked after both setText calls, so neither may reach the delegate.
    EXPECT_TRUE(w.delegate->events.empty());
    EXPECT_EQ(w.bar->spokenText(), "ZIP code or city");
    EXPECT_EQ(w.bar->searchField()->placeholder(), "ZIP code or city");
}

TEST(SearchBar, ADelegateThatRefusesEditingKeepsTheKeyboardAway) {
    BarWorld w;
    w.delegate->mayBegin = false;
    EXPECT_FALSE(UIDriver::typeText(w.bar, "6"));
    EXPECT_EQ(w.bar->text(), "");
    EXPECT_TRUE(w.delegate->events.empty());
}

TEST(SearchBar, TheCancelButtonIsOnlyThereWhenShown) {
    BarWorld w;
    EXPECT_EQ(UIDriver::cancelSearch(w.bar).refusal(), Refusal::hidden);
    // Pressed on the bar directly, past the driver: the bar itself turns the press down too.
    EXPECT_FALSE(w.bar->userPressCancel());
    w.bar->setShowsCancelButton(true);
    EXPECT_TRUE(UIDriver::cancelSearch(w.bar));
    // One entry only: the two presses before the button was shown left none, and cancelling
    // without editing brings no "begin" or "end".
    EXPECT_EQ(w.delegate->events, (std::vector<std::string>{"cancel"}));
    // The cancel button is still switched on here, so this refusal comes from the bar being
    // hidden.
    w.bar->setHidden(true);
    EXPECT_EQ(UIDriver::cancelSearch(w.bar).refusal(), Refusal::hidden);
    EXPECT_EQ(UIDriver::typeText(w.bar, "x").refusal(), Refusal::hidden);
}

// The bar's field holds its forwarder weakly: a field kept past its bar
// tells nobody and does not crash.
TEST(SearchBar, AFieldKeptPastItsBarTellsNobody) {
    BarWorld w;
    auto field = w.bar->searchField();
    w.bar->removeFromSuperview();
    // Both the view tree and the world must let go of the bar, while the local pointer keeps its
    // field alive.
    w.bar.reset();
    EXPECT_EQ(field->delegate(), nullptr);
    // The edit still succeeds, and the world still holds the delegate, so its empty list shows
    // that nothing was passed on.
    EXPECT_TRUE(field->userReplaceCharacters({0, 0}, "6"));
    EXPECT_TRUE(w.delegate->events.empty());
}

// The bar's Cancel and the bars' standard items say their word in the
// device's language: a Spanish desktop showed "Cancel" over the store search.
TEST(SearchBar, ItsCancelAndTheStandardBarItemsSpeakTheDevicesLanguage) {
    struct Case {
        const char* language;
        std::vector<std::string> words;  // the bar's Cancel, then Done, Cancel, Edit, Save, Close
    };
    const Case cases[] = {{"en-US", {"Cancel", "Done", "Cancel", "Edit", "Save", "Close"}},
                          {"es-US", {"Cancelar", "Listo", "Cancelar", "Editar", "Guardar", "Cerrar"}}};
    using Item = BarButtonItem::SystemItem;
    for (const auto& c : cases) {
        // Set before the bar and the items are made, so both get their words under this language.
        testsupport::speakLanguage(c.language);
        const auto bar = std::make_shared<SearchBar>(Rect{0, 0, 375, 56});
        // A missing title becomes an empty word and fails the comparison below instead of
        // throwing.
        std::vector<std::string> said{bar->cancelButton()->title(ControlState::normal).value_or("")};
        // Words are compared by position, so this order must match the case's list after its first
        // word.
        for (const auto item : {Item::done, Item::cancel, Item::edit, Item::save, Item::close}) {
            said.push_back(BarButtonItem::system(item)->caption());
        }
        EXPECT_EQ(said, c.words) << c.language;
    }
    // The loop ends on Spanish; without this, later tests in the same process could run with it.
    DeviceInfo::reset();
}

} // namespace search_bar_tests
