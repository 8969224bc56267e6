#include "tests/journeys/support/BackgroundProgram.hpp"
#include "tests/journeys/support/Journey.hpp"
#include "tests/journeys/support/SessionBus.hpp"
#include "tests/journeys/support/ShownControls.hpp"
#include "tests/support/LoopbackServer.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Net/HttpLibrary.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TableViewDataSource.hpp"
#include "Platform/UI/TableViewDelegate.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/WebView.hpp"
#include "Platform/UI/Window.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The journeys' own checks, each tried on a small window made to fail it: a
// check that lets its fault by fails here, and so does one that fails a sound window.
namespace harness_checks {

using journeys::Journey;
using namespace platform;

// A sign-in form: a user name field and a Sign in button that answers by
// `signIn`; `extra` adds what a case needs below them.
struct Form {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<StackView> column = std::make_shared<StackView>();
    std::shared_ptr<Label> status = std::make_shared<Label>();

    Form() {
        screen->setTitle("Sign in");
        column->setAxis(StackView::Axis::vertical);
        column->setSpacing(12);
        screen->view()->addSubview(column);
        auto user = std::make_shared<TextField>();
        user->setPlaceholder("User name");
        user->setAccessibilityLabel("User name");
        column->addArrangedSubview(user);
        status->setText("Not signed in yet");
        column->addArrangedSubview(status);
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
    }

