#include "../QtRenderTestSupport.hpp"

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Window.hpp"

#include <QScrollBar>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace platform;

namespace qt_text_view_adapter_tests {

class NoDigits : public TextViewDelegate {
public:
    bool refuseDigits = false;
    int changes = 0;
    bool textViewShouldChangeText(TextView&, TextRange, const std::string& text) override {
        return !refuseDigits || text.find_first_of("0123456789") == std::string::npos;
    }
    void textViewDidChange(TextView&) override { ++changes; }
};

struct NoteScreen {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 600});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<TextView> note = std::make_shared<TextView>();
    std::shared_ptr<Label> status = std::make_shared<Label>();
    std::shared_ptr<NoDigits> delegate = std::make_shared<NoDigits>();

    NoteScreen() {
        screen->setTitle("Delivery note");
        auto stack = std::make_shared<StackView>();
        stack->setAxis(StackView::Axis::vertical);
        stack->setSpacing(8);
        stack->setLayoutMargins({16, 16, 16, 16});
        status->setText("Not saved");
        stack->addArrangedSubview(status);
        note->setDelegate(delegate);
        stack->addArrangedSubview(note);
        screen->view()->addSubview(stack);
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
    }
};

using QtTextViewAdapterTest = qttest::QtWindowTest;


TEST_F(QtTextViewAdapterTest, TypingReachesTheViewAndTheNextChangeKeepsIt) {
    NoteScreen fixture;
    QtRenderer renderer(fixture.window);
    renderer.widget()->show();
    qttest::settle();
    auto* edit = qobject_cast<QTextEdit*>(renderer.widgetFor(*fixture.note));
    ASSERT_TRUE(edit);

    QTest::keyClicks(edit, "Leave at the door");
    EXPECT_EQ(fixture.note->text(), "Leave at the door");
    EXPECT_GT(fixture.delegate->changes, 0);
    EXPECT_TRUE(fixture.note->isEditing()) << "typing started editing";

    // A change of the view itself (not of its text) is drawn again: the typing stays.
    fixture.note->setTextColor(Color{0.2, 0.2, 0.6, 1});
    fixture.status->setText("Saved");
    renderer.update();
    EXPECT_EQ(edit->toPlainText(), "Leave at the door");

    // The text the program sets shows.
    fixture.note->setText("Ring twice");
    renderer.update();
    EXPECT_EQ(edit->toPlainText(), "Ring twice");

    // A keystroke the delegate refuses is undone in the window too.
    fixture.delegate->refuseDigits = true;
    QTest::keyClicks(edit, "7");
    EXPECT_EQ(fixture.note->text(), "Ring twice");
    EXPECT_EQ(edit->toPlainText(), "Ring twice");
    EXPECT_GT(qttest::saveGrab(renderer.widget(), "text-view-typed"), 1000u);

    // A view that is not editable takes no typing.
    fixture.note->setEditable(false);
    renderer.update();
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(fixture.note->text(), "Ring twice");
}

// Pixels of `image` not of the base colour: what is drawn on the field.
int drawnPixels(const QImage& image, QColor base) {
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) drawn += qttest::alike(image.pixelColor(x, y), base, 24) ? 0 : 1;
    }
    return drawn;
}

// A text view's placeholder is drawn by Qt as a placeholder over an empty
// text, never as the text, and said as the field's description (not twice
// when it is the field's name too).
TEST_F(QtTextViewAdapterTest, APlaceholderIsDrawnOverAnEmptyTextAndSaidAsTheDescription) {
    NoteScreen fixture;
    QtRenderer renderer(fixture.window);
    renderer.widget()->show();
    qttest::settle();
    auto* edit = qobject_cast<QTextEdit*>(renderer.widgetFor(*fixture.note));
    ASSERT_TRUE(edit);
    const int bare = drawnPixels(qttest::pixels(edit->viewport()), QColor(Qt::white));

    fixture.note->setPlaceholder("Tell us more");
    renderer.update();
    qttest::settle();
    EXPECT_EQ(edit->toPlainText(), "");
    EXPECT_EQ(edit->placeholderText(), "Tell us more");
    EXPECT_EQ(edit->accessibleDescription(), "Tell us more");
    EXPECT_GT(drawnPixels(qttest::pixels(edit->viewport()), QColor(Qt::white)), bare + 20) << "the placeholder is drawn";

    QTest::keyClicks(edit, "Calls drop");
    renderer.update();
    EXPECT_EQ(fixture.note->text(), "Calls drop");
    EXPECT_EQ(edit->toPlainText(), "Calls drop");

    fixture.note->setAccessibilityLabel("Tell us more");
    renderer.update();
    EXPECT_EQ(edit->accessibleName(), "Tell us more");
    EXPECT_EQ(edit->accessibleDescription(), "") << "said once, as the name";
}

