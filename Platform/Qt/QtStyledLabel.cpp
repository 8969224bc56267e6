#include "Platform/Qt/QtStyledLabel.hpp"

#include "Platform/Qt/QtScrollBox.hpp"
#include "Platform/Qt/QtStyledText.hpp"

#include <QAbstractTextDocumentLayout>
#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace platform {

namespace {
// The widest a wrapped label asks to be before a layout gives it a width.
constexpr int kPreferredWrapWidth = 360;
// A word wider than this (an e-mail address, a link) may not fit a phone's
// column: a wrapped label breaks it where it must rather than widen the page.
constexpr int kWidestUnbrokenWord = 160;

const QString kEllipsis = QStringLiteral("\u2026");

// Words are what lies between runs of ASCII white space (a no-break space
// holds a word together). Split by hand: a regular expression here was the
// only one a launch made, and it brought the pattern library's code in.
bool isWordSeparator(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r';
}

bool hasWordWiderThan(const QString& text, const QFontMetrics& metrics, int width) {
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isWordSeparator(text[i])) continue;
        if (i > start && metrics.horizontalAdvance(text.mid(start, i - start)) > width) return true;
        start = i + 1;
    }
    return false;
}
} // namespace

QtStyledLabel::QtStyledLabel(QWidget* parent) : QLabel(parent) {}

QtStyledLabel::~QtStyledLabel() = default;

void QtStyledLabel::showPlain(const QString& plain) {
    if (wordWrap() && hasWordWiderThan(plain, fontMetrics(), kWidestUnbrokenWord)) {
        // Drawn as a document, which breaks a word too long for the line.
        showStyled(AttributedString(plain.toStdString()));
        return;
    }
    const bool was = isStyled();
    if (was || textFormat() != Qt::PlainText || text() != plain) ++shownChanges_;
    styled_.reset();
    document_.reset();
    setTextFormat(Qt::PlainText);
    setText(plain);
    if (was) updateGeometry();
}

void QtStyledLabel::showStyled(const AttributedString& text) {
    // The same text in the same face, alignment and wrapping keeps its
    // document and the sizes measured from it.
    if (styled_ && document_ && *styled_ == text && builtFont_ == font() &&
        builtAlignment_ == static_cast<int>(alignment()) && builtWrap_ == wordWrap()) {
        return;
    }
    styled_ = text;
    setTextFormat(Qt::PlainText);
    setText(QString());  // QLabel draws the frame only; the document draws the text
    rebuild();
}

void QtStyledLabel::setLeastScale(double scale) {
    const double least = scale > 0 && scale < 1 ? scale : 0;
    if (least == leastScale_) return;
    leastScale_ = least;
    updateGeometry();
    update();
}

bool QtStyledLabel::shrinks() const { return !wordWrap() && leastScale_ > 0; }

double QtStyledLabel::scaleFor(double room) const {
    const double natural = document_ ? naturalWidth() : fontMetrics().horizontalAdvance(text());
    if (natural <= 0 || natural <= room) return 1.0;
    return std::max(leastScale_, room / natural);
}

double QtStyledLabel::shownScale() const {
    if (!shrinks() || shownText().isEmpty()) return 1.0;
    const double room = document_ ? contentsRect().width() : plainTextBox().width();
    const double natural = document_ ? naturalWidth() : fontMetrics().horizontalAdvance(text());
    // Past the least scale the text is cut at its own size instead.
    if (natural * leastScale_ > room + 0.5) return 1.0;
    return scaleFor(room);
}

QString QtStyledLabel::shownText() const {
    return styled_ ? QString::fromStdString(styled_->string()) : text();
}

void QtStyledLabel::rebuild() {
    if (!styled_) return;
    if (!document_) document_ = std::make_unique<QTextDocument>();
    ++shownChanges_;
    builtFont_ = font();
    builtAlignment_ = static_cast<int>(alignment());
    builtWrap_ = wordWrap();
    QtStyledText::fill(*document_, *styled_, font(), builtAlignment_);
    QTextOption option = document_->defaultTextOption();
    // As QLabel draws it: a word longer than the line runs past its edge.
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    document_->setDefaultTextOption(option);
    updateGeometry();
    update();
}

