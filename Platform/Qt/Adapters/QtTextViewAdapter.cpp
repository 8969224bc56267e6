#include "Platform/Qt/Adapters/QtTextViewAdapter.hpp"

#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtBoxPainter.hpp"
#include "Platform/Qt/QtLinkStops.hpp"
#include "Platform/Qt/QtStyledText.hpp"
#include "Platform/Qt/QtTextDifference.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/AccessibleName.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"

#include <QPointer>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QPalette>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

namespace {

constexpr double kUnplacedWidth = 390.0;

// Set on an edit while it shows styled text.
constexpr const char* kShowsStyledText = "veltroStyledText";

// Shows `text` without the change counting as the user's edit; the cursor keeps its place.
// Plain text is drawn in the view's own font and colour: what styled text shown
// before left in the cursor's format (a placeholder's grey) goes with it.
void showText(QTextEdit* edit, const QString& text) {
    const int position = edit->textCursor().position();
    const QSignalBlocker quiet(edit);
    edit->setPlainText(text);
    edit->setProperty(kShowsStyledText, false);
    QTextCursor all(edit->document());
    all.select(QTextCursor::Document);
    all.setCharFormat(QTextCharFormat());
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(std::min(position, static_cast<int>(text.size())));
    cursor.setCharFormat(QTextCharFormat());
    edit->setTextCursor(cursor);
    edit->setCurrentCharFormat(QTextCharFormat());
}

// The room the view asks for between its edges and its text, as the margins
// of the text's outer frame (where measuring a copy of the text finds them
// too); without one, the window's own margin all round. New text takes the
// document's plain margin again, so this follows every change of the text.
void keepInset(QTextEdit* edit, const TextView& view) {
    QTextDocument* document = edit->document();
    const double plain = document->documentMargin();
    const EdgeInsets inset = view.textContainerInset().value_or(EdgeInsets{plain, plain, plain, plain});
    QTextFrameFormat outer = document->rootFrame()->frameFormat();
    if (outer.topMargin() == inset.top && outer.leftMargin() == inset.left && outer.bottomMargin() == inset.bottom &&
        outer.rightMargin() == inset.right) {
        return;
    }
    outer.setTopMargin(inset.top);
    outer.setLeftMargin(inset.left);
    outer.setBottomMargin(inset.bottom);
    outer.setRightMargin(inset.right);
    const QSignalBlocker quiet(edit);
    document->rootFrame()->setFrameFormat(outer);
}

// Whether a tap on the read-only text runs something: a tap recogniser on the view.
bool answersTaps(const TextView& view) {
    if (view.isEditable() || !view.isUserInteractionEnabled()) return false;
    const auto& recognizers = view.gestureRecognizers();
    return std::any_of(recognizers.begin(), recognizers.end(), [](const auto& recognizer) {
        return static_cast<bool>(std::dynamic_pointer_cast<TapGestureRecognizer>(recognizer));
    });
}

// Whether the links of the text are Tab stops: read-only text a person can touch.
bool hasLinkStops(const TextView& view) {
    return !view.isEditable() && view.isUserInteractionEnabled() && view.attributedText() &&
           !view.attributedText()->links().empty();
}

// A click on a link of the styled text goes to the view's link handler (which
// asks its delegate, then opens the link outside); a click elsewhere on
// read-only text, within a view that takes taps (a disclaimer that opens its
// details, a statement beside its check box), is a tap on it. The pointer
// shows a hand over a link. A drag that selects text is neither. Taking the keyboard focus is a tap on editable text: it starts
// editing (a placeholder gives way before the first key); the focus moved
// elsewhere by a click or Tab ends it.
class LinkedTextEdit final : public QTextEdit {
public:
    explicit LinkedTextEdit(QWidget* parent)
        : QTextEdit(parent), linkStops_(viewport(), [self = QPointer<QTextEdit>(this)](const QString& href) {
              auto view = self ? QtViewAdapter::bound<TextView>(self.data()) : nullptr;
              if (view) UIDriver::tapLink(view, href.toStdString());
          }) {
        QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &LinkedTextEdit::placeLinkStops);
        QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &LinkedTextEdit::placeLinkStops);
        QObject::connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                         &LinkedTextEdit::placeLinkStops);
    }

    // Read-only text that does not scroll is as tall as its text laid out at
    // the width it is given (set by apply()).
    void setFitsText(bool fits) {
        if (fits == fitsText_) return;
        fitsText_ = fits;
        QSizePolicy policy = sizePolicy();
        policy.setVerticalPolicy(fits ? QSizePolicy::Preferred : QSizePolicy::Fixed);
        policy.setHeightForWidth(fits);
        setSizePolicy(policy);
        if (fits) {
            setMinimumHeight(0);
            setMaximumHeight(QWIDGETSIZE_MAX);
        }
        updateGeometry();
    }
    bool fitsText() const { return fitsText_; }

    // Whether the document still holds `text` as it was last filled in with
    // this font and alignment, and nothing has changed it since: filling it
    // again would only move the caret, which a screen reader is told of.
    bool holdsFilled(const AttributedString& text, int alignment) const {
        return filled_ && filled_->revision == document()->revision() && filled_->alignment == alignment &&
               filled_->font == font() && filled_->text == text;
    }
    void noteFilled(const AttributedString& text, int alignment) {
        filled_ = Filled{text, font(), alignment, document()->revision()};
    }
    void forgetFilled() { filled_.reset(); }

    bool hasHeightForWidth() const override { return fitsText_ || QTextEdit::hasHeightForWidth(); }

    int heightForWidth(int width) const override {
        if (!fitsText_) return QTextEdit::heightForWidth(width);
        const int frame = 2 * frameWidth();
        const int textWidth = std::max(1, width - frame);
        if (measured_.width != textWidth || measured_.revision != document()->revision() ||
            measured_.font != font()) {
            std::unique_ptr<QTextDocument> copy(document()->clone());
            copy->setDefaultFont(font());
            copy->setTextWidth(textWidth);
            measured_ = {textWidth, document()->revision(), font(), static_cast<int>(std::ceil(copy->size().height()))};
        }
        return measured_.height + frame;
    }

    QSize sizeHint() const override {
        const QSize base = QTextEdit::sizeHint();
        if (!fitsText_) return base;
        return {base.width(), heightForWidth(width() > 0 ? width() : base.width())};
    }
    QSize minimumSizeHint() const override {
        const QSize base = QTextEdit::minimumSizeHint();
        return fitsText_ ? QSize(base.width(), 0) : base;
    }

    // Each link of read-only text is a Tab stop of its own, where it is drawn.
    void placeLinkStops() {
        auto view = QtViewAdapter::bound<TextView>(this);
        if (!view || !hasLinkStops(*view)) {
            linkStops_.clear();
            return;
        }
        const QPointF origin(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
        linkStops_.place(QtLinkStops::linksOf(*document(), origin));
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QTextEdit::resizeEvent(event);
        placeLinkStops();
    }
    void mousePressEvent(QMouseEvent* event) override {
        pressedAt_ = event->position();
        pressedLink_ = event->button() == Qt::LeftButton ? linkAt(event->position().toPoint()) : std::nullopt;
        QTextEdit::mousePressEvent(event);
    }
    // The second press of a double click comes as this alone: on a link it is
    // pressed as the first was, so its release opens the link.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        pressedAt_ = event->position();
        pressedLink_ = event->button() == Qt::LeftButton ? linkAt(event->position().toPoint()) : std::nullopt;
        QTextEdit::mouseDoubleClickEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        QTextEdit::mouseMoveEvent(event);
        auto view = QtViewAdapter::bound<TextView>(this);
        const bool pointed = linkAt(event->position().toPoint()).has_value() || (view && answersTaps(*view));
        viewport()->setCursor(pointed ? Qt::PointingHandCursor : (isReadOnly() ? Qt::ArrowCursor : Qt::IBeamCursor));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QTextEdit::mouseReleaseEvent(event);
        const auto pressed = std::exchange(pressedLink_, std::nullopt);
        // A press drawn across the text selects it; a second click soon after
        // the first (which selects a word) is still a click.
        if (event->button() != Qt::LeftButton || (event->position() - pressedAt_).manhattanLength() >= kSelectionSlop) {
            return;
        }
        auto view = QtViewAdapter::bound<TextView>(this);
        if (!view) return;
        const auto link = linkAt(event->position().toPoint());
        if (link) {
            if (link == pressed) UIDriver::tapLink(view, link->toStdString());
            return;
        }
        if (view->isEditable() || !takesTaps(view)) return;
        UIDriver::tap(view);
    }
    // Space and Return on read-only text that answers a tap are a tap, as a click is.
    void keyPressEvent(QKeyEvent* event) override {
        auto view = QtViewAdapter::bound<TextView>(this);
        if (QtViewAdapter::pressesIt(*event) && view && answersTaps(*view)) {
            event->accept();
            UIDriver::tap(view);
            return;
        }
        QTextEdit::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        if (auto view = QtViewAdapter::bound<TextView>(this);
            view && view->isEditable() && !view->isEditing() && UIDriver::canInteract(*view)) {
            view->becomeFirstResponder();
        }
        QTextEdit::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        const auto reason = event->reason();
        const bool moved = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                           reason == Qt::BacktabFocusReason;
        if (auto view = QtViewAdapter::bound<TextView>(this); moved && view && view->isEditing()) {
            view->resignFirstResponder();
        }
        QTextEdit::focusOutEvent(event);
    }

