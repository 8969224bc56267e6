/*
 * Checks the view tree and the controls placed in it: change tracking, layout, touches,
 * accessibility text, remote images and value limits. Touches go through UIDriver to views on a
 * ShownScreen, while the tests of revisions, layout and images act on the objects directly. The
 * fixture installs the run loop and afterwards clears the update observer and the image loader,
 * which are shared by all tests. TextRangeTest needs neither loop nor views and converts ranges of
 * a plain string.
 */
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ProgressView.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/RemoteImageLoader.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TextRange.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/UIUpdates.hpp"
#include "tests/support/ShownScreen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace platform;

namespace view_tree_tests {
class ViewTreeTest : public ::testing::Test {
protected:
    void SetUp() override { loop = TestRunLoop::install(); }
    void TearDown() override {
        // A test's observer captures that test's counter by reference, so it must not stay
        // installed for the next one.
        UIUpdates::setObserver(nullptr);
        RemoteImageLoader::setShared(nullptr);
    }
    std::shared_ptr<TestRunLoop> loop;
};
TEST_F(ViewTreeTest, ChangesBumpTheSubtreeRevisionUpToTheRootOnly) {
    auto root = std::make_shared<View>();
    auto left = std::make_shared<StackView>();
    auto right = std::make_shared<View>();
    auto label = std::make_shared<Label>();
    root->addSubview(left);
    root->addSubview(right);
    left->addArrangedSubview(label);
    // Read after the tree is built, because adding subviews may count as a change too.
    const auto rootBefore = root->subtreeRevision();
    const auto rightBefore = right->subtreeRevision();
    label->setText("Hello");
    EXPECT_GT(root->subtreeRevision(), rootBefore);
    // The change hands its revision upwards: the stack was not changed itself, but its subtree now
    // carries the number of the label.
    EXPECT_EQ(left->subtreeRevision(), label->revision());
    // A sibling branch keeps its number, so whoever compares revisions can skip it.
    EXPECT_EQ(right->subtreeRevision(), rightBefore);
    const auto same = label->revision();
    label->setText("Hello");
    EXPECT_EQ(label->revision(), same) << "setting the same value is no change";
}

// Counts its layout passes.
class CountingLayoutView : public View {
public:
    // Goes up by one for each layout pass, whichever call set it off.
    int passes = 0;

protected:
    void layoutSubviews() override { ++passes; }
};

// A pending layout pass runs once; the view's own pass leaves its subviews' pending.
TEST_F(ViewTreeTest, PendingLayoutPassesRunOnceHereOrBelow) {
    auto parent = std::make_shared<CountingLayoutView>();
    auto child = std::make_shared<CountingLayoutView>();
    parent->addSubview(child);
    parent->setNeedsLayout();
    child->setNeedsLayout();

    parent->layoutOwnSubviewsIfNeeded();
    // The first call used up the pending pass, so the second finds nothing to do.
    parent->layoutOwnSubviewsIfNeeded();
    EXPECT_EQ(parent->passes, 1);
    EXPECT_EQ(child->passes, 0);

    parent->layoutIfNeeded();
    // The parent's pass was already done above, so the full call adds none here and runs the
    // child's, which was still pending.
    EXPECT_EQ(parent->passes, 1);
    EXPECT_EQ(child->passes, 1);
}

TEST_F(ViewTreeTest, RendererObserverRunsOncePerTurn) {
    int runs = 0;
    UIUpdates::setObserver([&] { ++runs; });
    auto label = std::make_shared<Label>();
    label->setText("a");
    label->setText("b");
    label->setHidden(true);
    // None of the three changes calls the observer directly; they are gathered until the loop
    // turns and then reported by one run.
    EXPECT_EQ(runs, 0);
    loop->runUntilIdle();
    EXPECT_EQ(runs, 1);
}

TEST_F(ViewTreeTest, BlockingOverlayRefusesTouchesBelowIt) {
    auto root = std::make_shared<View>();
    auto button = std::make_shared<Button>();
    int taps = 0;
    button->addAction(ControlEvent::touchUpInside, [&] { ++taps; });
    root->addSubview(button);
    auto overlay = std::make_shared<View>();
    overlay->setBlocksInteractionBelow(true);
    auto overlayButton = std::make_shared<Button>();
    overlay->addSubview(overlayButton);
    // Added after the button and therefore above it, which is what "below" refers to.
    root->addSubview(overlay);
    testsupport::ShownScreen shown{root};

    EXPECT_FALSE(UIDriver::tap(button));
    EXPECT_TRUE(UIDriver::tap(overlayButton)) << "the overlay's own content still takes touches";
    overlay->setHidden(true);
    EXPECT_TRUE(UIDriver::tap(button));
    button->setEnabled(false);
    EXPECT_FALSE(UIDriver::tap(button));
    button->setEnabled(true);
    // A fully transparent ancestor keeps touches from the button, though the button itself is
    // visible and enabled.
    root->setAlpha(0);
    EXPECT_FALSE(UIDriver::tap(button));
    // The button was tapped four times: refused under the overlay, when disabled and under the
    // transparent root, and taken once with the overlay hidden.
    EXPECT_EQ(taps, 1);
}

TEST_F(ViewTreeTest, TapsFindTheNearestRecognizerAndCarryItsPayload) {
    auto card = std::make_shared<View>();
    auto inner = std::make_shared<Label>();
    card->addSubview(inner);
    auto recognizer = std::make_shared<TapGestureRecognizer>();
    // Wrapped in std::string on purpose: a bare literal would be stored as const char*, and the
    // any_cast in the action would then throw.
    recognizer->payload() = std::string("plan-7");
    std::string got;
    recognizer->addAction([&](GestureRecognizer& r) { got = std::any_cast<std::string>(r.payload()); });
    card->addGestureRecognizer(recognizer);
    testsupport::ShownScreen shown{card};
    // The label has no recognizer of its own, so the tap climbs to the card and runs the one
    // there.
    EXPECT_TRUE(UIDriver::tap(inner));
    EXPECT_EQ(got, "plan-7");
    EXPECT_EQ(recognizer->view(), card);
    auto plain = std::make_shared<View>();
    shown.add(plain);
    // Neither this view nor anything above it handles taps, and the refusal names that reason.
    EXPECT_EQ(UIDriver::tap(plain).refusal(), Refusal::noAction);
}

TEST_F(ViewTreeTest, SwitchAndPullToRefreshActLikeAPerson) {
    auto sw = std::make_shared<Switch>();
    auto scroll = std::make_shared<ScrollView>();
    testsupport::ShownScreen shown{sw, scroll};
    int changes = 0;
    sw->addAction(ControlEvent::valueChanged, [&] { ++changes; });
    sw->setOn(true);
    EXPECT_EQ(changes, 0) << "setting in code sends nothing";
    // The switch was turned on in code, so the person's toggle turns it off, and this time the
    // action is sent.
    EXPECT_TRUE(UIDriver::toggle(sw));
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(changes, 1);

    // Without a refresh control there is nothing to pull.
    EXPECT_FALSE(UIDriver::pullToRefresh(scroll));
    auto refresh = std::make_shared<RefreshControl>();
    int pulls = 0;
    refresh->addAction(ControlEvent::valueChanged, [&] { ++pulls; });
    scroll->setRefreshControl(refresh);
    EXPECT_TRUE(UIDriver::pullToRefresh(scroll));
    EXPECT_FALSE(UIDriver::pullToRefresh(scroll)) << "no second pull while refreshing";
    // The control stays in its refreshing state until this call; after it a pull is accepted
    // again, which makes two in all.
    refresh->endRefreshing();
    EXPECT_TRUE(UIDriver::pullToRefresh(scroll));
    EXPECT_EQ(pulls, 2);
}

TEST_F(ViewTreeTest, AccessibilityTranscriptFollowsOrderGroupingAndHiding) {
    auto root = std::make_shared<View>();
    auto a = std::make_shared<Label>();
    a->setText("Balance");
    a->setIsAccessibilityElement(true);
    auto b = std::make_shared<Label>();
    b->setText("$20.00");
    b->setIsAccessibilityElement(true);
    auto hidden = std::make_shared<Label>();
    hidden->setText("Secret");
    hidden->setIsAccessibilityElement(true);
    hidden->setHidden(true);
    root->addSubview(a);
    root->addSubview(b);
    root->addSubview(hidden);
    // Without an explicit list the order is that of the subviews, and the hidden label is left out
    // although it is marked as an element.
    EXPECT_EQ(root->accessibilityTranscript(), (std::vector<std::string>{"Balance", "$20.00"}));
    // The explicit list replaces the order of the subviews.
    root->setAccessibilityElements({b, a});
    EXPECT_EQ(root->accessibilityTranscript(), (std::vector<std::string>{"$20.00", "Balance"}));
    root->setShouldGroupAccessibilityChildren(true);
    // Grouping joins the entries into one, separated by a comma and a space, and keeps the
    // explicit order.
    EXPECT_EQ(root->accessibilityTranscript(), (std::vector<std::string>{"$20.00, Balance"}));
    auto sw = std::make_shared<Switch>();
    sw->setAccessibilityLabel("Paperless");
    // A switch adds its state to its label, and a new one is off.
    EXPECT_EQ(sw->spokenText(), "Paperless, off");
}

// Answers loads when the test says so.
class ManualLoader : public RemoteImageLoader {
public:
    void load(const std::string& url, Completion completion) override { pending[url].push_back(std::move(completion)); }
    // Completions wait here under their URL, in the order of the requests, until a test calls one.
    // That lets a test answer late or out of order.
    std::map<std::string, std::vector<Completion>> pending;
};
TEST_F(ViewTreeTest, RemoteImageShowsPlaceholderAndIgnoresStaleAnswers) {
    auto loader = std::make_shared<ManualLoader>();
    RemoteImageLoader::setShared(loader);
    auto view = std::make_shared<ImageView>();
    view->setRemoteImage("https://cdn/a.png", Image::named("placeholder"), Image::named("broken"));
    EXPECT_EQ(view->image()->name, "placeholder");
    // The view is reused for another image before the first answers.
    view->setRemoteImage("https://cdn/b.png", Image::named("placeholder"), Image::named("broken"));
    // The first request succeeds only after the view has moved on to the second image, so its
    // bytes must be dropped.
    loader->pending["https://cdn/a.png"].front()(std::vector<unsigned char>{1, 2, 3});
    EXPECT_EQ(view->image()->name, "placeholder") << "a stale answer must not show the old image";
    // An empty answer stands for a failed load and brings up the failure image.
    loader->pending["https://cdn/b.png"].front()(std::nullopt);
    EXPECT_EQ(view->remoteState(), ImageView::RemoteState::failed);
    EXPECT_EQ(view->image()->name, "broken");
}

TEST_F(ViewTreeTest, ValuesAreClampedAndTreesRejectCycles) {
    auto progress = std::make_shared<ProgressView>();
    // Comparisons with NaN are false, so a clamp built on them alone could let it through; it has
    // to come out as 0.
    const std::vector<std::pair<double, double>> cases = {{-1, 0}, {0.5, 0.5}, {2, 1}, {std::nan(""), 0}};
    for (const auto& [given, expected] : cases) {
        progress->setProgress(given);
        EXPECT_EQ(progress->progress(), expected) << given;
    }
    auto parent = std::make_shared<View>();
    auto child = std::make_shared<View>();
    parent->addSubview(child);
    // Would make the parent a subview of its own child. The call is ignored: the parent stays
    // without a superview and the child stays empty.
    child->addSubview(parent);
    EXPECT_EQ(parent->superview(), nullptr);
    EXPECT_TRUE(child->subviews().empty());
}

TEST(TextRangeTest, ConvertsBetweenUtf16GraphemesAndBytes) {
    // The UTF-16 offsets are a 0, emoji 1 to 2, b 3, é 4; the byte offsets are a 0, emoji 1 to 4,
    // b 5, é 6 to 7; counted in characters they are 0, 1, 2 and 3.
    const std::string text = "a\U0001F600b\u00e9";  // a, emoji (2 UTF-16 units, 4 bytes), b, é (2 bytes)
    EXPECT_EQ(TextRanges::utf16Length(text), 5u);
    EXPECT_EQ(TextRanges::bytesFromUtf16(text, {1, 2}), (TextRange{1, 4}));
    EXPECT_FALSE(TextRanges::bytesFromUtf16(text, {1, 1})) << "half a surrogate pair";
    // Unit 4 with length 2 would end at 6, beyond the 5 units of the text, so there is no result.
    EXPECT_FALSE(TextRanges::bytesFromUtf16(text, {4, 2}));
    // Units 3 and 4 are b and é, the characters 2 and 3, since the emoji before them counts as one
    // and not two.
    EXPECT_EQ(TextRanges::graphemesFromUtf16(text, {3, 2}), (TextRange{2, 2}));
    EXPECT_EQ(TextRanges::bytesFromGraphemes(text, {3, 1}), (TextRange{6, 2}));
    EXPECT_EQ(TextRanges::replacingGraphemes(text, {1, 1}, "-"), "a-b\u00e9");
    // A range that starts beyond the end changes nothing; the text is not appended.
    EXPECT_EQ(TextRanges::replacingGraphemes(text, {9, 1}, "-"), text);
}

} // namespace view_tree_tests