    std::shared_ptr<Button> add(const std::string& title, std::function<void()> action) {
        auto button = std::make_shared<Button>();
        button->setTitle(title);
        if (action) button->addAction(ControlEvent::touchUpInside, std::move(action));
        column->addArrangedSubview(button);
        return button;
    }
};

// What the journey's checks reported while `walk` ran (a failed step stops it there).
std::vector<std::string> reported(const std::function<void()>& walk) {
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        try {
            walk();
        } catch (const std::runtime_error&) {
            // The journey stopped at a failed step; its report is among the results.
        }
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i) messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

// What the checks reported on a journey through a form built by `build`, walked by `steps`.
std::vector<std::string> walked(const std::function<void(Form&)>& build, const std::function<void(Journey&)>& steps) {
    return reported([&] {
        Form form;
        build(form);
        Journey j;
        j.open(form.window);
        steps(j);
    });
}

// Whether one of the messages holds all of `words`.
bool anyHolds(const std::vector<std::string>& messages, std::initializer_list<std::string> words) {
    return std::any_of(messages.begin(), messages.end(), [&](const std::string& message) {
        return std::all_of(words.begin(), words.end(),
                           [&](const std::string& w) { return message.find(w) != std::string::npos; });
    });
}

std::string joined(const std::vector<std::string>& messages) {
    std::string all;
    for (const auto& message : messages) all += message + "\n---\n";
    return all;
}

// The sound form: the field typed into, Sign in answered (the status line
// changes), and the checks find nothing to report.
TEST(HarnessChecks, ASoundWindowPassesEveryCheck) {
    const auto messages = walked(
        [](Form& form) {
            auto status = form.status;
            form.add("Sign in", [status] { status->setText("Signed in as alex"); });
        },
        [](Journey& j) {
            j.type("User name", "alex");
            j.click("Sign in").waitFor("Signed in as alex");
        });
    EXPECT_TRUE(messages.empty()) << joined(messages);
}

// A click answered a moment later, by work the program's main queue runs
// after a delay, is answered: the road's next step, which waits for nothing,
// takes the status line's change as the click's answer. The window is looked
// over again only after Qt delivered an event to it; a look that kept the one
// taken before the change fails this as a dead click. The same holds for a
// wait whose state showed before the click.
TEST(HarnessChecks, AClickAnsweredAMomentLaterByTheMainQueueIsAnswered) {
    const std::vector<std::function<void(Journey&)>> thens = {
        [](Journey& j) { j.type("User name", "sam"); },
        [](Journey& j) { j.waitFor("Not signed in yet"); },
    };
    for (std::size_t i = 0; i < thens.size(); ++i) {
        const auto messages = walked(
            [](Form& form) {
                std::weak_ptr<Label> status = form.status;
                form.add("Sign in", [status] {
                    DispatchQueue::main()->asyncAfter(1.0, [status] {
                        if (auto shown = status.lock()) shown->setText("Signed in as alex");
                    });
                });
            },
            [&](Journey& j) {
                j.answerClicksWithin(4);
                j.type("User name", "alex");
                j.click("Sign in");
                thens[i](j);
                j.waitFor("Signed in as alex", 3);
            });
        EXPECT_TRUE(messages.empty()) << "case " << i << "\n" << joined(messages);
    }
}

// A click whose button runs nothing fails its step, also when the click ends
// the editing of the field typed into (the focus leaves the field, its caret
// and ring go): that is no answer. Here the journey ends on the click. The
// clicks of these checks are given three seconds to answer, not the journeys'
// ten: they never answer, and the time is not what is checked.
TEST(HarnessChecks, AClickThatOnlyEndsAFieldsEditingFailsItsStep) {
    const auto messages = walked([](Form& form) { form.add("Sign in", [] {}); },
                                 [](Journey& j) {
                                     j.answerClicksWithin(3);
                                     j.type("User name", "alex");
                                     j.click("Sign in");
                                 });
    EXPECT_TRUE(anyHolds(messages, {"nothing visible came of the click on \"Sign in\""})) << joined(messages);
}

// The same dead click fails as its own step whatever follows it: a wait for
// what never comes, a wait for what showed before the click, another step.
TEST(HarnessChecks, ADeadClickFailsItsStepWhateverFollowsIt) {
    Form form;
    form.add("Sign in", [] {});
    Journey j;
    j.open(form.window).answerClicksWithin(3);
    const std::vector<std::function<void()>> thens = {
        [&] { j.waitFor("Signed in as alex", 3); },
        [&] { j.waitFor("Not signed in yet"); },
        [&] { j.type("User name", "sam"); },
    };
    for (std::size_t i = 0; i < thens.size(); ++i) {
        const auto messages = reported([&] {
            j.type("User name", "alex");
            j.click("Sign in");
            thens[i]();
        });
        EXPECT_TRUE(anyHolds(messages, {"step click \"Sign in\"", "nothing visible came of the click on \"Sign in\""}))
            << "case " << i << "\n" << joined(messages);
    }
}

// A click answered by a change the road does not wait for (the status line
// says it is busy; the signed-in state never comes) fails as the click's step,
// not as the wait after it, and the wait it was judged by is named.
TEST(HarnessChecks, AClickThatNeverBringsTheRoadsNextStateFailsAtTheClick) {
    const auto messages = walked(
        [](Form& form) {
            auto status = form.status;
            form.add("Sign in", [status] { status->setText("Signing in…"); });
        },
        [](Journey& j) {
            j.type("User name", "alex");
            j.click("Sign in").waitFor("Signed in as alex", 3);
        });
    EXPECT_TRUE(anyHolds(messages, {"step click \"Sign in\": its road's next state never came",
                                    "wait for \"Signed in as alex\": it never showed",
                                    "the click changed only something else"}))
        << joined(messages);
    EXPECT_FALSE(anyHolds(messages, {"step wait for"})) << joined(messages);
}

// A button that nothing answers is reported by the sweep after any step:
// one without an action, one whose action is empty, one in a tappable card
// (the card never sees the button's click). The live Sign in is not.
TEST(HarnessChecks, TheSweepReportsEveryDeadButtonInSight) {
    const auto messages = walked(
        [](Form& form) {
            auto status = form.status;
            form.add("Sign in", [status] { status->setText("Signed in as alex"); });
            form.add("Forgot password", {});
            form.add("Need help", {})->addAction(ControlEvent::touchUpInside, ControlActions::Handler());
            auto card = std::make_shared<View>();
            card->setFixedHeight(60);
            auto more = std::make_shared<Button>();
            more->setTitle("Show more");
            more->setFrame({16, 8, 200, 44});
            card->addSubview(more);
            card->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([status](GestureRecognizer&) {
                status->setText("Card opened");
            }));
            form.column->addArrangedSubview(card);
        },
        [](Journey& j) { j.waitFor("Show more"); });
    for (const char* dead : {"Forgot password", "Need help", "Show more"}) {
        EXPECT_TRUE(anyHolds(messages, {std::string("a control that answers nothing: button \"") + dead + "\""}))
            << dead << "\n" << joined(messages);
    }
    EXPECT_FALSE(anyHolds(messages, {"answers nothing: button \"Sign in\""})) << joined(messages);
}

