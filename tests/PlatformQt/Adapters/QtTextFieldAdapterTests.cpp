#include "../QtRenderTestSupport.hpp"

#include "Platform/Qt/Adapters/QtTextFieldAdapter.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QImage>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace qt_text_field_adapter_tests {

using QtTextFieldAdapterTest = qttest::QtWindowTest;

// The states a person picks from; a pick writes the state into the field.
class States : public PickerViewDataSource, public PickerViewDelegate {
public:
    explicit States(std::shared_ptr<TextField> field) : field_(std::move(field)) {}
    std::vector<std::string> names = {"Alabama", "Alaska", "Arizona", "Texas", "Utah", "Vermont", "Wyoming"};
    int numberOfComponents(PickerView&) override { return 1; }
    int numberOfRowsInComponent(PickerView&, int) override { return static_cast<int>(names.size()); }
    std::string titleForRow(PickerView&, int row, int) override { return names[row]; }
    void didSelectRow(PickerView&, int row, int) override {
        if (auto f = field_.lock()) f->setText(names[row]);
    }

private:
    std::weak_ptr<TextField> field_;
};

struct AddressForm {
    std::shared_ptr<TextField> street = std::make_shared<TextField>();
    std::shared_ptr<TextField> apartment = std::make_shared<TextField>();
    std::shared_ptr<TextField> city = std::make_shared<TextField>();
    std::shared_ptr<TextField> state = std::make_shared<TextField>();
    std::shared_ptr<TextField> zip = std::make_shared<TextField>();
    std::shared_ptr<PickerView> picker = std::make_shared<PickerView>();
    std::shared_ptr<States> states = std::make_shared<States>(state);
    std::shared_ptr<Window> window;

    AddressForm() {
        picker->setDataSource(states);
        picker->setDelegate(states);
        state->setInputView(picker);
        street->setPlaceholder("Street address");
        apartment->setPlaceholder("Apt, suite or unit");
        city->setPlaceholder("City");
        state->setPlaceholder("State");
        zip->setPlaceholder("ZIP code");
        auto column = std::make_shared<StackView>();
        column->setAxis(StackView::Axis::vertical);
        column->setSpacing(12);
        column->setLayoutMargins({16, 16, 16, 16});
        for (const auto& field : {street, apartment, city, state, zip}) column->addArrangedSubview(field);
        // Pushed over the profile: an Escape that reached the window would go back.
        auto profile = std::make_shared<ViewController>();
        profile->setTitle("Profile");
        address->setTitle("Address");
        address->view()->addSubview(column);
        nav = NavigationController::make(profile);
        nav->pushViewController(address, false);
        window = std::make_shared<Window>(Rect{0, 0, 390, 700});
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    std::shared_ptr<ViewController> address = std::make_shared<ViewController>();
    std::shared_ptr<NavigationController> nav;
};

// Tab passes through a picker field without opening it (the form is filled
// by forward Tab alone); Return opens it with the picker taking the keys, the
// arrows move the pick, and Return or Escape closes it with the focus back on
// the field. The picker's list is said by the field's name.
TEST_F(QtTextFieldAdapterTest, APickerFieldIsReachedByTabAndChangedByKeys) {
    for (const auto closing : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(closing == Qt::Key_Return ? "closed by Return" : "closed by Escape");
        AddressForm form;
        QtRenderer renderer(form.window);
        QWidget* root = renderer.widget();
        root->show();
        QApplication::setActiveWindow(root);
        ASSERT_TRUE(QTest::qWaitForWindowActive(root));
        const auto refresh = [&] {
            loop->runUntilIdle();
            renderer.update();
            qttest::settle();
        };
        refresh();
        auto* city = qobject_cast<QLineEdit*>(renderer.widgetFor(*form.city));
        auto* state = qobject_cast<QLineEdit*>(renderer.widgetFor(*form.state));
        auto* zip = qobject_cast<QLineEdit*>(renderer.widgetFor(*form.zip));
        ASSERT_TRUE(city && state && zip);
        city->setFocus(Qt::TabFocusReason);
        refresh();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        refresh();
        EXPECT_EQ(QApplication::focusWidget(), state);
        EXPECT_FALSE(form.state->isEditing()) << "the focus alone opens no picker";
        QWidget* panel = QtTextFieldAdapter::pickerPanel(state);
        EXPECT_TRUE(!panel || !panel->isVisible());

        QTest::keyClick(state, Qt::Key_Return);
        refresh();
        EXPECT_TRUE(form.state->isEditing());
        panel = QtTextFieldAdapter::pickerPanel(state);
        ASSERT_TRUE(panel && panel->isVisible());
        auto* list = panel->findChild<QListWidget*>();
        ASSERT_TRUE(list);
        EXPECT_EQ(QApplication::focusWidget(), list) << "the picker takes the keys";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name), "State");
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        refresh();
        const int picked = form.picker->selectedRow(0);
        ASSERT_GE(picked, 0);
        EXPECT_EQ(form.state->text(), form.states->names[picked]);

