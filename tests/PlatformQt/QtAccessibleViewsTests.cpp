#include "QtTestApplication.hpp"

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtKeyboardFocus.hpp"
#include "Platform/Qt/QtLinkStops.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CheckBox.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/GestureRecognizerDelegate.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroUICommon/Views/FloatRatingView.hpp"
#include "VeltroUICommon/Views/MessageView.hpp"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace qt_accessible_views_tests {

// The widgets a screen reader finds walking the window's accessible tree.
std::vector<QObject*> heard(QWidget* root) {
    std::vector<QObject*> found;
    std::vector<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(root)};
    while (!open.empty()) {
        auto* face = open.back();
        open.pop_back();
        if (!face) continue;
        found.push_back(face->object());
        for (int i = 0; i < face->childCount(); ++i) open.push_back(face->child(i));
    }
    return found;
}

// A billing screen with a card that answers a tap (its text in a label
// inside), a section heading and a control that is switched off.
class QtAccessibleViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        qtTestApplication();
        loop = TestRunLoop::install();
        screen->setTitle("Billing");
        auto stack = std::make_shared<StackView>();
        stack->setAxis(StackView::Axis::vertical);
        screen->view()->addSubview(stack);
        heading->setText("Your bill");
        heading->setAccessibilityTraits(AccessibilityTraits::header);
        stack->addArrangedSubview(heading);
        auto caption = std::make_shared<Label>();
        caption->setText("Autopay");
        card->addSubview(caption);
        card->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([this](GestureRecognizer&) { ++cardTaps; }));
        stack->addArrangedSubview(card);
        locked->setAccessibilityLabel("Paper bills");
        locked->setEnabled(false);
        locked->setUserInteractionEnabled(false);
        stack->addArrangedSubview(locked);
        nav = NavigationController::make(screen);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        renderer = std::make_unique<QtRenderer>(window);
        renderer->widget()->resize(390, 700);
        renderer->widget()->show();
        renderer->update();
    }
    void TearDown() override { renderer.reset(); }

    QAccessibleInterface* faceOf(const View& view) {
        QWidget* widget = renderer->widgetFor(view);
        return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }
    // Words set justified, so that their long words may break between syllables.
    static AttributedString hyphenated(const std::string& words) {
        TextAttributes justified;
        justified.paragraph = ParagraphStyle{.alignment = TextAlignment::justified, .hyphenationFactor = 1.0};
        return AttributedString(words, justified);
    }
    // Puts the text on the screen and draws it; the text edit that shows it.
    QTextEdit* drawn(const std::shared_ptr<TextView>& body) {
        screen->view()->addSubview(body);
        loop->runUntilIdle();
        renderer->update();
        return qobject_cast<QTextEdit*>(renderer->widgetFor(*body));
    }

    std::shared_ptr<TestRunLoop> loop;
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<NavigationController> nav;
    std::shared_ptr<Label> heading = std::make_shared<Label>();
    std::shared_ptr<View> card = std::make_shared<View>();
    std::shared_ptr<Control> locked = std::make_shared<Control>();
    std::unique_ptr<QtRenderer> renderer;
    int cardTaps = 0;
};

TEST_F(QtAccessibleViewsTest, ViewsAreSaidWithTheRoleNameAndStateOfWhatTheyDo) {
    const struct {
        const char* what;
        std::shared_ptr<View> view;
        QAccessible::Role role;
        QString name;
        bool disabled;
    } cases[] = {
        {"a card that answers a tap, named by its text", card, QAccessible::Button, "Autopay", false},
        {"a header", heading, QAccessible::Heading, "Your bill", false},
        {"a control switched off", locked, QAccessible::Button, "Paper bills", true},
    };
    for (const auto& c : cases) {
        auto* face = faceOf(*c.view);
        ASSERT_NE(face, nullptr) << c.what;
        EXPECT_EQ(face->role(), c.role) << c.what;
        EXPECT_EQ(face->text(QAccessible::Name), c.name) << c.what;
        EXPECT_EQ(face->state().disabled, c.disabled) << c.what;
    }
}

// A heading that shows no text (its content not there) is no heading: a screen
// reader announced an empty one. It is a heading again once it has its text.
TEST_F(QtAccessibleViewsTest, AHeadingWithoutTextIsNoHeading) {
    for (const std::string& text : {std::string(), std::string(" "), std::string("Your bill")}) {
        SCOPED_TRACE("'" + text + "'");
        heading->setText(text);
        renderer->update();
        auto* face = faceOf(*heading);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role() == QAccessible::Heading, !text.empty() && text != " ");
    }
}

TEST_F(QtAccessibleViewsTest, ACardThatOpensSaysWhetherItIsOpen) {
    const struct {
        std::uint32_t traits;
        bool expandable, expanded, collapsed;
    } cases[] = {
        {AccessibilityTraits::none, false, false, false},
        {AccessibilityTraits::expandable, true, false, true},
        {AccessibilityTraits::expandable | AccessibilityTraits::expanded, true, true, false},
    };
    for (const auto& c : cases) {
        card->setAccessibilityTraits(c.traits);
        renderer->update();
        auto* face = faceOf(*card);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Button) << c.traits;
        EXPECT_EQ(face->state().expandable, c.expandable) << c.traits;
        EXPECT_EQ(face->state().expanded, c.expanded) << c.traits;
        EXPECT_EQ(face->state().collapsed, c.collapsed) << c.traits;
    }
}

