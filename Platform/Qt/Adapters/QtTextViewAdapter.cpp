#include "Platform/Qt/Adapters/QtTextViewAdapter.hpp"

#include "Platform/Qt/QtStyledText.hpp"
#include "Platform/Qt/QtTextDifference.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

constexpr double kUnplacedWidth = 390.0;

// Shows `text` without the change counting as the user's edit; the cursor keeps its place.
void showText(QTextEdit* edit, const QString& text) {
    const int position = edit->textCursor().position();
    const QSignalBlocker quiet(edit);
    edit->setPlainText(text);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(std::min(position, static_cast<int>(text.size())));
    edit->setTextCursor(cursor);
}

// Whether a tap on the read-only text runs something: a tap recogniser on the view.
bool answersTaps(const TextView& view) {
    if (view.isEditable() || !view.isUserInteractionEnabled()) return false;
    const auto& recognizers = view.gestureRecognizers();
    return std::any_of(recognizers.begin(), recognizers.end(), [](const auto& recognizer) {
        return static_cast<bool>(std::dynamic_pointer_cast<TapGestureRecognizer>(recognizer));
    });
}

// Clicks on a read-only text: one on a link of the text opens that link, one
// anywhere on a text that answers taps is a tap on the view, through the
// driver. Any other click selects text, as on any text.
class TextViewClicks final : public QObject {
public:
    explicit TextViewClicks(QTextEdit* edit) : QObject(edit), edit_(edit) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) return false;
        auto view = QtViewAdapter::bound<TextView>(edit_);
        if (!view || view->isEditable()) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const QPointF inDocument =
            mouse->position() + QPointF(edit_->horizontalScrollBar()->value(), edit_->verticalScrollBar()->value());
        // Small print with one link is that link wherever it is clicked, as a
        // screen reader activates it.
        auto link = linkAt(inDocument);
        if (!link && !answersTaps(*view)) link = onlyLink();
        if (!link && !answersTaps(*view)) return false;
        if (event->type() == QEvent::MouseButtonPress) {
            pressedAt_ = mouse->globalPosition();
            return true;
        }
        if ((mouse->globalPosition() - pressedAt_).manhattanLength() >= kDragSlop) return true;
        if (link) {
            UIDriver::tapLink(view, link->toStdString());
        } else {
            UIDriver::tap(view);
        }
        return true;
    }

private:
    // The link under the point, an empty one too (the text's own stretch
    // whose tap its owner answers), or none.
    std::optional<QString> linkAt(const QPointF& inDocument) const {
        QTextDocument* document = edit_->document();
        const int position = document->documentLayout()->hitTest(inDocument, Qt::ExactHit);
        if (position < 0) return std::nullopt;
        const QTextBlock block = document->findBlock(position);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.contains(position)) continue;
            if (!fragment.charFormat().isAnchor()) return std::nullopt;
            return fragment.charFormat().anchorHref();
        }
        return std::nullopt;
    }

    // The text's one link, when it has exactly one.
    std::optional<QString> onlyLink() const {
        std::optional<QString> found;
        for (QTextBlock block = edit_->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isAnchor()) continue;
                if (found && *found != format.anchorHref()) return std::nullopt;
                found = format.anchorHref();
            }
        }
        return found;
    }

    static constexpr double kDragSlop = 8.0;
    QTextEdit* edit_;
    QPointF pressedAt_;
};

} // namespace

QWidget* QtTextViewAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* edit = new QTextEdit(parent);
    edit->viewport()->installEventFilter(new TextViewClicks(edit));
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
        if (!taken || view->text() != typed) showText(edit, QtViewStyle::text(view->text()));  // refused
    });
    return edit;
}

void QtTextViewAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto text = std::static_pointer_cast<TextView>(view);
    auto* edit = static_cast<QTextEdit*>(widget);
    edit->setReadOnly(!text->isEditable());
    // A text that answers a tap is pointed at, reached by Tab and spoken as
    // what it says, as a link is.
    const bool tappable = answersTaps(*text);
    edit->viewport()->setCursor(tappable ? Qt::PointingHandCursor : (text->isEditable() ? Qt::IBeamCursor : Qt::ArrowCursor));
    if (tappable && edit->accessibleName().isEmpty()) {
        edit->setAccessibleName(QtViewStyle::text(text->attributedText() ? text->attributedText()->string() : text->text()));
    }
    edit->setFont(QtViewStyle::font(text->font()));
    // The view's own colours: its text, and its background where it has one.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, QtViewStyle::color(text->textColor()));
    palette.setColor(QPalette::Base, view->backgroundColor() ? QtViewStyle::color(*view->backgroundColor())
                                                             : QApplication::palette(edit).color(QPalette::Base));
    edit->setPalette(palette);
    if (text->attributedText()) {
        const int position = edit->textCursor().position();
        const QSignalBlocker quiet(edit);
        QtStyledText::fill(*edit->document(), *text->attributedText(), edit->font(),
                           QtViewStyle::alignment(text->textAlignment()));
        // The cursor keeps its place, as with plain text: filling leaves it
        // past the new text, and the view would scroll to show it there.
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(std::min(position, edit->document()->characterCount() - 1));
        edit->setTextCursor(cursor);
    } else if (edit->toPlainText() != QtViewStyle::text(text->text())) {
        showText(edit, QtViewStyle::text(text->text()));
    }
    // The height the view asks for at the width it is shown (the window's until placed).
    if (!view->layoutHints().height) {
        const auto window = view->window();
        const double width = edit->isVisible() ? edit->width() : (window ? window->frame().width : kUnplacedWidth);
        edit->setFixedHeight(static_cast<int>(view->fittingHeight(width) + 0.5));
    }
}

} // namespace platform
