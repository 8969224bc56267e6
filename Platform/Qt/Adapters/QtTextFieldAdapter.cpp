#include "Platform/Qt/Adapters/QtTextFieldAdapter.hpp"

#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtImages.hpp"

#include "Platform/Qt/QtKeyboardFocus.hpp"
#include "Platform/Qt/QtRenderContext.hpp"
#include "Platform/Qt/QtTextDifference.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QContextMenuEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <utility>

namespace platform {

namespace {

constexpr int kNarrowestPanel = 240;
constexpr int kPanelGap = 2;

// The drop-down mark of a field whose value is picked, drawn in a square of
// `side` whose top left is `at`.
void drawDropDownMark(QPainter& painter, QPointF at, qreal side) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x6e, 0x73, 0x7a), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal unit = side / 16.0;
    const QPointF points[] = {at + QPointF(4.0, 6.0) * unit, at + QPointF(8.0, 10.0) * unit,
                              at + QPointF(12.0, 6.0) * unit};
    painter.drawPolyline(points, 3);
    painter.restore();
}

// The panel that holds a field's picker: Escape and Return end the editing.
class PickerPanel final : public QFrame {
public:
    PickerPanel(QWidget* parent, QLineEdit* field) : QFrame(parent), field_(field) {
        setObjectName("pickerPanel");
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet("#pickerPanel{background:white; border:1px solid #c4c8cc; border-radius:8px;}");
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(6, 6, 6, 6);
        column->setSpacing(4);
        setFocusPolicy(Qt::StrongFocus);
        setProperty(QtKeyboardFocus::kAnswersEscape, true);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            UIDriver::endEditing(QtViewAdapter::bound<TextField>(field_));
            return;
        }
        QFrame::keyPressEvent(event);
    }

private:
    QPointer<QLineEdit> field_;
};

// Taking the keyboard focus is a tap on the field: it starts editing.
class FieldEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    ~FieldEdit() override { delete panel_.data(); }

    QWidget* panel() const { return panel_; }

    // Opens (or brings up to date) the panel with the field's picker and its bar.
    void openPanel(QtRenderContext& context, const std::shared_ptr<TextField>& field) {
        if (!panel_) {
            panel_ = new PickerPanel(window(), this);
            panel_->hide();
        }
        auto* column = static_cast<QVBoxLayout*>(panel_->layout());
        while (auto* item = column->takeAt(0)) delete item;
        if (auto bar = field->inputAccessoryView()) column->addWidget(context.syncDetached(bar, panel_));
        QWidget* picker = context.syncDetached(field->inputView(), panel_);
        column->addWidget(picker);
        // The picker's lists are said by the field they fill.
        const QString name = accessibleName();
        for (auto* list : picker->findChildren<QAbstractItemView*>()) {
            if (list->accessibleName() != name) list->setAccessibleName(name);
        }
        if (!field->inputAccessoryView()) {
            if (!done_) {
                done_ = new QPushButton("Done", panel_);
                QObject::connect(done_, &QPushButton::clicked, done_,
                                 [this] { UIDriver::endEditing(QtViewAdapter::bound<TextField>(this)); });
            }
            column->addWidget(done_, 0, Qt::AlignRight);
        } else if (done_) {
            done_->hide();
        }
        if (done_) done_->setVisible(!field->inputAccessoryView());
        follow(true);
        const bool opening = !panel_->isVisible();
        panel_->show();
        place();
        // Opened by a key, the picker takes the keys: the arrows move the pick.
        if (opening && std::exchange(openedByKey_, false)) {
            if (auto* list = picker->findChild<QAbstractItemView*>()) list->setFocus(Qt::OtherFocusReason);
        }
    }

    // The form moved the editing here from the field where Return was
    // pressed: as when Tab comes to it, the field shows its whole text as
    // edited and selected (what is typed replaces a stored value); a picker
    // it opens takes the keys, as one opened by a key does.
    void takeFocusFromReturn() {
        auto field = QtViewAdapter::bound<TextField>(this);
        if (!field || !field->isEditing()) return;
        if (text() != QtViewStyle::text(field->text())) setText(QtViewStyle::text(field->text()));
        if (field->picksItsValue()) openedByKey_ = true;
        else selectAll();
    }

    void closePanel() {
        follow(false);
        if (!panel_) return;
        // The focus comes back from the picker to its field (which stays closed).
        const bool hadFocus = panel_->isAncestorOf(QApplication::focusWidget()) || panel_->hasFocus();
        panel_->hide();
        if (hadFocus && isVisible()) setFocus(Qt::OtherFocusReason);
    }