// A box a person ticks is a check box, said ticked or not; stars that only
// show a rating are read, not pressed; stars a person picks from act.
TEST_F(QtAccessibleViewsTest, CheckBoxesAndStarsAreSaidAsWhatTheyAre) {
    auto box = std::make_shared<CheckBox>();
    box->setAccessibilityLabel("Jordan's phone");
    auto shown = std::make_shared<veltroui::FloatRatingView>();
    shown->setAccessibilityLabel("Customer rating");
    shown->setRating(4.5);
    auto picked = std::make_shared<veltroui::FloatRatingView>();
    picked->setAccessibilityLabel("Rate the call");
    picked->setEditable(true);
    for (const auto& view : std::vector<std::shared_ptr<View>>{box, shown, picked}) screen->view()->addSubview(view);
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked);
        box->setSelected(ticked);
        renderer->update();
        auto* face = faceOf(*box);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::CheckBox);
        EXPECT_TRUE(face->state().checkable);
        EXPECT_EQ(face->state().checked, ticked);
        EXPECT_FALSE(face->state().selected) << "a tick is said as checked";
    }
    auto* stars = faceOf(*shown);
    ASSERT_NE(stars, nullptr);
    EXPECT_NE(stars->role(), QAccessible::Button);
    EXPECT_FALSE(stars->actionInterface() &&
                 stars->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    auto* choice = faceOf(*picked);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->role(), QAccessible::Button);
}

// A text that answers a tap as a whole is reached by Tab, and Space or
// Return on it is the tap; a text that does nothing is no stop.
TEST_F(QtAccessibleViewsTest, ATextThatAnswersATapIsReachedByTabAndTheKeysTapIt) {
    int taps = 0;
    auto more = std::make_shared<Label>();
    more->setText("Some features are not available for government accounts. More info");
    more->setUserInteractionEnabled(true);
    more->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++taps; }));
    screen->view()->addSubview(more);
    renderer->update();
    QWidget* label = renderer->widgetFor(*more);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(renderer->widgetFor(*heading)->focusPolicy(), Qt::NoFocus);
    for (const auto key : {Qt::Key_Space, Qt::Key_Return}) {
        label->setFocus(Qt::TabFocusReason);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(label, &press);
        loop->runUntilIdle();
    }
    EXPECT_EQ(taps, 2);
}

TEST_F(QtAccessibleViewsTest, AScreenReadersPressTapsTheCard) {
    auto* face = faceOf(*card);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    ASSERT_TRUE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    loop->runUntilIdle();
    EXPECT_EQ(cardTaps, 1);
}

TEST_F(QtAccessibleViewsTest, TheWindowIsNamedAfterTheScreenOnTopAndHidesTheOneItCovers) {
    auto* window = QAccessible::queryAccessibleInterface(renderer->widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), "Billing");
    QObject* cardWidget = renderer->widgetFor(*card);
    ASSERT_NE(cardWidget, nullptr);
    const auto before = heard(renderer->widget());
    EXPECT_NE(std::find(before.begin(), before.end(), cardWidget), before.end());

    auto payment = std::make_shared<ViewController>();
    payment->setTitle("Payment");
    payment->setModalPresentationStyle(ViewController::ModalPresentationStyle::fullScreen);
    screen->present(payment, false);
    loop->runUntilIdle();
    renderer->update();
    EXPECT_EQ(window->text(QAccessible::Name), "Payment");
    const auto now = heard(renderer->widget());
    ASSERT_NE(renderer->widgetFor(*card), nullptr) << "the covered screen is still drawn";
    EXPECT_EQ(std::find(now.begin(), now.end(), renderer->widgetFor(*card)), now.end()) << "the covered card is heard";
}

// A soft hyphen (where a long word may break) is drawn at most, never said:
// a label, a card said by its label and a button read the whole word.
TEST_F(QtAccessibleViewsTest, SoftHyphensAreNotSaid) {
    const std::string privacy = "Pri\u00ADvacy Pol\u00ADicy";
    heading->setText(privacy);
    auto caption = std::dynamic_pointer_cast<Label>(card->subviews().front());
    ASSERT_TRUE(caption);
    caption->setText(privacy);
    locked->setAccessibilityLabel(privacy);
    loop->runUntilIdle();
    renderer->update();
    for (const View* view : {static_cast<const View*>(heading.get()), static_cast<const View*>(card.get()),
                             static_cast<const View*>(locked.get())}) {
        auto* face = faceOf(*view);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->text(QAccessible::Name), "Privacy Policy");
    }
    // A link inside a text is a stop of its own, named by the link's whole words.
    auto agreement = std::make_shared<Label>();
    AttributedString text("Read our " + privacy + " today");
    TextAttributes link;
    link.link = "app://privacy";
    text.addAttributes(*text.find(privacy), link);
    agreement->setAttributedText(text);
    agreement->setLinkHandler([](const std::string&) {});
    screen->view()->addSubview(agreement);
    loop->runUntilIdle();
    renderer->update();
    QStringList stops;
    for (auto* w : renderer->widget()->findChildren<QWidget*>()) {
        if (QtLinkStops::isStop(w)) stops.push_back(w->accessibleName());
    }
    EXPECT_EQ(stops, QStringList{"Privacy Policy"});
}