        QTest::keyClick(list, closing);
        refresh();
        EXPECT_FALSE(form.state->isEditing());
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(form.nav->topViewController(), form.address) << "the picker closed, the screen stayed";
        EXPECT_EQ(QApplication::focusWidget(), state) << "the focus comes back to the field";
        EXPECT_EQ(state->text(), QString::fromStdString(form.states->names[picked]));

        QTest::keyClick(state, Qt::Key_Tab);
        refresh();
        EXPECT_EQ(QApplication::focusWidget(), zip) << "on to the next field";
        EXPECT_FALSE(form.state->isEditing());
    }
}

// A field whose input is a picker takes no typing; a click opens its picker
// in a panel anchored below the field; a click on a row picks it and the
// field shows the pick; Done ends the editing and closes the panel.
TEST_F(QtTextFieldAdapterTest, APickerFieldOpensItsPickerBelowItAndShowsThePick) {
    auto state = std::make_shared<TextField>();
    state->setPlaceholder("State");
    auto picker = std::make_shared<PickerView>();
    auto states = std::make_shared<States>(state);
    picker->setDataSource(states);
    picker->setDelegate(states);
    state->setInputView(picker);
    auto city = std::make_shared<TextField>();
    city->setPlaceholder("City");
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    column->setSpacing(12);
    column->setLayoutMargins({16, 16, 16, 16});
    column->addArrangedSubview(city);
    column->addArrangedSubview(state);
    auto window = qttest::windowShowing(column, "Address");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();

    auto* field = qobject_cast<QLineEdit*>(renderer.widgetFor(*state));
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_GT(field->textMargins().right(), 0) << "room for its drop-down mark";
    EXPECT_TRUE(field->findChildren<QAbstractButton*>().isEmpty()) << "the mark is drawn, no control of its own";
    EXPECT_EQ(QtTextFieldAdapter::pickerPanel(field), nullptr) << "no panel before editing";

    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_TRUE(state->isEditing());
    renderer.update();
    qttest::settle();
    QWidget* panel = QtTextFieldAdapter::pickerPanel(field);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    const QPoint fieldAt = qttest::placeIn(field, root);
    const QPoint panelAt = qttest::placeIn(panel, root);
    EXPECT_GE(panelAt.y(), fieldAt.y() + field->height()) << "below the field";
    EXPECT_LE(panelAt.y(), fieldAt.y() + field->height() + 8) << "anchored to it";
    EXPECT_LE(panelAt.y() + panel->height(), root->height());

    QTest::keyClicks(field, "Ohio");
    EXPECT_EQ(state->text(), "") << "no typing into a picker field";

    auto* list = panel->findChild<QListWidget*>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count(), 7);
    list->scrollToItem(list->item(3));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
    EXPECT_EQ(picker->selectedRow(0), 3);
    EXPECT_EQ(state->text(), "Texas");
    renderer.update();
    qttest::settle();
    EXPECT_EQ(field->text(), "Texas");
    EXPECT_GT(qttest::saveGrab(root, "picker-field"), 0u);

    auto* done = qttest::findShown<QPushButton>(panel, "Done");
    ASSERT_TRUE(done);
    QTest::mouseClick(done, Qt::LeftButton);
    EXPECT_FALSE(state->isEditing());
    renderer.update();
    qttest::settle();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(field->text(), "Texas");
}

