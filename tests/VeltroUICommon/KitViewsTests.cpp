/*
 * Exercises the kit's stack helpers, cards, expandable sections, ratings and buttons, together
 * with the formatters, colours and error messages they show. Tests that touch the screen install a
 * run loop first, put their views in a ShownScreen, then tap through UIDriver and read the result
 * from the views or a recorder. The language tests change the current DeviceInfo, which is shared
 * state, and reset it before they end.
 */
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "VeltroUICommon/Views/MessageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Alerts/ErrorMessages.hpp"
#include "tests/support/DeviceLanguage.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell09.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "VeltroUICommon/Views/CTACell.hpp"
#include "VeltroUICommon/Views/FloatRatingView.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "Platform/UI/ImageView.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"
#include "tests/support/ShownScreen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace veltroui;

namespace kit_views_tests {
// Notes the id with the state the view has at the moment of the call. "card-1:open" after a tap on
// a closed view therefore also proves that the view changes its state before it tells the
// delegate.
class ExpandRecorder : public ExpandableViewDelegate {
public:
    void selectedExpandableView(const std::string& id, ExpandableView& view) override {
        // Reads the state from the view passed in, not from a count of taps, so a call that leaves
        // the view unchanged is written down as such.
        calls.push_back(id + (view.isExpanded() ? ":open" : ":closed"));
    }
    std::vector<std::string> calls;
};
TEST(KitViewsTest, StackHelpersAppendInsertAndClear) {
    auto loop = platform::TestRunLoop::install();
    auto stackView = std::make_shared<platform::StackView>();
    auto& stack = *stackView;
    // Null content is a no-op, so callers can pass an optional view without a check of their own.
    StackViews::addOptionalArrangedSubview(stack, nullptr);
    EXPECT_TRUE(stack.arrangedSubviews().empty());
    auto content = std::make_shared<platform::View>();
    // With the last argument true the content goes in wrapped: the stack's row is a CardView and
    // the content sits inside it. Code that looks for its own view among the arranged subviews
    // must go through contentView().
    StackViews::addOptionalArrangedSubview(stack, content, true);
    ASSERT_EQ(stack.arrangedSubviews().size(), 1u);
    auto card = std::dynamic_pointer_cast<CardView>(stack.arrangedSubviews()[0]);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->contentView(), content);
    auto spacer = StackViews::addSpacerView(stack);
    EXPECT_EQ(spacer->fittingHeight(100), VeltroUIConstants::SPACER_HEIGHT);
    // Position 0 puts the header before the card and the spacer already there. The order is now
    // header, card, spacer, and the divider that follows makes the fourth row.
    auto header = StackViews::addHeader(stack, "First", 0);
    EXPECT_EQ(stack.arrangedSubviews().front(), header);
    StackViews::addDividerView(stack, DividerStyle::fullWidth);
    EXPECT_EQ(stack.arrangedSubviews().size(), 4u);
    // Clearing has to take the rows out of both lists, since a view can leave the arranged ones
    // and still be a subview that is drawn. The spacer, still held here, shows that its link to
    // the parent is cut too.
    StackViews::clearStack(stack);
    EXPECT_TRUE(stack.arrangedSubviews().empty());
    EXPECT_TRUE(stack.subviews().empty());
    EXPECT_EQ(spacer->superview(), nullptr);
}