// A link inside a read-only text is read with the text around it. A text
// that is the link's words alone ("View agreement", a notice that opens its
// explanation) was read three times as the focus came to its link: "View
// agreement read only text.", "View agreement", "View agreement link.". It
// is said once, by the link; a text with other words keeps them to read.
TEST_F(QtAccessibleViewsTest, ATextThatIsOneLinkAloneIsSaidOnceByTheLink) {
    struct Case {
        std::string words;
        std::string link;
        bool readAsText;
    };
    const Case cases[] = {
        {"View agreement", "View agreement", false},
        {"Read the agreement before you sign", "agreement", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        // Set up as a notice that opens something is: its words are its label, it is a link, a tap opens it.
        auto body = std::make_shared<TextView>(Rect{16, 400, 340, 40});
        AttributedString text(c.words);
        TextAttributes link;
        link.link = std::string();
        text.addAttributes(*text.find(c.link), link);
        body->setEditable(false);
        body->setScrollEnabled(false);
        body->setAttributedText(text);
        body->setAccessibilityLabel(c.words);
        body->setAccessibilityTraits(AccessibilityTraits::link);
        body->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([](GestureRecognizer&) {}));
        auto* edit = drawn(body);
        ASSERT_TRUE(edit);
        QStringList stops;
        for (auto* w : QtKeyboardFocus::controlsIn(renderer->widget())) {
            if (edit->isAncestorOf(w)) stops.push_back(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name));
        }
        EXPECT_EQ(stops, QStringList{QString::fromStdString(c.link)}) << "the link is the text's one stop";
        auto* face = faceOf(*body);
        ASSERT_TRUE(face);
        if (c.readAsText) {
            EXPECT_EQ(face->role(), QAccessible::EditableText);
            ASSERT_TRUE(face->textInterface());
            EXPECT_EQ(face->textInterface()->text(0, face->textInterface()->characterCount()).toStdString(), c.words);
        } else {
            EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "") << "the text around the link says its words again";
            EXPECT_EQ(face->textInterface(), nullptr) << "the text around the link reads its words again";
            EXPECT_NE(face->role(), QAccessible::EditableText);
        }
        body->removeFromSuperview();
        loop->runUntilIdle();
        renderer->update();
    }
}

// Qt's line edit tells a screen reader every text typed, deleted or replaced
// in it, as it is: the reader spoke each character of a password and of a
// security code typed. A field that shows a secret by its marks tells the
// marks it shows; a field that shows its text tells the text. (Qt tells the
// handler in place only while a screen reader listens; the test hands it the
// events Qt's line edit makes as the keys type, delete and replace.)
TEST_F(QtAccessibleViewsTest, ASecretFieldTellsAScreenReaderItsMarksNotItsCharacters) {
    const QAccessible::UpdateHandler told = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(told);
    ASSERT_NE(told, nullptr) << "nothing stands between Qt's line edit and the screen reader";
    std::vector<std::pair<QAccessible::Event, QString>> heard;
    QtAccessibleViews::tellThrough([&heard](QAccessibleEvent* event) {
        if (event->type() == QAccessible::TextInserted) {
            heard.emplace_back(event->type(), static_cast<QAccessibleTextInsertEvent*>(event)->textInserted());
        } else if (event->type() == QAccessible::TextRemoved) {
            heard.emplace_back(event->type(), static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved());
        } else if (event->type() == QAccessible::TextUpdated) {
            auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
            heard.emplace_back(event->type(), update->textRemoved() + ">" + update->textInserted());
        } else {
            heard.emplace_back(event->type(), QString());
        }
    });
    for (const bool secret : {true, false}) {
        SCOPED_TRACE(secret ? "a secret" : "a plain text");
        auto field = std::make_shared<TextField>(Rect{16, 400, 200, 40});
        field->setSecureTextEntry(secret);
        screen->view()->addSubview(field);
        loop->runUntilIdle();
        renderer->update();
        auto* edit = qobject_cast<QLineEdit*>(renderer->widgetFor(*field));
        ASSERT_TRUE(edit);
        heard.clear();
        QAccessibleTextInsertEvent typed(edit, 0, "4");
        told(&typed);
        QAccessibleTextRemoveEvent deleted(edit, 0, "4");
        told(&deleted);
        QAccessibleTextUpdateEvent replaced(edit, 0, "48", "9137");
        told(&replaced);
        QAccessibleTextCursorEvent moved(edit, 4);
        told(&moved);
        const QChar mark(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit));
        const auto shown = [&](const QString& text) { return secret ? QString(text.size(), mark) : text; };
        const std::vector<std::pair<QAccessible::Event, QString>> expected = {
            {QAccessible::TextInserted, shown("4")},
            {QAccessible::TextRemoved, shown("4")},
            {QAccessible::TextUpdated, shown("48") + ">" + shown("9137")},
            {QAccessible::TextCaretMoved, QString()},
        };
        ASSERT_EQ(heard.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(heard[i].first, expected[i].first) << i;
            EXPECT_EQ(heard[i].second.toStdString(), expected[i].second.toStdString()) << i;
        }
        field->removeFromSuperview();
        loop->runUntilIdle();
        renderer->update();
    }
    QtAccessibleViews::tellThrough(nullptr);
}

// A styled text set again as it was (a chat's rows configured anew when its
// list reloads, as it does when a form's dialog closes) is left as it is.
// Filled in again, each line's caret moved and a screen reader was told of
// every move (Qt tells a listening reader of a text view's caret even with its
// signals blocked; the offscreen platform has no reader, so the test reads the
// document's revision): with a chat's lines the burst was enough for the
// reader to drop the notice of the agent's next line. A styled text that
// changed is still shown as it now reads.
TEST_F(QtAccessibleViewsTest, AStyledTextSetAgainUnchangedIsNotFilledInAgain) {
    const auto styled = [](const std::string& words) {
        TextAttributes bold;
        bold.font = Font::boldSystemFont(15);
        AttributedString text(words);
        text.addAttributes(*text.find("Ann:"), bold);
        return text;
    };
    const std::vector<std::string> said = {"Ann: Hi, I am Ann.", "Ann: What is the ZIP code of the account?"};
    std::vector<std::shared_ptr<TextView>> lines;
    std::vector<QTextEdit*> edits;
    for (const auto& words : said) {
        auto line = std::make_shared<TextView>();
        line->setEditable(false);
        line->setScrollEnabled(false);
        line->setAttributedText(styled(words));
        lines.push_back(line);
        edits.push_back(drawn(line));
        ASSERT_TRUE(edits.back());
    }
    const int firstRevision = edits[0]->document()->revision();
    const int secondRevision = edits[1]->document()->revision();
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->setAttributedText(styled(said[i]));
    loop->runUntilIdle();
    renderer->update();
    EXPECT_EQ(edits[0]->document()->revision(), firstRevision) << "the text was filled in again";
    EXPECT_EQ(edits[1]->document()->revision(), secondRevision) << "the text was filled in again";

    lines[0]->setAttributedText(styled("Ann: Is this about your last bill?"));
    loop->runUntilIdle();
    renderer->update();
    EXPECT_EQ(edits[0]->toPlainText().toStdString(), "Ann: Is this about your last bill?");
    EXPECT_TRUE(edits[0]->document()->begin().begin().fragment().charFormat().font().bold()) << "still styled";
    EXPECT_EQ(edits[1]->toPlainText().toStdString(), said[1]);
    EXPECT_EQ(edits[1]->document()->revision(), secondRevision);
}