// Return ("Next") goes on down the form, as its screen says; the last
// field's Return ("Done") ends the editing.
struct NextByReturn : TextFieldDelegate {
    std::vector<std::weak_ptr<TextField>> order;
    bool textFieldShouldReturn(TextField& field) override {
        for (std::size_t i = 0; i + 1 < order.size(); ++i) {
            auto next = order[i + 1].lock();
            if (order[i].lock().get() == &field && next) return next->becomeFirstResponder();
        }
        field.resignFirstResponder();
        return true;
    }
};

// Return in a field moves the window's keyboard to the field the form went
// on to, and what is typed next lands there, over what it held; a picker
// field gone on to opens with its list taking the keys; Done keeps the focus
// on its field. The form moving its editing by itself (a load) takes no
// keyboard from the person.
TEST_F(QtTextFieldAdapterTest, TheKeyboardFollowsReturnToTheFieldTheFormGoesOnTo) {
    AddressForm form;
    auto nextByReturn = std::make_shared<NextByReturn>();
    for (const auto& field : {form.street, form.apartment, form.city, form.state, form.zip}) {
        field->setDelegate(nextByReturn);
        nextByReturn->order.push_back(field);
    }
    QtRenderer renderer(form.window);
    showActive(renderer);
    auto* street = qobject_cast<QLineEdit*>(renderer.widgetFor(*form.street));
    auto* apartment = qobject_cast<QLineEdit*>(renderer.widgetFor(*form.apartment));
    auto* city = qobject_cast<QLineEdit*>(renderer.widgetFor(*form.city));
    auto* state = qobject_cast<QLineEdit*>(renderer.widgetFor(*form.state));
    auto* zip = qobject_cast<QLineEdit*>(renderer.widgetFor(*form.zip));
    ASSERT_TRUE(street && apartment && city && state && zip);

    form.apartment->setText("Apt 9");  // the stored address's, typed over
    street->setFocus(Qt::TabFocusReason);
    refresh(renderer);
    ASSERT_TRUE(form.street->isEditing());
    QTest::keyClicks(QApplication::focusWidget(), "1200 W Addison St");
    const std::pair<QLineEdit*, const char*> typedOn[] = {{apartment, "Apt 3"}, {city, "Chicago"}};
    for (const auto& [next, typed] : typedOn) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        refresh(renderer);
        EXPECT_EQ(QApplication::focusWidget(), next) << "Return goes on to " << next->accessibleName().toStdString();
        QTest::keyClicks(QApplication::focusWidget(), typed);
        refresh(renderer);
        EXPECT_EQ(next->text(), typed);
    }
    EXPECT_EQ(form.street->text(), "1200 W Addison St") << "nothing more typed into the street";
    EXPECT_EQ(form.apartment->text(), "Apt 3");
    EXPECT_EQ(form.city->text(), "Chicago");

    // On to the state: its list opens and takes the keys; Return there picks and closes it.
    QTest::keyClick(city, Qt::Key_Return);
    refresh(renderer);
    EXPECT_TRUE(form.state->isEditing());
    QWidget* panel = QtTextFieldAdapter::pickerPanel(state);
    ASSERT_TRUE(panel && panel->isVisible());
    auto* list = panel->findChild<QListWidget*>();
    ASSERT_TRUE(list);
    EXPECT_EQ(QApplication::focusWidget(), list) << "the state's list takes the keys";
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    refresh(renderer);
    EXPECT_EQ(QApplication::focusWidget(), state);
    EXPECT_FALSE(form.state->text().empty());

    // The last field's Return ends the editing; the keyboard stays on it.
    zip->setFocus(Qt::TabFocusReason);
    refresh(renderer);
    QTest::keyClicks(zip, "60613");
    QTest::keyClick(zip, Qt::Key_Return);
    refresh(renderer);
    EXPECT_FALSE(form.zip->isEditing());
    EXPECT_EQ(QApplication::focusWidget(), zip) << "Done leaves the focus on the field";

    // A form that moves its editing without the person's Return takes no keyboard.
    street->setFocus(Qt::TabFocusReason);
    refresh(renderer);
    ASSERT_TRUE(form.street->isEditing());
    ASSERT_TRUE(form.apartment->becomeFirstResponder());
    refresh(renderer);
    EXPECT_EQ(QApplication::focusWidget(), street);
}