// Buttons a screen reader cannot name (nothing at all, a sign) are reported by
// the sweep after the step, and among what a screen reader hears of the screen.
TEST(HarnessChecks, TheSweepReportsButtonsAScreenReaderCannotName) {
    const auto messages = walked(
        [](Form& form) {
            auto status = form.status;
            form.add("", [status] { status->setText("Tapped"); });
            form.add("→", [status] { status->setText("Next"); });
        },
        [](Journey& j) { j.waitFor("Not signed in yet"); });
    for (const char* title : {"\"\" named", "\"→\" named"}) {
        EXPECT_TRUE(anyHolds(messages, {"a control a screen reader cannot name: ", title}))
            << title << "\n" << joined(messages);
    }
    EXPECT_TRUE(anyHolds(messages, {"what a screen reader hears is wrong"})) << joined(messages);
}

// An alert that Escape does not close fails the step that closes it that way.
TEST(HarnessChecks, AnAlertThatDoesNotCloseFailsItsStep) {
    const auto messages = walked(
        [](Form& form) {
            auto screen = form.screen;
            form.add("Remove card", [screen] {
                // Two answers and neither a Cancel: Escape has nothing to close it by.
                auto alert = AlertController::make("Remove this card?", "You can add it again later.");
                alert->addAction(AlertAction::make("Keep"));
                alert->addAction(AlertAction::make("Remove", AlertAction::Style::destructive));
                screen->present(alert, false);
            });
        },
        // Given three seconds to close, not a journey's thirty: it never closes.
        [](Journey& j) { j.alertClosesBy("Remove card", {"Escape"}, 0, 3); });
    EXPECT_TRUE(anyHolds(messages, {"the alert closes"})) << joined(messages);
}

// A sheet of a document's pages laid over the window, as a preview shows a
// page it drew: blank, or with the bill's words drawn on it.
QLabel* showPage(const QString& name, bool withWords) {
    QWidget* root = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible()) root = top;
    }
    EXPECT_TRUE(root);
    if (!root) return nullptr;
    QPixmap sheet(300, 200);
    sheet.fill(Qt::white);
    if (withWords) {
        QPainter painter(&sheet);
        painter.setPen(Qt::black);
        painter.drawText(QRect(16, 16, 268, 168), Qt::TextWordWrap,
                         "Monthly bill\nYour total due is $84.20, due Jan 15.\nAutopay is on for the card ending 4242.");
    }
    auto* page = new QLabel(root);
    page->setObjectName(name);
    page->setPixmap(sheet);
    page->setGeometry(45, 320, 300, 200);
    page->show();
    page->raise();
    return page;
}

// A page that is blank on the screen is not taken for the document shown;
// one with its words drawn is, until a sheet that draws words of its own
// covers it (as an alert over a preview does): something is drawn where the
// page is, but not the page.
TEST(HarnessChecks, ABlankOrCoveredPageFailsTheWaitForTheDocument) {
    Form form;
    Journey j;
    const auto blank = reported([&] {
        j.open(form.window);
        j.waitFor("Not signed in yet");
        showPage("page-0", false);
        j.waitForDocumentPage(3);
    });
    EXPECT_TRUE(anyHolds(blank, {"a page of the document shows: not within"})) << joined(blank);
    QLabel* page = nullptr;
    const auto drawn = reported([&] {
        page = showPage("page-1", true);
        j.waitForDocumentPage(3);
    });
    EXPECT_TRUE(drawn.empty()) << joined(drawn);
    ASSERT_TRUE(page);
    const auto covered = reported([&] {
        auto* sheet = new QLabel("Remove this card?\nIt pays your bill on the 15th.", page->parentWidget());
        sheet->setStyleSheet("background: #f0f0f0; color: black; padding: 12px;");
        sheet->setGeometry(page->geometry().adjusted(-20, -20, 20, 20));
        sheet->show();
        sheet->raise();
        j.waitForDocumentPage(3);
    });
    EXPECT_TRUE(anyHolds(covered, {"a page of the document shows: not within"})) << joined(covered);
}