// Read-only text away from the focus tells a screen reader nothing of its
// text set or its caret moved (a reader that fell behind on a chat's lines
// set anew dropped the next line's notice); read-only text with the focus,
// and a field to type in, still tell it all. (Qt tells the handler in place
// only while a screen reader listens; the test hands it the events Qt's text
// edit makes as its text is set.)
TEST_F(QtAccessibleViewsTest, ReadOnlyTextAwayFromTheFocusTellsAScreenReaderNothingOfItsText) {
    const QAccessible::UpdateHandler told = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(told);
    ASSERT_NE(told, nullptr);
    std::vector<QAccessible::Event> heard;
    QtAccessibleViews::tellThrough([&heard](QAccessibleEvent* event) { heard.push_back(event->type()); });
    auto line = std::make_shared<TextView>();
    line->setEditable(false);
    line->setText("Ann: Is this about your last bill?");
    auto field = std::make_shared<TextView>();
    field->setEditable(true);
    field->setText("Hi");
    auto* lineEdit = drawn(line);
    auto* fieldEdit = drawn(field);
    ASSERT_TRUE(lineEdit && fieldEdit);
    QApplication::setActiveWindow(renderer->widget());
    const auto tellSetting = [&](QTextEdit* edit) {
        heard.clear();
        QAccessibleTextUpdateEvent set(edit, 0, "Ann: What is the ZIP code?", "Ann: Is this about your last bill?");
        told(&set);
        QAccessibleTextCursorEvent moved(edit, 0);
        told(&moved);
        QAccessibleEvent named(edit, QAccessible::NameChanged);
        told(&named);
        return heard;
    };
    const std::vector<QAccessible::Event> all = {QAccessible::TextUpdated, QAccessible::TextCaretMoved,
                                                 QAccessible::NameChanged};
    fieldEdit->setFocus();
    EXPECT_EQ(tellSetting(lineEdit), std::vector<QAccessible::Event>{QAccessible::NameChanged})
        << "read-only text away from the focus";
    lineEdit->setFocus();
    ASSERT_TRUE(lineEdit->hasFocus());
    EXPECT_EQ(tellSetting(lineEdit), all) << "read-only text a person has clicked into";
    EXPECT_EQ(tellSetting(fieldEdit), all) << "a field to type in, away from the focus";
    QtAccessibleViews::tellThrough(nullptr);
}

// A row that answers a tap by ticking its check box (a line to choose, its
// name, number and address beside the box) was two stops: a push button named
// by all its texts ("Alex's phone, Alex's phone, 555-555-0100 push button"),
// which Space ticked without a word, then the box. It is one stop, the box,
// said with its state; the row says nothing itself. A row with another
// control of its own stays a stop.
TEST_F(QtAccessibleViewsTest, ARowThatTicksItsBoxIsReachedAtTheBox) {
    struct Case {
        const char* what;
        bool boxFirst;
        bool withButton;
        QStringList stops;
    };
    const Case cases[] = {
        {"box at the start", true, false, {"Alex's phone, 555-555-0100"}},
        {"box at the end", false, false, {"Alex's phone, 555-555-0100"}},
        {"another control beside", true, true,
         {"Alex's phone, 555-555-0100, Jordan's phone, 555-555-0103, Details", "Alex's phone, 555-555-0100", "Details"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto row = std::make_shared<StackView>(Rect{0, 420, 390, 60});
        row->setAxis(StackView::Axis::horizontal);
        auto box = std::make_shared<CheckBox>();
        box->setAccessibilityLabel("Alex's phone, 555-555-0100");
        auto texts = std::make_shared<StackView>();
        texts->setAxis(StackView::Axis::vertical);
        for (const char* text : {"Jordan's phone", "555-555-0103"}) {
            auto label = std::make_shared<Label>();
            label->setText(text);
            texts->addArrangedSubview(label);
        }
        if (c.boxFirst) row->addArrangedSubview(box);
        row->addArrangedSubview(texts);
        if (!c.boxFirst) row->addArrangedSubview(box);
        if (c.withButton) {
            auto details = std::make_shared<Button>();
            details->setTitle("Details");
            row->addArrangedSubview(details);
        }
        int ticks = 0;
        row->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&ticks](GestureRecognizer&) { ++ticks; }));
        screen->view()->addSubview(row);
        loop->runUntilIdle();
        renderer->update();
        QWidget* shown = renderer->widgetFor(*row);
        ASSERT_TRUE(shown);
        QStringList stops;
        for (auto* w : QtKeyboardFocus::controlsIn(renderer->widget())) {
            if (w == shown || shown->isAncestorOf(w)) stops.push_back(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name));
        }
        EXPECT_EQ(stops.join(" | ").toStdString(), c.stops.join(" | ").toStdString());
        if (!c.withButton) {
            auto* face = QAccessible::queryAccessibleInterface(shown);
            EXPECT_NE(face->role(), QAccessible::Button) << "the row is said as a button of its own";
            EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "");
        }
        row->removeFromSuperview();
        loop->runUntilIdle();
        renderer->update();
    }
}