// A screen that ends its editing when a press reaches its own view, as the
// application's screens do.
class PressedScreen : public ViewController {
public:
    int presses = 0;
    void touchesBegan() override {
        ++presses;
        view()->endEditing(true);
    }
};

// A press that none of the screen's controls take (on a label, on the
// screen's background) reaches the screen, and its field's editing ends; one
// on a field, a button or a view that answers taps is theirs alone.
TEST_F(QtTextFieldAdapterTest, APressNoControlTakesReachesTheScreenAndEndsItsEditing) {
    auto screen = std::make_shared<PressedScreen>();
    auto heading = std::make_shared<Label>();
    heading->setText("Where should we ship it?");
    auto street = std::make_shared<TextField>();
    street->setPlaceholder("Street address");
    auto card = std::make_shared<Label>();
    card->setText("Use the saved address");
    int cardTaps = 0;
    card->setUserInteractionEnabled(true);
    card->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&cardTaps](GestureRecognizer&) { ++cardTaps; }));
    auto save = std::make_shared<Button>();
    save->setTitle("Save", ControlState::normal);
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    column->setSpacing(12);
    column->setLayoutMargins({16, 16, 16, 16});
    for (const auto& view : std::vector<std::shared_ptr<View>>{heading, street, card, save}) column->addArrangedSubview(view);
    screen->setTitle("Shipping");
    screen->view()->addSubview(column);
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    window->setRootViewController(NavigationController::make(screen));
    window->makeKeyAndVisible();
    QtRenderer renderer(window);
    showActive(renderer);
    auto* field = qobject_cast<QLineEdit*>(renderer.widgetFor(*street));
    QWidget* headingWidget = renderer.widgetFor(*heading);
    QWidget* cardWidget = renderer.widgetFor(*card);
    auto* saveWidget = qobject_cast<QAbstractButton*>(renderer.widgetFor(*save));
    ASSERT_TRUE(field && headingWidget && cardWidget && saveWidget);

    const auto typeInTheField = [&] {
        QTest::mouseClick(field, Qt::LeftButton);
        refresh(renderer);
        ASSERT_TRUE(street->isEditing());
        QTest::keyClicks(field, "12");
        refresh(renderer);
    };
    typeInTheField();
    QTest::mouseClick(headingWidget, Qt::LeftButton);
    refresh(renderer);
    EXPECT_EQ(screen->presses, 1) << "a press on a label is the screen's";
    EXPECT_FALSE(street->isEditing());
    EXPECT_EQ(street->text(), "12");

    typeInTheField();
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::mouseClick(cardWidget, Qt::LeftButton);
    QTest::mouseClick(saveWidget, Qt::LeftButton);
    refresh(renderer);
    EXPECT_EQ(cardTaps, 1);
    EXPECT_EQ(screen->presses, 1) << "presses on the field, the card and the button are theirs";
    EXPECT_TRUE(street->isEditing());

    // Below the last control: the screen's own background.
    QWidget* top = field->window();
    const QPoint below = saveWidget->mapTo(top, QPoint(saveWidget->width() / 2, saveWidget->height() + 40));
    QTest::mouseClick(top->childAt(below), Qt::LeftButton, {}, top->childAt(below)->mapFrom(top, below));
    refresh(renderer);
    EXPECT_EQ(screen->presses, 2) << "a press on the background is the screen's";
    EXPECT_FALSE(street->isEditing());
}