// In-app web pages served to the web engine: a page titled "Offer" that draws
// nothing (a blank white page) and one titled "Offer details" with words on it.
struct WebPages {
    testsupport::LoopbackServer server;
    WebPages() {
        server.get("/blank", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html><head><title>Offer</title></head><body style=\"background:white\"></body></html>",
                                 "text/html");
        });
        server.get("/words", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html><head><title>Offer details</title></head><body style=\"background:white\">"
                                 "<h1>Spring upgrade days</h1><p>Up to $300 off a new phone with a trade-in.</p>"
                                 "</body></html>",
                                 "text/html");
        });
    }
};

// Whether an in-app web page holds the document titled `title`, drawn or not.
bool namedWebPage(const QString& title) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (w->inherits("QWebEngineView") && w->property("title").toString() == title) return true;
        }
    }
    return false;
}

// An in-app web page below the form's fields, showing `url`.
void addWebPage(Form& form, const std::string& url) {
    auto page = std::make_shared<WebView>(Rect{0, 0, 390, 240});
    LayoutHints hints;
    hints.height = 240;
    page->setLayoutHints(hints);
    form.column->addArrangedSubview(page);
    page->followLink(url);
}

// A web page counts as shown by its title only once something of it is drawn
// on the screen: the blank page fails the wait for it and the click on it,
// the page with words passes the wait. (One journey: the web engine starts
// once in a process.)
TEST(HarnessChecks, ABlankWebPageFailsTheWaitAndTheClickForIt) {
    if (::geteuid() == 0) setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox", 0);
    WebPages pages;
    Form form;
    Journey j;
    const auto blank = reported([&] {
        j.open(form.window);
        j.waitFor("Not signed in yet");
        addWebPage(form, pages.server.url("/blank"));
        // The page's title comes once the engine has loaded it; it draws nothing.
        j.waitUntil([] { return namedWebPage("Offer"); }, "the blank page is loaded");
        j.waitForWebPage("Offer", 5);
    });
    EXPECT_TRUE(anyHolds(blank, {"the web page \"Offer\" shows: not within"})) << joined(blank);
    const auto clicked = reported([&] { j.clickWebPage("Offer", 5); });
    EXPECT_TRUE(anyHolds(clicked, {"click the web page \"Offer\": the page shows: not within"})) << joined(clicked);
    const auto drawn = reported([&] {
        addWebPage(form, pages.server.url("/words"));
        j.waitForWebPage("Offer details");
    });
    EXPECT_TRUE(drawn.empty()) << joined(drawn);
}

// On a Spanish desktop, an English word of the tables inside a Spanish line
// is reported with the line, and so is a line of such words alone (no text
// of the tables reads so); the same line all in Spanish, a line of neither
// language (a name and an amount), one English word alone (a person's
// own, in an address) and a plan's name are not.
TEST(HarnessChecks, TheSweepReportsAnEnglishWordInsideASpanishLine) {
    Journey::speakLanguage("es_US.UTF-8");
    const auto messages = walked(
        [](Form& form) {
            for (const char* line : {"Límite: $1,025.50 of $2,000.00", "Límite: $1,025.50 de $2,000.00", "Alex Tester $84.20",
                                     "PAYMENT DUE", "Unit 4", "Detalles del plan, Unlimited Start"}) {
                auto label = std::make_shared<Label>();
                label->setText(line);
                form.column->addArrangedSubview(label);
            }
        },
        [](Journey& j) { j.waitFor("Not signed in yet"); });
    EXPECT_TRUE(anyHolds(messages, {"English words (\"of\") in a Spanish text: \"Límite: $1,025.50 of $2,000.00\""}))
        << joined(messages);
    EXPECT_TRUE(anyHolds(messages, {"English words (\"payment\", \"due\") in a Spanish text: \"PAYMENT DUE\""}))
        << joined(messages);
    EXPECT_FALSE(anyHolds(messages, {"Límite: $1,025.50 de"})) << joined(messages);
    EXPECT_FALSE(anyHolds(messages, {"Alex Tester"})) << joined(messages);
    EXPECT_FALSE(anyHolds(messages, {"Unit 4"})) << joined(messages);
    EXPECT_FALSE(anyHolds(messages, {"Unlimited Start"})) << "a plan's name is the carrier's in either language";
}

