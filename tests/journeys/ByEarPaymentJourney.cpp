#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Text/Calendar.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/Locale.hpp"
#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

namespace by_ear_payment_journey {

using journeys::Journey;

// The month a card's expiry picker stands on as it opens: this month, named
// as the desktop's language names it.
std::string thisMonth() {
    const auto now = platform::Calendar::current().components(platform::Clock::current()->now());
    const auto month = static_cast<unsigned>(now ? now->month : 1);
    const auto middle = std::chrono::sys_days{std::chrono::year{2001} / std::chrono::month{month} / 15};
    return platform::DateFormatter("LLLL", platform::Locale::currentIdentifier(), "UTC")
        .format(std::chrono::time_point_cast<std::chrono::microseconds>(middle));
}

// Alex opens the bill and hears its words, then pays $5 of it by keys alone
// with a screen reader on, and hears each step: each screen's title as it
// comes in, the control each key reaches (the sign-in's show-password switch
// with its caption and its state as Space turns it on and off), the payment's methods and a new
// method's kinds as choices with the picked one said so, a new card's form by
// forward Tab (its expiry passed by Tab and opened by Return, its picker by
// its name and its month's list with this month, where the keys come first,
// left by Escape back on the expiry, then the ZIP code and the security code), the
// amount the field makes of the keys typed, the warning by its title and its
// message, the review with the amount to pay, and the payment's success, its
// confirmation's number and amount reached by keys; then Usage, heard from
// its first control. The desktop speaks English or Spanish,
// and so do the reader's words for a state.
class ByEarPaymentJourney : public journeys::DesktopLanguage {};

TEST_P(ByEarPaymentJourney, AlexPaysFiveDollarsByKeysAndHearsEachStep) {
    const auto word = [](const char* key) { return Journey::word(key); };
    // The reader's own words for a state come in the desktop's language.
    Journey j;
    j.listenWithScreenReader().launch();
    j.answerTheFirstRunByKeys();
    j.waitFor(word("Tab.Dashboard"));

    const auto userName = word("Login.Username.PlaceHolder");
    const auto password = word("Login.Password.PlaceHolder");
    const auto menu = Journey::word("Accessibility.NavBarProfileIcon.Lbl", "LocalizableAccessibility");
    j.tabTo(menu).press("Return");
    j.waitFor(word("Overflow.Login"));
    j.tabTo(word("Overflow.Login")).press("Return").waitFor(userName);
    j.tabTo(userName).heard(userName + " text");
    j.typeKeys("owner1");
    j.tabTo(password).heard(password + " password text");
    // The password is heard by its marks as it is typed.
    j.typeKeys(Journey::passwordOf("owner1"));
    // The show-password switch is heard by its caption with its state, and
    // Space turns it on and off again.
    const auto showPassword = word("Login.Password.Visibility.Label");
    const std::string on = readerSays("checked", "marcada");
    const std::string off = readerSays("not checked", "no marcada");
    j.press("Tab").heard(showPassword + " check box " + off);
    j.press("space").heardExactly(on);
    j.press("space").heardExactly(off);
    j.tabTo(word("Settings.SignIn")).heardWithoutCharacterOf(word("Settings.SignIn") + " push button", Journey::passwordOf("owner1"));
    j.press("Return").waitFor(Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    j.tabTo(word("Tab.Billing")).heard(word("Tab.Billing") + " page tab");
    // Each screen is told by its title as it comes in.
    j.press("space").waitFor(word("Billing.Summary.YourTotalDue")).heard("notification " + word("Tab.Billing"));
    // The bill is told by its name as it comes in; Tab reaches its pages,
    // which say the bill's words; Escape comes back to the row that opened it.
    j.tabTo(Journey::copy("View your bill")).press("Return").waitForDocumentPage();
    j.heard("notification " + word("Download.PDF.Title"));
    j.press("Tab").heardExactly(word("Download.PDF.Title") + ".").heard("Alex's phone (555) 555-0100");
    j.press("Escape").waitFor(word("Billing.Summary.YourTotalDue")).heard(Journey::copy("View your bill"));
    j.tabTo(word("Billing.Summary.MakePayment")).heard(word("Billing.Summary.MakePayment") + " push button");
    j.press("Return").waitFor(word("Next")).heard("notification " + word("Billing.Summary.MakePayment"));
    // A card's expiry picker is told by its name as it opens, then its month's list; Escape closes it.
    j.tabTo("Everyday card").press("Return").waitFor(word("ManagePayment.AddPayment.Title"));
    // The methods are the list's choices, the payment's own said picked.
    j.tabTo("Household checking").heard("Household checking").heardExactly(readerSays("not selected radio button", "no seleccionado radio button"));
    j.tabTo("Everyday card", true).heard("Everyday card").heardExactly(readerSays("selected radio button", "seleccionado radio button"));
    j.tabTo(word("ManagePayment.AddPayment.Title")).press("Return").waitFor(word("Billing.ExpirationDate.Label"));
    // The form's two kinds are one choice, the card picked.
    j.tabTo(word("CardType.title")).heard(word("CardType.title")).heardExactly(readerSays("selected radio button", "seleccionado radio button"));
    j.press("Tab").heard(word("CheckingType.title")).heardExactly(readerSays("not selected radio button", "no seleccionado radio button"));
    // The number's row opens nothing (no camera here): Tab stops at its field alone.
    j.tabTo(word("Credit.details")).heard(word("Credit.details") + " text");
    // Tab comes to the expiry, picked and not typed, without opening its
    // picker; Return opens it, told by its name, then its month's list.
    const auto expiry = word("Billing.ExpirationDate.Label") + " " + readerSays("read only", "sólo lectura") + " text";
    j.press("Tab").heard(expiry);
    j.press("Return").waitFor(word("Done")).heard(word("ManagePayment.ExpirationDate.Title") + " dialog");
    // Its wheels are lists named by what they pick, each said with the row
    // it stands on; the keys come to the month's first, never to Cancel.
    const auto month = Journey::word("Accessibility.PickerMonthWheel.Lbl", "LocalizableAccessibility");
    j.heardWithout(month + ".", word("Cancel") + " push button");
    j.heard(readerSays("List with 12 items", "Lista con 12 elementos")).heardExactly(thisMonth() + ".");
    // Escape closes it, back on the expiry; Tab goes on to the ZIP code and the security code.
    j.press("Escape").waitGone(word("Done")).heard(expiry);
    j.press("Tab").heard(word("ZIP") + " text");
    j.press("Tab").heard(word("Cvv.Title") + " password text");
    // The list of methods gave its place to the form: Escape goes back to the payment.
    j.press("Escape").waitFor(word("Next")).heard("notification " + word("Billing.Summary.MakePayment"));
    // The field comes with the whole amount due in it, selected to type over,
    // and says it in dollars, as it showed it before its editing form; it is
    // named by the caption over it.
    j.tabTo(word("Billing.PaymentAmount.Label")).heard(word("Billing.PaymentAmount.Label") + " text");
    j.heardEach({readerSays("182.45 selected", "182.45 seleccionado"), "notification $182.45"});
    // The keys are echoed one by one; the amount the field makes of them is said in dollars.
    j.typeKeys("500").heard("$5.00");
    // Its caption stays over the amount it now holds.
    j.waitFor("5.00");
    EXPECT_TRUE(j.showsAbove(word("Billing.PaymentAmount.Label"), "5.00"));
    j.tabTo(word("Next")).press("Return").waitForContaining(word("EditPayment.PastDueWarningMessage"));
    j.heard(word("Payment.Warning.Title")).heard(word("EditPayment.PastDueWarningMessage"));
    j.shot("warning");
    j.tabTo(word("Continue")).press("Return").waitFor(word("Billing.QuickPay.Title"));
    j.heard(word("Billing.QuickPay.Title") + ", " + word("Billing.QuickPay.Amount") + ", $5.00");
    j.tabTo(word("Billing.QuickPay.Authorize")).press("Return").waitFor(word("Payment.Confirmation.Success"));
    // The payment's success is said as the confirmation comes in, after its title.
    j.heard("notification " + word("Payment.Confirmation.PaymentConfirmation"));
    j.heard("notification " + word("Payment.Confirmation.Success"));
    j.shot("confirmation");
    // What the payment was is reached by keys, each row heard with its
    // caption: the confirmation's number by Tab, the amount below it by Down.
    const auto number = word("Payment.Confirmation.Confirmation");
    j.tabTo(number).heard(number + ", #CNF-");
    j.press("Down").heard(word("Billing.PaymentAmount.Label") + ", $5.00");
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/pay/accounts/*/payment").size(), 1u);
    // Usage comes in with its cards open as they were left: the reader is
    // on the screen's first control (the bar's chat button, left of the menu),
    // never moved into a card on the way.
    j.tabTo(word("Payment.Confirmation.OK")).press("Return").waitFor(word("Billing.Summary.YourTotalDue"));
    const auto chat = Journey::word("Accessibility.NavBarChatIcon.Lbl", "LocalizableAccessibility");
    j.tabTo(word("Tab.Usage")).press("space").heardWithout(chat + " push button", "panel");
}

INSTANTIATE_TEST_SUITE_P(, ByEarPaymentJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace by_ear_payment_journey