QPointF QtStyledLabel::layOut(int contentWidth) const {
    document_->setTextWidth(std::max(1, contentWidth));
    const QRect box = contentsRect();
    const double height = document_->size().height();
    double top = box.top();
    if (alignment() & Qt::AlignVCenter) top += (box.height() - height) / 2.0;
    else if (alignment() & Qt::AlignBottom) top += box.height() - height;
    return {static_cast<double>(box.left()), top};
}

QString QtStyledLabel::linkAt(const QPoint& point) const {
    if (!document_) return {};
    const QPointF origin = layOut(contentsRect().width());
    return document_->documentLayout()->anchorAt(QPointF(point) - origin);
}

std::vector<QtLinkStops::Link> QtStyledLabel::shownLinks() const {
    if (!document_ || !styled_ || styled_->links().empty()) return {};
    const QPointF origin = layOut(contentsRect().width());
    return QtLinkStops::linksOf(*document_, origin);
}

QtStyledLabel::MeasureKey QtStyledLabel::measureKey() const {
    return {shownChanges_, wordWrap(), contentsMargins(), margin(), indent(), minimumWidth(), maximumWidth(), leastScale_};
}

QSize QtStyledLabel::sizeHint() const {
    if (!document_ && !wordWrap()) return QLabel::sizeHint();
    const MeasureKey key = measureKey();
    if (sizeHint_ && sizeHint_->first == key) return sizeHint_->second;
    QSize size;
    if (!document_) {
        // As wide as the text's longest line (up to the preferred width), so a
        // label placed at its own width breaks its lines where a layout that
        // measured it at that width expects, not at a narrower balanced width.
        const QMargins m = contentsMargins();
        const int extra = m.left() + m.right() + 2 * margin() + std::max(0, indent());
        const QRect lines = fontMetrics().boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                                       Qt::TextExpandTabs, text());
        const int width = std::min(lines.width(), kPreferredWrapWidth) + extra;
        size = QSize(width, heightForWidth(width));
    } else {
        const QMargins m = contentsMargins();
        document_->setTextWidth(-1);
        int width = static_cast<int>(std::ceil(document_->idealWidth()));
        if (wordWrap()) width = std::min(width, kPreferredWrapWidth);
        size = QSize(width + m.left() + m.right(), heightForWidth(width + m.left() + m.right()));
    }
    sizeHint_.emplace(key, size);
    return size;
}

QSize QtStyledLabel::minimumSizeHint() const {
    if (!wordWrap()) {
        // A line that does not fit ends in "…" (paintEvent): a layout short of
        // room may give it as little as its first character and the dots,
        // rather than widen a page past its window. Beside a view that can
        // take less room by itself (a title that wraps), that one gives way;
        // in content that scrolls sideways the line keeps its whole width.
        const QSize whole = sizeHint();
        const QString shown = shownText();
        if (shown.isEmpty() || inSidewaysContent() || besideOneThatGivesWay()) return document_ ? whole : QLabel::minimumSizeHint();
        if (shrinks()) {
            // As narrow as the whole text at its least size: an amount stays whole.
            const int extra = whole.width() - naturalWidth();
            const int least = static_cast<int>(std::ceil(naturalWidth() * leastScale_)) + extra;
            return QSize(std::min(whole.width(), least), document_ ? whole.height() : QLabel::minimumSizeHint().height());
        }
        const QFontMetrics metrics = document_ ? QFontMetrics(fontAt(1)) : fontMetrics();
        const int least = metrics.horizontalAdvance(shown.left(1) + kEllipsis) + (whole.width() - naturalWidth());
        return QSize(std::min(whole.width(), least), document_ ? whole.height() : QLabel::minimumSizeHint().height());
    }
    if (!document_) return QLabel::minimumSizeHint();
    const MeasureKey key = measureKey();
    if (leastSize_ && leastSize_->first == key) return leastSize_->second;
    // As QLabel: the widest word wide and one unbroken line tall. Its height
    // at a width is its height for that width; a minimum measured at the widest
    // word would stand for a column of one word a line, and a scroll area
    // would make its content that tall.
    const QMargins m = contentsMargins();
    document_->setTextWidth(0);  // every break taken: the widest word
    // A word wider than a column may be is broken within (the document wraps anywhere).
    const int widestWord = static_cast<int>(std::ceil(document_->idealWidth()));
    const int width = std::min(widestWord, kWidestUnbrokenWord) + m.left() + m.right();
    document_->setTextWidth(-1);
    const int oneLine = static_cast<int>(std::ceil(document_->size().height())) + m.top() + m.bottom();
    const QSize least(width, std::min(oneLine, sizeHint().height()));
    leastSize_.emplace(key, least);
    return least;
}