// The layout sweep: a text cut short with "…", an amount split over two
// lines ("-" above "$5.00"), a row of buttons running past the window's edge
// and a text jammed against a button are each reported; a text that wraps
// between its words, and a row that fits, are not.
TEST(HarnessChecks, TheSweepReportsAWindowsLayoutAsAPersonWouldTripOverIt) {
    const auto messages = walked(
        [](Form& form) {
            auto cut = std::make_shared<Label>();
            cut->setText("Días restantes en el periodo de facturación");
            cut->setFixedWidth(120);
            form.column->addArrangedSubview(cut);
            auto amount = std::make_shared<Label>();
            amount->setText("-$5.00");
            amount->setNumberOfLines(0);
            amount->setFixedWidth(30);
            form.column->addArrangedSubview(amount);
            auto wraps = std::make_shared<Label>();
            wraps->setText("A text that goes on over lines between its words");
            wraps->setNumberOfLines(0);
            wraps->setFixedWidth(150);
            form.column->addArrangedSubview(wraps);
            for (const auto& [titles, spacing] : {std::pair{std::vector<std::string>{"Tienda favorita", "Cómo llegar", "Llamar"}, 12.0},
                                                  std::pair{std::vector<std::string>{"Olvidé"}, 0.0}}) {
                auto row = std::make_shared<StackView>();
                row->setAxis(StackView::Axis::horizontal);
                row->setSpacing(spacing);
                if (spacing == 0) {
                    auto lead = std::make_shared<Label>();
                    lead->setText("Forgot");
                    // Its words end where the button begins.
                    lead->setTextAlignment(TextAlignment::right);
                    row->addArrangedSubview(lead);
                }
                for (const auto& title : titles) {
                    auto button = std::make_shared<Button>();
                    button->setTitle(title);
                    button->addAction(ControlEvent::touchUpInside, [] {});
                    if (spacing > 0) button->setFixedWidth(170);
                    row->addArrangedSubview(button);
                }
                form.column->addArrangedSubview(row);
            }
        },
        [](Journey& j) { j.waitFor("Not signed in yet"); });
    EXPECT_TRUE(anyHolds(messages, {"a text cut short", "Días restantes en el periodo de facturación"})) << joined(messages);
    EXPECT_TRUE(anyHolds(messages, {"a word split over two lines: \"-\" | \"$5.00\""})) << joined(messages);
    EXPECT_TRUE(anyHolds(messages, {"drawn past the side of its page", "\"Llamar\""})) << joined(messages);
    EXPECT_TRUE(anyHolds(messages, {"a text jammed against a control: \"Forgot\""})) << joined(messages);
    EXPECT_FALSE(anyHolds(messages, {"goes on over lines"})) << joined(messages);
    EXPECT_FALSE(anyHolds(messages, {"\"Tienda favorita\""})) << joined(messages);
}

