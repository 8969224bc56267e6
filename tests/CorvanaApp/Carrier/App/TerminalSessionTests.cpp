/*
 * Feeds lines to a TerminalSession through real file descriptors and checks two results: the text
 * it prints, gathered in out_, and what happens to the views on a shown screen. A test writes its
 * input, moves the clock with wait() and then looks, since the session acts while the run loop
 * advances. Plain cases use a pipe, and the cases about echo use a pseudo-terminal. Small text
 * field delegates at the top refuse or rewrite text the way form fields do, so that typing a line
 * meets their rules. Tests that change the device's language put it back themselves, because the
 * fixture's teardown does not.
 */
#include "CorvanaApp/Carrier/App/TerminalSession.hpp"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextFieldDelegate.hpp"
#include "Platform/UI/Window.hpp"
#include "tests/support/ShownScreen.hpp"

namespace veltro::testing {
namespace terminal_session_tests {

// Matches do not overlap, because the search resumes after the whole match: in "aaa" the part "aa"
// is found once. The part must not be empty, or the search would never move forward.
int count(const std::string& text, const std::string& part) {
    int found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
    return found;
}

// The action keeps a reference to the counter, so the counter must outlive the button. Tests
// therefore declare their counters before making the buttons.
std::shared_ptr<platform::Button> button(const std::string& title, int& taps) {
    auto made = std::make_shared<platform::Button>();
    made->setTitle(title);
    made->addAction(platform::ControlEvent::touchUpInside, [&taps] { ++taps; });
    return made;
}

// Takes digits only, as an amount or a ZIP field does.
class DigitsOnly : public platform::TextFieldDelegate {
public:
    // One character that is no digit refuses the whole change, so "62a01" offered in one piece is
    // turned down entirely. A deletion brings an empty text, which skips the loop and is allowed.
    bool textFieldShouldChangeCharacters(platform::TextField&, platform::TextRange, const std::string& text) override {
        for (const char c : text) {
            // The cast is needed because isdigit is undefined for negative values, which a plain
            // char can hold for bytes outside ASCII.
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        }
        return true;
    }
};

// Holds at most `limit` characters, as a form's field does, and keeps the
// last text it heard of, as a screen's model does.
class Limited : public platform::TextFieldDelegate {
public:
    explicit Limited(std::size_t limit) : limit_(limit) {}
    bool textFieldShouldChangeCharacters(platform::TextField& field, platform::TextRange range,
                                         const std::string& text) override {
        // The length after the change is the current count, less the replaced range, plus the new
        // text. With a limit of 5, replacing all of "62701" by "606571" gives 5 - 5 + 6 = 6 and is
        // refused. Counting graphemes makes an accented letter one character however many bytes it
        // takes.
        return platform::Graphemes::count(field.text()) - range.length + platform::Graphemes::count(text) <= limit_;
    }
    void textFieldDidChange(platform::TextField& field) override { heard = field.text(); }
    std::string heard;

private:
    std::size_t limit_;
};

// Drops a trailing space once the character before it is deleted, as the
// address and name fields tidy what they hold.
class TidiesTrailingSpace : public platform::TextFieldDelegate {
public:
    bool textFieldShouldChangeCharacters(platform::TextField&, platform::TextRange range, const std::string& text) override {
        // The change callback is not told what kind of edit took place, so the kind is noted here
        // and read in textFieldDidChange. An empty text over an empty range removes nothing and
        // does not count as a deletion.
        deleting_ = text.empty() && range.length > 0;
        return true;
    }
    void textFieldDidChange(platform::TextField& field) override {
        auto tidied = field.text();
        // The emptiness test has to come before back(), which is undefined on an empty string.
        // Text that was typed keeps its trailing space; otherwise a second word could never be
        // entered.
        if (!deleting_ || tidied.empty() || tidied.back() != ' ') return;
        while (!tidied.empty() && tidied.back() == ' ') tidied.pop_back();
        // Deleting the "S" of "12 Main S" leaves "12 Main ", which becomes "12 Main" here: one
        // deletion has shortened the text by two characters.
        field.setText(tidied);
    }

private:
    bool deleting_ = false;
};

// An amount field as the payment screens keep it: digits enter at the cents
// end ("5" is 0.05), a point is refused.
class CashRegister : public platform::TextFieldDelegate {
public:
    bool textFieldShouldChangeCharacters(platform::TextField&, platform::TextRange, const std::string& text) override {
        // An empty text contains no forbidden character, so deletions pass.
        return text.find_first_not_of("0123456789") == std::string::npos;
    }
    void textFieldDidChange(platform::TextField& field) override {
        // The field's text is formatted again after a change, so the next digit meets an amount
        // that already has its point and cents.
        field.setText(StringFormatting::getAmountString(field.text()));
    }
};

// A session on a shown screen, answered through a pipe (what the test writes
// is what a person typed), on the virtual clock.
class TerminalSessionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::pipe(pipe_), 0); }
    void TearDown() override {
        // The session goes first, so that the fixture gives it up before the descriptor it reads
        // is closed. A descriptor of -1 was never opened or is closed already, and is passed over.
        session_.reset();
        for (int fd : {pipe_[0], pipe_[1], terminal_, typing_}) {
            if (fd >= 0) ::close(fd);
        }
    }

    void start(int input) {
        // The session's output is appended to out_ as it comes, so a test sees the whole
        // transcript unless it clears the string. The callbacks hold this fixture, which is why
        // TearDown lets go of the session.
        session_ = std::make_shared<TerminalSession>(shown_.window, [this](const std::string& text) { out_ += text; });
        session_->start(input, [this] { ++finished_; });
    }
    // The pipe keeps the bytes until they are read, so a test may type before it calls start().
    void type(const std::string& text) { ASSERT_EQ(::write(pipe_[1], text.data(), text.size()), static_cast<ssize_t>(text.size())); }
    void endInput() {
        ::close(pipe_[1]);
        // Marks the end as closed, so TearDown does not close the same number again. The reader
        // still gets the bytes already written, and meets the end of input after them.
        pipe_[1] = -1;
    }
    void wait(double seconds) { loop_->advance(seconds); }
    // The device's first language is Spanish, until DeviceInfo::reset().
    static void speakSpanish() {
        // Works on a copy of the current device, so everything but the language stays as it was.
        auto device = platform::DeviceInfo::current();
        device.preferredLanguages = {"es-US"};
        platform::DeviceInfo::setCurrent(device);
    }
    std::shared_ptr<platform::TextField> securePasswordField() {
        auto password = std::make_shared<platform::TextField>();
        password->setPlaceholder("Password");
        password->setSecureTextEntry(true);
        shown_.add(password);
        return password;
    }
    // A pseudo-terminal: the test types on `terminal_`, the session reads `typing_`.
    bool openTerminal() { return ::openpty(&terminal_, &typing_, nullptr, nullptr, nullptr) == 0; }

    // Declared before the screen and the session, so the test loop is installed before either is
    // made.
    std::shared_ptr<platform::TestRunLoop> loop_ = platform::TestRunLoop::install();
    testsupport::ShownScreen shown_;
    int pipe_[2] = {-1, -1};
    int terminal_ = -1;
    int typing_ = -1;
    std::shared_ptr<TerminalSession> session_;
    std::string out_;
    int finished_ = 0;
};

