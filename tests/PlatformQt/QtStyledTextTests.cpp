/*
 * Checks how attributed text becomes Qt text, from character formats down to drawn pixels. Some
 * tests fill a bare QTextDocument and read its formats or layout; others show labels in a window
 * and measure their ink or ask the QtStyledLabel what it shows. Pixel checks mostly set a styled
 * label against a twin that differs in one respect, so they lean little on the exact metrics of
 * the machine's fonts. A label has a widget to measure once the renderer has taken it in and the
 * window has settled, which must be repeated for a label added later.
 */
#include "QtRenderTestSupport.hpp"

#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/Qt/QtStyledLabel.hpp"
#include "Platform/Qt/QtStyledText.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Window.hpp"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace platform;

namespace qt_styled_text_tests {

using QtStyledTextTest = qttest::QtWindowTest;

// Sets the font and leaves the other attributes at their defaults; callers that need a baseline
// offset or a paragraph style add it to the returned copy.
TextAttributes withFont(Font font) {
    TextAttributes a;
    a.font = std::move(font);
    return a;
}

// The box around every pixel darker than light grey in columns [from, to) of the image.
QRect ink(const QImage& image, int from = 0, int to = -1) {
    // A negative end stands for the image's right edge, so a call with the image alone covers its
    // full width.
    if (to < 0) to = image.width();
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = from; x < to; ++x) {
            // The threshold leaves out the faint edge pixels of smoothed letters. Uniting with a
            // null QRect gives the other rectangle, so the first dark pixel starts the box. With
            // no dark pixel the box stays null and isEmpty() is true, which callers should rule
            // out before using its edges.
            if (image.pixelColor(x, y).lightness() < 160) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Each run keeps its own face: weight, italic and family; a run without a
// font takes the control's. A hyphenated paragraph may break long words at
// syllables and never short ones.
TEST_F(QtStyledTextTest, RunsKeepTheirWeightItalicAndFamily) {
    // This run carries no attributes, so it must come out in the base font. The base is 15 pixels
    // and no other run asks for 15, so a run that lost its own font shows by its size.
    AttributedString text("Plan ");
    text.append("Unlimited ", withFont(Font::systemFont(17, FontWeight::bold)));
    text.append("Plus ", withFont(Font::systemFont(17, FontWeight::semibold)));
    text.append("fine print ", withFont(Font::systemFont(12, FontWeight::light)));
    Font slanted = Font::systemFont(17);
    slanted.italic = true;
    text.append("new ", withFont(slanted));
    text.append("serif", withFont(Font{"DejaVu Serif", 17}));
    QFont base;
    base.setPixelSize(15);
    QTextDocument document;
    QtStyledText::fill(document, text, base, Qt::AlignLeft);

    const struct {
        const char* word;
        int weight;
        bool italic;
        const char* family;  // empty: the control's
        int pixels;
    } cases[] = {{"Plan", QFont::Normal, false, "", 15},       {"Unlimited", QFont::Bold, false, "", 17},
                 {"Plus", QFont::DemiBold, false, "", 17},    {"fine", QFont::Light, false, "", 12},
                 {"new", QFont::Normal, true, "", 17},        {"serif", QFont::Normal, false, "DejaVu Serif", 17}};
    for (const auto& c : cases) {
        // The cursor comes back with the word selected and stands at its end, and charFormat()
        // describes the character just before it: the word's last letter, not the space after it.
        const QTextCursor found = document.find(QString::fromLatin1(c.word));
        ASSERT_FALSE(found.isNull()) << c.word;
        const QTextCharFormat format = found.charFormat();
        EXPECT_EQ(format.fontWeight(), c.weight) << c.word;
        EXPECT_EQ(format.fontItalic(), c.italic) << c.word;
        EXPECT_EQ(format.font().pixelSize(), c.pixels) << c.word;
        if (*c.family) {
            EXPECT_EQ(format.font().family(), QString::fromLatin1(c.family)) << c.word;
        }
    }

    // U+00AD is the soft hyphen: it marks a place where a line may break and is drawn only if the
    // line does break there.
    const QString soft(QChar(0x00AD));
    EXPECT_EQ(QtStyledText::hyphenated("international plan"), "in" + soft + "ter" + soft + "na" + soft + "tio" + soft +
                                                                   "nal plan");
    EXPECT_FALSE(QtStyledText::hyphenated("data talk").contains(soft)) << "short words stay whole";
    // Addresses and codes never break with a hyphen that would read as theirs;
    // the words around them still do.
    for (const char* whole : {"jordan.rivera@example.com", "veltro.example/international", "SUB-100000001-01",
                              "www.veltrowireless.com"}) {
        // The piece that must stay whole stands between ordinary words. One soft hyphen inside it
        // makes contains() fail, while the ending shows that the same call still splits its
        // neighbour. One of the pieces holds the very word that is split after it, so the choice
        // cannot rest on the letters alone.
        const QString text = QString("updates to ") + whole + " international";
        const QString shown = QtStyledText::hyphenated(text);
        EXPECT_TRUE(shown.contains(whole)) << whole;
        EXPECT_TRUE(shown.endsWith("in" + soft + "ter" + soft + "na" + soft + "tio" + soft + "nal")) << whole;
    }
    EXPECT_EQ(QtStyledText::hyphenated("Sentence ends."), "Sen" + soft + "tence ends.");
}

// In the window: a currency sign raised by its offset in points beside a
// large price, the same sign on the baseline, a centred paragraph and a
// paragraph with line spacing, each against its plain twin.
TEST_F(QtStyledTextTest, ParagraphsAndRaisedRunsShowAsStyled) {
    // Builds a sign and the digits 45 as two runs of one line, with only the sign given the
    // offset. The digits stay on the baseline and serve as the mark to measure from.
    auto price = [](double raise, double signSize = 20) {
        AttributedString text("$", [&] {
            TextAttributes a = withFont(Font::systemFont(signSize, FontWeight::semibold));
            a.baselineOffset = raise;
            return a;
        }());
        text.append("45", withFont(Font::systemFont(40, FontWeight::bold)));
        auto label = std::make_shared<Label>();
        label->setNumberOfLines(1);
        label->setAttributedText(text);
        return label;
    };
    auto raised = price(14);
    auto level = price(0);
    // Raised past the top of the digits, as the bill's total shows it.
    auto high = price(30);
    // Without a style the paragraph attribute stays unset, which gives the plain twin the same
    // words and font as the styled labels.
    auto paragraph = [](std::optional<ParagraphStyle> style) {
        TextAttributes a;
        a.paragraph = style;
        auto label = std::make_shared<Label>();
        label->setNumberOfLines(0);
        label->setAttributedText(AttributedString("Your new plan starts on the first day of your next bill.", a));
        return label;
    };
    ParagraphStyle centred;
    centred.alignment = TextAlignment::center;
    ParagraphStyle spaced;
    spaced.lineSpacing = 14;
    auto centredLabel = paragraph(centred);
    auto spacedLabel = paragraph(spaced);
    auto plainLabel = paragraph(std::nullopt);
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    column->setSpacing(16);
    column->setLayoutMargins({16, 16, 16, 16});
    // One width for all six, so the three paragraphs wrap within the same room and their heights
    // can be compared.
    for (const auto& v : {raised, level, high, centredLabel, spacedLabel, plainLabel}) {
        v->setFixedWidth(200);
        column->addArrangedSubview(v);
    }
    auto window = qttest::windowShowing(column, "Styled text");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();

    QWidget* raisedWidget = renderer.widgetFor(*raised);
    QWidget* levelWidget = renderer.widgetFor(*level);
    ASSERT_TRUE(raisedWidget && levelWidget);
    // The sign is the ink of the first few columns; the price's digits follow.
    const QImage raisedShown = qttest::pixels(raisedWidget);
    const QImage levelShown = qttest::pixels(levelWidget);
    // Columns 0 to 9 are taken as the sign and 30 onwards as the digits; those between count for
    // neither, so that one box does not pick up the other's ink. A change of font size or margin
    // may call for other limits.
    const QRect raisedSign = ink(raisedShown, 0, 10);
    const QRect levelSign = ink(levelShown, 0, 10);
    ASSERT_FALSE(raisedSign.isEmpty());
    ASSERT_FALSE(levelSign.isEmpty());
    // Measured from the digits' baseline, the sign's foot.
    const int raisedBy = (ink(raisedShown, 30).bottom() - raisedSign.bottom()) -
                         (ink(levelShown, 30).bottom() - levelSign.bottom());
    // Rows count downwards, so each bracket is how far the sign's foot stands above the digits'
    // foot. Say the digits end at row 40 in both labels: a level sign ending at row 43 gives -3, a
    // raised one ending at row 29 gives 11, and the difference is 14. Subtracting the level twin
    // cancels the part of the sign that hangs below the baseline.
    EXPECT_NEAR(raisedBy, 14, 3) << "raised by its offset in points";

    // A sign raised above the line's tallest letters is drawn whole: the
    // label makes room above it instead of cutting its top off.
    QWidget* highWidget = renderer.widgetFor(*high);
    ASSERT_TRUE(highWidget);
    const QImage highShown = qttest::pixels(highWidget);
    const QRect highSign = ink(highShown, 0, 10);
    ASSERT_FALSE(highSign.isEmpty());
    // Ink in row 0 would mean that the sign touches the label's edge and may be cut there. The
    // height is then compared with the level sign's, since a clipped sign would be shorter.
    EXPECT_GT(highSign.top(), 0) << "the sign's top is inside the label";
    EXPECT_NEAR(highSign.height(), levelSign.height(), 2) << "the whole sign shows";
    // Measured from the digits again, because the room made above the sign moves the whole line
    // down inside the label.
    const int highBy = (ink(highShown, 30).bottom() - highSign.bottom()) - (ink(levelShown, 30).bottom() - levelSign.bottom());
    EXPECT_NEAR(highBy, 30, 3) << "raised by its offset in points";

    QWidget* centredWidget = renderer.widgetFor(*centredLabel);
    QWidget* spacedWidget = renderer.widgetFor(*spacedLabel);
    QWidget* plainWidget = renderer.widgetFor(*plainLabel);
    ASSERT_TRUE(centredWidget && spacedWidget && plainWidget);
    const QRect centredInk = ink(qttest::pixels(centredWidget));
    const QRect plainInk = ink(qttest::pixels(plainWidget));
    // The middle of the ink, over all lines together, against the middle of the widget: in a label
    // 200 wide it must fall between 94 and 106.
    EXPECT_NEAR(centredInk.left() + centredInk.width() / 2.0, centredWidget->width() / 2.0, 6) << "centred";
    EXPECT_LE(plainInk.left(), 2) << "the plain twin starts at the left";
    // The text needs at least two lines at this width, and so at least one gap widened by 14.
    EXPECT_GE(spacedWidget->height() - plainWidget->height(), 14) << "line spacing adds room between lines";
    for (QWidget* w : {centredWidget, spacedWidget, plainWidget}) {
        // heightForWidth() is the height the text needs at the width the label really got;
        // anything less would hide its last line.
        EXPECT_GE(w->height(), w->heightForWidth(w->width())) << "a label narrower than its stack shows every line";
    }
    EXPECT_GT(qttest::saveGrab(root, "styled-text"), 0u);
}

// A one-line text wider than its place ends in "…" after the last character
// that fits with it, drawn as the shortened text itself would be; a text that
// fits is drawn whole. Plain and styled, left and centred.
// A bullet's tab leaves a small gap before its text, as the platform's tab
// stops every 28 points do; Qt's own stops, 80 pixels apart, left the text
// far from its bullet.
TEST_F(QtStyledTextTest, ATabStopsEveryTabIntervalNotEveryEightyPixels) {
    AttributedString bullet("\u2022", withFont(Font::systemFont(20)));
    bullet.append("\tSin cargo de activaci\u00f3n", withFont(Font::systemFont(15)));
    QTextDocument document;
    QtStyledText::fill(document, bullet, QFont(), Qt::AlignLeft);
    EXPECT_DOUBLE_EQ(document.defaultTextOption().tabStopDistance(), QtStyledText::kTabInterval);
    // A text document puts off its layout until something that depends on it is asked for. Setting
    // the width and then asking for the size makes the block's lines exist before they are read.
    document.setTextWidth(300);
    (void)document.size();  // laid out
    const QTextLayout* layout = document.begin().layout();
    ASSERT_TRUE(layout && layout->lineCount() > 0);
    const QTextLine line = layout->lineAt(0);
    // Character 0 is the bullet, 1 the tab and 2 the first letter, so this is the x at which the
    // tab ends. The bullet is narrower than one interval, so the tab stops at the first stop; one
    // pixel is left for rounding.
    EXPECT_LE(line.cursorToX(2), QtStyledText::kTabInterval + 1) << "the text starts at the first tab stop";
}

// Shows four looks, each with a text too wide for its place and one that fits. For each wide one
// it then adds a third label that holds the shortened text itself, and compares the ink of the
// two.
TEST_F(QtStyledTextTest, AOneLineTextTooWideForItsPlaceEndsInAnEllipsis) {
    const std::string wide = "$25.00 programado para el 4/1/2027";
    const std::string narrow = "$25.00";
    const QString dots = QStringLiteral("\u2026");
    auto make = [](const std::string& text, bool styled, TextAlignment alignment) {
        auto label = std::make_shared<Label>();
        label->setNumberOfLines(1);
        label->setTextAlignment(alignment);
        if (styled) {
            // The first six bytes are the price, "$25.00", set in bold. The narrow text is exactly
            // that long, so it gets no second run; the wide text and its shortened twin put the
            // rest in the regular weight.
            AttributedString shown(text.substr(0, 6), withFont(Font::systemFont(15, FontWeight::bold)));
            if (text.size() > 6) shown.append(text.substr(6), withFont(Font::systemFont(15)));
            label->setAttributedText(shown);
        } else {
            label->setFont(Font::systemFont(15));
            label->setText(text);
        }
        label->setFixedWidth(150);
        return label;
    };
    const struct {
        const char* name;
        bool styled;
        TextAlignment alignment;
    } cases[] = {
        {"plain", false, TextAlignment::left},
        {"plain centred", false, TextAlignment::center},
        {"styled", true, TextAlignment::left},
        {"styled centred", true, TextAlignment::center},
    };
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    column->setAlignment(StackView::Alignment::leading);
    column->setSpacing(8);
    std::vector<std::shared_ptr<Label>> cut, fits;
    for (const auto& c : cases) {
        cut.push_back(make(wide, c.styled, c.alignment));
        fits.push_back(make(narrow, c.styled, c.alignment));
        column->addArrangedSubview(cut.back());
        column->addArrangedSubview(fits.back());
    }
    auto window = qttest::windowShowing(column, "One-line texts");
    QtRenderer renderer(window);
    renderer.widget()->show();
    qttest::settle();

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The cast also checks that plain labels, not just styled ones, are drawn by
        // QtStyledLabel.
        auto* shown = dynamic_cast<QtStyledLabel*>(renderer.widgetFor(*cut[i]));
        auto* whole = dynamic_cast<QtStyledLabel*>(renderer.widgetFor(*fits[i]));
        ASSERT_TRUE(shown && whole);
        // The checks below rest on this width: a label stretched by its column could have room for
        // the whole text and would show no dots.
        ASSERT_EQ(shown->width(), 150);
        const QString visible = shown->visibleText();
        ASSERT_TRUE(visible.endsWith(dots)) << visible.toStdString();
        // The ellipsis is one character in a QString, so taking one off leaves just the part of
        // the text that was kept.
        const QString kept = visible.chopped(1);
        EXPECT_GE(kept.size(), 6) << "as much of the text as fits is kept: " << visible.toStdString();
        EXPECT_TRUE(QString::fromStdString(wide).startsWith(kept)) << visible.toStdString();
        // If the cut falls after "$25.00 ", the space has to go too and "$25.00…" is shown.
        EXPECT_FALSE(kept.endsWith(' ')) << "no space before the dots";
        EXPECT_EQ(shown->shownText().toStdString(), wide) << "the text read out stays whole";
        EXPECT_EQ(whole->visibleText().toStdString(), narrow);

        // Drawn as its shortened text: the same ink as a label showing exactly that.
        auto twin = make(kept.toStdString() + dots.toStdString(), cases[i].styled, cases[i].alignment);
        // The twin joins a column already on screen, so it has no widget to ask for until the
        // renderer has updated. The pointer to the cut label's widget is used again afterwards, so
        // the update has to keep that widget.
        column->addArrangedSubview(twin);
        renderer.update();
        qttest::settle();
        auto* twinWidget = dynamic_cast<QtStyledLabel*>(renderer.widgetFor(*twin));
        ASSERT_TRUE(twinWidget);
        // Had the shortened text still been too wide, the twin would have shortened it once more
        // and the two would differ.
        EXPECT_EQ(twinWidget->visibleText(), visible) << "the shortened text fits its place";
        const QRect shownInk = ink(qttest::pixels(shown));
        const QRect twinInk = ink(qttest::pixels(twinWidget));
        ASSERT_FALSE(shownInk.isEmpty());
        // Each box is in its own label's coordinates, so their places in the column do not matter.
        // For the centred looks this shows that the shortened text is what gets centred, not the
        // full one.
        EXPECT_NEAR(shownInk.left(), twinInk.left(), 2);
        EXPECT_NEAR(shownInk.right(), twinInk.right(), 2) << "the dots end where the shortened text's do";
        EXPECT_LT(shownInk.right(), shown->width() - 1) << "nothing is cut at the edge";
    }
    EXPECT_GT(qttest::saveGrab(renderer.widget(), "one-line-texts"), 0u);
}

// Each shown line says where its characters are drawn: a justified line's
// spaces as wide as justification drew them, a tab's text at its stop.
TEST_F(QtStyledTextTest, AShownLineSaysWhereEachOfItsCharactersIsDrawn) {
    const std::string words = "Protection for the device you buy today and for the months after";
    // Both alignments get the same words, font and width, so a difference in their spaces comes
    // from justification.
    auto make = [&](TextAlignment alignment) {
        auto label = std::make_shared<Label>();
        label->setNumberOfLines(0);
        TextAttributes look = withFont(Font::systemFont(15));
        look.paragraph = ParagraphStyle{.alignment = alignment};
        label->setAttributedText(AttributedString(words, look));
        label->setFixedWidth(200);
        return label;
    };
    auto justified = make(TextAlignment::justified);
    auto left = make(TextAlignment::left);
    auto bulleted = std::make_shared<Label>();
    AttributedString bullet("\u2022", withFont(Font::systemFont(20)));
    bullet.append("\tNo activation fee", withFont(Font::systemFont(15)));
    bulleted->setAttributedText(bullet);
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    column->setAlignment(StackView::Alignment::leading);
    for (const auto& label : {justified, left, bulleted}) column->addArrangedSubview(label);
    auto window = qttest::windowShowing(column, "Character places");
    QtRenderer renderer(window);
    renderer.widget()->show();
    qttest::settle();

    // A line of n characters has n + 1 edges: character k runs from edges[k] to edges[k + 1]. With
    // edges 0, 8, 12 for "a " the space is 4 wide. Comparing with the trimmed length leaves out
    // spaces at the line's end: in "ab cd " the one at index 2 counts and the one at 5 does not. A
    // line without inner spaces gives 0.
    auto widestSpace = [](const QtStyledLabel::ShownLine& line) {
        double widest = 0;
        for (qsizetype k = 0; k + 1 < static_cast<qsizetype>(line.edges.size()) && k < line.text.size(); ++k) {
            if (line.text.at(k) == ' ' && k + 1 < line.text.trimmed().size()) {
                widest = std::max(widest, line.edges[static_cast<std::size_t>(k) + 1] - line.edges[static_cast<std::size_t>(k)]);
            }
        }
        return widest;
    };
    auto* spread = dynamic_cast<QtStyledLabel*>(renderer.widgetFor(*justified));
    auto* flush = dynamic_cast<QtStyledLabel*>(renderer.widgetFor(*left));
    auto* listed = dynamic_cast<QtStyledLabel*>(renderer.widgetFor(*bulleted));
    ASSERT_TRUE(spread && flush && listed);
    const auto spreadLines = spread->shownLines();
    const auto flushLines = flush->shownLines();
    // Two lines at least, so that the first one is not also the last, which justification leaves
    // alone.
    ASSERT_GE(flushLines.size(), 2u);
    for (const auto& line : flushLines) {
        EXPECT_EQ(line.edges.size(), static_cast<std::size_t>(line.text.size()) + 1) << line.text.toStdString();
        EXPECT_TRUE(std::is_sorted(line.edges.begin(), line.edges.end())) << line.text.toStdString();
    }
    // Justifying widens spaces but must not move the breaks; otherwise line i of one label could
    // not be held against line i of the other.
    ASSERT_EQ(spreadLines.size(), flushLines.size());
    EXPECT_GT(widestSpace(spreadLines[0]), widestSpace(flushLines[0]) + 1) << "justification widens the first line's spaces";
    EXPECT_NEAR(widestSpace(spreadLines.back()), widestSpace(flushLines.back()), 0.5) << "the last line is not spread";
    const auto listedLines = listed->shownLines();
    ASSERT_EQ(listedLines.size(), 1u);
    ASSERT_GE(listedLines[0].edges.size(), 3u);
    // From the bullet's left edge to the start of the text, bullet and tab together make up one
    // interval. Subtracting edges[0] removes any inset at which the line itself begins.
    EXPECT_NEAR(listedLines[0].edges[2] - listedLines[0].edges[0], QtStyledText::kTabInterval, 1.5)
        << "the text after the tab starts at the first stop";
}

} // namespace qt_styled_text_tests