// A card too low for what it holds cuts it: a line of its text at its foot,
// a button at its foot; a scroll bar laid over a line of chips hides their
// foot. Looking the screen over at a desktop's widths and back wheels the
// page from its top to its end: a cut far below the first sight is found
// there, at each width, and the window ends at a phone's width. A card tall
// enough for its text is no fault.
TEST(HarnessChecks, TheSweepReportsWhatACardCutsAllTheWayDownThePage) {
    int width = 0;
    const auto messages = walked(
        [](Form& form) {
            auto scroll = std::make_shared<ScrollView>();
            auto page = std::make_shared<StackView>();
            page->setAxis(StackView::Axis::vertical);
            page->setSpacing(24);
            const auto card = [](const std::shared_ptr<View>& inside, double height) {
                auto box = std::make_shared<StackView>();
                box->setAxis(StackView::Axis::vertical);
                box->setBackgroundColor(Color::white());
                box->setFixedHeight(height);
                box->addArrangedSubview(inside);
                return box;
            };
            auto whole = std::make_shared<Label>();
            whole->setText("Your total due");
            page->addArrangedSubview(card(whole, 60));
            for (int i = 0; i < 30; ++i) {
                auto line = std::make_shared<Label>();
                line->setText("Line " + std::to_string(i + 1) + " of the statement");
                page->addArrangedSubview(line);
            }
            auto address = std::make_shared<Label>();
            address->setText("Billing address\n12 Main St\nNew York, NY 10001");
            address->setNumberOfLines(0);
            page->addArrangedSubview(card(address, 30));
            auto pay = std::make_shared<Button>();
            pay->setTitle("Make a payment");
            pay->setFixedHeight(60);
            pay->addAction(ControlEvent::touchUpInside, [] {});
            page->addArrangedSubview(card(pay, 40));
            scroll->addSubview(page);
            form.screen->view()->addSubview(scroll);
        },
        [&width](Journey& j) {
            j.waitFor("Your total due").lookAcrossWidths({1024, 375});
            width = j.shownAt("Not signed in yet") ? 375 : 0;
        });
    for (const char* wide : {"1024 px wide", "375 px wide"}) {
        EXPECT_TRUE(anyHolds(messages, {wide, "a line of text", "New York, NY 10001"})) << joined(messages);
        EXPECT_TRUE(anyHolds(messages, {wide, "a control cut at its foot", "\"Make a payment\""})) << joined(messages);
    }
    EXPECT_FALSE(anyHolds(messages, {"Your total due"})) << joined(messages);
    EXPECT_EQ(width, 375) << "back at a phone's width";
}

// Rows "Stop 0" … "Stop n-1" of a list; a tap on one tells which in `status`.
class Stops final : public TableViewDataSource, public TableViewDelegate {
public:
    Stops(int count, std::shared_ptr<Label> status) : count_(count), status_(std::move(status)) {}
    int numberOfRowsInSection(TableView&, int) override { return count_; }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView& table, const IndexPath& ip) override {
        auto cell = table.dequeueReusableCell("stop");
        cell->textLabel()->setText("Stop " + std::to_string(ip.row));
        return cell;
    }
    void didSelectRowAt(TableView&, const IndexPath& ip) override {
        status_->setText("Picked stop " + std::to_string(ip.row));
    }

private:
    int count_;
    std::shared_ptr<Label> status_;
};

// A row out of sight in a list that scrolls inside its own height, by a bar
// of its own rather than a scroll area's: the journey wheels the list until
// the row shows, as a person would, and clicks it.
TEST(HarnessChecks, ARowOutOfSightInAListWithItsOwnBarIsWheeledIntoSight) {
    auto stops = std::make_shared<Stops>(0, nullptr);
    const auto messages = walked(
        [&stops](Form& form) {
            auto table = std::make_shared<TableView>(Rect{0, 0, 390, 360});
            table->setFixedHeight(360);
            table->registerCell("stop", [] { return std::make_shared<TableViewCell>(); });
            stops = std::make_shared<Stops>(40, form.status);
            table->setDataSource(stops);
            table->setDelegate(stops);
            form.column->addArrangedSubview(table);
        },
        [](Journey& j) { j.click("Stop 37").waitFor("Picked stop 37"); });
    EXPECT_TRUE(messages.empty()) << joined(messages);
}

// A page or link the Sandbox answers 404 is reported after the step that
// asked for it, a gateway call's 404 and the web engine's icon request are not.
TEST(HarnessChecks, TheSweepReportsAPageThatAnswers404) {
    const auto messages = walked([](Form&) {},
                                 [](Journey& j) {
                                     httplib::Client client(j.sandbox().baseUrl());
                                     client.set_read_timeout(10, 0);
                                     for (const char* path : {"/es/web/support/nowhere", "/es/web/support/search",
                                                              "/favicon.ico", "/api/digital/nowhere"}) {
                                         client.Get(path);
                                     }
                                     j.waitFor("Not signed in yet");
                                 });
    EXPECT_TRUE(anyHolds(messages, {"a page or link that answers 404: GET /es/web/support/nowhere"})) << joined(messages);
    for (const char* asked : {"/es/web/support/search", "/favicon.ico", "/api/digital/nowhere"}) {
        EXPECT_FALSE(anyHolds(messages, {std::string("404: GET ") + asked})) << asked << "\n" << joined(messages);
    }
}

