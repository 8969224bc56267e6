#include "tests/journeys/support/ShownLayout.hpp"
#include "tests/journeys/support/ShownControls.hpp"

#include "Platform/Qt/Adapters/QtTableViewAdapter.hpp"
#include "Platform/Qt/QtFittedButton.hpp"
#include "Platform/Qt/QtNavigationBar.hpp"
#include "Platform/Qt/QtScrollBox.hpp"
#include "Platform/Qt/QtStyledLabel.hpp"
#include "Platform/Qt/QtStyledText.hpp"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace journeys {

namespace shown_layout {

// Overlaps and overhangs smaller than this are the antialiasing of an edge.
constexpr int kSlack = 2;

std::string plain(const QString& shown) { return ShownControls::normalised(shown).toStdString(); }

std::string where(const QRect& r) {
    return "at " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " (" + std::to_string(r.width()) + "x" +
           std::to_string(r.height()) + ")";
}

QRect onScreen(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

// The widgets in sight: shown, some part of them inside their window and every
// parent, and not under a layer over the screen (a sheet, an alert, a notice's banner).
std::vector<QWidget*> inSight(QWidget* top) {
    std::vector<QWidget*> found;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const QRect shown = ShownControls::partInSight(w);
        if (shown.width() < 4 || shown.height() < 4) continue;
        if (!ShownControls::uncoveredAt(w, shown.center()) || ShownControls::underBanner(w, shown.center())) continue;
        found.push_back(w);
    }
    return found;
}

// Whether a break between two lines falls inside a word: after no space, no
// soft hyphen and no hyphen after a word ("check-" / "in"); a minus sign
// left alone ("-" / "$5.00") or a number range cut ("9-" / "21") is.
bool splitsAWord(const QString& before, const QString& after) {
    if (before.isEmpty() || after.isEmpty()) return false;
    const QChar last = before.back();
    if (last.isSpace() || last == QChar(0x00AD) || last == QChar(0x200B) || last == QChar(0x2028) || last == QChar('\n')) return false;
    if (after.front().isSpace()) return false;
    if (last == '-' || last == QChar(0x2010) || last == QChar(0x2013)) {
        // A hyphen after a word ("Mastercard-" / "*4444") is a place to break.
        return before.size() < 3 || !before.at(before.size() - 2).isLetter() || !before.at(before.size() - 3).isLetter();
    }
    // A break after a slash or a dash that ends a word is Qt's too; none other.
    return !(last == '/' || last == QChar(0x2014));
}

// What the widgets around `widget` leave in sight of `whole` (a place on the
// screen) in height, up to the page that scrolls it up and down: such a page
// cuts what lies beyond its edge on purpose, a card, a row or a line of chips
// too low for it does not. `cutter` is the first of them that cuts it.
QRect keptByItsHolders(const QWidget* widget, QRect whole, const QWidget** cutter) {
    for (const QWidget* p = widget->parentWidget(); p && !whole.isEmpty(); p = p->parentWidget()) {
        const auto* area = p->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) : nullptr;
        if (area && area->viewport() == p && area->verticalScrollBar()->maximum() > 0) break;
        // A table's rows scroll inside it the same way.
        if (p->property(platform::QtTableViewAdapter::kScrollsRowsProperty).toBool()) break;
        const QRect holder = onScreen(p);
        const int top = std::max(whole.top(), holder.top());
        const int bottom = std::min(whole.bottom(), holder.bottom());
        const QRect kept = bottom < top ? QRect() : QRect(whole.left(), top, whole.width(), bottom - top + 1);
        if (kept != whole && !*cutter) *cutter = p;
        whole = kept;
    }
    return whole;
}

std::string named(const QWidget* widget) {
    return widget->metaObject()->className() + (widget->objectName().isEmpty() ? std::string() : " " + widget->objectName().toStdString());
}

// What a person sees wrong in how a text's lines are set, a rule a row: each
// looks at one line as drawn (and the line after it) and says what is wrong.
struct SetLines {
    const std::vector<platform::QtStyledLabel::ShownLine>& lines;
    double space;  // a space's width in the label's face
    // Whether line `i` ends its paragraph (the text's end, or a break of it).
    bool endsParagraph(std::size_t i) const {
        return i + 1 >= lines.size() || lines[i].text.endsWith('\n') || lines[i].text.endsWith(QChar::LineSeparator);
    }
};