// A text drawn hyphenated holds soft hyphens where its long words may break;
// a screen reader reads it whole, without them, its lines, selection and
// caret at the offsets of the text it reads.
TEST_F(QtAccessibleViewsTest, AHyphenatedTextIsReadWithoutItsSoftHyphens) {
    const std::string words =
        "With your permission, Veltro uses your device's location and how you use our network to improve service.";
    auto body = std::make_shared<TextView>(Rect{16, 400, 160, 200});
    body->setAttributedText(hyphenated(words));
    body->setEditable(false);
    auto* edit = drawn(body);
    ASSERT_TRUE(edit);
    ASSERT_TRUE(edit->toPlainText().contains(QChar(0x00AD))) << "the text is drawn hyphenated";

    auto* face = faceOf(*body);
    ASSERT_TRUE(face && face->textInterface());
    auto* text = face->textInterface();
    const QString read = QString::fromStdString(words);
    EXPECT_EQ(text->text(0, text->characterCount()), read);
    EXPECT_FALSE(face->text(QAccessible::Value).contains(QChar(0x00AD)));
    // Line by line, each line is the text's own, none is the line before the
    // offset asked for (where a line breaks just past a soft hyphen), and
    // each is read in whole words: the words broken where a line is drawn
    // are read with the line they end on.
    QStringList lines;
    std::vector<std::pair<int, int>> spans;
    for (int offset = 0, start = 0, end = 0; offset < text->characterCount(); offset = std::max(end, offset + 1)) {
        const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        EXPECT_EQ(line, read.mid(start, end - start));
        EXPECT_GT(end, offset) << "the line at " << offset;
        EXPECT_TRUE(start == 0 || read.at(start - 1).isSpace()) << "a line begins in a word: " << line.toStdString();
        lines.push_back(line);
        spans.emplace_back(start, end);
    }
    EXPECT_EQ(lines.join(' ').simplified().toStdString(), read.toStdString());
    ASSERT_GT(lines.size(), 2);
    // Each offset of a line reads that line; the lines before and after it are its neighbours.
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const auto [from, to] = spans[static_cast<std::size_t>(l)];
        for (int offset = from; offset < to; ++offset) {
            int start = 0;
            int end = 0;
            EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).toStdString(),
                      lines[l].toStdString())
                << offset;
            if (l > 0) {
                EXPECT_EQ(text->textBeforeOffset(offset, QAccessible::LineBoundary, &start, &end).toStdString(),
                          lines[l - 1].toStdString())
                    << offset;
            }
            if (l + 1 < lines.size()) {
                EXPECT_EQ(text->textAfterOffset(offset, QAccessible::LineBoundary, &start, &end).toStdString(),
                          lines[l + 1].toStdString())
                    << offset;
            }
        }
    }
    // "location" stands past several soft hyphens in the document.
    const int location = static_cast<int>(read.indexOf("location"));
    text->setSelection(0, location, location + 8);
    int from = 0;
    int to = 0;
    text->selection(0, &from, &to);
    EXPECT_EQ(text->text(from, to), "location");
    EXPECT_EQ(edit->textCursor().selectedText().remove(QChar(0x00AD)), "location") << "the document's own word is selected";
    text->setCursorPosition(location);
    EXPECT_EQ(text->cursorPosition(), location);
    int start = 0;
    int end = 0;
    text->attributes(location, &start, &end);
    EXPECT_LE(start, location);
    EXPECT_GT(end, location);
    EXPECT_LE(end, text->characterCount());
}

// A hyphenated text changed after it was read is read anew: its words, its
// length and the offsets of its words are those of the new text, whether the
// program set it or the person typed into it.
TEST_F(QtAccessibleViewsTest, AHyphenatedTextIsReadAnewOnceItChanges) {
    const std::string before =
        "With your permission, Veltro uses your device's location and how you use our network to improve service.";
    const std::string after =
        "Without your permission, Veltro keeps your device's whereabouts and how you use our network to itself.";
    const struct {
        const char* how;
        std::function<void(TextView&, QAccessibleEditableTextInterface&)> change;
        QString read;
    } cases[] = {
        {"set by the program",
         [&](TextView& view, QAccessibleEditableTextInterface&) { view.setAttributedText(hyphenated(after)); },
         QString::fromStdString(after)},
        {"typed by the person",
         [](TextView&, QAccessibleEditableTextInterface& typed) { typed.insertText(0, "Yes. "); },
         "Yes. " + QString::fromStdString(before)},
        {"a word taken out by the person",
         [](TextView&, QAccessibleEditableTextInterface& typed) { typed.deleteText(0, 5); },
         QString::fromStdString(before).mid(5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        auto body = std::make_shared<TextView>(Rect{16, 400, 160, 200});
        body->setAttributedText(hyphenated(before));
        auto* edit = drawn(body);
        ASSERT_TRUE(edit);
        ASSERT_TRUE(edit->toPlainText().contains(QChar(0x00AD))) << "the text is drawn hyphenated";
        auto* face = faceOf(*body);
        ASSERT_TRUE(face && face->textInterface() && face->editableTextInterface());
        auto* text = face->textInterface();
        ASSERT_EQ(text->text(0, text->characterCount()).toStdString(), before);

        c.change(*body, *face->editableTextInterface());
        loop->runUntilIdle();
        renderer->update();
        ASSERT_EQ(renderer->widgetFor(*body), edit) << "the same text edit shows the new text";
        ASSERT_EQ(faceOf(*body), face);
        EXPECT_EQ(text->characterCount(), c.read.size());
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), c.read.toStdString());
        const int network = static_cast<int>(c.read.indexOf("network"));
        int start = 0;
        int end = 0;
        EXPECT_EQ(text->textAtOffset(network, QAccessible::WordBoundary, &start, &end).toStdString(), "network");
        EXPECT_EQ(start, network);
        body->removeFromSuperview();
        loop->runUntilIdle();
        renderer->update();
    }
}