// A text view shows its own colours: light text on its dark background, and
// the usual field look again when the background is taken away.
TEST_F(QtTextViewAdapterTest, ATextViewShowsItsOwnTextAndBackgroundColours) {
    NoteScreen fixture;
    fixture.note->setText("Leave it at the door");
    fixture.note->setBackgroundColor(qttest::rgb(0x33, 0x33, 0x33));
    fixture.note->setTextColor(Color::white());
    QtRenderer renderer(fixture.window);
    renderer.widget()->show();
    qttest::settle();
    auto* edit = dynamic_cast<QTextEdit*>(renderer.widgetFor(*fixture.note));
    ASSERT_TRUE(edit);
    const QImage shown = qttest::pixels(edit->viewport());
    EXPECT_TRUE(qttest::alike(shown.pixelColor(shown.width() - 4, shown.height() - 4), QColor(0x33, 0x33, 0x33), 8));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::white));

    fixture.note->setBackgroundColor(std::nullopt);
    renderer.update();
    const QImage plain = qttest::pixels(edit->viewport());
    EXPECT_TRUE(qttest::alike(plain.pixelColor(plain.width() - 4, plain.height() - 4), QColor(Qt::white), 8));
}

// A text view with rounded corners (a chat bubble) or a border of its own (the
// chat's message field) is drawn with them: the corner shows what lies behind
// the view, not a square of its fill or of a frame.
TEST_F(QtTextViewAdapterTest, RoundedCornersAndAnOwnBorderAreDrawnRoundTheText) {
    NoteScreen fixture;
    const QColor fill(0x33, 0x33, 0x33);
    struct Case {
        const char* what;
        bool editable;
        double radius;
        double border;
    };
    const Case cases[] = {
        {"a bubble to read", false, 10, 0},
        {"a field with a border", true, 15, 1},
        // One line is less tall than two radii: its ends are round.
        {"a one-line bubble", false, 30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture.note->setText("Leave it at the door");
        fixture.note->setEditable(c.editable);
        fixture.note->setScrollEnabled(c.editable);
        fixture.note->setBackgroundColor(qttest::rgb(0x33, 0x33, 0x33));
        fixture.note->setCornerRadius(c.radius);
        fixture.note->setBorderWidth(c.border);
        fixture.note->setBorderColor(Color{1, 0, 0, 1});
        QtRenderer renderer(fixture.window);
        renderer.widget()->show();
        qttest::settle();
        auto* edit = dynamic_cast<QTextEdit*>(renderer.widgetFor(*fixture.note));
        ASSERT_TRUE(edit);
        // The window as drawn, where the view stands in it.
        const QImage shown = qttest::pixels(renderer.widget());
        const QRect at(edit->mapTo(renderer.widget(), QPoint(0, 0)), edit->size());
        const QColor behind = shown.pixelColor(at.left() - 2, at.center().y());
        EXPECT_TRUE(qttest::alike(shown.pixelColor(at.right() - 8, at.center().y()), fill, 8))
            << "the fill inside the view's right edge";
        EXPECT_TRUE(qttest::alike(shown.pixelColor(at.topLeft()), behind, 8)) << "the top-left corner shows what lies behind";
        EXPECT_TRUE(qttest::alike(shown.pixelColor(at.bottomRight()), behind, 8)) << "the bottom-right corner too";
        if (c.border > 0) {
            EXPECT_TRUE(qttest::alike(shown.pixelColor(at.left(), at.center().y()), QColor(Qt::red), 60))
                << "the view's own border runs along its side";
        }
    }
}

// The text keeps the room its view asks for from the view's edges, in the
// height the view takes too.
TEST_F(QtTextViewAdapterTest, TheTextKeepsTheRoomItsViewAsksFor) {
    NoteScreen fixture;
    fixture.note->setText("Leave it at the door");
    fixture.note->setEditable(false);
    fixture.note->setScrollEnabled(false);
    fixture.note->setBackgroundColor(qttest::rgb(0x33, 0x33, 0x33));
    fixture.note->setTextColor(Color::white());
    QtRenderer renderer(fixture.window);
    renderer.widget()->show();
    qttest::settle();
    auto* edit = dynamic_cast<QTextEdit*>(renderer.widgetFor(*fixture.note));
    ASSERT_TRUE(edit);
    const int plainHeight = edit->height();
    // Where the first light pixel of the text lies from the view's left and top edges.
    const auto textStart = [&] {
        const QImage shown = qttest::pixels(edit);
        QPoint first(shown.width(), shown.height());
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixelColor(x, y).lightness() > 160) {
                    first.setX(std::min(first.x(), x));
                    first.setY(std::min(first.y(), y));
                }
            }
        }
        return first;
    };
    const QPoint plain = textStart();
    fixture.note->setTextContainerInset({20, 30, 20, 30});
    renderer.update();
    qttest::settle();
    const QPoint inset = textStart();
    EXPECT_GE(inset.x(), 30) << "the text starts past the room at its left";
    EXPECT_GE(inset.y(), 20) << "and below the room at its top";
    EXPECT_LT(inset.x(), 30 + (plain.x() + 4)) << "no further than the glyph's own start";
    EXPECT_GE(edit->height(), plainHeight + 2 * 20 - 2 * 4 - 2) << "the view is taller by the room above and below";

    // New text keeps the room.
    fixture.note->setText("Ring twice");
    renderer.update();
    qttest::settle();
    EXPECT_GE(textStart().x(), 30);
}