struct LineRule {
    const char* what;
    std::string (*fault)(const SetLines& set, std::size_t i);
};

QString trimmedLine(const QString& line) {
    QString trimmed = line;
    while (!trimmed.isEmpty() && (trimmed.back().isSpace() || trimmed.back() == QChar::LineSeparator)) trimmed.chop(1);
    return trimmed;
}

const LineRule kLineRules[] = {
    // "3:30" at a line's end, "PM" at the next one's start: an hour reads
    // whole on one line.
    {"an hour parted from its AM or PM",
     [](const SetLines& set, std::size_t i) -> std::string {
         static const QRegularExpression hourAtEnd(R"([0-9]{1,2}:[0-9]{2}$)");
         static const QRegularExpression markerAtStart(R"(^\s*([AaPp]\.?\s?[Mm]\.?)(\s|$))");
         if (set.endsParagraph(i)) return {};
         if (!hourAtEnd.match(trimmedLine(set.lines[i].text)).hasMatch()) return {};
         if (!markerAtStart.match(set.lines[i + 1].text).hasMatch()) return {};
         return "\"" + plain(set.lines[i].text) + "\" | \"" + plain(set.lines[i + 1].text) + "\"";
     }},
    // A soft hyphen at a line's end is drawn as a hyphen: the word is broken
    // ("de-" | "vice's").
    {"a word broken by a hyphen",
     [](const SetLines& set, std::size_t i) -> std::string {
         if (i + 1 >= set.lines.size() || !set.lines[i].text.endsWith(QChar(0x00AD))) return {};
         return "\"" + plain(set.lines[i].text) + "-\" | \"" + plain(set.lines[i + 1].text) + "\"";
     }},
    // A line spread to both edges opens its spaces wide (justified in a
    // narrow column); the last line of a paragraph is never spread.
    {"words spread wide apart",
     [](const SetLines& set, std::size_t i) -> std::string {
         const auto& line = set.lines[i];
         if (set.endsParagraph(i) || line.edges.size() < 2) return {};
         double widest = 0;
         for (qsizetype k = 0; k + 1 < static_cast<qsizetype>(line.edges.size()) && k < line.text.size(); ++k) {
             // The spaces between words; the one at the line's end is not drawn.
             if (line.text.at(k) != ' ' || k + 1 >= trimmedLine(line.text).size()) continue;
             widest = std::max(widest, line.edges[static_cast<std::size_t>(k) + 1] - line.edges[static_cast<std::size_t>(k)]);
         }
         // Twice a space of the label's face, and wide beside the line's own
         // height: a heading's larger face has larger spaces.
         if (widest <= 2 * set.space || widest <= 0.45 * line.place.height()) return {};
         return "a space " + std::to_string(static_cast<int>(widest)) + " px wide where one is " +
                std::to_string(static_cast<int>(set.space)) + " px: \"" + plain(line.text) + "\"";
     }},
    // A bullet's text follows it closely: at the next tab stop, which the
    // platform sets a tab's interval apart.
    {"a bullet far from its text",
     [](const SetLines& set, std::size_t i) -> std::string {
         const auto& line = set.lines[i];
         qsizetype bullet = 0;
         while (bullet < line.text.size() && line.text.at(bullet).isSpace()) ++bullet;
         if (bullet >= line.text.size() || line.text.at(bullet) != QChar(0x2022)) return {};
         qsizetype words = bullet + 1;
         while (words < line.text.size() && line.text.at(words).isSpace()) ++words;
         if (words >= line.text.size() || words >= static_cast<qsizetype>(line.edges.size())) return {};
         const double gap = line.edges[static_cast<std::size_t>(words)] - line.edges[static_cast<std::size_t>(bullet) + 1];
         if (gap <= platform::QtStyledText::kTabInterval + kSlack) return {};
         return std::to_string(static_cast<int>(gap)) + " px between the bullet and \"" + plain(line.text.mid(words)) + "\"";
     }},
};