TEST_F(TerminalSessionTest, LinesTypedAheadWaitForTheScreenTheyAreMeantFor) {
    auto loading = std::make_shared<platform::Label>();
    loading->setText("Getting things ready");
    shown_.add(loading);
    // The line is in the pipe before there is a button. It has to wait out the loading screen and
    // then count as choice 2, Next, once two buttons are shown.
    type("2\n");
    start(pipe_[0]);
    wait(2);
    EXPECT_NE(out_.find("Getting things ready\n(nothing to choose on this screen yet)\n"), std::string::npos) << out_;

    int cancels = 0;
    int nexts = 0;
    shown_.add(button("Cancel", cancels));
    shown_.add(button("Next", nexts));
    // At 0.2 seconds after the buttons appear the waiting number must not have acted yet; one more
    // second is enough for it.
    wait(0.2);
    EXPECT_EQ(nexts, 0) << "the screen is still settling";
    wait(1);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(nexts, 1) << "the number was taken for the screen printed with it";
    EXPECT_NE(out_.find("1) [Cancel]\n2) [Next]\n> "), std::string::npos) << out_;
}

// The session's own lines are in the device's language (a Spanish desktop's
// text mode told what to type in English).
TEST_F(TerminalSessionTest, TheSessionsOwnLinesSpeakTheDevicesLanguage) {
    speakSpanish();
    auto loading = std::make_shared<platform::Label>();
    loading->setText("Preparando todo para ti");
    shown_.add(loading);
    // The screen that finally comes has one button, so 2 is out of range: the answer is the prompt
    // for 1 to 1, and nothing is tapped.
    type("2\n");
    start(pipe_[0]);
    wait(2);
    int taps = 0;
    shown_.add(button("Pagar", taps));
    wait(2);
    // Put back ahead of the checks, which need only the collected text, so the later tests do not
    // run in Spanish.
    platform::DeviceInfo::reset();
    for (const char* line : {"Escribe el número de lo que quieres hacer y pulsa Intro",
                             "Preparando todo para ti\n(todavía no hay nada que elegir en esta pantalla)\n",
                             "Escribe un número del 1 al 1.\n> "}) {
        EXPECT_NE(out_.find(line), std::string::npos) << line << "\n" << out_;
    }
    EXPECT_EQ(taps, 0);
}