// Styled text shows from its first line in a view shorter than the text, as
// plain text does, and new styled text leaves the cursor where it was.
TEST_F(QtTextViewAdapterTest, StyledTextShowsFromItsStartAndKeepsTheCursor) {
    NoteScreen fixture;
    std::string lines;
    for (int i = 1; i <= 12; ++i) lines += "Line " + std::to_string(i) + "\n";
    fixture.note->setEditable(false);
    fixture.note->setAttributedText(AttributedString(lines));
    LayoutHints hints;
    hints.height = 40;
    fixture.note->setLayoutHints(hints);
    QtRenderer renderer(fixture.window);
    renderer.widget()->show();
    qttest::settle();
    auto* edit = dynamic_cast<QTextEdit*>(renderer.widgetFor(*fixture.note));
    ASSERT_TRUE(edit);
    ASSERT_GT(edit->verticalScrollBar()->maximum(), 0) << "the text is taller than the view";
    EXPECT_EQ(edit->verticalScrollBar()->value(), 0) << "shown from its first line";
    EXPECT_EQ(edit->textCursor().position(), 0);

    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(5);
    edit->setTextCursor(cursor);
    fixture.note->setAttributedText(AttributedString("Line A\nLine B"));
    renderer.update();
    qttest::settle();
    EXPECT_EQ(edit->toPlainText(), "Line A\nLine B");
    EXPECT_EQ(edit->textCursor().position(), 5) << "the cursor keeps its place";
    fixture.note->setAttributedText(AttributedString("Hi"));
    renderer.update();
    EXPECT_EQ(edit->textCursor().position(), 2) << "at most the end of a shorter text";
}

// The links of a read-only styled text, as the acknowledgements show them.
class LinkGate : public TextViewDelegate {
public:
    bool allow = true;
    bool textViewShouldInteractWithURL(TextView&, const std::string&) override { return allow; }
};