private:
    struct Filled {
        AttributedString text;
        QFont font;
        int alignment = 0;
        int revision = 0;
    };
    std::optional<Filled> filled_;

    static bool takesTaps(std::shared_ptr<View> view) {
        for (; view; view = view->superview()) {
            for (const auto& recognizer : view->gestureRecognizers()) {
                if (std::dynamic_pointer_cast<TapGestureRecognizer>(recognizer)) return true;
            }
        }
        return false;
    }

    // The link of the character under `point` (of the viewport), also one
    // whose target is empty (the screen answers it through the delegate).
    std::optional<QString> linkAt(QPoint point) const {
        const QPointF inDocument(point.x() + horizontalScrollBar()->value(), point.y() + verticalScrollBar()->value());
        const int position = document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
        if (position < 0) return std::nullopt;
        QTextCursor character(document());
        character.setPosition(position);
        character.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        const QTextCharFormat format = character.charFormat();
        if (!format.isAnchor()) return std::nullopt;
        return format.anchorHref();
    }

    struct Measured {
        int width = -1;
        int revision = -1;
        QFont font;
        int height = 0;
    };
    bool fitsText_ = false;
    mutable Measured measured_;
    static constexpr double kSelectionSlop = 8.0;
    QPointF pressedAt_;
    std::optional<QString> pressedLink_;
    QtLinkStops linkStops_;
};

} // namespace

