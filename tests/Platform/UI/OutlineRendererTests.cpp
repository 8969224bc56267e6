#include "Platform/UI/OutlineRenderer.hpp"

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CheckBox.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCell.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/GestureRecognizerDelegate.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"

#include "tests/support/MonthPicker.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace outline_renderer_tests {

class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    int numberOfRowsInSection(TableView&, int) override { return 2; }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView& table, const IndexPath& ip) override {
        auto cell = table.dequeueReusableCell("row", ip);
        cell->textLabel()->setText(ip.row == 0 ? "Checking" : "Savings");
        return cell;
    }
    void didSelectRowAt(TableView&, const IndexPath& ip) override { selected.push_back(ip.row); }
    std::vector<int> selected;
};

using Months = testsupport::MonthPicker;

// Two tabs; the first holds a stack whose pushed screen shows a column of
// controls under a navigation bar with a back button.
struct Screens {
    std::shared_ptr<TestRunLoop> loop = TestRunLoop::install();
    std::shared_ptr<Window> window = std::make_shared<Window>();
    std::shared_ptr<ViewController> home = std::make_shared<ViewController>();
    std::shared_ptr<ViewController> details = std::make_shared<ViewController>();
    std::shared_ptr<ViewController> bill = std::make_shared<ViewController>();
    std::shared_ptr<NavigationController> nav = NavigationController::make(home);
    std::shared_ptr<TabBarController> tabs = std::make_shared<TabBarController>();
    std::shared_ptr<StackView> column = std::make_shared<StackView>();
    std::shared_ptr<Button> pay = std::make_shared<Button>();
    std::shared_ptr<Button> close = std::make_shared<Button>();
    std::shared_ptr<Switch> paperless = std::make_shared<Switch>();
    std::shared_ptr<TextField> nickname = std::make_shared<TextField>();
    std::shared_ptr<TextField> password = std::make_shared<TextField>();
    std::shared_ptr<SegmentedControl> plans =
        std::make_shared<SegmentedControl>(std::vector<std::string>{"Monthly", "Yearly"});
    std::shared_ptr<TableView> accounts = std::make_shared<TableView>();
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    int paid = 0;

    Screens() {
        home->setTitle("Home");
        nav->setTitle("Home");
        details->setTitle("Details");
        bill->setTitle("Bill");
        auto balance = std::make_shared<Label>();
        balance->setText("Balance due");
        pay->setTitle("Pay");
        pay->addAction(ControlEvent::touchUpInside, [this] { ++paid; });
        close->setTitle("Close");
        close->setEnabled(false);
        paperless->setAccessibilityLabel("Paperless");
        nickname->setPlaceholder("Nickname");
        nickname->setText("old");
        password->setPlaceholder("Secret");
        password->setAccessibilityLabel("Password");  // the accessible name wins over the placeholder
        password->setSecureTextEntry(true);
        password->setText("abc");
        accounts->registerCell("row", [] { return std::make_shared<TableViewCell>(); });
        accounts->setDataSource(rows);
        accounts->setDelegate(rows);
        for (const std::shared_ptr<View>& view : std::vector<std::shared_ptr<View>>{
                 balance, pay, close, paperless, nickname, password, plans, accounts}) {
            column->addArrangedSubview(view);
        }
        details->view()->addSubview(column);
        tabs->setViewControllers({nav, bill});
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        nav->pushViewController(details, false);
        loop->runUntilIdle();
    }

    OutlineRenderer::Numbered outline() const { return OutlineRenderer::renderNumbered(*window); }
};

// The number of the act shown as `label`, or 0.
std::size_t numberOf(const OutlineRenderer::Numbered& outline, const std::string& label) {
    for (std::size_t i = 0; i < outline.actions.size(); ++i) {
        if (outline.actions[i].label == label) return i + 1;
    }
    return 0;
}

int occurrences(const std::string& text, const std::string& part) {
    int found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
    return found;
}

DriverResult perform(const OutlineRenderer::Numbered& outline, const std::string& label, const std::string& text = {}) {
    const auto number = numberOf(outline, label);
    if (number == 0) return DriverResult::refused(Refusal::notFound, "no act " + label);
    return outline.actions[number - 1].perform(text);
}

TEST(OutlineRenderer, NumbersWhatAPersonCanDoInReadingOrder) {
    Screens screens;
    const auto outline = screens.outline();
    EXPECT_EQ(outline.text,
              "1) < Home  == Details ==\n"
              "Balance due\n"
              "2) [Pay]\n"
              "[Close] (disabled)\n"
              "3) (off) Paperless\n"
              "4) <Nickname: old>\n"
              "5) <Password: \u2022\u2022\u2022>\n"
              "< 6) Monthly | 7) Yearly >\n"
              "- 8) Checking\n"
              "- 9) Savings\n"
              "tabs: 10) *Home* 11) Bill\n");
    ASSERT_EQ(outline.actions.size(), 11u);
    EXPECT_EQ(outline.actions[3].asks, "New text for Nickname");
    EXPECT_FALSE(outline.actions[3].secret);
    EXPECT_EQ(outline.actions[4].asks, "New text for Password");
    EXPECT_TRUE(outline.actions[4].secret) << "a secure field's text is a secret";
    EXPECT_FALSE(outline.actions[1].asks) << "a button needs no text";

    EXPECT_EQ(OutlineRenderer::render(*screens.window).find("1) "), std::string::npos)
        << "the plain outline numbers nothing";
}