// The lines of a styled label that are cut or split, and where its text lies on the screen.
void labelFaults(const platform::QtStyledLabel* label, int windowWidth, std::vector<std::string>& faults,
                 std::vector<std::pair<QRect, std::string>>& texts) {
    const QString whole = ShownControls::normalised(label->shownText());
    if (whole.isEmpty()) return;
    const auto lines = label->shownLines();
    const QRect box = label->contentsRect();
    // Squeezed into a narrow column: a text in less than a third of the
    // window that wraps again and again after a word or two ("Veltro" |
    // "Lakeview" | "3100 N" | "Clark St" beside a button that took the rest).
    int shortBreaks = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const QString& line = lines[i].text;
        const bool broken = !line.endsWith('\n') && !line.endsWith(QChar::LineSeparator);
        if (broken && line.simplified().split(' ', Qt::SkipEmptyParts).size() <= 2) ++shortBreaks;
    }
    if (shortBreaks >= 2 && label->width() * 3 < windowWidth) {
        faults.push_back("a text squeezed into a column " + std::to_string(label->width()) + " px wide: \"" + plain(whole) +
                         "\" over " + std::to_string(lines.size()) + " lines " + where(onScreen(label)));
    }
    const QFontMetricsF metrics(label->font());
    const SetLines set{lines, metrics.horizontalAdvance(' ')};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const auto& rule : kLineRules) {
            const std::string fault = rule.fault(set, i);
            if (!fault.empty()) faults.push_back(std::string(rule.what) + ": " + fault + " of \"" + plain(whole) + "\" " + where(onScreen(label)));
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].text;
        if (line.endsWith(QChar(0x2026)) && !whole.endsWith(QChar(0x2026))) {
            faults.push_back("a text cut short: \"" + plain(line) + "\" of \"" + plain(whole) + "\" " + where(onScreen(label)));
        } else if (lines[i].place.right() > box.right() + 1 + kSlack) {
            faults.push_back("a word runs past its place: \"" + plain(line) + "\" of \"" + plain(whole) + "\" " +
                             where(onScreen(label)));
        }
        if (i + 1 < lines.size() && splitsAWord(line, lines[i + 1].text)) {
            faults.push_back("a word split over two lines: \"" + plain(line) + "\" | \"" + plain(lines[i + 1].text) +
                             "\" of \"" + plain(whole) + "\" " + where(onScreen(label)));
        }
        const QRect place = lines[i].place.toAlignedRect().intersected(label->rect());
        const QRect seen = QRect(label->mapToGlobal(place.topLeft()), place.size()).intersected(ShownControls::partInSight(label));
        if (!seen.isEmpty()) texts.emplace_back(seen, plain(line));
        // A line cut at its head or its foot: by the label's own height, or
        // by a card or row around it that is too small for it.
        const QRect whole(label->mapToGlobal(lines[i].place.toAlignedRect().topLeft()), lines[i].place.toAlignedRect().size());
        const QWidget* cutter = nullptr;
        QRect kept = whole & QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
        if (kept != whole) cutter = label;
        kept = keptByItsHolders(label, kept, &cutter);
        const int lost = whole.height() - kept.height();
        // Or its letters cut: the line's ink (from its capitals' and
        // ascenders' tops to its descenders' feet) losing a sixth of its
        // height, as "Household" | "checking" lost their tops and feet in a
        // row a line short. The room the face keeps above and below its
        // letters may go unseen.
        const QFontMetrics face(label->font());
        const QRect letters = face.tightBoundingRect(trimmedLine(line));
        const int baseline = whole.top() + face.ascent();
        const int inkTop = baseline + letters.top();
        const int inkBottom = baseline + letters.bottom();
        const int inkKept = kept.isEmpty() ? 0 : std::max(0, std::min(inkBottom, kept.bottom()) - std::max(inkTop, kept.top()) + 1);
        const int inkLost = letters.height() - inkKept;
        const bool lettersCut = letters.height() > 0 && inkLost * 6 > letters.height();
        if (cutter && !plain(line).empty() && (lost * 3 > whole.height() || lettersCut) &&
            ShownControls::partInSight(label).height() >= 4) {
            faults.push_back(std::string(kept.isEmpty() ? "a line of text hidden" : "a line of text cut at its ") +
                             (kept.isEmpty() ? "" : kept.top() > whole.top() ? "head" : "foot") + " by " +
                             (cutter == label ? std::string("its label's height") : named(cutter) + " " + where(onScreen(cutter))) +
                             ": \"" + plain(line) + "\" of \"" + plain(label->shownText()) + "\" " +
                             where(whole));
        }
    }
}