protected:
    // The edit commands ask the field (secure entry) and its screens first.
    void keyPressEvent(QKeyEvent* event) override {
        if (auto action = commandOf(event); action && !allows(*action)) {
            event->accept();
            return;
        }
        // A picker field opens by Return, Space, Alt+Down or F4 (the focus alone does not open it).
        if (auto field = QtViewAdapter::bound<TextField>(this); field && field->picksItsValue() && !field->isEditing() &&
                                                                 opensPicker(*event)) {
            event->accept();
            openedByKey_ = true;
            UIDriver::tap(field);
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        // Qt names its commands in later versions; in every version each shows
        // its own words (translated as Qt's are) before its keys.
        struct Command {
            const char* name;
            const char* words;
            EditAction action;
        };
        const Command commands[] = {{"edit-cut", QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"), EditAction::cut},
                                    {"edit-copy", QT_TRANSLATE_NOOP("QLineEdit", "&Copy"), EditAction::copy},
                                    {"edit-paste", QT_TRANSLATE_NOOP("QLineEdit", "&Paste"), EditAction::paste}};
        for (auto* item : menu->actions()) {
            const QString shown = item->text().section(QLatin1Char('\t'), 0, 0);
            for (const auto& command : commands) {
                const bool same = item->objectName() == QLatin1String(command.name) || shown == QLineEdit::tr(command.words);
                if (same && !allows(command.action)) item->setEnabled(false);
            }
        }
        menu->exec(event->globalPos());
        delete menu;
    }
    // The middle button pastes the selection on X11: a paste like any other.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton && !allows(EditAction::paste)) {
            event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    }
    // The focus coming to a field to type in starts editing it; a picker field
    // waits for a key or a click (Tab passes through it to the next field).
    //
    // Reached by keys, the field starts editing (its text may change to the
    // editing form) and selects its whole text just after the focus-in: done
    // inside it, the text, selection and caret changes are told to a screen
    // reader before the focus is (Qt tells the focus once the focus-in has
    // been handled), and a reader that follows the caret into the field then
    // takes the focus as old news and says nothing of the field.
    void focusInEvent(QFocusEvent* event) override {
        const auto reason = event->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
            QFocusEvent quiet(event->type(), Qt::OtherFocusReason);
            QLineEdit::focusInEvent(&quiet);
            QPointer<FieldEdit> self(this);
            QMetaObject::invokeMethod(
                this,
                [self] {
                    if (!self || !self->hasFocus()) return;
                    self->startEditing();
                    if (!self->hasSelectedText()) self->selectAll();
                },
                Qt::QueuedConnection);
            return;
        }
        startEditing();
        QLineEdit::focusInEvent(event);
    }
    void startEditing() {
        if (auto field = QtViewAdapter::bound<TextField>(this); field && !field->isEditing() && !field->picksItsValue()) {
            UIDriver::tap(field);
            // Editing shows the whole text, also of a field that showed less of it.
            if (field->isEditing() && text() != QtViewStyle::text(field->text())) setText(QtViewStyle::text(field->text()));
            // A field edited in a plainer form than it says its value (an amount's
            // digits without their currency) says the value as it was shown.
            if (field->isEditing() && !field->isSecureTextEntry() && !field->text().empty() &&
                field->spokenValue() != field->text()) {
                AccessibilityNotice::postAnnouncement(field->spokenValue());
            }
        }
    }
    // A click on a picker field that lost its panel's focus opens it again.
    void mousePressEvent(QMouseEvent* event) override {
        if (auto field = QtViewAdapter::bound<TextField>(this); field && field->picksItsValue() && !field->isEditing()) {
            UIDriver::tap(field);
        }
        QLineEdit::mousePressEvent(event);
    }
    // A field whose value is picked shows a drop-down mark at its end, drawn
    // inside the field (no control of its own: a click on it is a click on
    // the field, and the field is what Tab and a screen reader come to).