TEST_F(TerminalSessionTest, AFieldTakesTheTextOnTheNextLineInPlaceOfItsOwn) {
    auto nickname = std::make_shared<platform::TextField>();
    nickname->setPlaceholder("Nickname");
    nickname->setText("old");
    auto zip = std::make_shared<platform::TextField>();
    zip->setPlaceholder("ZIP");
    auto digits = std::make_shared<DigitsOnly>();
    zip->setDelegate(digits);
    shown_.add(nickname);
    shown_.add(zip);
    // The lines go in pairs, a field's number and then its new text. The first pair replaces
    // "old"; in the second, DigitsOnly refuses the "a", and the field must end empty, not holding
    // the "62" before it.
    type("1\nAda Lovelace\n2\n62a01\n");
    start(pipe_[0]);
    wait(3);
    EXPECT_EQ(nickname->text(), "Ada Lovelace");
    EXPECT_NE(out_.find("> New text for Nickname: "), std::string::npos) << out_;
    EXPECT_NE(out_.find("1) <Nickname: Ada Lovelace>"), std::string::npos) << "the screen is printed again" << out_;
    EXPECT_EQ(zip->text(), "") << "a text the field refuses is not half taken";
    EXPECT_NE(out_.find("Not done: ZIP does not take \"a\". ZIP stays empty.\n"), std::string::npos)
        << "a refusal says which character and what was kept\n" << out_;
}