// A click on a link opens it outside (once its delegate agrees); a click on
// the text around it, or a drag that selects, opens nothing.
TEST_F(QtTextViewAdapterTest, AClickOnALinkOfTheTextOpensItOutside) {
    struct Case {
        const char* name;
        bool onLink;
        bool allowed;
        bool drag;
        bool opens;
        // Clicked again at once: the window delivers the second press as a double click.
        bool twice = false;
    };
    for (const auto& c : {Case{"on the link", true, true, false, true}, Case{"on the text", false, true, false, false},
                          Case{"refused by the delegate", true, false, false, false},
                          Case{"a drag over the link", true, true, true, false},
                          Case{"two clicks in a row on the link", true, true, false, true, true}}) {
        SCOPED_TRACE(c.name);
        Application::resetShared();
        NoteScreen fixture;
        auto gate = std::make_shared<LinkGate>();
        gate->allow = c.allowed;
        fixture.note->setDelegate(gate);
        fixture.note->setEditable(false);
        const std::string before = "JSON for Modern C++\n  ";
        const std::string url = "https://github.com/nlohmann/json";
        AttributedString text(before + url + "\n\nMIT License.");
        TextAttributes link;
        link.link = url;
        text.addAttributes(*text.find(url), link);
        fixture.note->setAttributedText(text);
        QtRenderer renderer(fixture.window);
        renderer.widget()->show();
        qttest::settle();
        auto* edit = dynamic_cast<QTextEdit*>(renderer.widgetFor(*fixture.note));
        ASSERT_TRUE(edit);
        QTextCursor at(edit->document());
        at.setPosition(static_cast<int>(QString::fromStdString(before).size()) + (c.onLink ? 5 : -8));
        const QPoint point = edit->cursorRect(at).center() + QPoint(2, 0);
        if (c.drag) {
            QTest::mousePress(edit->viewport(), Qt::LeftButton, {}, point);
            QTest::mouseMove(edit->viewport(), point + QPoint(40, 0));
            QTest::mouseRelease(edit->viewport(), Qt::LeftButton, {}, point + QPoint(40, 0));
        } else if (c.twice) {
            QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, point);
            const QPointF global = edit->viewport()->mapToGlobal(QPointF(point));
            QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(point), global, Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(edit->viewport(), &second);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(point), global, Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(edit->viewport(), &release);
        } else {
            QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, point);
        }
        loop->runUntilIdle();
        const auto& opened = Application::shared()->openedURLs();
        std::vector<std::string> expected;
        if (c.opens) expected.assign(c.twice ? 2 : 1, url);
        EXPECT_EQ(opened, expected);
    }
    Application::resetShared();
}

// A terms line: its words in link form answer through the delegate (their
// link has no target), and a tap recognizer of the view answers a click
// anywhere else on it.
TEST_F(QtTextViewAdapterTest, ALinkWithoutATargetAsksTheDelegateAndATapRecognizerTakesOtherClicks) {
    class Asked : public TextViewDelegate {
    public:
        std::vector<std::string> links;
        bool textViewShouldInteractWithURL(TextView&, const std::string& link) override {
            links.push_back(link);
            return false;
        }
    };
    NoteScreen fixture;
    auto asked = std::make_shared<Asked>();
    fixture.note->setDelegate(asked);
    fixture.note->setEditable(false);
    const std::string before = "By tapping Authorize you accept the ";
    AttributedString text(before + "Terms and Conditions" + ".");
    TextAttributes link;
    link.link = std::string();
    text.addAttributes(*text.find("Terms and Conditions"), link);
    fixture.note->setAttributedText(text);
    int taps = 0;
    fixture.note->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&taps](GestureRecognizer&) { ++taps; }));
    QtRenderer renderer(fixture.window);
    renderer.widget()->show();
    qttest::settle();
    auto* edit = dynamic_cast<QTextEdit*>(renderer.widgetFor(*fixture.note));
    ASSERT_TRUE(edit);
    auto pointAt = [edit](int position) {
        QTextCursor at(edit->document());
        at.setPosition(position);
        return edit->cursorRect(at).center() + QPoint(2, 0);
    };
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, pointAt(static_cast<int>(before.size()) + 3));
    loop->runUntilIdle();
    EXPECT_EQ(asked->links, std::vector<std::string>{""});
    EXPECT_EQ(taps, 0) << "the link took the click";
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, pointAt(4));
    loop->runUntilIdle();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(asked->links.size(), 1u);
    EXPECT_TRUE(Application::shared()->openedURLs().empty());
}