// A desktop that a screen reader listens to has an accessibility bus of its
// own, its socket in the journey's runtime folder: two runs of the journeys at
// once never meet on one bus (where the program's keys wait on the other
// reader's registry and never reach the window).
TEST(HarnessChecks, TheScreenReadersAccessibilityBusIsTheJourneysOwn) {
    Journey j;
    j.listenWithScreenReader();
    std::string address;
    if (FILE* asked = ::popen("dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus "
                              "org.a11y.Bus.GetAddress 2>&1",
                              "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, asked)) address += buffer;
        ::pclose(asked);
    }
    const auto runtime = (platform::AppContainer::root() / "run").string();
    EXPECT_NE(address.find("unix:path=" + runtime + "/"), std::string::npos)
        << "the accessibility bus is not in the journey's runtime folder " << runtime << ": " << address;
}

// The program finds the desktop's session bus in its environment, as on a
// person's desktop: the journey's own, its socket in the journey's runtime
// folder, answering. Without one the bus library starts one for the display
// itself (dbus-launch), forked from Qt's bus thread, where a child of the
// checked build can hang on a lock the fork copied.
TEST(HarnessChecks, TheProgramsSessionBusIsTheJourneysOwn) {
    Journey j;
    j.launch().waitFor(Journey::word("Continue"));
    const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string address = named ? named : "(none)";
    const auto runtime = (platform::AppContainer::root() / "run").string();
    EXPECT_EQ(address.rfind("unix:path=" + runtime + "/", 0), 0u)
        << "the session bus is not in the journey's runtime folder " << runtime << ": " << address;
    EXPECT_EQ(std::system("dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                          "org.freedesktop.DBus.GetId >/dev/null 2>&1"),
              0)
        << "the session bus at " << address << " does not answer";
}

// The presses the X server brought while no window had the system's focus.
class UnfocusedPresses final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && event->spontaneous() && receiver->isWindowType() &&
            !QGuiApplication::focusWindow()) {
            ++count;
        }
        return false;
    }
};

// A dialog over the form closes (the X server alone then leaves no window
// focused, where a desktop's window manager gives the form the focus back):
// the next click goes to the form once it has the focus again.
TEST(HarnessChecks, AClickAfterADialogClosedGoesToAFocusedWindow) {
    UnfocusedPresses presses;
    const auto messages = walked(
        [](Form& form) {
            auto status = form.status;
            form.add("Ask", [] {
                auto* dialog = new QDialog(QApplication::activeWindow());
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                auto* done = new QPushButton("Done", dialog);
                (new QVBoxLayout(dialog))->addWidget(done);
                QObject::connect(done, &QPushButton::clicked, dialog, &QDialog::accept);
                dialog->open();
            });
            form.add("Next", [status] { status->setText("Next pressed"); });
        },
        [&presses](Journey& j) {
            qApp->installEventFilter(&presses);
            j.type("User name", "alex");  // the form is heard before the dialog covers it
            j.click("Ask").waitFor("Done");
            j.click("Done").waitGone("Done");
            j.click("Next").waitFor("Next pressed");
            qApp->removeEventFilter(&presses);
        });
    EXPECT_TRUE(messages.empty()) << joined(messages);
    EXPECT_EQ(presses.count, 0) << "a click went to the form while no window had the system's focus";
}

// With a busy screen reader holding each key (the window gets a key only
// once the reader let it pass, one after another), Shift+Tab to a control
// stops on it: the journey looks where the focus went once the whole press,
// its Shift too, has reached the window, so Return presses what was asked.
// Typing with capitals (Shift again) keeps the keys after it in step.
TEST(HarnessChecks, ShiftTabThroughKeysAReaderHoldsStopsOnTheControlAsked) {
    const auto messages = walked(
        [](Form& form) {
            auto status = form.status;
            for (const char* title : {"First", "Second", "Third", "Fourth"}) {
                const std::string pressed = std::string(title) + " pressed";
                form.add(title, [status, pressed] { status->setText(pressed); });
            }
        },
        [](Journey& j) {
            j.click("First").waitFor("First pressed");  // the window takes the keyboard
            j.holdKeysAsABusyReader(120);
            j.tabTo("Second", true).press("Return").waitFor("Second pressed");
            j.tabTo("User name", true).typeKeys("AlexAB");
            j.tabTo("Fourth", true).press("Return").waitFor("Fourth pressed");
        });
    EXPECT_TRUE(messages.empty()) << joined(messages);
}