// A long page's rows taken out of their stack leave it at once, in their
// order, and are let go in shares over the turns given: none is left alive
// after the last, however the turns divide them.
TEST(KitViewsTest, RowsTakenOutOfAStackAreLetGoInSharesOverTheTurnsGiven) {
    auto loop = platform::TestRunLoop::install();
    struct Case {
        std::size_t rows;
        std::size_t turns;
    };
    // More rows than turns, fewer rows than turns, everything in a single turn, and no rows at
    // all.
    for (const auto& c : {Case{10, 3}, Case{3, 10}, Case{7, 1}, Case{0, 4}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows over " + std::to_string(c.turns) + " turns");
        platform::StackView stack;
        // Weak, so that this list does not keep alive the very rows whose release is being
        // counted. The loop's own pointer to a row ends with each pass.
        std::vector<std::weak_ptr<platform::View>> rows;
        for (std::size_t i = 0; i < c.rows; ++i) {
            auto row = std::make_shared<platform::View>();
            rows.push_back(row);
            stack.addArrangedSubview(row);
        }
        auto taken = StackViews::takeArrangedSubviews(stack);
        EXPECT_TRUE(stack.arrangedSubviews().empty());
        EXPECT_TRUE(stack.subviews().empty());
        ASSERT_EQ(taken.size(), c.rows);
        // The pointer made by lock() lasts only for this statement, so the comparison leaves no
        // extra owner behind.
        for (std::size_t i = 0; i < c.rows; ++i) EXPECT_EQ(taken[i], rows[i].lock()) << "in the stack's order";
        const auto alive = [&] {
            return static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return !row.expired(); }));
        };
        // Counts down the turns still to come, this one included, because the helper sizes its
        // share by them. The bound is the rows alive divided by those turns, rounded up. For 10
        // rows over 3 turns it is (10 + 2) / 3 = 4; if 4 go, 6 are left and the next bound is (6 +
        // 1) / 2 = 3, then 3 / 1 = 3. For 3 rows over 10 turns it starts at (3 + 9) / 10 = 1.
        for (std::size_t left = c.turns; left > 0; --left) {
            const std::size_t before = alive();
            StackViews::letGoOfSome(taken, left);
            EXPECT_LE(before - alive(), (before + left - 1) / left) << "a share, not all at once";
        }
        EXPECT_EQ(alive(), 0u);
    }
}

TEST(KitViewsTest, ExpandableViewOpensOnHeaderTapAndTellsItsWeakDelegate) {
    auto loop = platform::TestRunLoop::install();
    auto view = ExpandableView::make("card-1");
    auto header = std::make_shared<platform::View>();
    auto body = std::make_shared<platform::View>();
    view->addHeaderView(header);
    view->addBodyView(body);
    // A null body view is ignored; the count of one body row near the end of the test relies on
    // it.
    view->addBodyView(nullptr);
    auto delegate = std::make_shared<ExpandRecorder>();
    view->setDelegate(delegate);
    testsupport::ShownScreen shown{view};
    EXPECT_FALSE(platform::UIDriver::canInteract(*body)) << "a closed body cannot be touched";
    // The header is the button a screen reader hears open or closed.
    const auto headerTraits = [&] { return header->superview()->superview()->accessibilityTraits(); };
    using Traits = platform::AccessibilityTraits;
    EXPECT_EQ(headerTraits(), Traits::button | Traits::expandable);
    EXPECT_TRUE(platform::UIDriver::tap(header));
    EXPECT_TRUE(view->isExpanded());
    EXPECT_TRUE(platform::UIDriver::canInteract(*body));
    // The open state is an added flag: button and expandable stay as they were, and closing takes
    // away just the expanded one.
    EXPECT_EQ(headerTraits(), Traits::button | Traits::expandable | Traits::expanded);
    EXPECT_TRUE(platform::UIDriver::tap(header));
    EXPECT_EQ(headerTraits(), Traits::button | Traits::expandable);
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"card-1:open", "card-1:closed"}));
    EXPECT_EQ(view->bodyStackView()->arrangedSubviews().size(), 1u);
    // The view is still alive and on screen here, so the recorder can only expire if the view
    // holds it weakly. Whoever sets a delegate must keep it alive.
    std::weak_ptr<ExpandRecorder> weak = delegate;
    delegate.reset();
    EXPECT_TRUE(weak.expired());
}

TEST(KitViewsTest, AnExpandableViewWhoseDelegateDecidesStaysAsItIsOnAHeaderTap) {
    auto loop = platform::TestRunLoop::install();
    auto view = ExpandableView::make("card-2");
    auto header = std::make_shared<platform::View>();
    view->addHeaderView(header);
    view->addBodyView(std::make_shared<platform::View>());
    auto delegate = std::make_shared<ExpandRecorder>();
    view->setDelegate(delegate);
    // From here a header tap only reports. The view leaves its state to the delegate, which has to
    // call setExpanded itself.
    view->setDelegateDecides(true);
    testsupport::ShownScreen shown{view};
    EXPECT_TRUE(platform::UIDriver::tap(header));
    EXPECT_FALSE(view->isExpanded());
    // The recorder reads "closed" although the header was tapped, since nothing changed before the
    // call. In the usual mode the same first tap gives ":open".
    EXPECT_EQ(delegate->calls, std::vector<std::string>{"card-2:closed"});
    // setExpanded still works from code in this mode, and the next tap leaves the open view open
    // just as it left the closed one closed.
    view->setExpanded(true);
    EXPECT_TRUE(platform::UIDriver::tap(header));
    EXPECT_TRUE(view->isExpanded());
}

