#include "../QtRenderTestSupport.hpp"

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/Adapters/QtLabelAdapter.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/Qt/QtStyledLabel.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Window.hpp"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

namespace qt_label_adapter_tests {

using QtLabelAdapterTest = qttest::QtWindowTest;


// A styled label with a tappable sub-range: a click on the link goes to the
// link handler, a click beside it is a tap on the label.
TEST_F(QtLabelAdapterTest, AClickOnALinkReachesTheLinkHandlerAndElsewhereTapsTheLabel) {
    auto label = std::make_shared<Label>();
    AttributedString text("Read the Terms today");
    TextAttributes link;
    link.link = "app://terms";
    text.addAttributes(*text.find("Terms"), link);
    label->setAttributedText(text);
    std::vector<std::string> links;
    label->setLinkHandler([&](const std::string& l) { links.push_back(l); });
    int taps = 0;
    label->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++taps; }));
    auto stack = std::make_shared<StackView>();
    stack->setAxis(StackView::Axis::vertical);
    stack->addArrangedSubview(label);
    auto window = qttest::windowShowing(stack);

    QtRenderer renderer(window);
    renderer.widget()->show();
    qttest::settle();
    auto* shown = qobject_cast<QLabel*>(renderer.widgetFor(*label));
    ASSERT_TRUE(shown);
    const QFontMetrics metrics(shown->font());
    const int x = shown->contentsRect().left() + metrics.horizontalAdvance("Read the ") + metrics.horizontalAdvance("Terms") / 2;
    const int y = shown->height() / 2;

    QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(x, y));
    EXPECT_EQ(links, std::vector<std::string>{"app://terms"});
    EXPECT_EQ(taps, 0) << "the link took the click";

    QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(shown->contentsRect().left() + 4, y));
    EXPECT_EQ(links.size(), 1u);
    EXPECT_EQ(taps, 1);
}

// A word-wrapped label works out its height once for each width it is laid
// out at, however often the layouts ask; a new text is measured again.
TEST_F(QtLabelAdapterTest, AWrappedLabelIsMeasuredOncePerWidth) {
    auto stack = std::make_shared<StackView>();
    stack->setAxis(StackView::Axis::vertical);
    std::vector<std::shared_ptr<Label>> labels;
    for (int i = 0; i < 20; ++i) {
        auto label = std::make_shared<Label>();
        label->setNumberOfLines(0);
        label->setText("Paragraph " + std::to_string(i) + ": the plan renews on the first of every month and the "
                       "discount applies while autopay stays on.");
        stack->addArrangedSubview(label);
        labels.push_back(label);
    }
    auto window = qttest::windowShowing(stack);
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();
    root->resize(360, 600);
    qttest::settle();
    root->resize(390, 600);
    qttest::settle();

    // Widths seen before: asked again, measured no more.
    const auto measured = QtLabelAdapter::measurements();
    const auto asked = QtLabelAdapter::heightRequests();
    root->resize(360, 600);
    qttest::settle();
    root->resize(390, 600);
    qttest::settle();
    EXPECT_GT(QtLabelAdapter::heightRequests(), asked);
    EXPECT_EQ(QtLabelAdapter::measurements(), measured);

    labels[3]->setText("Paragraph 3 is shorter now.");
    renderer.update();
    qttest::settle();
    EXPECT_GT(QtLabelAdapter::measurements(), measured) << "a new text is measured";
    EXPECT_TRUE(qttest::showsLabel(root, "Paragraph 3 is shorter now."));
}

// What a label is given, one thing changed at a time.
struct LabelLook {
    std::string text = "Due monthly for the Testphone 13, 24 installments of $41.62 before the trade-in credit";
    bool styled = true;
    bool bold = false;
    int lines = 0;
    TextAlignment alignment = TextAlignment::left;

    void applyTo(Label& label) const {
        label.setNumberOfLines(lines);
        label.setTextAlignment(alignment);
        label.setFont(bold ? Font::boldSystemFont(17) : Font::systemFont(17));
        if (styled) label.setAttributedText(AttributedString(text));
        else label.setText(text);
    }
};

// The sizes a layout asks a label for, at the widths a column gives.
std::vector<int> sizesOf(QWidget* w) {
    const QSize hint = w->sizeHint();
    const QSize least = w->minimumSizeHint();
    return {hint.width(), hint.height(), least.width(), least.height(), w->heightForWidth(160), w->heightForWidth(320),
            w->width(), w->height()};
}