bool QtStyledLabel::hasHeightForWidth() const { return document_ ? wordWrap() : QLabel::hasHeightForWidth(); }

int QtStyledLabel::heightForWidth(int width) const {
    // A layout asks with the width it has room for, even where the label
    // has a fixed narrower width: it is laid out at the width it will get.
    width = std::clamp(width, minimumWidth(), maximumWidth());
    if (!document_) return QLabel::heightForWidth(width);
    const QMargins m = contentsMargins();
    document_->setTextWidth(wordWrap() ? std::max(1, width - m.left() - m.right()) : -1);
    return static_cast<int>(std::ceil(document_->size().height())) + m.top() + m.bottom();
}

QRect QtStyledLabel::plainTextBox() const {
    QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int shift = indent() > 0 ? indent() : 0;
    if (alignment() & Qt::AlignLeft) box.setLeft(box.left() + shift);
    else if (alignment() & Qt::AlignRight) box.setRight(box.right() - shift);
    return box;
}

std::optional<QtStyledLabel::Cut> QtStyledLabel::styledCut(int contentWidth) const {
    if (!document_ || wordWrap()) return std::nullopt;
    layOut(contentWidth);
    const QTextBlock block = document_->begin();
    const QTextLayout* layout = block.layout();
    if (layout == nullptr || layout->lineCount() == 0) return std::nullopt;
    const QTextLine line = layout->lineAt(0);
    const double margin = document_->documentMargin();
    const double room = contentWidth - 2 * margin;
    if (document_->blockCount() != 1 || line.naturalTextWidth() <= room + 0.5) return std::nullopt;
    if (shrinks() && line.naturalTextWidth() * leastScale_ <= room + 0.5) return std::nullopt;  // drawn smaller
    const QFontMetricsF dots(fontAt(block.length() - 1));
    const double available = room - dots.horizontalAdvance(kEllipsis);
    const QString text = block.text();
    int cut = line.xToCursor(line.x() + std::max(0.0, available), QTextLine::CursorBetweenCharacters);
    while (cut > 0 && line.cursorToX(cut) - line.x() > available) cut = layout->previousCursorPosition(cut);
    while (cut > 0 && text.at(cut - 1).isSpace()) --cut;
    return Cut{cut, cut > 0 ? line.cursorToX(cut) - line.x() : 0.0};
}

bool QtStyledLabel::inSidewaysContent() const {
    for (const QWidget* above = parentWidget(); above; above = above->parentWidget()) {
        if (const auto* box = dynamic_cast<const QtScrollBox*>(above)) return box->scrollsItsContentSideways();
    }
    return false;
}