// Gives an empty text when the control has no image, so a missing image fails the comparison with
// a readable message and no null is dereferenced.
std::string shownImage(const ExpandableView& view) {
    const auto& image = view.expandControl()->image();
    return image ? image->name : std::string();
}

// The expand control beside the header shows the arrows of the state, or the
// section's icon in both states once it has one; it is not a header view.
TEST(KitViewsTest, AnExpandableViewShowsItsIconAsItsExpandControl) {
    auto loop = platform::TestRunLoop::install();
    auto view = ExpandableView::make("card-3");
    view->addHeaderView(std::make_shared<platform::View>());
    EXPECT_EQ(shownImage(*view), ExpandableView::kArrowDownImage);
    view->setExpanded(true);
    EXPECT_EQ(shownImage(*view), ExpandableView::kArrowUpImage);
    view->setIconName("icon-camera");
    // Goes through both states because a change of state is what picks the arrow, and it must not
    // put one back over the icon.
    for (bool expanded : {true, false}) {
        view->setExpanded(expanded);
        EXPECT_EQ(shownImage(*view), "icon-camera") << expanded;
    }
    EXPECT_EQ(view->headerStackView()->arrangedSubviews().size(), 1u);
    // An empty name takes the icon away. The loop above ended on false, so the arrow that returns
    // is the one for a closed view.
    view->setIconName("");
    EXPECT_EQ(shownImage(*view), ExpandableView::kArrowDownImage);
}

TEST(KitViewsTest, CardsAndCheckboxesReactToTaps) {
    auto loop = platform::TestRunLoop::install();
    auto card = StackViews::getCardView(std::make_shared<platform::View>());
    int taps = 0;
    card->setTapAction([&] { ++taps; });
    // A sum tells the outcomes apart: 10 means the second action alone ran, 1 the first alone, and
    // 11 both.
    card->setTapAction([&] { taps += 10; });  // replaces the first
    auto box = std::make_shared<RoundedCheckbox>();
    testsupport::ShownScreen shown{card, box};
    // Taps the content, not the card, to show that a touch on a plain view inside the card reaches
    // the card's action.
    EXPECT_TRUE(platform::UIDriver::tap(card->contentView()));
    EXPECT_EQ(taps, 10);
    card->setSelected(true);
    EXPECT_TRUE(card->accessibilityTraits() & platform::AccessibilityTraits::selected);

    int changes = 0;
    // The change is heard as valueChanged, once for the one tap, and the spoken text follows the
    // new state.
    box->addAction(platform::ControlEvent::valueChanged, [&] { ++changes; });
    EXPECT_TRUE(platform::UIDriver::tap(box));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box->spokenText(), "checked");
}

// A picked card is filled with the picked ground (the keyboard's focus only
// outlines); let go, it takes back the ground it had, a coloured card's too.
TEST(KitViewsTest, APickedCardIsFilledAndGivesBackItsOwnGround) {
    const auto red = platform::Color{1, 0, 0, 1};
    // One card with the white ground and one with a colour of its own: a card that went back to a
    // fixed white when let go would pass the first and fail the second.
    for (const std::optional<platform::Color> own : {std::optional(Colors::appWhiteColor()), std::optional(red)}) {
        auto card = StackViews::getCardView(std::make_shared<platform::View>());
        // Set before the card is picked, as this is the ground it has to remember while the picked
        // colour covers it.
        card->backgroundView()->setBackgroundColor(own);
        card->setSelected(true);
        EXPECT_EQ(card->backgroundView()->backgroundColor(), Colors::selectedChoiceBackgroundColor());
        EXPECT_EQ(card->borderColor(), Colors::appBlueColor());
        card->setSelected(false);
        EXPECT_EQ(card->backgroundView()->backgroundColor(), own);
        EXPECT_EQ(card->borderWidth(), 0.0);
    }
}