// A text with one key the field refuses leaves the field as it was, and the
// screen has heard its old text last; the answer names the character or the
// limit. (The field used to keep what came before the refused key, and a
// control character or a byte of another encoding stopped the typing there.)
TEST_F(TerminalSessionTest, ATextTheFieldRefusesLeavesTheOldValueAndSaysWhichCharacterOrLimitRefusedIt) {
    auto limit = std::make_shared<Limited>(255);
    auto name = std::make_shared<platform::TextField>();
    name->setPlaceholder("Name");
    name->setText("Ann Lee");
    name->setDelegate(limit);
    auto five = std::make_shared<Limited>(5);
    auto zip = std::make_shared<platform::TextField>();
    zip->setPlaceholder("ZIP");
    zip->setText("62701");
    zip->setDelegate(five);
    shown_.add(name);
    shown_.add(zip);
    start(pipe_[0]);
    wait(1);
    struct Case {
        // A case sends number to choose the field and then typed as its new text; said is what
        // must stand between "Not done: " and the line break.
        const char* what;
        std::string number;
        std::string typed;
        std::string said;
    };
    // The space after \x01 and \xe9 also ends the escape, since a hex digit there would be read as
    // part of it. The byte 0xE9 opens a three-byte sequence in UTF-8, so a space right behind it
    // makes the text invalid.
    const std::vector<Case> cases = {
        {"a Tab", "1", "Bo\tSmith", "Name does not take a Tab. Name keeps \"Ann Lee\"."},
        {"Ctrl-A", "1", "Bo\x01 Smith", "Name does not take Ctrl-A. Name keeps \"Ann Lee\"."},
        {"another encoding", "1", "Jos\xe9 Smith", "Name does not take bytes that are not UTF-8. Name keeps \"Ann Lee\"."},
        {"over the limit", "1", std::string(10000, 'x'), "Name holds at most 255 characters. Name keeps \"Ann Lee\"."},
        {"a limit of five", "2", "606571", "ZIP holds at most 5 characters. ZIP keeps \"62701\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that a refusal printed for an earlier case cannot satisfy this one.
        out_.clear();
        type(c.number + "\n" + c.typed + "\n");
        wait(2);
        EXPECT_NE(out_.find("Not done: " + c.said + "\n"), std::string::npos) << out_;
        EXPECT_EQ(name->text(), "Ann Lee");
        EXPECT_EQ(zip->text(), "62701");
        EXPECT_FALSE(name->isEditing() || zip->isEditing()) << "the field is left";
    }
    // The delegates were attached after the first setText and heard starts out empty, so this
    // value can only come from a change reported during the session.
    EXPECT_EQ(limit->heard, "Ann Lee") << "the screen heard the old name last";
    EXPECT_EQ(five->heard, "62701");
}

// What the text mode asks and why it did not do something come in the
// device's language too: a Spanish desktop was asked "New text for …" and
// told the driver's English reason.
TEST_F(TerminalSessionTest, ItsPromptsAndRefusalsSpeakTheDevicesLanguage) {
    speakSpanish();
    auto zip = std::make_shared<platform::TextField>();
    zip->setPlaceholder("Código postal");
    auto digits = std::make_shared<DigitsOnly>();
    zip->setDelegate(digits);
    int taps = 0;
    auto pay = button("Pagar", taps);
    // A disabled button is still listed, with a note that it is not available.
    pay->setEnabled(false);
    shown_.add(zip);
    shown_.add(pay);
    // The "6" alone would pass DigitsOnly, but the "a" in the same line refuses the text, so the
    // field is still empty at the end.
    type("1\n6a\n");
    start(pipe_[0]);
    wait(4);
    platform::DeviceInfo::reset();
    for (const char* line : {"> Nuevo texto para Código postal: ",
                             "No se hizo: Código postal no admite \"a\". Código postal sigue vacío.\n",
                             "[Pagar] (no disponible)"}) {
        EXPECT_NE(out_.find(line), std::string::npos) << line << "\n" << out_;
    }
    EXPECT_EQ(zip->text(), "");
    EXPECT_EQ(taps, 0);
}

// The delegate shortens the text further when a deletion bares a space, so the old value can
// vanish in fewer deletions than it has characters. Whatever way the old text is cleared, nothing
// of it may remain in front of the new.
TEST_F(TerminalSessionTest, TypingOverAPrefilledValueWithSpacesReplacesItWhole) {
    auto tidies = std::make_shared<TidiesTrailingSpace>();
    auto street = std::make_shared<platform::TextField>();
    street->setPlaceholder("Street");
    street->setText("12 Main St");
    street->setDelegate(tidies);
    auto name = std::make_shared<platform::TextField>();
    name->setPlaceholder("Name");
    name->setText("Alex Tester");
    name->setDelegate(tidies);
    shown_.add(street);
    shown_.add(name);
    // Three pairs: the street, the name, and the name again with an empty line. Right after a
    // field's number an empty line is the new text, not a request to print the screen again.
    type("1\n100 N 5th St\n2\nBo Smith\n2\n\n");
    start(pipe_[0]);
    wait(5);
    EXPECT_EQ(street->text(), "100 N 5th St");
    EXPECT_EQ(name->text(), "") << "an empty line empties the field";
    EXPECT_NE(out_.find("2) <Name: Bo Smith>"), std::string::npos) << out_;
    EXPECT_EQ(out_.find("Not done"), std::string::npos) << out_;
}

// The screen makes its views again after an act (a choice redraws the
// card) with the same text: the next number acts on the new views.
TEST_F(TerminalSessionTest, ANumberActsOnTheViewNowInItsPlaceAfterTheScreenMadeItsViewsAgain) {
    int continues = 0;
    std::shared_ptr<platform::Button> shownContinue;
    std::shared_ptr<platform::TextField> shownField;
    // Puts a new field and a new button in place of the old ones, in the same order behind the
    // choice button, so the numbers stay 1, 2 and 3. On the first call both pointers are null and
    // nothing is removed. The Continue buttons share one counter, so it tells that a tap arrived,
    // whichever of them took it.
    auto rebuild = [&] {
        if (shownContinue) shownContinue->removeFromSuperview();
        if (shownField) shownField->removeFromSuperview();
        shownField = std::make_shared<platform::TextField>();
        shownField->setPlaceholder("Nickname");
        shownContinue = button("Continue", continues);
        shown_.add(shownField);
        shown_.add(shownContinue);
    };
    int chooses = 0;
    auto choose = std::make_shared<platform::Button>();
    choose->setTitle("Standard shipping");
    choose->addAction(platform::ControlEvent::touchUpInside, [&] {
        ++chooses;
        rebuild();
    });
    shown_.add(choose);
    // Called after the choice button is added, which gives that button number 1.
    rebuild();
    start(pipe_[0]);
    wait(2);
    type("1\n");
    wait(2);
    ASSERT_EQ(chooses, 1);
    type("3\n");
    wait(2);
    EXPECT_EQ(continues, 1) << out_;
    // The views are made again between the field's number and its text.
    type("2\n");
    wait(1);
    // The session has already asked for the text of the field that is removed here. The line that
    // follows must reach the new field, which is the one shownField now names.
    rebuild();
    type("Ada\n");
    wait(2);
    EXPECT_EQ(shownField->text(), "Ada") << out_;
    EXPECT_EQ(out_.find("Not done"), std::string::npos) << out_;
}

TEST_F(TerminalSessionTest, AnAmountTypedOnALineIsReadInDollars) {
    auto amount = ValidatingField::make();
    amount->decorateAmount();
    amount->setPlaceholder("Payment amount");
    amount->setText("182.45");
    auto register_ = std::make_shared<CashRegister>();
    amount->setDelegate(register_);
    shown_.add(amount);
    start(pipe_[0]);
    wait(1);
    // CashRegister alone would turn the key 5 into 0.05, while a line saying "5" means five
    // dollars and must end as 5.00. The "$" and the point are characters the delegate refuses, yet
    // "$12.50" has to arrive as 12.50.
    for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
             {"5", "5.00"}, {"5.00", "5.00"}, {"$12.50", "12.50"}, {"0.75", "0.75"}}) {
        type("1\n" + typed + "\n");
        wait(2);
        EXPECT_EQ(amount->text(), kept) << "typed \"" << typed << "\"\n" << out_;
    }
    // The transcript is not cleared between the rounds, so this covers all four amounts.
    EXPECT_EQ(out_.find("Not done"), std::string::npos) << out_;
}

