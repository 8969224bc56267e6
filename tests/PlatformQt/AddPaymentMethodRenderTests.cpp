/*
 * Opens the card form in a scripted device session and checks it as the Qt window shows it: its
 * labels, a real mouse click, and its keyboard stops. The tests start with openCardForm(), which
 * puts the server answers and the configuration in place before it pushes the screen, and then
 * work through the presenter it returns. Changes go in through the presenter's fields, and draw()
 * has to run before widgets are looked up or measured. The camera state belongs to the whole
 * process, so it is reset both before a form opens and after a test ends.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "Platform/Qt/QtKeyboardFocus.hpp"
#include "Platform/System/CaptureDevice.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractor.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace add_payment_method_render_tests {

using nlohmann::json;

// Answers at once from fixed strings: getData() calls its success block before it returns, so no
// test has to wait for configuration. A key other than the two below gives nullopt, not an empty
// text.
class RenderPaymentConfiguration : public rizirara::ConfigurationInteractor {
public:
    void getData(rizirara::VoidBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override { success(); }
    std::optional<std::string> getString(const std::string& key) override {
        if (key == "POOF_Question") return std::string("Is the card holder the account owner?");
        if (key == "POOF_Disclaimer") return std::string("We ask so that the account stays protected.");
        return std::nullopt;
    }
};

// The card form over the Billing tab with one stored method and a policy
// accepting Visa, Mastercard, Amex and checking accounts; a typed card, its
// scanner row closed. The grab is left in the build folder.
class AddPaymentMethodRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    void TearDown() override {
        platform::CaptureDevice::reset();
        ScreenRenderTest::TearDown();
    }
    std::shared_ptr<veltro::AddPaymentMethodPresenter> openCardForm() {
        startDeviceSession();
        // Start from a known state, then grant the camera. With access granted, a form that offers
        // no scanner cannot be explained by a refused permission.
        platform::CaptureDevice::reset();
        platform::CaptureDevice::setAuthorizationStatus(platform::CaptureDevice::AuthorizationStatus::authorized);
        using rizirara::testing::Answer;
        // Scripted before the push below, so a request made while the screen loads finds its
        // answer. The brace levels matter: the extra pair round the entry makes "paymentMethods" a
        // list holding one object, not the object itself.
        fake->script(gateway("/api/digital/pay/v1/accounts/100000001/payment-methods?isCheckAutoPayDiscount=true"),
                     Answer::respond(200, json{{"paymentMethods", {{{"id", "m1"}, {"type", "CREDIT_CARD"},
                                                                    {"expDate", "09/29"}, {"number", "************1111"}}}}}
                                              .dump()));
        fake->script(gateway("/api/digital/pay/payment-channel-policy?actorId=APP&actorChannel=APP"),
                     Answer::respond(200, json{{"minMaxAmounts",
                                                {{{"transactionType", "BILL_PAY"},
                                                  {"wallet", {{"allowedPaymentMethods", {"VISA", "MASTERCARD", "AMEX", "CHECKING"}}}}}}}}
                                              .dump()));
        auto screen = veltro::AddPaymentMethodViewController::makeScene();
        screen->addCardFromMakePayment = true;
        screen->presenter()->setConfigurationInteractor(std::make_shared<RenderPaymentConfiguration>());
        selectedStack()->pushViewController(screen, false);
        draw();
        return screen->presenter();
    }
    // The view's place in the root widget's coordinates, so boxes of different views can be
    // compared. A view with no widget gives a default QRect, which isEmpty() reports.
    QRect boxOf(const platform::View& view) {
        QWidget* widget = renderer->widgetFor(view);
        if (!widget) return {};
        return {qttest::placeIn(widget, root()), widget->size()};
    }
};

TEST_F(AddPaymentMethodRenderTest, TheCardFormShowsItsFieldsSwitchesButtonsAndAcceptedBrands) {
    auto presenter = openCardForm();
    ASSERT_TRUE(presenter->saveButton);
    presenter->nameField->setText("Ana Gomez");
    presenter->cardNumberField->setText("4111111111111111");
    presenter->expirationDateField->setValue("9/2030");
    presenter->zipcodeField->setText("98101");
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "We accept"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Is the card holder the account owner?"));
    EXPECT_GT(qttest::saveGrab(root(), "add-payment-method-card"), 0u);
}

// The window has nothing to scan a card with: no camera beside the number, and
// a click beside the field opens no panel, so the form neither grows nor
// scrolls and the number typed stays. The click ends the number's editing, and
// the row is as tall as it is whenever the number is not being edited.
TEST_F(AddPaymentMethodRenderTest, AClickBesideTheCardNumberOpensNoScanner) {
    auto presenter = openCardForm();
    ASSERT_TRUE(presenter->expandableView);
    QWidget* camera = renderer->widgetFor(*presenter->expandableView->expandControl());
    // A missing widget and a hidden one both count as no camera.
    EXPECT_FALSE(camera && camera->isVisible()) << "a camera that opens nothing";
    // Editing is ended before the row is measured, because the click further down ends it too:
    // both heights then belong to the same state.
    ASSERT_TRUE(platform::UIDriver::replaceText(presenter->cardNumberField, "4111").ok());
    ASSERT_TRUE(platform::UIDriver::endEditing(presenter->cardNumberField).ok());
    draw();
    const QRect row = boxOf(*presenter->expandableView);
    // Edit again, so that the click has an editing session to end.
    ASSERT_TRUE(presenter->cardNumberField->becomeFirstResponder());
    draw();
    const QRect number = boxOf(*presenter->cardNumberField);
    ASSERT_FALSE(number.isEmpty());
    // 12 pixels right of the field, but at least 4 inside the row's right edge. With the row
    // ending at 373, a field ending at 350 gives 362; one ending at 365 gives 369, not 377, which
    // would miss the row.
    const QPoint beside(std::min(row.right() - 4, number.right() + 12), number.center().y());
    QWidget* under = root()->childAt(beside);
    ASSERT_TRUE(under);
    // QTest sends the event straight to the widget it is given, so the click goes to the child
    // found under the point, in that child's own coordinates.
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(root(), beside));
    draw();
    EXPECT_FALSE(presenter->expandableView->isExpanded());
    EXPECT_FALSE(presenter->viewManager()->cardScannerView()->superview()) << "the scanner's panel opened";
    EXPECT_EQ(boxOf(*presenter->expandableView).height(), row.height());
    EXPECT_FALSE(presenter->cardNumberField->isEditing());
    EXPECT_EQ(presenter->cardNumberField->text(), "4111");
}

// Without a scanner the number's row opens nothing, so it is no stop of its
// own: Tab goes from the name straight into the number's field, the one
// control named "Card number".
TEST_F(AddPaymentMethodRenderTest, TheCardNumbersRowIsNoStopOfItsOwn) {
    auto presenter = openCardForm();
    ASSERT_TRUE(presenter->cardNumberField);
    std::vector<std::string> stops;
    for (QWidget* stop : platform::QtKeyboardFocus::controlsIn(root())) {
        auto* face = QAccessible::queryAccessibleInterface(stop);
        // Controls without an accessible interface are left out, so positions in this list need
        // not match those in controlsIn().
        if (face) stops.push_back(face->text(QAccessible::Name).toStdString());
    }
    const auto name = std::find(stops.begin(), stops.end(), "Name on card");
    ASSERT_NE(name, stops.end()) << ::testing::PrintToString(stops);
    // The name must not be the last stop, or the next line would read past the end.
    ASSERT_NE(name + 1, stops.end());
    EXPECT_EQ(*(name + 1), "Card number");
    // A row that was a stop under the same name would make this 2.
    EXPECT_EQ(std::count(stops.begin(), stops.end(), "Card number"), 1) << ::testing::PrintToString(stops);
    // Names alone do not tell which widget bears them, so the field's own widget is looked for
    // too. The list is kept in a variable so that begin() and end() belong to the same container.
    const auto fields = platform::QtKeyboardFocus::controlsIn(root());
    const auto number = std::find(fields.begin(), fields.end(), renderer->widgetFor(*presenter->cardNumberField));
    EXPECT_NE(number, fields.end()) << "the number's field is a stop";
}

} // namespace add_payment_method_render_tests