// A program beside the journey that says more than a pipe holds (the shipped
// program announces every screen: a long run of rounds says a line or more a
// click) while nobody waits for its lines keeps running: it does not stop at
// a write until someone reads. What it said is all there for a later wait.
TEST(HarnessChecks, AProgramThatSaysMoreThanAPipeHoldsRunsOnWhileNobodyWaitsForItsLines) {
    constexpr int kLines = 4000;  // about 150 KB, twice or more what a pipe holds
    journeys::BackgroundProgram chatty;
    std::string why;
    ASSERT_TRUE(chatty.start({"sh", "-c",
                              "i=0; while [ $i -lt " + std::to_string(kLines) +
                                  " ]; do echo \"screen: BillingViewController number $i\"; i=$((i+1)); done; echo last"},
                             "/dev/null", why))
        << why;
    const int process = static_cast<int>(::syscall(SYS_pidfd_open, chatty.pid(), 0));
    ASSERT_GE(process, 0);
    pollfd ended{process, POLLIN, 0};
    EXPECT_EQ(::poll(&ended, 1, 20000), 1) << "the program still runs: it waits for someone to read what it said";
    ::close(process);
    std::vector<std::string> lines;
    const auto last = chatty.awaitLine(
        [&lines](const std::string& line) {
            lines.push_back(line);
            return line == "last";
        },
        5);
    EXPECT_EQ(last, std::optional<std::string>("last"));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines + 1));
    EXPECT_EQ(lines.front(), "screen: BillingViewController number 0");
    EXPECT_EQ(lines[kLines - 1], "screen: BillingViewController number " + std::to_string(kLines - 1));
}

// The widgets told an empty name or value on the accessibility bus.
std::vector<std::string>& toldNothing() {
    static std::vector<std::string> told;
    return told;
}

// On a desktop whose screen reader listens, views that come into the window
// without a name or a value tell the reader nothing: a new screen whose every
// unnamed panel was told an empty name and value flooded a listening reader,
// which dropped the screen's title it had not said yet.
TEST(HarnessChecks, ViewsWithoutANameTellAScreenReaderNothing) {
    toldNothing().clear();
    const auto messages = walked(
        [](Form& form) {
            auto status = form.status;
            auto column = form.column;
            form.add("Sign in", [status, column] {
                status->setText("Signed in as alex");
                auto card = std::make_shared<View>();
                for (int i = 0; i < 3; ++i) card->addSubview(std::make_shared<View>());
                column->addArrangedSubview(card);
            });
        },
        [](Journey& j) {
            std::string why;
            ASSERT_TRUE(journeys::SessionBus::sayAScreenReaderRuns(why)) << why;
            j.waitFor("Not signed in yet");
            ASSERT_TRUE(QAccessible::isActive()) << "the window is not told to the accessibility bus";
            const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
                auto* widget = qobject_cast<QWidget*>(event->object());
                if (!widget) return;
                if ((event->type() == QAccessible::NameChanged && widget->accessibleName().isEmpty()) ||
                    (event->type() == QAccessible::DescriptionChanged && widget->accessibleDescription().isEmpty())) {
                    toldNothing().push_back(widget->metaObject()->className());
                }
            });
            j.click("Sign in").waitFor("Signed in as alex");
            QAccessible::installUpdateHandler(previous);
        });
    EXPECT_TRUE(messages.empty()) << joined(messages);
    EXPECT_TRUE(toldNothing().empty()) << toldNothing().size() << " empty names or values told, the first to a "
                                       << (toldNothing().empty() ? "" : toldNothing().front());
}

} // namespace harness_checks