TEST_F(TerminalSessionTest, WhatIsNoNumberOnTheScreenIsAskedAgainAndAnEmptyLinePrintsTheScreenAgain) {
    int taps = 0;
    shown_.add(button("Pay", taps));
    // The "2" is out of range and "Pay" is no number, which makes the two prompts. The empty line
    // prints the screen a second time, and "1" taps the button.
    type("2\nPay\n\n1\n");
    start(pipe_[0]);
    wait(3);
    EXPECT_EQ(count(out_, "Type a number from 1 to 1.\n> "), 2) << out_;
    EXPECT_EQ(count(out_, "1) [Pay]\n"), 2) << "printed first and again for the empty line\n" << out_;
    EXPECT_EQ(taps, 1);
}

TEST_F(TerminalSessionTest, TheSessionFinishesOnceTheInputHasEndedAndTheLastActHasSettled) {
    int taps = 0;
    shown_.add(button("Pay", taps));
    type("1\n1");  // the last line without its line break
    // Both lines are written and the input is ended before the session starts, so the end of input
    // must not cut off lines still unread.
    endInput();
    start(pipe_[0]);
    // At 0.3 seconds the session may not have finished, although its input ended before it began.
    wait(0.3);
    EXPECT_EQ(finished_, 0);
    wait(3);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(finished_, 1);
    wait(3);
    EXPECT_EQ(finished_, 1) << "once";
}