// The corner edit button: titled "Edit" unless told otherwise, and only the
// latest action runs, once per tap.
TEST(KitViewsTest, ACardsEditButtonRunsItsLatestActionOnce) {
    auto loop = platform::TestRunLoop::install();
    auto card = StackViews::getCardView(std::make_shared<platform::View>(), false);
    testsupport::ShownScreen shown{card};
    std::vector<std::string> heard;
    // Returns the card's own overflow button. The second call retitles that same button, so the
    // pointer kept here shows "Change" afterwards and is the one tapped.
    auto edit = card->setOverflowEditButton(std::nullopt, [&] { heard.push_back("first"); });
    EXPECT_EQ(edit, card->overflowButton());
    EXPECT_EQ(edit->title(platform::ControlState::normal), "Edit");
    EXPECT_FALSE(edit->image(platform::ControlState::normal)) << "a titled button, not the overflow image";
    card->setOverflowEditButton("Change", [&] { heard.push_back("second"); });
    EXPECT_EQ(edit->title(platform::ControlState::normal), "Change");
    EXPECT_TRUE(platform::UIDriver::tapButton(edit).ok());
    // One entry proves two things: the first action was dropped when the second was set, and one
    // tap runs the action one time.
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

// The kit's own controls are said in the device's language: a card's overflow
// button, a message's close button and stars' rating ("More", "Close" and
// "4.5 of 5 stars" were English to a Spanish reader).
TEST(KitViewsTest, TheKitsOwnControlsAreNamedInTheDevicesLanguage) {
    const struct {
        const char* language;
        const char* more;
        const char* close;
        const char* stars;
    } cases[] = {{"en-US", "More", "Close", "4.5 of 5 stars"}, {"es-US", "Más", "Cerrar", "4.5 de 5 estrellas"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Starts from a copy of the current device so that only the language differs. It is put in
        // place before the views are made, so they are in that language whether they take their
        // texts when built or when asked.
        auto device = platform::DeviceInfo::current();
        device.preferredLanguages = {c.language};
        platform::DeviceInfo::setCurrent(device);
        auto card = CardView::wrapping(std::make_shared<platform::View>(), false);
        EXPECT_EQ(card->overflowButton()->accessibilityLabel(), c.more);
        EXPECT_EQ(MessageView::make()->closeButton()->accessibilityLabel(), c.close);
        auto rating = std::make_shared<FloatRatingView>();
        rating->setRating(4.5);
        EXPECT_EQ(rating->spokenText(), c.stars);
    }
    // Puts the device back for the tests that follow. The checks above are EXPECTs, which do not
    // leave the test when they fail, so this line is still reached.
    platform::DeviceInfo::reset();
}

TEST(FormattersTest, CurrencyRoundTripsAndRejectsNonAmounts) {
    // Pairs an amount with its text: the sign stands before the dollar sign, thousands are
    // grouped, and cents are rounded to two places, so 1234567.891 ends in .89. An amount that
    // rounds to zero loses its sign, as -0.001 shows. For the large ones, -1e17 dollars would fit
    // a signed 64-bit integer, but its 1e19 cents pass the limit of about 9.22e18.
    const std::vector<std::pair<double, std::string>> amounts = {
        {0, "$0.00"}, {5.5, "$5.50"}, {1234.5, "$1,234.50"}, {-12, "-$12.00"}, {1234567.891, "$1,234,567.89"},
        {-0.001, "$0.00"},
        // more whole dollars than 64 bits of cents hold, as a typed or served amount may have
        {1e20, "$100,000,000,000,000,000,000.00"}, {-1e17, "-$100,000,000,000,000,000.00"}};
    for (const auto& [value, text] : amounts) {
        EXPECT_EQ(Formatters::formatForCurrencyDisplay(value), text) << value;
    }
    EXPECT_EQ(Formatters::getAmountValue("$1,234.50"), 1234.5);
    EXPECT_EQ(Formatters::formatForCurrencyDisplay(std::string("45.1")), "$45.10");
    // Text that is no amount comes back as it was, so a served "n/a" is shown and not turned into
    // a zero.
    EXPECT_EQ(Formatters::formatForCurrencyDisplay(std::string("n/a")), "n/a");
    EXPECT_EQ(Formatters::getAmountValue("-$12.00"), -12.0);
    EXPECT_EQ(Formatters::getAmountValue(".5"), 0.5);
    // Only a plain decimal: no other notation a number reader takes.
    for (const std::string bad : {"", "$", "12abc", "1.2.3", "0x10", "0x1p4", "1e3", "inf", "nan", "-", ".", "1-2"}) {
        EXPECT_FALSE(Formatters::getAmountValue(bad)) << bad;
    }
    // The editing form keeps the sign and the cents, so the amount typed over
    // it is the one that was shown.
    const std::vector<std::pair<std::string, std::string>> editable = {
        {"$1,234,567.89", "1234567.89"}, {"-$12.00", "-12.00"}, {"0.5", "0.5"}, {"", ""}, {"$", ""}};
    // The dollar sign and the commas go, the minus stays, and nothing is padded: "0.5" does not
    // become "0.50". A lone "$" leaves an empty field.
    for (const auto& [shown, editing] : editable) {
        EXPECT_EQ(Formatters::formatToEditableString(shown), editing) << shown;
    }
    // The empty line between the two gives no bullet of its own. The 12 becomes the paragraph's
    // head indent, which sets how far wrapped lines stand in.
    auto bullets = Formatters::bulletFormat("One\n\nTwo", 12);
    EXPECT_EQ(bullets.string(), "\u2022 One\n\u2022 Two");
    EXPECT_EQ(bullets.attributesAt(0).paragraph->headIndent, 12);
}

// The leading # is optional, letters may be of either case, and the second argument is the
// opacity, 1 when left out. Three digits are a short form with each one doubled, so #00F reads as
// #0000FF. A text of another length or with other characters gives black, not an error.
TEST(ColorsTest, HexTextsAndFallback) {
    EXPECT_EQ(Colors::hexString("#FF0000"), (platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(Colors::hexString("00ff00", 0.5), (platform::Color{0, 1, 0, 0.5}));
    EXPECT_EQ(Colors::hexString("#00F"), (platform::Color{0, 0, 1, 1}));
    for (const std::string bad : {"", "#12", "zzzzzz", "#1234567"}) {
        EXPECT_EQ(Colors::hexString(bad), Colors::appBlackColor()) << bad;
    }
}

TEST(KitViewsTest, RatingsClampToHalvesAndOnlyEditableOnesTakeTaps) {
    auto loop = platform::TestRunLoop::install();
    auto stars = std::make_shared<FloatRatingView>();
    // Values go to the nearest half and stay within 0 to 5: 3.3 doubled is 6.6, rounded 7, halved
    // 3.5, while 4.74 doubled is 9.48, rounded 9, halved 4.5. NaN needs a case of its own, because
    // comparisons with it are false and a plain clamp can let it through.
    const std::vector<std::pair<double, double>> cases = {{3.3, 3.5}, {-1, 0}, {9, 5}, {std::nan(""), 0}, {4.74, 4.5}};
    for (const auto& [given, shown] : cases) {
        stars->setRating(given);
        EXPECT_EQ(stars->rating(), shown) << given;
    }
    // userRate answers whether the rating was taken. It refuses while the stars are not editable,
    // and it refuses 6 even when they are, whereas setRating brings 9 down to 5.
    EXPECT_FALSE(stars->userRate(4));
    stars->setEditable(true);
    EXPECT_TRUE(stars->userRate(4));
    EXPECT_FALSE(stars->userRate(6));
    // Still 4.0, so the refused 6 changed nothing.
    EXPECT_EQ(stars->spokenText(), "4.0 of 5 stars");
}

TEST(KitViewsTest, KitNibsLoadByNameAndMissingOnesGiveNothing) {
    auto loop = platform::TestRunLoop::install();
    // The cast is part of the check: it gives null both when the nib is missing and when it holds
    // a view of another class.
    auto cta = std::dynamic_pointer_cast<CTACell>(VeltroUIUtils::getViewFromNib(CTACell::kNibName));
    ASSERT_TRUE(cta);
    EXPECT_TRUE(cta->titleLabel() && cta->textLabel() && cta->imageView());
    EXPECT_TRUE(std::dynamic_pointer_cast<ListRowTableViewCell09>(VeltroUIUtils::getViewFromNib("ListRowTableViewCell09")));
    EXPECT_EQ(VeltroUIUtils::getViewFromNib("NoSuchNib"), nullptr);
}

TEST(ErrorMessagesTest, NeverEmptyAndTheServersTextFirst) {
    using veltro::ErrorConstants;
    // A null error still gets a message, so a caller can show the result without checking the
    // error first.
    EXPECT_FALSE(ErrorMessages::getErrorMessage(nullptr).empty());
    auto withText = std::make_shared<veltro::ErrorEntity>(ErrorConstants::error_EXTERNAL, "E12", "Card declined", 400);
    EXPECT_EQ(ErrorMessages::getErrorMessage(withText), "Card declined");
    // A text of spaces counts as no text, and the message for the error's kind takes its place.
    auto blank = std::make_shared<veltro::ErrorEntity>(ErrorConstants::error_NO_CONNECTIVITY, std::nullopt, "  ");
    EXPECT_EQ(ErrorMessages::getErrorMessage(blank), ErrorMessages::getErrorMessage(ErrorConstants::error_NO_CONNECTIVITY));
    // The same failure reads differently at sign-in, where it means wrong credentials, and later
    // on, where it means the session is over.
    auto auth = std::make_shared<veltro::ErrorEntity>(ErrorConstants::error_AUTH_FAIL);
    EXPECT_NE(ErrorMessages::getAuthErrorMessage(auth), ErrorMessages::getErrorMessage(auth));
    // The error's code appears in the debug message, though the one for the user was the server's
    // text alone.
    EXPECT_NE(ErrorMessages::getDebugMessage(withText).find("E12"), std::string::npos);
}

// The messages of the program's own are in the device's language: a Spanish
// desktop read "Something went wrong. Please try again later." over its bill.
TEST(ErrorMessagesTest, TheProgramsOwnMessagesSpeakTheDevicesLanguage) {
    using veltro::ErrorConstants;
    struct Case {
        const char* language;
        std::vector<std::string> said;  // offline, time-out, session over, forbidden, no location, anything else, sign-in
    };
    const Case cases[] = {
        {"en-US",
         {"You appear to be offline. Check your connection and try again.", "The request took too long. Please try again.",
          "Your session has ended. Please sign in again.", "You do not have access to this feature.",
          "Location services are turned off.", "Something went wrong. Please try again later.",
          "The user name or password is not correct."}},
        {"es-US",
         {"Parece que no tienes conexión. Revisa tu conexión e inténtalo de nuevo.",
          "La solicitud tardó demasiado. Inténtalo de nuevo.", "Tu sesión terminó. Vuelve a iniciar sesión.",
          "No tienes acceso a esta función.", "Los servicios de ubicación están desactivados.",
          "Algo salió mal. Inténtalo de nuevo más tarde.", "El nombre de usuario o la contraseña no son correctos."}}};
    // Each pass sets the language before it asks for a message, and the device is reset after the
    // last pass so that later tests do not read Spanish.
    for (const auto& c : cases) {
        testsupport::speakLanguage(c.language);
        std::vector<std::string> said;
        // The order of the kinds must match the order of the texts in the table above, as the two
        // lists are compared as wholes. The external error stands here for "anything else".
        for (const auto kind : {ErrorConstants::error_NO_CONNECTIVITY, ErrorConstants::error_NETWORK_TIMEOUT,
                                ErrorConstants::error_AUTH_FAIL, ErrorConstants::error_FORBIDDEN,
                                ErrorConstants::error_NO_LOCATION_SERVICE, ErrorConstants::error_EXTERNAL}) {
            said.push_back(ErrorMessages::getErrorMessage(kind));
        }
        // The seventh text comes from the sign-in method, given the same kind of error that
        // produced the third.
        said.push_back(ErrorMessages::getAuthErrorMessage(std::make_shared<veltro::ErrorEntity>(ErrorConstants::error_AUTH_FAIL)));
        EXPECT_EQ(said, c.said) << c.language;
    }
    platform::DeviceInfo::reset();
}

} // namespace kit_views_tests

namespace kit_views_tests {

// Colours given for the active and the inactive look apply to the button in
// that state, survive a change of look, and an absent colour keeps the look's own.
TEST(KitViewsTest, AButtonTakesColoursForItsActiveAndInactiveLooks) {
    CorvanaButton button;
    // The look's own colours are read before any are given, since they are what the absent ones
    // are compared with below.
    const auto ownBackground = button.backgroundColor();
    const auto ownInactiveTitle = button.titleColor(platform::ControlState::disabled);
    // Only the first, third and fifth colours are given: the border and the normal title show at
    // once, while the fifth waits for the inactive look. The background and the disabled title
    // must keep what was read above.
    button.setColorStyle("#010203", std::nullopt, "#040506", std::nullopt, "#0A0B0C", std::nullopt);
    EXPECT_EQ(button.borderColor(), Colors::hexString("#010203"));
    EXPECT_EQ(button.backgroundColor(), ownBackground);
    EXPECT_EQ(button.titleColor(platform::ControlState::normal), Colors::hexString("#040506"));
    EXPECT_EQ(button.titleColor(platform::ControlState::disabled), ownInactiveTitle);

    button.apply(ButtonStyle::inactive);
    EXPECT_EQ(button.backgroundColor(), Colors::hexString("#0A0B0C"));
    EXPECT_EQ(button.titleColor(platform::ControlState::normal), Colors::hexString("#040506"));
}

} // namespace kit_views_tests