// A read-only text that does not scroll (a chat line, a statement beside
// its check box) shows no scroll bars, and a click on it outside its link is a
// tap on the row that takes taps; a click on the link is not.
TEST_F(QtTextViewAdapterTest, AReadOnlyTextShowsNoFrameNorScrollBarsAndAClickBesideItsLinkTapsItsRow) {
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 600});
    auto screen = std::make_shared<ViewController>();
    auto row = std::make_shared<StackView>();
    row->setAxis(StackView::Axis::vertical);
    row->setLayoutMargins({16, 16, 16, 16});
    auto statement = std::make_shared<TextView>();
    statement->setEditable(false);
    statement->setScrollEnabled(false);
    AttributedString text("Terms: I have read them and I agree to them, and to everything they say about payments.");
    TextAttributes link;
    link.link = "https://www.veltro.example/terms";
    text.addAttributes({0, 5}, link);
    statement->setAttributedText(text);
    int taps = 0;
    row->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&taps](auto&) { ++taps; }));
    row->addArrangedSubview(statement);
    screen->view()->addSubview(row);
    window->setRootViewController(NavigationController::make(screen));
    window->makeKeyAndVisible();
    QtRenderer renderer(window);
    renderer.widget()->show();
    qttest::settle();
    auto* edit = qobject_cast<QTextEdit*>(renderer.widgetFor(*statement));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(edit->verticalScrollBar()->isVisible());
    EXPECT_EQ(edit->frameWidth(), 0) << "a text to read has no field's frame";
    statement->setEditable(true);
    renderer.update();
    qttest::settle();
    EXPECT_GT(edit->frameWidth(), 0) << "a text to type in has one";
    statement->setEditable(false);
    renderer.update();
    qttest::settle();

    // Beside the link: the row's tap.
    const QRect start = edit->cursorRect(QTextCursor(edit->document()));
    const QPoint beside(edit->viewport()->width() - 24, start.center().y());
    ASSERT_TRUE(edit->anchorAt(beside).isEmpty());
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, beside);
    EXPECT_EQ(taps, 1);
    // On the link: no tap.
    const QPoint onLink(start.right() + 6, start.center().y());
    ASSERT_FALSE(edit->anchorAt(onLink).isEmpty());
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, onLink);
    EXPECT_EQ(taps, 1);
}

} // namespace qt_text_view_adapter_tests

namespace qt_text_view_adapter_tests {

// Shows a grey styled placeholder and clears it when editing begins, as the
// report's note does.
class PlaceholderNote : public TextViewDelegate {
public:
    static constexpr const char* kPlaceholder = "Tell us more";
    void textViewDidBeginEditing(TextView& view) override {
        if (view.text() != kPlaceholder) return;
        view.setText("");
        view.setTextColor(Color::black());
    }
};

// A click on the note takes the focus and begins editing: the placeholder
// goes before the first key, every letter typed stays, and the typed text is
// drawn in the view's own colour, not in the placeholder's grey.
TEST_F(QtTextViewAdapterTest, TypingOverAStyledPlaceholderKeepsEveryLetterInTheViewsColour) {
    NoteScreen fixture;
    auto placeholder = std::make_shared<PlaceholderNote>();
    fixture.note->setDelegate(placeholder);
    fixture.note->setAttributedText(
        AttributedString(PlaceholderNote::kPlaceholder, {.foregroundColor = Color::gray()}));
    fixture.note->setTextColor(Color::gray());
    QtRenderer renderer(fixture.window);
    renderer.widget()->show();
    qttest::settle();
    auto* edit = qobject_cast<QTextEdit*>(renderer.widgetFor(*fixture.note));
    ASSERT_TRUE(edit);

    edit->setFocus(Qt::MouseFocusReason);
    renderer.update();
    qttest::settle();
    EXPECT_TRUE(fixture.note->isEditing());
    EXPECT_EQ(fixture.note->text(), "");
    QTest::keyClicks(edit, "Calls drop");
    renderer.update();
    EXPECT_EQ(fixture.note->text(), "Calls drop");
    EXPECT_EQ(edit->toPlainText(), "Calls drop");
    QTextCursor cursor(edit->document());
    cursor.setPosition(1);
    const QColor drawn = cursor.charFormat().foreground().style() == Qt::NoBrush
                             ? edit->palette().color(QPalette::Text)
                             : cursor.charFormat().foreground().color();
    EXPECT_EQ(drawn, QColor(Qt::black)) << drawn.name().toStdString();
}

} // namespace qt_text_view_adapter_tests