// One field with its text and name in a window of its own, drawn.
struct OneField {
    OneField(const std::string& text, const std::string& name, const std::string& title)
        : field(fieldOf(text, name)), window(qttest::windowShowing(columnOf(field), title)), renderer(window) {
        renderer.widget()->show();
        qttest::settle();
        edit = qobject_cast<QLineEdit*>(renderer.widgetFor(*field));
    }
    void redraw() {
        renderer.update();
        qttest::settle();
    }
    static std::shared_ptr<TextField> fieldOf(const std::string& text, const std::string& name) {
        auto field = std::make_shared<TextField>();
        field->setText(text);
        field->setAccessibilityLabel(name);
        return field;
    }
    static std::shared_ptr<StackView> columnOf(const std::shared_ptr<TextField>& field) {
        auto column = std::make_shared<StackView>();
        column->setAxis(StackView::Axis::vertical);
        column->setLayoutMargins({16, 16, 16, 16});
        column->addArrangedSubview(field);
        return column;
    }
    std::shared_ptr<TextField> field;
    std::shared_ptr<Window> window;
    QtRenderer renderer;
    QLineEdit* edit = nullptr;
};

// A text longer than its field (an event's notes) shows its start while the
// field is not edited, and again after a new text is given to it.
TEST_F(QtTextFieldAdapterTest, ALongTextShowsItsStartWhileTheFieldIsNotEdited) {
    OneField shown("Bring a photo ID and the card you paid with; the store keeps your phone for three days.", "Notes",
                   "Event");
    auto* edit = shown.edit;
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->cursorPosition(), 0) << "its start in sight";
    shown.field->setText("Your appointment is at the Lakeview store; bring the order's confirmation number with you.");
    shown.redraw();
    EXPECT_EQ(edit->cursorPosition(), 0);
}

// A field's right view (a form's error mark) is drawn at the field's right
// end while its mode shows it, with room kept so the text does not run under it.
TEST_F(QtTextFieldAdapterTest, TheRightViewsPictureShowsAtTheFieldsEndWhileItsModeShowsIt) {
    OneField shown("1234", "ZIP code", "Address");
    auto zip = shown.field;
    auto* edit = shown.edit;
    ASSERT_TRUE(edit);
    const auto end = [edit] { return edit->grab().toImage().copy(edit->width() - 40, 0, 40, edit->height()); };
    const QImage plain = end();
    EXPECT_EQ(edit->textMargins().right(), 0);

    auto mark = std::make_shared<ImageView>(Rect{0, 0, 32, 20});
    mark->setImageNamed("icon-alert");
    zip->setRightView(mark, TextFieldViewMode::unlessEditing);
    shown.redraw();
    EXPECT_GE(edit->textMargins().right(), 32) << "the text keeps clear of the mark";
    EXPECT_NE(end(), plain) << "the mark is drawn at the field's end";
    EXPECT_GT(qttest::saveGrab(shown.renderer.widget(), "text-field-right-view"), 0u);

    ASSERT_TRUE(UIDriver::tap(zip).ok());
    shown.redraw();
    EXPECT_EQ(edit->textMargins().right(), 0) << "the mark waits while the field is edited";
    UIDriver::endEditing(zip);
    shown.redraw();
    EXPECT_GE(edit->textMargins().right(), 32) << "and comes back once the editing ends";
    zip->setRightView(nullptr, TextFieldViewMode::unlessEditing);
    shown.redraw();
    EXPECT_EQ(edit->textMargins().right(), 0);
    EXPECT_EQ(end(), plain);
}

} // namespace qt_text_field_adapter_tests