// A control cut at its head or foot by a card or row around it that is too
// low for it (past its side: drawn past the side of its page, below).
void controlCut(const QWidget* control, std::vector<std::string>& faults) {
    const QRect whole = onScreen(control);
    const QWidget* cutter = nullptr;
    const QRect kept = keptByItsHolders(control, whole, &cutter);
    const int lost = whole.height() - kept.height();
    if (!cutter || lost <= kSlack) return;
    faults.push_back("a control cut at its " + std::string(kept.isEmpty() || kept.top() > whole.top() ? "head" : "foot") +
                     " by " + named(cutter) + " " + where(onScreen(cutter)) + ": \"" +
                     plain(ShownControls::textsOf(control).value(0)) + "\" " + where(whole) + ", " + std::to_string(lost) +
                     " px of its height");
}

// A button's title that does not fit it: cut with "…", a word wider than the
// room inside the button, or a one-line title wider than it.
void buttonFaults(const QAbstractButton* button, std::vector<std::string>& faults) {
    const QString title = ShownControls::normalised(button->text());
    if (title.isEmpty()) return;
    if (const auto* fitted = dynamic_cast<const platform::QtFittedButton*>(button)) {
        if (fitted->shownTitle().contains(QChar(0x2026)) && !title.contains(QChar(0x2026))) {
            faults.push_back("a title cut short: \"" + plain(fitted->shownTitle()) + "\" of \"" + plain(title) + "\" " +
                             where(onScreen(button)));
        }
        return;
    }
    const auto* push = qobject_cast<const QPushButton*>(button);
    if (!push || push->isFlat()) return;
    QStyleOptionButton option;
    option.initFrom(push);
    option.text = push->text();
    option.icon = push->icon();
    option.iconSize = push->iconSize();
    const QFontMetrics metrics(push->font());
    const QSize words = metrics.size(Qt::TextShowMnemonic, push->text());
    const int padding = push->style()->sizeFromContents(QStyle::CT_PushButton, &option, words, push).width() - words.width();
    const int room = push->width() - padding;
    const bool wraps = push->icon().isNull() && title.contains(' ');
    int widest = 0;
    for (const QString& word : wraps ? title.split(' ', Qt::SkipEmptyParts) : QStringList{title}) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    if (widest > room + kSlack) {
        faults.push_back("a title wider than its button: \"" + plain(title) + "\" needs " + std::to_string(widest) +
                         " px of " + std::to_string(std::max(0, room)) + " " + where(onScreen(button)));
    }
}

// A field's hint that its field does not hold whole: Qt cuts it with "…".
void fieldFaults(QWidget* widget, std::vector<std::string>& faults) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (!edit->text().isEmpty() || edit->placeholderText().isEmpty()) return;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->contentsRect();
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
        // The line edit's own inner margin of two pixels on each side.
        const int need = QFontMetrics(edit->font()).horizontalAdvance(edit->placeholderText());
        if (need > room.width() - 4 + kSlack) {
            faults.push_back("a field's hint cut short: \"" + plain(edit->placeholderText()) + "\" needs " +
                             std::to_string(need) + " px of " + std::to_string(room.width() - 4) + " " + where(onScreen(edit)));
        }
        return;
    }
    auto hintFits = [&](const QString& hint, const QFont& font, int width, int height, const QRect& at) {
        if (hint.isEmpty()) return;
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, std::max(1, width), 100000), Qt::TextWordWrap, hint);
        if (needed.height() > height + kSlack || needed.width() > width + kSlack) {
            faults.push_back("a field's hint cut short: \"" + plain(hint) + "\" needs " + std::to_string(needed.height()) +
                             " px of " + std::to_string(height) + " in height " + where(at));
        }
    };
    if (auto* edit = qobject_cast<QTextEdit*>(widget); edit && !edit->isReadOnly() && edit->toPlainText().isEmpty()) {
        const int margin = static_cast<int>(edit->document()->documentMargin());
        hintFits(edit->placeholderText(), edit->font(), edit->viewport()->width() - 2 * margin,
                 edit->viewport()->height() - 2 * margin, onScreen(edit));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget); plain && !plain->isReadOnly() && plain->toPlainText().isEmpty()) {
        const int margin = static_cast<int>(plain->document()->documentMargin());
        hintFits(plain->placeholderText(), plain->font(), plain->viewport()->width() - 2 * margin,
                 plain->viewport()->height() - 2 * margin, onScreen(plain));
    }
}