// The back control of a screen over an untitled one says "back" in the
// device's language, in the window and in the text mode alike ("< Back" on a
// Spanish screen); so do the outline's own words: a state, a disabled
// button, a field's question, the tabs (all English on a Spanish screen).
TEST(OutlineRenderer, TheBackControlOverAnUntitledScreenSpeaksTheDevicesLanguage) {
    const struct {
        const char* language;
        const char* back;
        std::vector<std::string> words;
        const char* asked;
    } cases[] = {{"en-US", "Back", {"[Close] (disabled)\n", "(off) Paperless\n", "tabs: "}, "New text for Nickname"},
                 {"es-US",
                  "Atrás",
                  {"[Close] (no disponible)\n", "(desactivado) Paperless\n", "pesta\u00F1as: "},
                  "Nuevo texto para Nickname"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        auto device = DeviceInfo::current();
        device.preferredLanguages = {c.language};
        DeviceInfo::setCurrent(device);
        Screens screens;
        screens.home->setTitle("");
        screens.nav->setTitle("");
        screens.loop->runUntilIdle();
        EXPECT_EQ(screens.nav->backButtonTitle(), c.back);
        const auto outline = screens.outline();
        EXPECT_NE(numberOf(outline, std::string("< ") + c.back), 0u) << outline.text;
        for (const auto& word : c.words) EXPECT_NE(outline.text.find(word), std::string::npos) << word << "\n" << outline.text;
        const auto field = numberOf(outline, "<Nickname: old>");
        ASSERT_NE(field, 0u) << outline.text;
        EXPECT_EQ(outline.actions[field - 1].asks, c.asked);
    }
    DeviceInfo::reset();
}

TEST(OutlineRenderer, EachNumberedActGoesThroughTheDriverToItsOwnControl) {
    struct Case {
        const char* label;
        std::string text;
        std::function<bool(Screens&)> done;
    };
    const std::vector<Case> cases = {
        {"[Pay]", "", [](Screens& s) { return s.paid == 1; }},
        {"(off) Paperless", "", [](Screens& s) { return s.paperless->isOn(); }},
        {"<Nickname: old>", "Ada", [](Screens& s) { return s.nickname->text() == "Ada" && !s.nickname->isEditing(); }},
        {"<Nickname: old>", "", [](Screens& s) { return s.nickname->text().empty(); }},
        {"<Password: \u2022\u2022\u2022>", "hunter2", [](Screens& s) { return s.password->text() == "hunter2"; }},
        {"Yearly", "", [](Screens& s) { return s.plans->selectedSegmentIndex() == 1; }},
        {"Savings", "", [](Screens& s) { return s.rows->selected == std::vector<int>{1}; }},
        {"Bill", "", [](Screens& s) { return s.tabs->selectedIndex() == 1; }},
        {"< Home", "", [](Screens& s) { return s.nav->topViewController() == s.home; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Screens screens;
        auto outline = screens.outline();
        const auto result = perform(outline, c.label, c.text);
        EXPECT_TRUE(result.ok()) << result;
        screens.loop->runUntilIdle();
        EXPECT_TRUE(c.done(screens));
    }
}

TEST(OutlineRenderer, ActsRefusedByTheDriverDoNothing) {
    Screens screens;
    auto outline = screens.outline();
    screens.pay->setEnabled(false);  // after the outline was printed
    const auto result = perform(outline, "[Pay]");
    EXPECT_EQ(result.refusal(), Refusal::disabled) << result;
    EXPECT_EQ(screens.paid, 0);

    screens.nav->popViewController(false);
    screens.loop->runUntilIdle();
    EXPECT_FALSE(perform(outline, "(off) Paperless").ok()) << "a screen that has gone is out of reach";
    EXPECT_FALSE(screens.paperless->isOn());
}

TEST(OutlineRenderer, AnAlertOnTopIsAllThatIsNumbered) {
    Screens screens;
    std::vector<std::string> tapped;
    auto alert = AlertController::make("Remove card?", "It ends in 4242.");
    alert->addAction(AlertAction::make("Keep", AlertAction::Style::cancel, [&](AlertAction&) { tapped.push_back("Keep"); }));
    alert->addAction(
        AlertAction::make("Remove", AlertAction::Style::destructive, [&](AlertAction&) { tapped.push_back("Remove"); }));
    screens.details->present(alert, false);
    screens.loop->runUntilIdle();

    const auto outline = screens.outline();
    ASSERT_EQ(outline.actions.size(), 2u) << outline.text;
    EXPECT_NE(outline.text.find("[Pay]\n"), std::string::npos) << "the screen below still shows";
    EXPECT_NE(outline.text.find("== Alert: Remove card? ==\n    It ends in 4242.\n    1) [Keep] 2) [Remove]\n"),
              std::string::npos)
        << outline.text;
    EXPECT_TRUE(outline.actions[1].perform({}).ok());
    screens.loop->runUntilIdle();
    EXPECT_EQ(tapped, std::vector<std::string>{"Remove"});
}

TEST(OutlineRenderer, AFieldThatOpensAPickerShowsItsRowsBelowWhileEdited) {
    Screens screens;
    auto months = std::make_shared<Months>();
    auto picker = std::make_shared<PickerView>();
    picker->setDataSource(months);
    picker->setDelegate(months);
    auto month = std::make_shared<TextField>();
    month->setPlaceholder("Month");
    month->setInputView(picker);
    screens.column->addArrangedSubview(month);

    auto outline = screens.outline();
    const auto field = numberOf(outline, "<Month: >");
    ASSERT_NE(field, 0u) << outline.text;
    EXPECT_FALSE(outline.actions[field - 1].asks) << "the field only takes the tap; its picker shows";
    ASSERT_TRUE(outline.actions[field - 1].perform({}).ok());

    outline = screens.outline();
    const auto wheel = numberOf(outline, "January");
    ASSERT_NE(wheel, 0u) << outline.text;
    EXPECT_NE(outline.text.find("---\n  {" + std::to_string(wheel) + ") January}\n"), std::string::npos) << outline.text;
    EXPECT_EQ(outline.actions[wheel - 1].asks, "Row (January, February, March)");
    EXPECT_EQ(outline.actions[wheel - 1].perform("Smarch").refusal(), Refusal::notFound);
    EXPECT_TRUE(outline.actions[wheel - 1].perform("March").ok());
    EXPECT_EQ(months->picked, std::vector<std::string>{"March"});
}

// Gives its field the picker once editing begins, as the state field does.
class PickerOnEditing : public TextFieldDelegate {
public:
    explicit PickerOnEditing(std::shared_ptr<PickerView> picker) : picker_(std::move(picker)) {}
    bool textFieldShouldBeginEditing(TextField& field) override {
        field.setInputView(picker_);
        return true;
    }

private:
    std::shared_ptr<PickerView> picker_;
};

// Declines the focus of its field and, when it has a chooser, presents it
// over the field's screen instead, as the state and trade-in fields do.
class ChooserInsteadOfEditing : public TextFieldDelegate {
public:
    ChooserInsteadOfEditing(std::shared_ptr<ViewController> screen, std::shared_ptr<ViewController> chooser)
        : screen_(std::move(screen)), chooser_(std::move(chooser)) {}
    bool textFieldShouldBeginEditing(TextField&) override {
        if (chooser_) screen_->present(chooser_, false);
        return false;
    }

private:
    std::shared_ptr<ViewController> screen_;
    std::shared_ptr<ViewController> chooser_;
};

// Nothing tells before the tap that such a field opens a picker, so it asks
// for text: the text typed is the title of the row to pick, in the picker it
// takes as its keyboard or in a chooser it presents instead (which stays for
// its Done).
TEST(OutlineRenderer, AFieldThatOpensItsPickerOnlyOnceTappedTakesTheRowOfTheTitleTyped) {
    enum class Opens { inputView, chooser, nothing };
    struct Case {
        const char* name;
        Opens opens;
        std::string typed;
        Refusal expected;
        std::vector<std::string> picked;
    };
    const std::vector<Case> cases = {
        {"its keyboard's picker", Opens::inputView, "March", Refusal::none, {"March"}},
        {"a chooser's row", Opens::chooser, "March", Refusal::none, {"March"}},
        {"no row of the chooser", Opens::chooser, "Smarch", Refusal::notFound, {}},
        {"nothing typed leaves the chooser open", Opens::chooser, "", Refusal::none, {}},
        {"a field that opens nothing", Opens::nothing, "March", Refusal::declined, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screens screens;
        auto months = std::make_shared<Months>();
        auto picker = std::make_shared<PickerView>();
        picker->setDataSource(months);
        picker->setDelegate(months);
        auto chooser = std::make_shared<ViewController>();
        std::shared_ptr<TextFieldDelegate> opens;
        if (c.opens == Opens::inputView) {
            opens = std::make_shared<PickerOnEditing>(picker);
        } else {
            chooser->view()->addSubview(picker);
            opens = std::make_shared<ChooserInsteadOfEditing>(screens.details,
                                                              c.opens == Opens::chooser ? chooser : nullptr);
        }
        auto month = std::make_shared<TextField>();
        month->setPlaceholder("Month");
        month->setDelegate(opens);
        screens.column->addArrangedSubview(month);

        const auto outline = screens.outline();
        const auto field = numberOf(outline, "<Month: >");
        ASSERT_NE(field, 0u) << outline.text;
        ASSERT_TRUE(outline.actions[field - 1].asks);
        const auto result = outline.actions[field - 1].perform(c.typed);
        EXPECT_EQ(result.refusal(), c.expected) << result;
        EXPECT_EQ(months->picked, c.picked);
        EXPECT_EQ(screens.details->presentedViewController() == chooser, c.opens == Opens::chooser);
    }
}

TEST(OutlineRenderer, BarButtonsAndLinksAreNumberedWhenATapReachesThem) {
    Screens screens;
    int chats = 0;
    std::vector<std::string> opened;
    auto chat = BarButtonItem::withImage(Image::named("chat-icon"), [&] { ++chats; });
    chat->setAccessibilityLabel("Chat");
    screens.details->navigationItem().setLeftBarButtonItems({});
    screens.details->navigationItem().setRightBarButtonItems(
        {BarButtonItem::withCustomView(std::make_shared<ImageView>()), chat});
    auto terms = std::make_shared<Label>();
    AttributedString text("Read the terms or the privacy policy.");
    TextAttributes termsLink;
    termsLink.link = "https://example.com/terms";
    text.addAttributes(*text.find("terms"), termsLink);
    TextAttributes policyLink;
    policyLink.link = "https://example.com/privacy";
    text.addAttributes(*text.find("privacy policy"), policyLink);
    terms->setAttributedText(text);
    auto unlinked = std::make_shared<Label>();
    unlinked->setAttributedText(text);  // links without a handler take no tap
    screens.column->addArrangedSubview(terms);
    screens.column->addArrangedSubview(unlinked);

    auto outline = screens.outline();
    EXPECT_EQ(numberOf(outline, "privacy policy"), 0u) << "without a handler nothing answers the link";
    terms->setLinkHandler([&](const std::string& link) { opened.push_back(link); });
    outline = screens.outline();

    EXPECT_NE(outline.text.find("1) < Home  == Details == 2) [Chat]\n"), std::string::npos)
        << "the brand's mark takes no tap and has no name; the icon is named by its accessible name\n"
        << outline.text;
    EXPECT_TRUE(perform(outline, "[Chat]").ok());
    EXPECT_EQ(chats, 1);
    const auto policy = numberOf(outline, "privacy policy");
    ASSERT_NE(policy, 0u) << outline.text;
    EXPECT_NE(outline.text.find("  " + std::to_string(policy) + ") (link) privacy policy\n"), std::string::npos)
        << outline.text;
    EXPECT_TRUE(outline.actions[policy - 1].perform({}).ok());
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
}

// The right items read as the window lines them up: the first given stands
// at the bar's end, each later one before it.
TEST(OutlineRenderer, TheFirstRightBarButtonIsReadLast) {
    Screens screens;
    auto named = [](const char* name) {
        auto button = BarButtonItem::withImage(Image::named(name), [] {});
        button->setAccessibilityLabel(name);
        return button;
    };
    screens.details->navigationItem().setLeftBarButtonItems({});
    screens.details->navigationItem().setRightBarButtonItems({named("Menu"), named("Cart"), named("Chat")});
    const auto outline = screens.outline();
    EXPECT_NE(outline.text.find("== Details == 2) [Chat] 3) [Cart] 4) [Menu]\n"), std::string::npos) << outline.text;
}

class SearchRecorder : public SearchBarDelegate {
public:
    void searchBarSearchButtonClicked(SearchBar& bar) override { searched.push_back(bar.text()); }
    std::vector<std::string> searched;
};

// One shown screen in a window of its own.
struct OneScreen {
    std::shared_ptr<TestRunLoop> loop = TestRunLoop::install();
    std::shared_ptr<Window> window = std::make_shared<Window>();
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    OneScreen() {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
    }
};
// A search bar and a map with two pins: the search is one act (the text
// replaces what the bar held, then the search key), each pin another.
TEST(OutlineRenderer, ASearchBarSearchesAndEachPinOfAMapIsPicked) {
    OneScreen shown;
    auto& window = shown.window;
    auto& screen = shown.screen;
    auto bar = std::make_shared<SearchBar>();
    bar->setPlaceholder("ZIP code");
    bar->setText("old");
    auto recorder = std::make_shared<SearchRecorder>();
    bar->setDelegate(recorder);
    auto map = std::make_shared<MapView>(Rect{0, 0, 300, 300});
    map->setRegion({{41.9, -87.65}, {0.2, 0.2}});
    map->addAnnotation(std::make_shared<PointAnnotation>(Coordinate{41.94, -87.654}, "Lakeview", "2101"));
    map->addAnnotation(std::make_shared<PointAnnotation>(Coordinate{41.883, -87.629}, "Loop", "2102"));
    screen->view()->addSubview(bar);
    screen->view()->addSubview(map);

    auto outline = OutlineRenderer::renderNumbered(*window);
    EXPECT_EQ(outline.text,
              "1) <Search ZIP code: old>\n"
              "(map at 41.9000, -87.6500)\n"
              "  2) (pin Lakeview)\n"
              "  3) (pin Loop)\n");
    EXPECT_TRUE(perform(outline, "<Search ZIP code: old>", "60657").ok());
    EXPECT_EQ(recorder->searched, std::vector<std::string>{"60657"});
    EXPECT_TRUE(perform(outline, "(pin Loop)").ok());
    ASSERT_EQ(map->selectedAnnotations().size(), 1u);
    EXPECT_EQ(map->selectedAnnotations()[0]->identifier(), "2102");
    EXPECT_NE(OutlineRenderer::render(*window).find("(pin *Loop*)"), std::string::npos);
}

// A search under way (presented over its screen, the screen's bar and
// buttons out of reach) ends by a Cancel, as a tap on the dim around it does
// in the window: a search that finds nothing left only its field, and the
// person no way back. A bar that shows its own Cancel is not given a second.
TEST(OutlineRenderer, ASearchUnderWayEndsByItsCancel) {
    OneScreen shown;
    auto nav = NavigationController::make(std::make_shared<ViewController>());
    auto map = std::make_shared<ViewController>();
    map->setTitle("Map");
    nav->pushViewController(map, false);
    shown.window->setRootViewController(nav);
    auto search = std::make_shared<SearchController>();
    search->setContextScreen(map);
    auto bar = search->searchBar();
    bar->setPlaceholder("Address");
    map->view()->addSubview(bar);
    shown.loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::typeText(bar, "zzz").ok());
    shown.loop->runUntilIdle();
    ASSERT_TRUE(search->isActive());

    auto outline = OutlineRenderer::renderNumbered(*shown.window);
    EXPECT_NE(outline.text.find("---\n  1) <Search Address: zzz>\n  2) [Cancel]\n"), std::string::npos) << outline.text;
    ASSERT_EQ(outline.actions.size(), 2u) << outline.text;
    EXPECT_TRUE(perform(outline, "[Cancel]").ok());
    shown.loop->runUntilIdle();
    EXPECT_FALSE(search->isActive());
    outline = OutlineRenderer::renderNumbered(*shown.window);
    EXPECT_EQ(outline.text.find("[Cancel]"), std::string::npos) << outline.text;
    EXPECT_NE(numberOf(outline, "< Back"), 0u) << outline.text;

    bar->setShowsCancelButton(true);
    ASSERT_TRUE(UIDriver::typeText(bar, "y").ok());
    shown.loop->runUntilIdle();
    ASSERT_TRUE(search->isActive());
    outline = OutlineRenderer::renderNumbered(*shown.window);
    EXPECT_EQ(occurrences(outline.text, "[Cancel]"), 1) << outline.text;
}

// Titles that are empty are not shown: a menu of choices without a title, a
// bar without one; a zero-width space that lets an address wrap is no text.
TEST(OutlineRenderer, EmptyTitlesAndBreakHintsAreNotPrinted) {
    OneScreen shown;
    auto nav = NavigationController::make(shown.screen);
    shown.window->setRootViewController(nav);
    auto address = std::make_shared<Label>();
    address->setText("ann@\u200Bexample.\u200Bcom");
    shown.screen->view()->addSubview(address);
    auto menu = AlertController::make(std::nullopt, std::nullopt, AlertController::Style::actionSheet);
    menu->addAction(AlertAction::make("Settings"));
    shown.screen->present(menu, false);
    shown.loop->runUntilIdle();
    const auto outline = OutlineRenderer::renderNumbered(*shown.window);
    EXPECT_NE(outline.text.find("ann@example.com\n"), std::string::npos) << outline.text;
    EXPECT_NE(outline.text.find("== Sheet ==\n"), std::string::npos) << outline.text;
    EXPECT_EQ(outline.text.find("=="), outline.text.find("== Sheet ==")) << "no empty title on the bar\n" << outline.text;
}

class TickedRows : public TableViewDataSource, public TableViewDelegate {
public:
    int numberOfRowsInSection(TableView&, int) override { return 2; }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView& table, const IndexPath& ip) override {
        auto cell = table.dequeueReusableCell("row", ip);
        cell->textLabel()->setText(ip.row == 0 ? "Alex's phone" : "Family tablet");
        cell->setAccessoryType(ip.row == ticked ? TableViewCell::AccessoryType::checkmark
                                                : TableViewCell::AccessoryType::none);
        return cell;
    }
    void didSelectRowAt(TableView& table, const IndexPath& ip) override {
        ticked = ip.row;
        table.reloadData();
    }
    int ticked = 0;
};

// A number whose act changes nothing says so, and a card that opens and
// closes shows which it is: the tab shown at its first screen, the option
// ticked already (they did nothing and said nothing), a card's opening (the
// outline read the same open or closed).
TEST(OutlineRenderer, WhatChangesNothingSaysSoAndACardShowsWhetherItIsOpen) {
    Screens screens;
    auto tabs = perform(screens.outline(), "Home");
    EXPECT_TRUE(tabs.ok());
    EXPECT_EQ(tabs.words(), "") << "back to the tab's first screen";
    screens.loop->runUntilIdle();
    tabs = perform(screens.outline(), "Home");
    EXPECT_EQ(tabs.words(), "Home is the tab shown already.");

    OneScreen shown;
    auto table = std::make_shared<TableView>();
    auto rows = std::make_shared<TickedRows>();
    table->registerCell("row", [] { return std::make_shared<TableViewCell>(); });
    table->setDataSource(rows);
    table->setDelegate(rows);
    auto card = std::make_shared<View>();
    auto title = std::make_shared<Label>();
    title->setText("Data");
    card->addSubview(title);
    card->setAccessibilityTraits(AccessibilityTraits::expandable);
    std::weak_ptr<View> weakCard = card;
    card->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weakCard](auto&) {
        if (auto opened = weakCard.lock()) opened->setAccessibilityTraits(opened->accessibilityTraits() ^ AccessibilityTraits::expanded);
    }));
    auto column = std::make_shared<StackView>();
    column->addArrangedSubview(table);
    column->addArrangedSubview(card);
    shown.screen->view()->addSubview(column);
    shown.loop->runUntilIdle();

    auto outline = OutlineRenderer::renderNumbered(*shown.window);
    EXPECT_NE(outline.text.find("- 1) Alex's phone \u2713\n- 2) Family tablet\n3) (collapsed) Data\n"), std::string::npos)
        << outline.text;
    EXPECT_EQ(outline.actions[0].perform({}).words(), "Alex's phone is chosen already.");
    EXPECT_EQ(outline.actions[1].perform({}).words(), "") << "a choice made";
    EXPECT_EQ(rows->ticked, 1);
    EXPECT_TRUE(outline.actions[2].perform({}).ok());
    EXPECT_NE(OutlineRenderer::render(*shown.window).find("(expanded) Data\n"), std::string::npos);
}

