#include "Platform/Qt/QtStyledLabel.hpp"

#include "Platform/Qt/QtStyledText.hpp"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The widest a wrapped label asks to be before a layout gives it a width.
constexpr int kPreferredWrapWidth = 360;
// A word wider than this (an e-mail address, a link) may not fit a phone's
// column: a wrapped label breaks it where it must rather than widen the page.
constexpr int kWidestUnbrokenWord = 160;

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
    styled_.reset();
    document_.reset();
    setTextFormat(Qt::PlainText);
    setText(plain);
    if (was) updateGeometry();
}

void QtStyledLabel::showStyled(const AttributedString& text) {
    styled_ = text;
    setTextFormat(Qt::PlainText);
    setText(QString());  // QLabel draws the frame only; the document draws the text
    rebuild();
}

QString QtStyledLabel::shownText() const {
    return styled_ ? QString::fromStdString(styled_->string()) : text();
}

void QtStyledLabel::rebuild() {
    if (!styled_) return;
    if (!document_) document_ = std::make_unique<QTextDocument>();
    QtStyledText::fill(*document_, *styled_, font(), static_cast<int>(alignment()));
    QTextOption option = document_->defaultTextOption();
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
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

QSize QtStyledLabel::sizeHint() const {
    if (!document_) {
        if (!wordWrap()) return QLabel::sizeHint();
        // As wide as the text's longest line (up to the preferred width), so a
        // label placed at its own width breaks its lines where a layout that
        // measured it at that width expects, not at a narrower balanced width.
        const QMargins m = contentsMargins();
        const int extra = m.left() + m.right() + 2 * margin() + std::max(0, indent());
        const QRect lines = fontMetrics().boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                                       Qt::TextExpandTabs, text());
        const int width = std::min(lines.width(), kPreferredWrapWidth) + extra;
        return QSize(width, heightForWidth(width));
    }
    const QMargins m = contentsMargins();
    document_->setTextWidth(-1);
    int width = static_cast<int>(std::ceil(document_->idealWidth()));
    if (wordWrap()) width = std::min(width, kPreferredWrapWidth);
    return QSize(width + m.left() + m.right(), heightForWidth(width + m.left() + m.right()));
}

QSize QtStyledLabel::minimumSizeHint() const {
    if (!document_) return QLabel::minimumSizeHint();
    if (!wordWrap()) return sizeHint();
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
    return QSize(width, std::min(oneLine, sizeHint().height()));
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

void QtStyledLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!document_) return;
    QPainter painter(this);
    const QPointF origin = layOut(contentsRect().width());
    painter.translate(origin);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    context.clip = QRectF(QPointF(0, 0), document_->size());
    document_->documentLayout()->draw(&painter, context);
}

void QtStyledLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) rebuild();
}

} // namespace platform