// A field's line is one run of attributes: a screen reader that reads the
// line run by run (for each run's language) reads all of it. A secret is
// said as a password field and none of its letters are read.
TEST_F(QtAccessibleViewsTest, AFieldIsReadWholeAndASecretNotAtAll) {
    auto amount = std::make_shared<TextField>(Rect{16, 400, 300, 40});
    amount->setText("182.45");
    auto password = std::make_shared<TextField>(Rect{16, 450, 300, 40});
    password->setSecureTextEntry(true);
    password->setText("owner-pass");
    for (const auto& field : {amount, password}) screen->view()->addSubview(field);
    loop->runUntilIdle();
    renderer->update();

    auto* line = faceOf(*amount);
    ASSERT_TRUE(line && line->textInterface());
    auto* text = line->textInterface();
    ASSERT_EQ(text->characterCount(), 6);
    // The run at each offset is the whole line, as a reader reads it.
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 6)) << "at " << offset;
    }
    EXPECT_EQ(text->text(0, text->characterCount()), "182.45");
    EXPECT_EQ(line->role(), QAccessible::EditableText);
    EXPECT_FALSE(line->state().passwordEdit);

    auto* secret = faceOf(*password);
    ASSERT_TRUE(secret && secret->textInterface());
    EXPECT_TRUE(secret->state().passwordEdit);
    EXPECT_EQ(secret->textInterface()->text(0, secret->textInterface()->characterCount()), "");
    int start = 0;
    int end = 0;
    EXPECT_EQ(secret->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end), "");
}

// What a screen reader writes into a field is typed into it: the field's
// own text takes it, as it takes keys.
TEST_F(QtAccessibleViewsTest, AScreenReadersEditOfAFieldReachesTheField) {
    auto city = std::make_shared<TextField>(Rect{16, 400, 300, 40});
    city->setText("Austin");
    screen->view()->addSubview(city);
    loop->runUntilIdle();
    renderer->update();
    auto* face = faceOf(*city);
    ASSERT_TRUE(face && face->editableTextInterface());
    face->editableTextInterface()->insertText(6, " TX");
    loop->runUntilIdle();
    EXPECT_EQ(city->text(), "Austin TX");
    face->editableTextInterface()->replaceText(0, 6, "Dallas");
    loop->runUntilIdle();
    EXPECT_EQ(city->text(), "Dallas TX");
    face->editableTextInterface()->deleteText(6, 99);
    loop->runUntilIdle();
    EXPECT_EQ(city->text(), "Dallas");
}

// The tab bar's buttons are tabs, the current one selected, and the state
// follows the tab chosen.
TEST_F(QtAccessibleViewsTest, TheTabsSayWhichOneIsCurrent) {
    auto shop = std::make_shared<ViewController>();
    shop->setTitle("Shop");
    auto shopNav = NavigationController::make(shop);
    nav->tabBarItem().title = "Billing";
    shopNav->tabBarItem().title = "Shop";
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({nav, shopNav});
    window->setRootViewController(tabs);
    const auto selectedTabs = [&] {
        loop->runUntilIdle();
        renderer->update();
        std::vector<std::string> selected;
        for (auto* b : renderer->widget()->findChildren<QPushButton*>()) {
            if (b->text() != "Billing" && b->text() != "Shop") continue;
            auto* face = QAccessible::queryAccessibleInterface(b);
            EXPECT_EQ(face->role(), QAccessible::PageTab) << b->text().toStdString();
            EXPECT_TRUE(face->state().selectable);
            if (face->state().selected) selected.push_back(face->text(QAccessible::Name).toStdString());
        }
        return selected;
    };
    EXPECT_EQ(selectedTabs(), std::vector<std::string>{"Billing"});
    tabs->setSelectedIndex(1);
    EXPECT_EQ(selectedTabs(), std::vector<std::string>{"Shop"});
}

// A choice made on a view already shown (a plan picked, a row chosen, a box
// ticked, a choice taken back) is told to a screen reader as a change of the
// widget's selected or checked state, once; a view shown for the first time
// or drawn again unchanged tells nothing.
TEST_F(QtAccessibleViewsTest, AChoiceMadeIsToldAsAChangeOfItsState) {
    struct Told {
        QObject* object;
        bool selected, checked;
    };
    std::vector<Told> told;
    QtAccessibleViews::tellThrough([&](QAccessibleEvent* event) {
        if (event->type() != QAccessible::StateChanged) return;
        const auto changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        told.push_back({event->object(), changed.selected != 0, changed.checked != 0});
    });
    auto box = std::make_shared<CheckBox>();
    box->setAccessibilityLabel("I agree");
    screen->view()->addSubview(box);
    auto plan = std::make_shared<View>();
    plan->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([](GestureRecognizer&) {}));
    screen->view()->addSubview(plan);
    renderer->update();
    EXPECT_TRUE(told.empty()) << "shown for the first time";

    const struct {
        const char* what;
        std::function<void()> make;
        View* view;
        bool selected, checked;
    } cases[] = {
        {"a control selected", [&] { locked->setSelected(true); }, locked.get(), true, false},
        {"the control let go", [&] { locked->setSelected(false); }, locked.get(), true, false},
        {"a box ticked", [&] { box->setSelected(true); }, box.get(), false, true},
        {"a card marked selected",
         [&] { plan->setAccessibilityTraits(AccessibilityTraits::button | AccessibilityTraits::selected); }, plan.get(),
         true, false},
        {"the card drawn again as it is", [&] { plan->setAccessibilityLabel("Protection"); }, nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        c.make();
        renderer->update();
        if (!c.view) {
            EXPECT_TRUE(told.empty());
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].object, renderer->widgetFor(*c.view));
        EXPECT_EQ(told[0].selected, c.selected);
        EXPECT_EQ(told[0].checked, c.checked);
    }
    QtAccessibleViews::tellThrough({});
}