class Days : public CollectionViewDataSource {
public:
    int numberOfItemsInSection(CollectionView&, int) override { return 2; }
    std::shared_ptr<CollectionViewCell> cellForItemAt(CollectionView&, const IndexPath& ip) override {
        auto cell = std::make_shared<CollectionViewCell>();
        auto day = std::make_shared<Label>();
        day->setText(ip.item() == 0 ? "Mon, Jan 4" : "Tue, Jan 5");
        cell->contentView()->addSubview(day);
        return cell;
    }
};

// An option that is the one chosen says so, as a check box shows its tick:
// a card marked selected, a selected item of a collection, a selected button.
TEST(OutlineRenderer, TheChosenOptionSaysSo) {
    OneScreen shown;
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    std::vector<std::shared_ptr<View>> offers;
    for (const char* title : {"Recommended $0.00 today", "Offer 2 $107.00 today"}) {
        auto card = std::make_shared<View>();
        auto text = std::make_shared<Label>();
        text->setText(title);
        card->addSubview(text);
        card->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([](GestureRecognizer&) {}));
        column->addArrangedSubview(card);
        offers.push_back(card);
    }
    offers[1]->setAccessibilityTraits(offers[1]->accessibilityTraits() | AccessibilityTraits::selected);
    // A selected view that shows nothing marks nothing after it.
    auto empty = std::make_shared<View>();
    empty->setAccessibilityTraits(AccessibilityTraits::selected);
    column->addArrangedSubview(empty);
    auto after = std::make_shared<Label>();
    after->setText("Pickup time");
    column->addArrangedSubview(after);
    auto days = std::make_shared<CollectionView>(Rect{0, 0, 300, 60});
    auto source = std::make_shared<Days>();
    days->setDataSource(source);
    days->reloadData();
    days->selectItem(IndexPath{0, 1});
    column->addArrangedSubview(days);
    auto morning = std::make_shared<Button>();
    morning->setTitle("9:00 AM");
    morning->setSelected(true);
    column->addArrangedSubview(morning);
    shown.screen->view()->addSubview(column);
    shown.loop->runUntilIdle();

    const auto text = OutlineRenderer::renderNumbered(*shown.window).text;
    EXPECT_NE(text.find("1) Recommended $0.00 today\n"), std::string::npos) << text;
    EXPECT_NE(text.find("2) (chosen) Offer 2 $107.00 today\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nPickup time\n"), std::string::npos) << text;
    EXPECT_NE(text.find(") Mon, Jan 4\n"), std::string::npos) << text;
    EXPECT_NE(text.find(") (chosen) Tue, Jan 5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[9:00 AM] (chosen)\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("(chosen) Mon"), std::string::npos) << text;
}

// A button's row, a row with a text beside its switch, and a row that is only
// text to read.
class ControlRows : public TableViewDataSource {
public:
    int numberOfRowsInSection(TableView&, int) override { return 4; }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView&, const IndexPath& ip) override {
        auto cell = std::make_shared<TableViewCell>();
        if (ip.row == 0) {
            auto ok = std::make_shared<Button>();
            ok->setTitle("OK");
            cell->contentView()->addSubview(ok);
        } else if (ip.row == 1) {
            cell->textLabel()->setText("Paperless");
            auto paperless = std::make_shared<Switch>();
            cell->contentView()->addSubview(paperless);
        } else if (ip.row == 2) {
            // A switch beside its own name.
            cell->textLabel()->setText("Location sharing");
            auto sharing = std::make_shared<Switch>();
            sharing->setAccessibilityLabel("Location sharing");
            cell->contentView()->addSubview(sharing);
        } else {
            cell->textLabel()->setText("17 days left in bill period");
            cell->setSelectionStyle(TableViewCell::SelectionStyle::none);
            cell->setAccessibilityTraits(AccessibilityTraits::staticText);
        }
        return cell;
    }
};