bool QtStyledLabel::besideOneThatGivesWay() const {
    const QWidget* parent = parentWidget();
    const auto* row = parent ? qobject_cast<const QBoxLayout*>(parent->layout()) : nullptr;
    if (!row || (row->direction() != QBoxLayout::LeftToRight && row->direction() != QBoxLayout::RightToLeft)) return false;
    for (int i = 0; i < row->count(); ++i) {
        const QWidget* other = row->itemAt(i)->widget();
        if (!other || other == this || other->isHidden()) continue;
        // Another one-line label shortens as this one does.
        if (const auto* label = qobject_cast<const QLabel*>(other); label && !label->wordWrap()) continue;
        if (other->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed) continue;
        if (other->minimumSizeHint().width() < other->sizeHint().width()) return true;
    }
    return false;
}

int QtStyledLabel::naturalWidth() const {
    if (!document_) return fontMetrics().horizontalAdvance(text());
    document_->setTextWidth(-1);
    return static_cast<int>(std::ceil(document_->idealWidth()));
}

QFont QtStyledLabel::fontAt(int characters) const {
    QTextCursor cursor(document_.get());
    cursor.setPosition(document_->begin().position() + std::max(0, characters));
    return cursor.charFormat().font().resolve(document_->defaultFont());
}

QString QtStyledLabel::visibleText() const {
    if (document_) {
        const auto cut = styledCut(contentsRect().width());
        if (!cut) return shownText();
        return document_->begin().text().left(cut->characters) + kEllipsis;
    }
    if (wordWrap() || text().isEmpty() || shownScale() < 1.0) return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, plainTextBox().width());
}

namespace {

// Where each character of `line` starts as drawn, `left` pixels from the
// widget's edge, and where the last one ends.
std::vector<double> edgesOf(const QTextLine& line, double left) {
    std::vector<double> edges;
    edges.reserve(static_cast<std::size_t>(line.textLength()) + 1);
    for (int i = 0; i <= line.textLength(); ++i) edges.push_back(left + line.cursorToX(line.textStart() + i));
    return edges;
}

} // namespace

std::vector<QtStyledLabel::ShownLine> QtStyledLabel::shownLines() const {
    std::vector<ShownLine> lines;
    if (shownText().isEmpty()) return lines;
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    if (document_) {
        const int width = contentsRect().width();
        if (const auto cut = styledCut(width)) {
            const QRect box = contentsRect();
            const double margin = document_->documentMargin();
            lines.push_back({visibleText(), QRectF(box.left() + margin, box.top(), cut->width, box.height()), {}});
            return lines;
        }
        const QPointF origin = layOut(width);
        for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            if (layout == nullptr) continue;
            const QPointF at = origin + layout->position();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                QString shown = block.text().mid(line.textStart(), line.textLength());
                // A line ended by a break of the text (a paragraph's end, a line
                // separator) ends with it.
                const int after = line.textStart() + line.textLength();
                if (after < block.text().size() && block.text().at(after) == QChar::LineSeparator) shown += '\n';
                if (i + 1 == layout->lineCount() && block.next().isValid()) shown += '\n';
                lines.push_back({shown, line.naturalTextRect().translated(at), edgesOf(line, at.x())});
            }
        }
        return lines;
    }
    const QRect box = plainTextBox();
    QString broken = text();
    broken.replace('\n', QChar::LineSeparator);
    QTextLayout layout(broken, font());
    QTextOption option(horizontal);
    // As QLabel draws it: a word longer than the line runs past its edge.
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    double top = box.top();
    if (alignment() & Qt::AlignVCenter) top += (box.height() - height) / 2.0;
    else if (alignment() & Qt::AlignBottom) top += box.height() - height;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QRectF place = line.naturalTextRect().translated(box.left(), top);
        QString shown = broken.mid(line.textStart(), line.textLength());
        const int after = line.textStart() + line.textLength();
        if (after < broken.size() && broken.at(after) == QChar::LineSeparator) shown += '\n';
        std::vector<double> edges = edgesOf(line, box.left());
        if (!wordWrap()) {
            if (visibleText() != shown) edges.clear();
            shown = visibleText();
            place.setWidth(std::min<double>(place.width(), box.width()));
        }
        lines.push_back({shown, place, std::move(edges)});
    }
    return lines;
}

