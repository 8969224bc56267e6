#include "Platform/Qt/Adapters/QtTextFieldAdapter.hpp"

#include "Platform/Qt/QtTextDifference.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QLineEdit>

namespace platform {

namespace {

// Taking the keyboard focus is a tap on the field: it starts editing.
class FieldEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        if (auto field = QtViewAdapter::bound<TextField>(this); field && !field->isEditing()) UIDriver::tap(field);
        QLineEdit::focusInEvent(event);
    }
};

} // namespace

QWidget* QtTextFieldAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* edit = new FieldEdit(parent);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        auto field = bound<TextField>(edit);
        if (!field) return;
        const auto change = QtTextDifference::between(field->text(), text.toStdString());
        UIDriver::editText(field, change.replaced, change.inserted);
        if (QtViewStyle::text(field->text()) != edit->text()) edit->setText(QtViewStyle::text(field->text()));  // refused
    });
    QObject::connect(edit, &QLineEdit::returnPressed, edit, [edit] { UIDriver::pressReturn(bound<TextField>(edit)); });
    return edit;
}

void QtTextFieldAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto field = std::static_pointer_cast<TextField>(view);
    auto* edit = static_cast<QLineEdit*>(widget);
    edit->setEchoMode(field->isSecureTextEntry() ? QLineEdit::Password : QLineEdit::Normal);
    edit->setPlaceholderText(QtViewStyle::text(field->placeholder()));
    if (edit->text() != QtViewStyle::text(field->text())) edit->setText(QtViewStyle::text(field->text()));
    edit->setEnabled(field->isEnabled());
    edit->setReadOnly(static_cast<bool>(field->inputView()));
    edit->setFont(QtViewStyle::font(field->font()));
}

} // namespace platform