// Picture cards: one a screen reader names, one it does not.
class PictureCards : public CollectionViewDataSource {
public:
    int numberOfItemsInSection(CollectionView&, int) override { return 2; }
    std::shared_ptr<CollectionViewCell> cellForItemAt(CollectionView&, const IndexPath& ip) override {
        auto cell = std::make_shared<CollectionViewCell>("card");
        cell->contentView()->addSubview(std::make_shared<ImageView>());
        if (ip.item() == 0) cell->setAccessibilityLabel("Spring upgrade days");
        return cell;
    }
};

TEST(OutlineRenderer, ARowThatShowsOnlyItsControlsIsNumberedByThem) {
    OneScreen shown;
    auto table = std::make_shared<TableView>(Rect{0, 0, 320, 400});
    auto rows = std::make_shared<ControlRows>();
    table->setDataSource(rows);
    shown.screen->view()->addSubview(table);
    table->reloadData();
    shown.loop->runUntilIdle();

    const auto outline = OutlineRenderer::renderNumbered(*shown.window);
    EXPECT_NE(outline.text.find("- 1) [OK]\n"), std::string::npos) << outline.text;
    EXPECT_NE(outline.text.find("- 2) Paperless | 3) (off)\n"), std::string::npos)
        << "a row with a text of its own keeps its number\n" << outline.text;
    EXPECT_NE(outline.text.find("- Location sharing | 4) (off) Location sharing\n"), std::string::npos)
        << "the name is the switch's own\n" << outline.text;
    EXPECT_NE(outline.text.find("\n- 17 days left in bill period\n"), std::string::npos)
        << "a row only to read takes no number\n" << outline.text;
    EXPECT_EQ(outline.actions.size(), 4u) << outline.text;
}

