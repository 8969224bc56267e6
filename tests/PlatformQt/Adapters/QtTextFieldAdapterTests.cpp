#include "../QtRenderTestSupport.hpp"

#include "Platform/Qt/Adapters/QtTextFieldAdapter.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Window.hpp"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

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
    EXPECT_FALSE(field->actions().isEmpty()) << "a drop-down mark";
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

} // namespace qt_text_field_adapter_tests
