/*
 * Checks the helpers that turn screen content into spoken text and pass an accessibility
 * activation on to the right control or owner. Text is compared with the localized strings looked
 * up by key, while views are built by hand, woken with awakeFromNib where a container is involved,
 * and then activated. Activation is judged by its return value together with its effect, such as a
 * switch flipped or a counter raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/App/Accessibility/AccessibilityTextView.hpp"
#include "CorvanaApp/Carrier/App/Accessibility/AccessibilityUtils.hpp"
#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/AccessibilityContainerView.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Switch.hpp"

namespace veltro {
namespace accessibility_helpers_tests {

// The locale is part of the process-wide device description, so TearDown puts the description back
// for the tests that follow.
class SpeakingLocale : public ::testing::Test {
protected:
    void useLocale(const std::string& identifier) {
        auto info = platform::DeviceInfo::current();
        info.localeIdentifier = identifier;
        platform::DeviceInfo::setCurrent(info);
    }
    void TearDown() override { platform::DeviceInfo::reset(); }
};

TEST_F(SpeakingLocale, DigitsBecomeWordsOfTheLocaleAndOtherCharactersStay) {
    struct Case {
        const char* locale;
        const char* text;
        const char* spoken;
    };
    // A digit becomes its word plus one space, and the characters around it are copied. So "4 5"
    // has two spaces in the middle, one from the word "four " and one from the text itself.
    const Case cases[] = {
        {"en_US", "", ""},
        {"en_US", "4 5", "four  five "},
        {"en_US", "a-1.", "a-one ."},
        {"es_US", "4 5", "cuatro  cinco "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " '" + c.text + "'");
        useLocale(c.locale);
        EXPECT_EQ(AccessibilityUtils().getSpelledOutNumber(c.text), c.spoken);
    }
}

TEST(ReadableCardString, OnlyTheLastAsteriskBecomesThePhrase) {
    const std::string phrase = NSLocalizedAccessibilityString("Accessibility.CardNumberEndingWith.Lbl");
    // A missing key would come back as the key, and the last check would then pass with unreadable
    // speech. This stops the test early if the phrase has no entry.
    ASSERT_NE(phrase, "Accessibility.CardNumberEndingWith.Lbl");
    AccessibilityUtils utils;
    EXPECT_EQ(utils.getReadableCardString(std::nullopt), std::nullopt);
    EXPECT_EQ(utils.getReadableCardString(std::string("Visa 1234")), "Visa 1234");
    // Of the two asterisks the first stays as it is and only the one before the digits is
    // replaced. A missing string stays missing, and text without an asterisk is unchanged.
    EXPECT_EQ(utils.getReadableCardString(std::string("**1234")), "*" + phrase + "1234");
}

TEST(AccessibilityKeys, AMissingKeyComesBackAsTheKey) {
    EXPECT_EQ(NSLocalizedAccessibilityString("Accessibility.NoSuch.Key", "comment"), "Accessibility.NoSuch.Key");
}

TEST(AccessibilityContainer, ActsOnTheLastDirectControlOnlyAndSpeaksADisabledSwitchsHint) {
    auto loop = platform::TestRunLoop::install();
    auto container = std::make_shared<AccessibilityContainerView>();
    auto first = std::make_shared<platform::Switch>();
    auto second = std::make_shared<platform::Switch>();
    int flips = 0;
    second->addAction(platform::ControlEvent::valueChanged, [&flips] { ++flips; });
    container->addArrangedSubview(first);
    container->addArrangedSubview(second);
    // Called after both switches are in place, because the container takes its control from the
    // subviews it has: the last one, here `second`.
    container->awakeFromNib();
    EXPECT_EQ(container->uiControl(), second);
    container->setIsAccessibilityElement(false);
    EXPECT_TRUE(container->isAccessibilityElement());
    // Asked as a plain view (a row that groups its parts) it stays one too.
    static_cast<platform::View&>(*container).setIsAccessibilityElement(false);
    EXPECT_TRUE(container->isAccessibilityElement());
    EXPECT_EQ(container->accessibilityValue(), NSLocalizedAccessibilityString("Accessibility.SwitchControlOFF.Lbl"));
    // The flip goes through the control's own valueChanged action, so the app's listener hears it
    // once. The first switch must not move.
    EXPECT_TRUE(container->accessibilityActivate());
    EXPECT_FALSE(first->isOn());
    EXPECT_TRUE(second->isOn());
    EXPECT_EQ(flips, 1) << "the switch's listener applies the flip, as after a flip by hand";
    EXPECT_EQ(container->accessibilityValue(), NSLocalizedAccessibilityString("Accessibility.SwitchControlON.Lbl"))
        << "the spoken value follows the flip";
    second->setEnabled(false);
    // Works the spoken texts out again after the switch was disabled, so that the hint can explain
    // why nothing happens.
    container->setAccessibilityValue();
    EXPECT_EQ(container->accessibilityHint(), NSLocalizedAccessibilityString("Accessibility.SwitchControlDisabled.Lbl"));
    EXPECT_FALSE(container->accessibilityActivate()) << "a disabled switch is not activated";
    EXPECT_TRUE(second->isOn());
    EXPECT_EQ(flips, 1);

    auto withButton = std::make_shared<AccessibilityContainerView>();
    auto button = std::make_shared<platform::Button>();
    int taps = 0;
    button->addAction(platform::ControlEvent::touchUpInside, [&taps] { ++taps; });
    withButton->addArrangedSubview(button);
    withButton->awakeFromNib();
    EXPECT_TRUE(withButton->accessibilityActivate());
    EXPECT_EQ(taps, 1) << "the button's action runs once";

    auto nested = std::make_shared<AccessibilityContainerView>();
    auto inner = std::make_shared<platform::StackView>();
    auto deep = std::make_shared<platform::Switch>();
    inner->addArrangedSubview(deep);
    nested->addArrangedSubview(inner);
    // The switch sits one level down inside a stack view, so the container finds no control of its
    // own. Activation is still reported as handled, but nothing flips.
    nested->awakeFromNib();
    EXPECT_TRUE(nested->accessibilityActivate());
    EXPECT_FALSE(deep->isOn()) << "a control below a direct subview is not the container's";
}

// Counts the calls so a test can tell a delivered activation from one that was merely reported as
// handled.
class ActivationListener : public UITextViewActivationDelegate {
public:
    void textViewDidActivate(AccessibilityTextView&) override { ++activations; }
    int activations = 0;
};

TEST(AccessibilityTextViewActivation, GoesToAListeningOwnerAndIsHandledWithoutOne) {
    auto loop = platform::TestRunLoop::install();
    auto view = std::make_shared<AccessibilityTextView>();
    EXPECT_TRUE(view->accessibilityActivate());

    auto listener = std::make_shared<ActivationListener>();
    view->setAccessibilityDelegate(listener);
    EXPECT_TRUE(view->accessibilityActivate());
    EXPECT_EQ(listener->activations, 1);

    // Any shared object can be set as owner. A string does not implement the delegate interface,
    // so activationDelegate gives null, activation is still handled, and the earlier listener is
    // no longer called.
    auto silent = std::make_shared<std::string>("an owner that does not listen");
    view->setAccessibilityDelegate(silent);
    EXPECT_EQ(view->activationDelegate(), nullptr);
    EXPECT_TRUE(view->accessibilityActivate());
    EXPECT_EQ(listener->activations, 1);
}

} // namespace accessibility_helpers_tests
} // namespace veltro