// A card that takes taps and shows only a check box with its name, or only a
// field, is numbered by its control alone; a card that shows only a picture
// is named by what a screen reader says, and left out without a name.
TEST(OutlineRenderer, ACardIsNumberedByWhatItShowsAndAPictureByItsName) {
    OneScreen shown;
    auto column = std::make_shared<StackView>();
    int cardTaps = 0;
    const auto card = [&](const std::shared_ptr<View>& inside) {
        auto made = std::make_shared<View>();
        made->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&cardTaps](auto&) { ++cardTaps; }));
        made->addSubview(inside);
        column->addArrangedSubview(made);
    };
    auto line = std::make_shared<CheckBox>();
    line->setAccessibilityLabel("Alex's phone");
    card(line);
    auto number = std::make_shared<TextField>();
    number->setPlaceholder("Card number");
    card(number);
    auto titled = std::make_shared<Label>();
    titled->setText("Offer 1");
    card(titled);
    // A line's row: its box beside the line's name and number.
    auto row = std::make_shared<StackView>();
    auto box = std::make_shared<CheckBox>();
    box->setAccessibilityLabel("Family tablet");
    row->addArrangedSubview(box);
    auto details = std::make_shared<Label>();
    details->setText("555-555-0101");
    row->addArrangedSubview(details);
    card(row);
    auto cards = std::make_shared<CollectionView>(Rect{0, 0, 320, 100});
    auto pictures = std::make_shared<PictureCards>();
    cards->setDataSource(pictures);
    column->addArrangedSubview(cards);
    shown.screen->view()->addSubview(column);
    cards->reloadData();
    shown.loop->runUntilIdle();

    const auto outline = OutlineRenderer::renderNumbered(*shown.window);
    EXPECT_NE(outline.text.find("1) [ ] Alex's phone\n2) <Card number: >\n3) Offer 1\n4) [ ] Family tablet\n555-555-0101\n"),
              std::string::npos)
        << outline.text;
    EXPECT_NE(outline.text.find("- 5) (Spring upgrade days)\n"), std::string::npos) << outline.text;
    EXPECT_EQ(outline.text.find("- 6)"), std::string::npos) << "nothing to show, nothing to number\n" << outline.text;
    EXPECT_EQ(outline.actions.size(), 5u) << outline.text;
}