public:
    void setMarked(bool marked) {
        if (marked_ == marked) return;
        marked_ = marked;
        placeTextMargins();
    }
    // The picture of the field's right view (an error mark) at the field's
    // right end, before the drop-down mark: `room` wide, the picture at its
    // right and the room's rest before it. A null picture: none.
    void setRightPicture(const QPixmap& picture, int room) {
        if (picture.cacheKey() == rightPicture_.cacheKey() && room == rightRoom_) return;
        rightPicture_ = picture;
        rightRoom_ = picture.isNull() ? 0 : std::max(room, picture.width());
        placeTextMargins();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        if (!marked_ && rightPicture_.isNull()) return;
        QPainter painter(this);
        const int markRoom = marked_ ? kMarkRoom : 0;
        if (!rightPicture_.isNull()) {
            const int x = width() - markRoom - kRightPictureGap - rightPicture_.width();
            painter.drawPixmap(x, (height() - rightPicture_.height()) / 2, rightPicture_);
        }
        if (!marked_) return;
        const qreal side = 16.0;
        painter.setOpacity(isEnabled() ? 1.0 : 0.4);
        drawDropDownMark(painter, QPointF(width() - kMarkRoom + (kMarkRoom - side) / 2.0 - 2.0, (height() - side) / 2.0), side);
    }
    void showEvent(QShowEvent* event) override {
        QLineEdit::showEvent(event);
        if (panel_ && panel_->isVisible()) place();
    }
    void hideEvent(QHideEvent* event) override {
        QLineEdit::hideEvent(event);
        if (panel_) panel_->hide();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && panel_ && panel_->isVisible()) place();
        return QLineEdit::eventFilter(watched, event);
    }

private:
    static bool opensPicker(const QKeyEvent& event) {
        const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
        switch (event.key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
            case Qt::Key_F4: return modifiers == Qt::NoModifier;
            case Qt::Key_Down: return modifiers == Qt::AltModifier;
            default: return false;
        }
    }
    static std::optional<EditAction> commandOf(QKeyEvent* event) {
        if (event->matches(QKeySequence::Copy)) return EditAction::copy;
        if (event->matches(QKeySequence::Cut)) return EditAction::cut;
        if (event->matches(QKeySequence::Paste)) return EditAction::paste;
        return std::nullopt;
    }
    bool allows(EditAction action) const {
        auto field = QtViewAdapter::bound<TextField>(const_cast<FieldEdit*>(this));
        return !field || field->canPerformEditAction(action);
    }

    // The panel sits below the field (above it when the window has no room
    // below), follows it as the screen scrolls, and stays on top.
    void place() {
        QWidget* top = window();
        if (panel_->parentWidget() != top) panel_->setParent(top);
        const int width = std::max(this->width(), kNarrowestPanel);
        const int height = panel_->sizeHint().height();
        const QPoint below = mapTo(top, QPoint(0, this->height() + kPanelGap));
        const QPoint above = mapTo(top, QPoint(0, -kPanelGap - height));
        const bool fitsBelow = below.y() + height <= top->height() || above.y() < 0;
        const QPoint at = fitsBelow ? below : above;
        panel_->setGeometry(std::clamp(at.x(), 0, std::max(0, top->width() - width)), at.y(), width, height);
        panel_->show();
        panel_->raise();
    }

    // While the panel is open it hears every move of the field's ancestors (scrolling moves them).
    void follow(bool on) {
        for (QWidget* w = parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
            if (on) w->installEventFilter(this);
            else w->removeEventFilter(this);
        }
        if (on) installEventFilter(this);
        else removeEventFilter(this);
    }

    QPointer<QFrame> panel_;
    QPointer<QPushButton> done_;
    bool openedByKey_ = false;
    bool marked_ = false;
    QPixmap rightPicture_;
    int rightRoom_ = 0;
    static constexpr int kMarkRoom = 24;
    static constexpr int kRightPictureGap = 4;

    void placeTextMargins() {
        const int right = (marked_ ? kMarkRoom : 0) + (rightRoom_ > 0 ? rightRoom_ + kRightPictureGap : 0);
        setTextMargins(0, 0, right, 0);
        update();
    }
};