TEST_F(TerminalSessionTest, ASecretIsTypedWithoutEchoInATerminal) {
    auto password = securePasswordField();
    ASSERT_TRUE(openTerminal());
    start(typing_);
    wait(1);
    auto echoes = [&] {
        // Zeroed settings would read as no echo if tcgetattr failed; the check that echo is on at
        // the start rules that out.
        termios settings{};
        ::tcgetattr(typing_, &settings);
        return (settings.c_lflag & ECHO) != 0;
    };
    // Writing to this end is like pressing keys: the terminal hands the text to the session and,
    // while echo is on, sends it back to this same end.
    auto typed = [&](const std::string& text) {
        ASSERT_EQ(::write(terminal_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        wait(0.2);
    };
    ASSERT_TRUE(echoes());
    typed("1\n");
    EXPECT_FALSE(echoes()) << "asking for the secret";
    typed("hunter2\n");
    EXPECT_TRUE(echoes()) << "back on once the secret is in";
    EXPECT_EQ(password->text(), "hunter2");

    // What the terminal showed of the typing: its echo.
    std::string shown;
    char buffer[512];
    // A poll with a timeout of 0 ends the loop when nothing more is waiting; a bare read would
    // block there.
    for (pollfd ready{terminal_, POLLIN, 0}; ::poll(&ready, 1, 0) > 0;) {
        const ssize_t n = ::read(terminal_, buffer, sizeof buffer);
        if (n <= 0) break;
        shown.append(buffer, static_cast<std::size_t>(n));
    }
    // The terminal turns the line break into "\r\n" when it echoes, hence the carriage return.
    EXPECT_NE(shown.find("1\r\n"), std::string::npos) << "the number is echoed";
    EXPECT_EQ(shown.find("hunter2"), std::string::npos) << "the secret is not";
    EXPECT_EQ(out_.find("hunter2"), std::string::npos);
}

// A terminal that did not echo before (a script turned it off) is left so
// once the secret is in.
TEST_F(TerminalSessionTest, ATerminalWithoutEchoStaysWithoutEchoAfterASecret) {
    auto password = securePasswordField();
    ASSERT_TRUE(openTerminal());
    termios settings{};
    ASSERT_EQ(::tcgetattr(typing_, &settings), 0);
    // Turned off before the session starts, so the session finds the terminal this way and has to
    // bring back this state, not simply switch echo on.
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ASSERT_EQ(::tcsetattr(typing_, TCSANOW, &settings), 0);
    start(typing_);
    wait(1);
    for (const char* line : {"1\n", "hunter2\n"}) {
        ASSERT_EQ(::write(terminal_, line, std::strlen(line)), static_cast<ssize_t>(std::strlen(line)));
        wait(0.2);
    }
    EXPECT_EQ(password->text(), "hunter2");
    ASSERT_EQ(::tcgetattr(typing_, &settings), 0);
    EXPECT_EQ(settings.c_lflag & ECHO, 0u) << "the echo stays off as it was";
}

TEST_F(TerminalSessionTest, AnInterruptWhileASecretIsTypedGivesTheTerminalItsEchoBack) {
    securePasswordField();
    ASSERT_TRUE(openTerminal());
    // Written before the fork, so the number already waits in the terminal that parent and child
    // share.
    ASSERT_EQ(::write(terminal_, "1\n", 2), 2);
    // The interrupt ends the process that receives it, so the session runs in a child. The
    // terminal's settings belong to the terminal and not to a process, which lets the parent read
    // what the child left behind.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The session asks for the secret, and Ctrl-C comes before it.
        start(typing_);
        wait(1);
        ::raise(SIGINT);
        ::_exit(3);  // not reached: the interrupt ends the program
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that caught the signal and exited by itself, or reached the exit with 3, would not
    // count as ended by a signal and would fail here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << "the interrupt still ends the program";
    termios settings{};
    ASSERT_EQ(::tcgetattr(typing_, &settings), 0);
    EXPECT_NE(settings.c_lflag & ECHO, 0u) << "the terminal echoes again";
}

} // namespace terminal_session_tests
} // namespace veltro::testing