// A stack is read in the order it lays its views out: a card's header
// inserted above rows added before it comes first, and a divider moved to
// the end comes last (the text mode listed them in the order they were added).
TEST(OutlineRenderer, AStackIsReadInTheOrderItLaysItsViewsOut) {
    OneScreen shown;
    auto card = std::make_shared<StackView>();
    const auto label = [](const char* text) {
        auto made = std::make_shared<Label>();
        made->setText(text);
        return made;
    };
    auto moved = label("Estimated taxes");
    card->addArrangedSubview(moved);
    card->addArrangedSubview(label("Shipping"));
    card->insertArrangedSubview(label("Taxes and fees"), 0);
    card->addArrangedSubview(moved);
    shown.screen->view()->addSubview(card);
    shown.loop->runUntilIdle();

    const auto text = OutlineRenderer::render(*shown.window);
    EXPECT_NE(text.find("Taxes and fees\nShipping\nEstimated taxes\n"), std::string::npos) << text;
}

// Takes the taps around a card only (a sheet closed by a tap outside it).
class OutsideTheCard : public GestureRecognizerDelegate {
public:
    explicit OutsideTheCard(std::shared_ptr<View> card) : card_(std::move(card)) {}
    bool gestureRecognizerShouldReceive(GestureRecognizer&, const View* touched) override {
        return !touched || !(touched == card_.get() || touched->isDescendant(*card_));
    }

private:
    std::shared_ptr<View> card_;
};