// Return in `from` moved the form's editing on to another field (the
// field's Next): the keyboard goes there too. A field that only ended its
// editing (Done) keeps the focus, and so does one whose successor a person
// cannot reach in the window.
void followEditingFrom(QtRenderContext& context, FieldEdit* from, const std::shared_ptr<TextField>& field) {
    auto next = View::currentFirstResponder();
    if (!field || !next || next == field || !from->hasFocus()) return;
    QWidget* to = context.widgetOf(next.get());
    if (!to || to == from) return;
    if (!QtKeyboardFocus::focusIntoSight(to, from->window())) return;
    if (auto* edit = dynamic_cast<FieldEdit*>(to)) edit->takeFocusFromReturn();
}

// Whether the field's right view shows now, by its mode.
bool showsRightView(const TextField& field) {
    if (!field.rightView() || field.rightView()->isHidden()) return false;
    switch (field.rightViewMode()) {
        case TextFieldViewMode::never: return false;
        case TextFieldViewMode::whileEditing: return field.isEditing();
        case TextFieldViewMode::unlessEditing: return !field.isEditing();
        case TextFieldViewMode::always: return true;
    }
    return false;
}

// The picture of a right view that is an image view (an error mark), at the
// view's height; none for a right view of another kind or while it is not shown.
QPixmap rightPictureOf(const TextField& field) {
    if (!showsRightView(field)) return {};
    auto image = std::dynamic_pointer_cast<ImageView>(field.rightView());
    if (!image || !image->image()) return {};
    const int height = static_cast<int>(image->frame().height > 0 ? image->frame().height : 20);
    return QtImages::pixmap(*image->image(), height);
}

int rightRoomOf(const TextField& field) {
    auto view = field.rightView();
    return view ? static_cast<int>(view->frame().width) : 0;
}

} // namespace

QWidget* QtTextFieldAdapter::create(QtRenderContext& context, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* edit = new FieldEdit(parent);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        auto field = bound<TextField>(edit);
        if (!field) return;
        const std::string before = field->text();
        const auto change = QtTextDifference::between(before, text.toStdString());
        UIDriver::editText(field, change.replaced, change.inserted);
        if (QtViewStyle::text(field->text()) == edit->text()) return;
        edit->setText(QtViewStyle::text(field->text()));  // refused, or put in the field's form
        // A screen reader echoes the keys typed: what the field made of them (an
        // amount) is said too; a secret never is.
        if (field->text() != before && !field->isSecureTextEntry()) AccessibilityNotice::postAnnouncement(field->spokenValue());
    });
    QObject::connect(edit, &QLineEdit::returnPressed, edit, [edit, &context] {
        auto field = bound<TextField>(edit);
        UIDriver::pressReturn(field);
        followEditingFrom(context, edit, field);
    });
    return edit;
}

void QtTextFieldAdapter::apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto field = std::static_pointer_cast<TextField>(view);
    auto* edit = static_cast<FieldEdit*>(widget);
    edit->setEchoMode(field->isSecureTextEntry() ? QLineEdit::Password : QLineEdit::Normal);
    edit->setPlaceholderText(QtViewStyle::text(field->placeholder()));
    // Out of editing a field may show less of its text (a card number's last digits).
    const std::string shown = field->isEditing() || field->isSecureTextEntry() ? field->text() : field->displayText();
    if (edit->text() != QtViewStyle::text(shown)) {
        edit->setText(QtViewStyle::text(shown));
        // A text longer than the field shows its start until the field is edited
        // (Qt shows the end, where it puts the caret).
        if (!field->isEditing()) edit->setCursorPosition(0);
    }
    edit->setEnabled(field->isEnabled());
    edit->setFont(QtViewStyle::font(field->font()));
    // What the field says after its name and value (its error, while it shows one).
    QtAccessibleViews::setDescription(edit, QtAccessibleViews::describedWith(*view, field->accessibilityHint()));
    const bool picks = field->picksItsValue();
    edit->setReadOnly(picks);
    edit->setMarked(picks);
    edit->setRightPicture(rightPictureOf(*field), rightRoomOf(*field));
    if (field->inputView() && field->isEditing()) {
        edit->openPanel(context, field);
    } else {
        edit->closePanel();
    }
}

QWidget* QtTextFieldAdapter::pickerPanel(const QWidget* fieldWidget) {
    auto* edit = dynamic_cast<const FieldEdit*>(fieldWidget);
    return edit ? edit->panel() : nullptr;
}

} // namespace platform