void QtStyledLabel::paintEvent(QPaintEvent* event) {
    if (!document_) {
        if (wordWrap() || text().isEmpty() || fontMetrics().horizontalAdvance(text()) <= plainTextBox().width()) {
            QLabel::paintEvent(event);
            return;
        }
        if (const double scale = shownScale(); scale < 1.0) {
            QFrame::paintEvent(event);
            QPainter painter(this);
            QFont smaller = font();
            smaller.setPointSizeF(smaller.pointSizeF() * scale);
            painter.setFont(smaller);
            style()->drawItemText(&painter, plainTextBox(), static_cast<int>(alignment()) | Qt::TextSingleLine, palette(),
                                  isEnabled(), text(), foregroundRole());
            return;
        }
        // QLabel cuts a line that does not fit at its edge; a person reads
        // where it goes on from the "…".
        QFrame::paintEvent(event);
        QPainter painter(this);
        style()->drawItemText(&painter, plainTextBox(), static_cast<int>(alignment()) | Qt::TextSingleLine, palette(),
                              isEnabled(), visibleText(), foregroundRole());
        return;
    }
    QLabel::paintEvent(event);
    QPainter painter(this);
    const int width = contentsRect().width();
    if (const double scale = shownScale(); scale < 1.0) {
        // The whole line, drawn smaller, placed as the label aligns a line that fits.
        document_->setTextWidth(-1);
        const QSizeF natural = document_->size();
        const QRect box = contentsRect();
        const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
        const double spareX = box.width() - natural.width() * scale;
        const double spareY = box.height() - natural.height() * scale;
        const double x = box.left() + (horizontal & Qt::AlignHCenter ? spareX / 2 : horizontal & Qt::AlignRight ? spareX : 0.0);
        const double y = box.top() + (alignment() & Qt::AlignVCenter ? spareY / 2 : alignment() & Qt::AlignBottom ? spareY : 0.0);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette();
        context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
        context.clip = QRectF(QPointF(0, 0), natural);
        painter.translate(x, y);
        painter.scale(scale, scale);
        document_->documentLayout()->draw(&painter, context);
        return;
    }
    const auto cut = styledCut(width);
    QPointF origin = layOut(width);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    context.clip = QRectF(QPointF(0, 0), document_->size());
    if (cut) {
        // The kept characters and the dots placed as the label aligns a line that fits.
        const QTextBlock block = document_->begin();
        const QTextLine line = block.layout()->lineAt(0);
        const QPointF start = block.layout()->position() + QPointF(line.x(), 0);
        const int last = std::max(1, cut->characters);
        const QFont dotsFont = fontAt(last);
        const double room = width - 2 * document_->documentMargin();
        const double spare = std::max(0.0, room - cut->width - QFontMetricsF(dotsFont).horizontalAdvance(kEllipsis));
        const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
        origin.rx() += -line.x() + (horizontal & Qt::AlignHCenter ? spare / 2 : horizontal & Qt::AlignRight ? spare : 0.0);
        context.clip = QRectF(start.x(), 0, cut->width, document_->size().height());
        painter.save();
        painter.translate(origin);
        painter.setClipRect(context.clip);
        document_->documentLayout()->draw(&painter, context);
        painter.restore();
        // The dots in the face and colour of the last character kept.
        QTextCursor cursor(document_.get());
        cursor.setPosition(block.position() + last);
        const QTextCharFormat format = cursor.charFormat();
        painter.setFont(dotsFont);
        painter.setPen(format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                         : palette().color(foregroundRole()));
        const QPointF baseline = origin + start + QPointF(cut->width, line.y() + line.ascent());
        painter.drawText(baseline, kEllipsis);
        return;
    }
    painter.translate(origin);
    document_->documentLayout()->draw(&painter, context);
}

void QtStyledLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) ++shownChanges_;
    if (event->type() == QEvent::FontChange) rebuild();
}

} // namespace platform