// A screen drawn again tells a screen reader only of the names and values
// that changed: one told of every widget at each chat line or typing dot falls
// behind and drops what it is told, the new line with the rest.
TEST_F(QtAccessibleViewsTest, AScreenDrawnAgainTellsOnlyTheNamesAndValuesThatChanged) {
    std::vector<std::pair<QObject*, QAccessible::Event>> told;
    QtAccessibleViews::tellThrough([&](QAccessibleEvent* event) {
        if (event->type() == QAccessible::NameChanged || event->type() == QAccessible::DescriptionChanged) {
            told.emplace_back(event->object(), event->type());
        }
    });
    const struct {
        const char* what;
        std::function<void()> make;
        std::vector<std::pair<QObject*, QAccessible::Event>> expected;
    } cases[] = {
        {"drawn again as it is", [] {}, {}},
        {"the heading's text changed", [&] { heading->setText("Your last bill"); },
         {{renderer->widgetFor(*heading), QAccessible::NameChanged}}},
        {"the control given a value", [&] { locked->setAccessibilityValue("Off"); },
         {{renderer->widgetFor(*locked), QAccessible::DescriptionChanged}}},
        {"drawn again after the changes", [] {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        c.make();
        renderer->update();
        EXPECT_EQ(told, c.expected);
    }
    QtAccessibleViews::tellThrough({});
}

// What a view holds is said as a person reads it: one option of several is a
// radio button, picked or not; a named group of options (a chooser) is a
// group, not a window's frame; a card that acts is a button even when it
// holds buttons put aside; a card with stars says the rating they show.
TEST_F(QtAccessibleViewsTest, OptionsGroupsAndCardsAreSaidAsAPersonReadsThem) {
    const auto tappable = [](const std::shared_ptr<View>& view) {
        view->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([](GestureRecognizer&) {}));
        return view;
    };
    const auto option = [&](const std::string& name, bool picked) {
        auto view = tappable(std::make_shared<View>());
        view->setAccessibilityLabel(name);
        view->setAccessibilityTraits(AccessibilityTraits::choice |
                                     (picked ? AccessibilityTraits::selected : AccessibilityTraits::none));
        return view;
    };
    auto pickup = option("Pick up in a store", true);
    auto shipping = option("Standard shipping", false);
    auto topic = std::make_shared<TableViewCell>();
    topic->setAccessibilityLabel("My bill");
    topic->setAccessibilityTraits(AccessibilityTraits::choice);
    topic->setAccessoryType(TableViewCell::AccessoryType::checkmark);
    auto chooser = std::make_shared<StackView>();
    chooser->setAccessibilityLabel("Device memory");
    chooser->addArrangedSubview(std::make_shared<Label>());
    auto more = veltroui::MessageView::make();
    more->messageLabel()->setText("Continue shopping");
    tappable(more);
    auto phone = tappable(std::make_shared<StackView>());
    auto model = std::make_shared<Label>();
    model->setText("Testphone 13");
    auto stars = std::make_shared<veltroui::FloatRatingView>();
    stars->setAccessibilityLabel("Customer rating");
    stars->setRating(4.5);
    std::static_pointer_cast<StackView>(phone)->addArrangedSubview(model);
    std::static_pointer_cast<StackView>(phone)->addArrangedSubview(stars);
    for (const auto& view : std::vector<std::shared_ptr<View>>{pickup, shipping, topic, chooser, more, phone}) {
        screen->view()->addSubview(view);
    }
    loop->runUntilIdle();
    renderer->update();

    const struct {
        const char* what;
        View* view;
        QAccessible::Role role;
        QString name;
        bool checked;
    } cases[] = {
        {"the option picked", pickup.get(), QAccessible::RadioButton, "Pick up in a store", true},
        {"an option not picked", shipping.get(), QAccessible::RadioButton, "Standard shipping", false},
        {"a row that shows the check", topic.get(), QAccessible::RadioButton, "My bill", true},
        {"a chooser", chooser.get(), QAccessible::Grouping, "Device memory", false},
        {"a card with its buttons put aside", more.get(), QAccessible::Button, "Continue shopping", false},
        {"a card with stars", phone.get(), QAccessible::Button, "Testphone 13, Customer rating, 4.5 of 5 stars", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* face = faceOf(*c.view);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), c.role);
        EXPECT_EQ(face->text(QAccessible::Name), c.name);
        EXPECT_EQ(face->state().checked, c.checked);
        EXPECT_FALSE(face->state().selected) << "an option is said picked by its check";
    }
}

// Takes the taps on its view only, none on what the view holds.
class TapsBeside final : public GestureRecognizerDelegate {
public:
    explicit TapsBeside(const View* sheet) : sheet_(sheet) {}
    bool gestureRecognizerShouldReceive(GestureRecognizer&, const View* touched) override {
        for (const View* v = touched; v; v = v->superview().get()) {
            if (v == sheet_) return false;
        }
        return true;
    }

private:
    const View* sheet_;
};