// Shows pictures it does not select, as a shop's promotions do.
class OnlyShown : public CollectionViewDelegate {
public:
    bool shouldSelectItemAt(CollectionView&, const IndexPath&) override { return false; }
};

// What is numbered is what a person would click, named by what it does: a
// tap around what a view holds (outside a sheet's card, on a list's
// background) is no click on its first line, and is listed on its own only
// with a name; a shade that only does what a button listed does is listed
// once; a picture a collection does not select takes no number. (The sheet's
// title was numbered and closed the form; a picker showed "[Cancel]" twice;
// a shop's pictures answered "it did not take that.")
TEST(OutlineRenderer, OnlyWhatAPersonWouldClickIsNumberedAndNamedByWhatItDoes) {
    OneScreen shown;
    auto column = std::make_shared<StackView>();
    auto sheet = std::make_shared<View>();
    auto card = std::make_shared<StackView>();
    auto title = std::make_shared<Label>();
    title->setText("ZIP code");
    card->addArrangedSubview(title);
    int cancels = 0;
    auto cancel = std::make_shared<Button>();
    cancel->setTitle("Cancel");
    cancel->addAction(ControlEvent::touchUpInside, [&cancels] { ++cancels; });
    card->addArrangedSubview(cancel);
    sheet->addSubview(card);
    int closes = 0;
    auto outside = std::make_shared<OutsideTheCard>(card);
    auto tap = std::make_shared<TapGestureRecognizer>([&closes](auto&) { ++closes; });
    tap->setDelegate(outside);
    sheet->addGestureRecognizer(tap);
    column->addArrangedSubview(sheet);
    // A list's background that hides a keyboard.
    auto list = std::make_shared<ScrollView>(Rect{0, 0, 320, 100});
    auto message = std::make_shared<Label>();
    message->setText("Hi, I need help");
    list->addSubview(message);
    list->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([](auto&) {}));
    column->addArrangedSubview(list);
    // The shade behind a chooser, named by its Cancel, and one without a name.
    for (const char* name : {"Cancel", ""}) {
        auto shade = std::make_shared<View>();
        shade->setAccessibilityLabel(name);
        shade->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&cancels](auto&) { ++cancels; }));
        column->addArrangedSubview(shade);
    }
    auto cards = std::make_shared<CollectionView>(Rect{0, 0, 320, 100});
    auto pictures = std::make_shared<PictureCards>();
    auto onlyShown = std::make_shared<OnlyShown>();
    cards->setDataSource(pictures);
    cards->setDelegate(onlyShown);
    column->addArrangedSubview(cards);
    shown.screen->view()->addSubview(column);
    cards->reloadData();
    shown.loop->runUntilIdle();

    auto outline = OutlineRenderer::renderNumbered(*shown.window);
    EXPECT_EQ(outline.text, "ZIP code\n1) [Cancel]\nHi, I need help\n- (Spring upgrade days)\n");
    ASSERT_EQ(outline.actions.size(), 1u);

    // Named by what it does, the tap outside the card is listed after it.
    sheet->setAccessibilityLabel("Close");
    outline = OutlineRenderer::renderNumbered(*shown.window);
    EXPECT_NE(outline.text.find("ZIP code\n1) [Cancel]\n2) [Close]\nHi, I need help\n"), std::string::npos) << outline.text;
    EXPECT_TRUE(perform(outline, "[Close]").ok());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(cancels, 0);
}