// A label shown again with what it had is not measured again; each change
// has it measured and laid out as a label first shown that way would be.
TEST_F(QtLabelAdapterTest, ALabelShownAgainIsMeasuredAsANewOneWouldBe) {
    struct Case {
        const char* change;
        void (*edit)(LabelLook&);
        bool measuredAgain;
    };
    const Case cases[] = {
        {"the same text again", [](LabelLook&) {}, false},
        {"another styled text", [](LabelLook& l) { l.text = "Due today: the activation fee"; }, true},
        {"a bold face", [](LabelLook& l) { l.bold = true; }, true},
        {"one line", [](LabelLook& l) { l.lines = 1; }, true},
        {"centred", [](LabelLook& l) { l.alignment = TextAlignment::center; }, true},
        {"plain text", [](LabelLook& l) { l.styled = false; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const auto show = [](const LabelLook& look, std::shared_ptr<Label>& label) {
            label = std::make_shared<Label>();
            look.applyTo(*label);
            auto stack = std::make_shared<StackView>();
            stack->setAxis(StackView::Axis::vertical);
            stack->addArrangedSubview(label);
            return qttest::windowShowing(stack);
        };
        LabelLook look;
        std::shared_ptr<Label> label;
        auto window = show(look, label);
        QtRenderer renderer(window);
        renderer.widget()->show();
        qttest::settle();

        c.edit(look);
        const auto measured = QtLabelAdapter::measurements();
        label->setText("");  // a change the label is sure to see, then the look
        look.applyTo(*label);
        renderer.update();
        qttest::settle();
        QWidget* shown = renderer.widgetFor(*label);
        ASSERT_TRUE(shown);
        EXPECT_EQ(QtLabelAdapter::measurements() > measured, c.measuredAgain);
        const auto sizes = sizesOf(shown);

        std::shared_ptr<Label> freshLabel;
        auto freshWindow = show(look, freshLabel);
        QtRenderer fresh(freshWindow);
        fresh.widget()->show();
        qttest::settle();
        QWidget* freshShown = fresh.widgetFor(*freshLabel);
        ASSERT_TRUE(freshShown);
        EXPECT_EQ(sizes, sizesOf(freshShown));
        EXPECT_EQ(qttest::labelText(static_cast<QLabel*>(shown)), qttest::labelText(static_cast<QLabel*>(freshShown)));
        EXPECT_EQ(static_cast<QLabel*>(shown)->alignment(), static_cast<QLabel*>(freshShown)->alignment());
    }
}

// A wrapping label that a stack centres takes the width of its text, so it
// keeps the lines the stack measured it with: none is cut off.
TEST_F(QtLabelAdapterTest, ACentredWrappingLabelShowsEveryLineOfItsText) {
    auto stack = std::make_shared<StackView>();
    stack->setAxis(StackView::Axis::vertical);
    stack->setAlignment(StackView::Alignment::center);
    auto label = std::make_shared<Label>();
    label->setNumberOfLines(0);
    label->setFont(Font::boldSystemFont(22));
    label->setText("Vertical label and image");
    stack->addArrangedSubview(label);
    auto window = qttest::windowShowing(stack);
    QtRenderer renderer(window);
    renderer.widget()->show();
    qttest::settle();

    auto* shown = qobject_cast<QLabel*>(renderer.widgetFor(*label));
    ASSERT_TRUE(shown);
    EXPECT_GE(shown->height(), shown->heightForWidth(shown->width()));
    EXPECT_GE(shown->contentsRect().width(), QFontMetrics(shown->font()).horizontalAdvance(shown->text()))
        << "the text fits on one line and keeps it";
}

// A one-line label that may draw smaller (an amount) shows its whole text
// smaller where it has less room, and asks a layout for no less than its text
// at its least scale; without a least scale it is cut with "…" as soon as it
// does not fit. Plain and styled text alike.
TEST_F(QtLabelAdapterTest, AOneLineLabelWithALeastScaleDrawsSmallerRatherThanCutItsText) {
    struct Case {
        const char* name;
        double least;
        double room;  // of the text's whole width
        bool whole;
    };
    const QString text = QStringLiteral("$409,125.75 due today");
    for (bool styled : {false, true}) {
        for (const Case& c : {Case{"room for seven tenths", 0.5, 0.7, true},
                              Case{"never smaller", 0, 0.7, false}}) {
            SCOPED_TRACE(std::string(c.name) + (styled ? ", styled" : ", plain"));
            auto label = std::make_shared<Label>();
            label->setNumberOfLines(1);
            label->setMinimumScaleFactor(c.least);
            if (styled) label->setAttributedText(AttributedString(text.toStdString()));
            else label->setText(text.toStdString());
            auto window = qttest::windowShowing(label);
            QtRenderer renderer(window);
            auto* shown = dynamic_cast<QtStyledLabel*>(renderer.widgetFor(*label));
            ASSERT_TRUE(shown);
            const int natural = QFontMetrics(shown->font()).horizontalAdvance(text);
            renderer.widget()->resize(static_cast<int>(natural * c.room), 200);
            renderer.widget()->show();
            qttest::settle();
            ASSERT_LT(shown->width(), natural);
            EXPECT_EQ(shown->visibleText() == text, c.whole) << shown->visibleText().toStdString();
            EXPECT_EQ(shown->shownScale() < 1.0, c.whole);
            if (!c.whole) {
                EXPECT_TRUE(shown->visibleText().endsWith(QChar(0x2026)));
            }
            EXPECT_GE(shown->minimumSizeHint().width(), static_cast<int>(natural * c.least) - 1);
        }
    }
}


// A wrapped label in a column narrower than a long word (an e-mail address
// beside a card's link) breaks the word within rather than widen the page;
// ordinary words still break only between them.
TEST_F(QtLabelAdapterTest, AWrappedLabelBreaksAWordTooLongForItsColumn) {
    struct Case {
        const char* text;
        bool breaksWithin;
    };
    // Words part at any ASCII white space; a no-break space holds one together.
    for (const Case& c : {Case{"pat.owner.of.the.second.line@example.com", true}, Case{"Pay the full price today", false},
                          Case{"Pay\tthe full\tprice today", false},
                          Case{"Pay\u00a0the\u00a0full\u00a0price\u00a0today\u00a0in\u00a0store", true}}) {
        SCOPED_TRACE(c.text);
        auto label = std::make_shared<Label>();
        label->setNumberOfLines(0);
        label->setText(c.text);
        auto link = std::make_shared<Label>();
        link->setText("Edit");
        auto row = std::make_shared<StackView>();
        row->setAxis(StackView::Axis::horizontal);
        row->setAlignment(StackView::Alignment::leading);
        row->addArrangedSubview(label);
        row->addArrangedSubview(link);
        auto window = qttest::windowShowing(row);
        QtRenderer renderer(window);
        renderer.widget()->resize(260, 400);
        renderer.widget()->show();
        qttest::settle();

        auto* shown = qobject_cast<QLabel*>(renderer.widgetFor(*label));
        QWidget* shownLink = renderer.widgetFor(*link);
        ASSERT_TRUE(shown && shownLink);
        EXPECT_LE(qttest::placeIn(shownLink, renderer.widget()).x() + shownLink->width(), 260) << "the link stays in sight";
        EXPECT_GE(shown->height(), shown->heightForWidth(shown->width())) << "every line shows";
        const int longest = QFontMetrics(shown->font()).horizontalAdvance(c.breaksWithin ? c.text : "price");
        EXPECT_EQ(shown->width() < longest, c.breaksWithin);
    }
}

// While the window draws, the views that size themselves by their labels (a
// sheet's card, a caption beside its value) take a label's height as its
// widget wraps its words, not by an average glyph's width: wider words than
// the average (a Spanish caption in a bold face) were given a line too few
// and cut, narrower ones a line too many.
TEST_F(QtLabelAdapterTest, ALabelIsMeasuredByTheLinesItsWidgetDraws) {
    const struct {
        const char* text;
        Font font;
        double width;
        std::size_t lines;
    } cases[] = {
        {"Household checking", Font::systemFont(19, FontWeight::semibold), 180, 2},
        {"2 de ene de 2027", Font::systemFont(19, FontWeight::semibold), 170, 2},
        {"Método de pago", Font::systemFont(17), 120, 2},
        {"Jan 2, 2027", Font::systemFont(15), 90, 1},
        {"illicit little lilies", Font::systemFont(16), 140, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto label = std::make_shared<Label>();
        label->setNumberOfLines(0);
        label->setFont(c.font);
        label->setText(c.text);
        auto stack = std::make_shared<StackView>();
        stack->setAxis(StackView::Axis::vertical);
        stack->setAlignment(StackView::Alignment::leading);
        LayoutHints hints;
        hints.width = c.width;
        label->setLayoutHints(hints);
        stack->addArrangedSubview(label);
        auto window = qttest::windowShowing(stack);
        QtRenderer renderer(window);
        renderer.widget()->show();
        qttest::settle();
        auto* shown = dynamic_cast<QtStyledLabel*>(renderer.widgetFor(*label));
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->width(), static_cast<int>(c.width));
        EXPECT_EQ(shown->shownLines().size(), c.lines) << "as the window draws it";
        EXPECT_DOUBLE_EQ(label->fittingHeight(c.width), shown->heightForWidth(shown->width()))
            << "as the views around it reckon it";
    }
}

} // namespace qt_label_adapter_tests