// The dimmed room around a sheet closes it on a tap beside the sheet: it is
// no button named by all the sheet holds; the sheet's field and buttons are
// each said by their own.
TEST_F(QtAccessibleViewsTest, TheRoomAroundASheetIsNoButton) {
    auto room = std::make_shared<View>();
    auto sheet = std::make_shared<StackView>();
    sheet->setAxis(StackView::Axis::vertical);
    auto title = std::make_shared<Label>();
    title->setText("ZIP code");
    auto go = std::make_shared<Control>();
    go->setAccessibilityLabel("Continue");
    sheet->addArrangedSubview(title);
    sheet->addArrangedSubview(go);
    // The sheet sits in the room's own layout, below what the room holds first.
    auto holder = std::make_shared<StackView>();
    holder->addArrangedSubview(sheet);
    room->addSubview(holder);
    auto closes = std::make_shared<TapGestureRecognizer>([](GestureRecognizer&) {});
    auto beside = std::make_shared<TapsBeside>(sheet.get());
    closes->setDelegate(beside);
    room->addGestureRecognizer(closes);
    screen->view()->addSubview(room);
    loop->runUntilIdle();
    renderer->update();
    auto* face = faceOf(*room);
    ASSERT_NE(face, nullptr);
    EXPECT_NE(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), "");
    auto* button = faceOf(*go);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), "Continue");
}

// A captioned row made one element whose switch takes the row's name says it
// once, at the switch (a screen reader told the row as a named panel, then
// the switch by the same name); a row whose switch has a name of its own
// keeps its name, which tells what the switch belongs to.
TEST_F(QtAccessibleViewsTest, ARowsNameTakenByItsSwitchIsSaidOnce) {
    const struct {
        const char* row;
        const char* switchLabel;
        std::string rowSays;
        std::string switchSays;
    } cases[] = {
        {"Show password", "", "", "Show password"},
        {"Delivery updates", "Text me", "Delivery updates", "Text me"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto row = std::make_shared<StackView>();
        row->setAxis(StackView::Axis::horizontal);
        auto caption = std::make_shared<Label>();
        caption->setText(c.row);
        auto toggle = std::make_shared<Switch>();
        toggle->setAccessibilityLabel(c.switchLabel);
        row->addArrangedSubview(caption);
        row->addArrangedSubview(toggle);
        row->setIsAccessibilityElement(true);
        row->setAccessibilityLabel(c.row);
        screen->view()->addSubview(row);
        loop->runUntilIdle();
        renderer->update();
        auto* face = faceOf(*row);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name).toStdString(), c.rowSays);
        const auto stops = QtKeyboardFocus::controlsIn(renderer->widgetFor(*row));
        ASSERT_EQ(stops.size(), 1u) << "one stop, at the switch";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(stops[0])->text(QAccessible::Name).toStdString(), c.switchSays);
        row->removeFromSuperview();
    }
}

// A locked switch is off for the keys and a screen reader as for the
// pointer: said disabled, no Tab stop; unlocked again, it is both once more.
TEST_F(QtAccessibleViewsTest, ALockedSwitchIsSaidDisabledAndIsNoStop) {
    auto toggle = std::make_shared<Switch>();
    toggle->setAccessibilityLabel("Save to my wallet");
    toggle->setOn(true);
    toggle->setEnabled(false);
    screen->view()->addSubview(toggle);
    loop->runUntilIdle();
    renderer->update();
    QWidget* widget = renderer->widgetFor(*toggle);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->isEnabled());
    EXPECT_TRUE(faceOf(*toggle)->state().disabled);
    const auto isStop = [&] {
        const auto stops = QtKeyboardFocus::controlsIn(renderer->widgetFor(*screen->view()));
        return std::find(stops.begin(), stops.end(), widget) != stops.end();
    };
    EXPECT_FALSE(isStop());
    toggle->setEnabled(true);
    loop->runUntilIdle();
    renderer->update();
    EXPECT_TRUE(widget->isEnabled());
    EXPECT_FALSE(faceOf(*toggle)->state().disabled);
    EXPECT_TRUE(isStop());
    toggle->removeFromSuperview();
}

// A field in its caption's row: the row, made one element named by the
// caption, and the column inside it that holds the caption and the field are
// no panels of that name (a screen reader said "Street address panel." twice
// before "Street address text."); the field says it. A row whose field has a
// name of its own keeps its name, which tells what the field belongs to.
TEST_F(QtAccessibleViewsTest, AFieldsNameIsSaidOnceNotAgainByThePanelsAroundIt) {
    const struct {
        const char* row;
        const char* fieldLabel;
        std::string rowSays;
        std::string fieldSays;
    } cases[] = {
        {"Street address", "", "", "Street address"},
        {"Billing address", "ZIP code", "Billing address", "ZIP code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto row = std::make_shared<StackView>();
        auto column = std::make_shared<StackView>();
        column->setAxis(StackView::Axis::vertical);
        auto caption = std::make_shared<Label>();
        caption->setText(c.row);
        auto field = std::make_shared<TextField>();
        field->setAccessibilityLabel(c.fieldLabel);
        column->addArrangedSubview(caption);
        column->addArrangedSubview(field);
        row->addArrangedSubview(column);
        row->setIsAccessibilityElement(true);
        row->setAccessibilityLabel(c.row);
        screen->view()->addSubview(row);
        loop->runUntilIdle();
        renderer->update();
        auto* rowFace = faceOf(*row);
        auto* columnFace = faceOf(*column);
        auto* fieldFace = faceOf(*field);
        ASSERT_TRUE(rowFace && columnFace && fieldFace);
        EXPECT_EQ(rowFace->text(QAccessible::Name).toStdString(), c.rowSays);
        EXPECT_EQ(columnFace->text(QAccessible::Name).toStdString(), "") << "it has no name of its own";
        EXPECT_EQ(fieldFace->text(QAccessible::Name).toStdString(), c.fieldSays);
        row->removeFromSuperview();
    }
}

} // namespace qt_accessible_views_tests