// A text view's placeholder names it while nothing is typed and is never
// printed as its text; the text typed for it takes the place of what it
// holds, as a field's does (a note typed again was sent as both).
TEST(OutlineRenderer, ATextViewsPlaceholderNamesItAndTheTextTypedReplacesItsOwn) {
    OneScreen shown;
    auto column = std::make_shared<StackView>();
    auto message = std::make_shared<TextView>();
    message->setPlaceholder("Message");
    column->addArrangedSubview(message);
    auto comment = std::make_shared<TextView>();
    comment->setPlaceholder("Tell us more");
    comment->setAccessibilityLabel("Comments");
    comment->setText("No bars");
    column->addArrangedSubview(comment);
    shown.screen->view()->addSubview(column);
    shown.loop->runUntilIdle();

    const auto outline = OutlineRenderer::renderNumbered(*shown.window);
    EXPECT_EQ(outline.text, "1) <Message: >\n2) <Comments: No bars>\n");
    EXPECT_EQ(OutlineRenderer::render(*shown.window), "<Message: >\n<Comments: No bars>\n");
    ASSERT_EQ(outline.actions.size(), 2u);
    EXPECT_EQ(outline.actions[0].asks, "New text for Message");
    EXPECT_TRUE(perform(outline, "<Message: >", "Hello").ok());
    EXPECT_EQ(message->text(), "Hello");
    EXPECT_TRUE(perform(outline, "<Comments: No bars>", "Calls drop by the lake").ok());
    EXPECT_EQ(comment->text(), "Calls drop by the lake");
}

} // namespace outline_renderer_tests