// What cuts the widget at its side: the nearest widget around it (up to its
// window) that does not hold its whole width; none when it is whole. A list
// that scrolls sideways (a carousel) cuts its tiles on purpose, a wheel away
// from the rest: that is no cut.
const QWidget* cutSideways(const QWidget* widget) {
    const QRect whole = onScreen(widget);
    for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
        const QRect part = onScreen(p);
        if (part.right() >= whole.right() - kSlack && part.left() <= whole.left() + kSlack) continue;
        // A page whose sideways bar is off does not scroll sideways for a
        // person, however wide its content came out.
        const auto* area = p->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) : nullptr;
        // A line of items that scrolls sideways (a carousel, a strip of tabs or
        // days) is cut at its side on purpose, the rest a wheel away.
        const auto* box = dynamic_cast<const platform::QtScrollBox*>(area);
        if (box && box->viewport() == p && box->scrollsItsContentSideways()) return nullptr;
        if (area && area->viewport() == p && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
            (area->horizontalScrollBar()->maximum() > 0 || area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)) {
            return nullptr;
        }
        return p;
    }
    return nullptr;
}

bool isText(const QWidget* w) {
    return dynamic_cast<const platform::QtStyledLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w);
}

} // namespace shown_layout

using namespace shown_layout;

std::vector<std::string> ShownLayout::faults(QWidget* window, const std::string& screen) {
    std::vector<std::string> found;
    if (!window) return found;
    QWidget* top = window->window();
    const QRect frame = onScreen(top);
    const auto shown = inSight(top);
    std::vector<std::pair<QRect, std::string>> texts;
    std::vector<std::pair<const QWidget*, QRect>> controls;
    std::vector<const QScrollBar*> bars;
    std::vector<const QScrollBar*> sideways;
    for (QWidget* w : shown) {
        if (const auto* label = dynamic_cast<const platform::QtStyledLabel*>(w)) {
            labelFaults(label, frame.width(), found, texts);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            buttonFaults(button, found);
            controlCut(button, found);
            if (!qobject_cast<const QToolButton*>(w) || !button->text().isEmpty()) controls.emplace_back(w, ShownControls::partInSight(w));
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
            fieldFaults(w, found);
            controlCut(w, found);
            controls.emplace_back(w, ShownControls::partInSight(w));
        } else if (const auto* bar = qobject_cast<const QScrollBar*>(w);
                   bar && bar->orientation() == Qt::Vertical && bar->maximum() > bar->minimum()) {
            bars.push_back(bar);
        } else if (bar && bar->orientation() == Qt::Horizontal && bar->maximum() > bar->minimum()) {
            sideways.push_back(bar);
        }
        // Past the window's edge: a text or control the window cuts, not a
        // tile of a sideways list.
        // A control is whole however it is shown (a round button of a picture alone too).
        if ((isText(w) && !ShownControls::normalised(ShownControls::textsOf(w).value(0)).isEmpty()) ||
            ShownControls::isControl(w)) {
            const QRect whole = onScreen(w);
            if (const QWidget* cut = cutSideways(w)) {
                const QRect edge = onScreen(cut);
                const auto* holder = cut->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(cut->parentWidget()) : nullptr;
                const auto* inside = holder ? qobject_cast<const QScrollArea*>(holder) : nullptr;
                const std::string measure = inside && inside->widget()
                                                ? " holding " + std::to_string(inside->widget()->width()) + " px in " +
                                                      std::to_string(inside->viewport()->width())
                                                : std::string();
                found.push_back(std::string(cut == top ? "drawn past the window's edge" : "drawn past the side of its page") +
                                " (" + cut->metaObject()->className() + measure + ", " + std::to_string(edge.left()) + " to " + std::to_string(edge.right()) + "): \"" +
                                plain(ShownControls::textsOf(w).value(0).isEmpty() ? ShownControls::spokenName(const_cast<QWidget*>(w))
                                                                                   : ShownControls::textsOf(w).value(0)) +
                                "\" " + where(whole));
            }
        }
    }
    // Text over text: two lines of different labels drawn on the same place.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QRect both = texts[i].first.intersected(texts[j].first);
            if (both.width() <= kSlack * 2 || both.height() <= kSlack * 2) continue;
            if (texts[i].first == texts[j].first && texts[i].second == texts[j].second) continue;
            found.push_back("a text over another: \"" + texts[i].second + "\" " + where(texts[i].first) + " and \"" +
                            texts[j].second + "\" " + where(texts[j].first));
        }
    }
    // A control over another (not one inside the other).
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QWidget* a = controls[i].first;
            const QWidget* b = controls[j].first;
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            const QRect both = controls[i].second.intersected(controls[j].second);
            if (both.width() <= kSlack * 2 || both.height() <= kSlack * 2) continue;
            found.push_back("a control over another: \"" + plain(ShownControls::textsOf(a).value(0)) + "\" " +
                            where(controls[i].second) + " and \"" + plain(ShownControls::textsOf(b).value(0)) + "\" " +
                            where(controls[j].second));
        }
    }
    // A text jammed against a control beside it: no room between the words and the control's edge.
    for (const auto& [textPlace, words] : texts) {
        for (const auto& [control, place] : controls) {
            const auto* button = qobject_cast<const QPushButton*>(control);
            if (!button || button->isFlat() || place.isEmpty()) continue;
            const int together = std::min(textPlace.bottom(), place.bottom()) - std::max(textPlace.top(), place.top());
            if (together < std::min(textPlace.height(), place.height()) / 2) continue;
            const int gap = std::max(place.left() - textPlace.right(), textPlace.left() - place.right()) - 1;
            if (gap >= 0 && gap < kSlack) {
                found.push_back("a text jammed against a control: \"" + words + "\" " + where(textPlace) + " and \"" +
                                plain(ShownControls::textsOf(control).value(0)) + "\" " + where(place));
            }
        }
    }
    // A sideways scroll bar drawn over the texts of what it scrolls (a line of
    // chips, of days) hides their foot.
    for (const QScrollBar* bar : sideways) {
        const QRect place = ShownControls::partInSight(bar);
        for (QWidget* w : shown) {
            if (!isText(w) || ShownControls::normalised(ShownControls::textsOf(w).value(0)).isEmpty()) continue;
            const QRect under = ShownControls::partInSight(w);
            const QRect both = place.intersected(under);
            if (both.width() <= kSlack * 2 || both.height() <= kSlack) continue;
            found.push_back("a scroll bar over \"" + plain(ShownControls::textsOf(w).value(0)) + "\" " + where(under) +
                            ": the bar " + where(place));
        }
    }
    // Two scroll bars side by side: a scrolling page inside another, each with its own bar.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        for (std::size_t j = i + 1; j < bars.size(); ++j) {
            const QRect a = onScreen(bars[i]);
            const QRect b = onScreen(bars[j]);
            const int beside = std::abs(a.center().x() - b.center().x());
            const int together = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
            if (beside < 40 && together > std::min(a.height(), b.height()) / 2) {
                found.push_back("two scroll bars side by side " + where(a) + " and " + where(b));
            }
        }
    }
    // The bar of a screen come back to is the bar it had.
    for (QWidget* w : shown) {
        auto* nav = dynamic_cast<platform::QtNavigationBar*>(w);
        if (!nav) continue;
        Bar now{nav->mapTo(top, QPoint(0, 0)).y(), {}};
        for (auto* button : nav->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button == nav->moreButton()) continue;
            const QString name = ShownControls::spokenName(button);
            now.buttons.push_back(plain(name.isEmpty() ? button->text() : name));
        }
        for (QWidget* moved : nav->movedItems()) now.buttons.push_back(plain(ShownControls::spokenName(moved)));
        std::sort(now.buttons.begin(), now.buttons.end());
        const std::string key = screen + "|" + std::to_string(frame.width());
        const auto before = bars_.find(key);
        if (before == bars_.end()) {
            bars_.emplace(key, now);
        } else if (const bool lost = !std::includes(now.buttons.begin(), now.buttons.end(), before->second.buttons.begin(),
                                                    before->second.buttons.end()),
                   gained = !std::includes(before->second.buttons.begin(), before->second.buttons.end(),
                                           now.buttons.begin(), now.buttons.end());
                   before->second.top != now.top || (lost && !gained)) {
            // A bar that traded its buttons for others (a chat ended: Done for
            // its End) follows the screen's state; one that only lost some did not.
            std::string was, is;
            for (const auto& b : before->second.buttons) was += (was.empty() ? "" : ", ") + b;
            for (const auto& b : now.buttons) is += (is.empty() ? "" : ", ") + b;
            found.push_back("the bar came back changed: at y " + std::to_string(before->second.top) + " with [" + was +
                            "], now at y " + std::to_string(now.top) + " with [" + is + "]");
        } else {
            before->second = now;
        }
        break;
    }
    return found;
}

} // namespace journeys