QWidget* QtTextViewAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* edit = new LinkedTextEdit(parent);
    edit->setMouseTracking(true);
    edit->setAcceptRichText(false);
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QObject::connect(edit, &QTextEdit::textChanged, edit, [edit] {
        auto view = bound<TextView>(edit);
        if (!view) return;
        const std::string typed = edit->toPlainText().toStdString();
        if (typed == view->text()) return;
        const auto change = QtTextDifference::between(view->text(), typed);
        const bool taken = view->isEditable() && UIDriver::canInteract(*view) &&
                           view->userReplaceText(change.replaced, change.inserted);
        if (!taken || view->text() != typed) {
            showText(edit, QtViewStyle::text(view->text()));  // refused
            keepInset(edit, *view);
        }
    });
    return edit;
}

void QtTextViewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto text = std::static_pointer_cast<TextView>(view);
    auto* edit = static_cast<QTextEdit*>(widget);
    edit->setReadOnly(!text->isEditable());
    // A view with rounded corners or a border of its own is drawn as its box
    // (fill, corners, border) under a clear text, without a frame of the
    // style's: the square frame and the fill of the text's viewport would
    // cover the corners.
    auto box = QtViewStyle::box(*view);
    const bool ownBox = box.radius > 0 || box.border > 0;
    if (ownBox && !box.fill.isValid()) box.fill = QApplication::palette(edit).color(QPalette::Base);
    // A text view's height follows its text: its corners stay round however
    // few lines it holds.
    box.roundsAsFarAsItFits = true;
    QtBoxPainter::paint(edit, ownBox ? box : QtBoxPainter::Box{});
    if (edit->viewport()->autoFillBackground() == ownBox) edit->viewport()->setAutoFillBackground(!ownBox);
    // A text to read is drawn as text; only one to type in has a field's frame.
    const int frame = text->isEditable() && !ownBox ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame;
    if (edit->frameStyle() != frame) edit->setFrameStyle(frame);
    // A text that does not scroll shows no scroll bars of its own.
    // (Setting a policy lays the bars and the text out again, even the same one.)
    const auto bars = text->isScrollEnabled() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (edit->verticalScrollBarPolicy() != bars) edit->setVerticalScrollBarPolicy(bars);
    if (edit->horizontalScrollBarPolicy() != bars) edit->setHorizontalScrollBarPolicy(bars);
    // A text that answers a tap is pointed at, reached by Tab and spoken as
    // what it says, as a link is.
    const bool tappable = answersTaps(*text);
    // Read-only text that answers nothing is no Tab stop, nor one whose links
    // are stops (each of its own, which the keyboard opens); a click still
    // focuses it, for copying.
    const Qt::FocusPolicy focus =
        text->isEditable() || (tappable && !hasLinkStops(*text)) ? Qt::StrongFocus : Qt::ClickFocus;
    if (edit->focusPolicy() != focus) edit->setFocusPolicy(focus);
    const Qt::CursorShape pointer = tappable ? Qt::PointingHandCursor : (text->isEditable() ? Qt::IBeamCursor : Qt::ArrowCursor);
    if (!edit->viewport()->testAttribute(Qt::WA_SetCursor) || edit->viewport()->cursor().shape() != pointer) {
        edit->viewport()->setCursor(pointer);
    }
    if (tappable && edit->accessibleName().isEmpty()) {
        edit->setAccessibleName(QtViewStyle::text(text->attributedText() ? text->attributedText()->string() : text->text()));
    }
    // Qt draws the placeholder while the text is empty; a screen reader says it
    // as the field's description, after its name (once, when it is the name).
    edit->setPlaceholderText(QtViewStyle::text(text->placeholder()));
    if (text->accessibilityValue().empty() && !text->placeholder().empty() &&
        AccessibleName::of(*text) != text->placeholder()) {
        QtAccessibleViews::setDescription(edit, QtViewStyle::text(text->placeholder()));
    }
    edit->setFont(QtViewStyle::font(text->font()));
    // The view's own colours: its text, and its background where it has one.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, QtViewStyle::color(text->textColor()));
    palette.setColor(QPalette::Base, ownBox                    ? QColor(Qt::transparent)
                                     : view->backgroundColor() ? QtViewStyle::color(*view->backgroundColor())
                                                               : QApplication::palette(edit).color(QPalette::Base));
    edit->setPalette(palette);
    auto* linked = static_cast<LinkedTextEdit*>(edit);
    const int alignment = QtViewStyle::alignment(text->textAlignment());
    if (text->attributedText() && !linked->holdsFilled(*text->attributedText(), alignment)) {
        const int position = edit->textCursor().position();
        const QSignalBlocker quiet(edit);
        QtStyledText::fill(*edit->document(), *text->attributedText(), edit->font(), alignment);
        // The cursor keeps its place, as with plain text: filling leaves it
        // past the new text, and the view would scroll to show it there.
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(std::min(position, edit->document()->characterCount() - 1));
        edit->setTextCursor(cursor);
        edit->setProperty(kShowsStyledText, true);
        linked->noteFilled(*text->attributedText(), alignment);
    } else if (!text->attributedText() &&
               (edit->property(kShowsStyledText).toBool() || edit->toPlainText() != QtViewStyle::text(text->text()))) {
        showText(edit, QtViewStyle::text(text->text()));
        linked->forgetFilled();
    }
    keepInset(edit, *text);
    linked->placeLinkStops();
    // Read-only text that does not scroll is as tall as its text at the width
    // it is laid out at; other text the height the view asks for at the width
    // it is shown (the window's until placed).
    linked->setFitsText(!text->isEditable() && !text->isScrollEnabled() && !view->layoutHints().height);
    if (linked->fitsText()) {
        edit->updateGeometry();
    } else if (!view->layoutHints().height) {
        const auto window = view->window();
        const double width = edit->isVisible() ? edit->width() : (window ? window->frame().width : kUnplacedWidth);
        edit->setFixedHeight(static_cast<int>(view->fittingHeight(width) + 0.5));
    }
}

} // namespace platform
