/*
 * Takes a document preview from its controller and delegate through to what the window shows, and
 * checks the bounds on a document's pages without any UI. The fixture gives each test a shown
 * navigation stack and a small file; a test sets `host->place`, presents, and reads the outcome
 * from the stack, the screens and the log in `told`. The delegate hears of an end or a refusal on
 * a later turn, so the loop must run until idle before the tests look for it.
 */
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/DocumentInteractionController.hpp"
#include "Platform/UI/DocumentPreviewController.hpp"
#include "Platform/UI/DocumentPreviewView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace document_interaction_controller_tests {

// Where the preview goes, and what it was told, in order.
class Host : public DocumentInteractionControllerDelegate {
public:
    // Logs the question before answering, so "where" appears in `told` even when `place` is null
    // and nothing can be shown.
    std::shared_ptr<ViewController> documentInteractionControllerViewControllerForPreview(
        DocumentInteractionController&) override {
        told.push_back("where");
        return place;
    }
    void documentInteractionControllerWillBeginPreview(DocumentInteractionController&) override {
        told.push_back("begin");
    }
    void documentInteractionControllerDidEndPreview(DocumentInteractionController&) override { told.push_back("end"); }
    void documentInteractionControllerDidRefusePreview(DocumentInteractionController&,
                                                      DocumentPreviewView::Refusal refusal) override {
        told.push_back(refusal == DocumentPreviewView::Refusal::tooManyPages ? "refused: pages" : "refused: other");
    }

    std::shared_ptr<ViewController> place;
    std::vector<std::string> told;
};

class DocumentPreviewTest : public ::testing::Test {
protected:
    // The window and the host already exist here, as member initializers run before `SetUp`. The
    // stack starts with one plain screen, so the tests read a count of 1 as no preview pushed and
    // 2 as one pushed.
    void SetUp() override {
        loop = TestRunLoop::install();
        file = AppContainer::root() / "statement.pdf";
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the 8 bytes are
        // written out before a controller looks at the file.
        std::ofstream(file) << "%PDF-1.4";
        stack = NavigationController::make(std::make_shared<ViewController>());
        window->setRootViewController(stack);
        window->makeKeyAndVisible();
        loop->runUntilIdle();
    }
    std::shared_ptr<DocumentInteractionController> previewer(const std::filesystem::path& url) {
        auto controller = DocumentInteractionController::make(url);
        controller->setName("March bill");
        controller->setDelegate(host);
        return controller;
    }

    std::shared_ptr<TestRunLoop> loop;
    std::filesystem::path file;
    std::shared_ptr<Window> window = std::make_shared<Window>();
    std::shared_ptr<NavigationController> stack;
    std::shared_ptr<Host> host = std::make_shared<Host>();
};

// Pushed on the delegate's stack, the preview records its file and name; going
// back ends it, and the delegate hears of it on a later turn.
TEST_F(DocumentPreviewTest, APushedPreviewShowsTheFileUnderItsNameAndEndsWhenLeft) {
    host->place = stack;
    auto controller = previewer(file);
    ASSERT_TRUE(controller->presentPreview(false));
    loop->runUntilIdle();
    auto preview = std::dynamic_pointer_cast<DocumentPreviewController>(stack->topViewController());
    ASSERT_TRUE(preview);
    EXPECT_EQ(controller->preview(), preview);
    EXPECT_EQ(preview->file(), file);
    EXPECT_EQ(preview->title(), "March bill");
    EXPECT_EQ(preview->documentView()->name(), "March bill");
    EXPECT_NE(OutlineRenderer::render(*window).find("[document March bill: statement.pdf]"), std::string::npos);
    EXPECT_EQ(host->told, (std::vector<std::string>{"where", "begin"}));

    ASSERT_TRUE(UIDriver::goBack(stack).ok());
    // Going back has succeeded but the loop has not run since, so the log still holds just "where"
    // and "begin".
    EXPECT_EQ(host->told.size(), 2u) << "told on a later turn";
    loop->runUntilIdle();
    EXPECT_EQ(host->told, (std::vector<std::string>{"where", "begin", "end"}));
    EXPECT_TRUE(preview->hasEnded());
}

// Over a screen that is in no stack, the preview comes in a stack of its own
// and ends when that is dismissed.
TEST_F(DocumentPreviewTest, OverAPlainScreenThePreviewIsPresentedAndEndsWhenDismissed) {
    // The place is the screen itself and not the navigation controller, which makes the preview
    // arrive as a presented stack with the preview on top.
    host->place = stack->topViewController();
    auto controller = previewer(file);
    ASSERT_TRUE(controller->presentPreview(false));
    loop->runUntilIdle();
    auto presented = std::dynamic_pointer_cast<NavigationController>(host->place->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_EQ(presented->topViewController(), controller->preview());
    host->place->dismiss(false);
    loop->runUntilIdle();
    EXPECT_EQ(host->told.back(), "end");
}

// Nothing shows without a file, a delegate or a place for it.
TEST_F(DocumentPreviewTest, NoFileNoDelegateOrNoPlaceShowsNothing) {
    host->place = stack;
    EXPECT_FALSE(previewer(file.parent_path() / "missing.pdf")->presentPreview(false));
    // A path that exists is not enough: this one is the directory that holds the file.
    EXPECT_FALSE(previewer(file.parent_path())->presentPreview(false));
    auto orphan = DocumentInteractionController::make(file);
    EXPECT_FALSE(orphan->presentPreview(false));
    host->place = nullptr;
    EXPECT_FALSE(previewer(file)->presentPreview(false));
    loop->runUntilIdle();
    EXPECT_EQ(stack->viewControllers().size(), 1u);
}

// A file larger than a preview shows is refused before anything shows.
TEST_F(DocumentPreviewTest, AFileLargerThanAPreviewShowsIsNotShown) {
    host->place = stack;
    // Growing the file to the limit plus one byte gives the smallest size that must be refused.
    std::filesystem::resize_file(file, DocumentPreviewView::kMaximumFileBytes + 1);
    auto tooLarge = previewer(file);
    EXPECT_FALSE(tooLarge->presentPreview(false));
    loop->runUntilIdle();
    EXPECT_EQ(stack->viewControllers().size(), 1u);
    // Not even "where" is logged: the size is judged before the delegate is asked for a place.
    EXPECT_TRUE(host->told.empty());

    // The limit itself is allowed, so cutting one byte off the same file is enough for the preview
    // to be pushed.
    std::filesystem::resize_file(file, DocumentPreviewView::kMaximumFileBytes);
    auto largest = previewer(file);
    EXPECT_TRUE(largest->presentPreview(false));
    loop->runUntilIdle();
    EXPECT_EQ(stack->viewControllers().size(), 2u);
}

// A preview whose document is refused leaves by itself, pushed or presented,
// and the delegate hears of the first refusal (not of an end) once, on a
// later turn.
TEST_F(DocumentPreviewTest, ARefusedDocumentTakesThePreviewAwayAndTheDelegateHearsOfIt) {
    // Both rounds share one stack, window and host. The log is cleared by hand, and the second
    // round relies on the first having taken its preview off the stack.
    for (const bool pushed : {true, false}) {
        SCOPED_TRACE(pushed ? "pushed" : "presented");
        host->told.clear();
        host->place = pushed ? std::shared_ptr<ViewController>(stack) : stack->topViewController();
        auto controller = previewer(file);
        ASSERT_TRUE(controller->presentPreview(false));
        loop->runUntilIdle();
        // Held in a local so that `hasEnded` can still be asked once the preview has left the
        // screen.
        auto preview = controller->preview();
        ASSERT_TRUE(preview);
        preview->documentView()->refuse(DocumentPreviewView::Refusal::tooManyPages);
        // Refused twice in one turn: the view keeps the first reason, and the log below would read
        // "refused: other" if the second one won.
        preview->documentView()->refuse(DocumentPreviewView::Refusal::pageTooLarge);
        EXPECT_EQ(preview->documentView()->refusal(), DocumentPreviewView::Refusal::tooManyPages);
        EXPECT_EQ(host->told.size(), 2u) << "told on a later turn";
        loop->runUntilIdle();
        EXPECT_EQ(host->told, (std::vector<std::string>{"where", "begin", "refused: pages"}));
        EXPECT_TRUE(preview->hasEnded());
        EXPECT_EQ(stack->viewControllers().size(), 1u);
        EXPECT_FALSE(stack->topViewController()->presentedViewController());
    }
}

// The bounds of a document's pages: their number first (no page is asked
// then), then each page's sides and area.
TEST(DocumentPreviewBounds, PagesBeyondTheBoundsAreRefused) {
    using Refusal = DocumentPreviewView::Refusal;
    // `what` labels a failed check, and an empty `refusal` means the pages may be shown. Every
    // page of a case has the same size.
    struct Case {
        const char* what;
        int pages;
        double width;
        double height;
        std::optional<Refusal> refusal;
    };
    // The pairs sit on both sides of a bound: 2000 by 2000 is 4,000,000 and passes, 2001 by 2000
    // is 4,002,000 and does not. The sliver covers just 3 * 14,400 = 43,200, so its side alone
    // refuses it. The sizes that are no number matter because an ordered comparison with NaN is
    // false, so a bare `width <= 0` would let them by.
    const Case cases[] = {
        {"the most pages, letter size", DocumentPreviewView::kMaximumPages, 612, 792, std::nullopt},
        {"one page more", DocumentPreviewView::kMaximumPages + 1, 612, 792, Refusal::tooManyPages},
        {"ten thousand pages", 10000, 612, 792, Refusal::tooManyPages},
        {"a page 14,400 points tall", 1, 612, 14400, Refusal::pageTooLarge},
        {"a sliver 14,400 points tall", 1, 3, 14400, Refusal::pageTooLarge},
        {"the longest side", 1, 1000, DocumentPreviewView::kMaximumPageSide, std::nullopt},
        {"a side longer", 1, DocumentPreviewView::kMaximumPageSide + 1, 10, Refusal::pageTooLarge},
        {"the largest area", 1, 2000, 2000, std::nullopt},
        {"an area larger", 1, 2001, 2000, Refusal::pageTooLarge},
        // A document without pages, or with a page of no size, cannot be shown.
        {"no page", 0, 612, 792, Refusal::unreadable},
        {"a count below none", -1, 612, 792, Refusal::unreadable},
        {"a width that is no number", 1, std::nan(""), 792, Refusal::unreadable},
        {"a height that is no number", 1, 612, std::nan(""), Refusal::unreadable},
        {"a negative width", 1, -612, 792, Refusal::unreadable},
        {"a negative height", 1, 612, -792, Refusal::unreadable},
        {"a width of nothing", 1, 0, 792, Refusal::unreadable},
    };
    for (const auto& c : cases) {
        int asked = 0;
        const auto refusal = DocumentPreviewView::refusalOfPages(c.pages, [&](int) {
            ++asked;
            return std::pair<double, double>(c.width, c.height);
        });
        EXPECT_EQ(refusal, c.refusal) << c.what;
        // For 10,000 pages the answer has to come from the count alone, without a call for any
        // size. The other cases make no claim on the number of calls.
        if (c.pages > DocumentPreviewView::kMaximumPages) {
            EXPECT_EQ(asked, 0) << c.what;
        }
    }
}

} // namespace document_interaction_controller_tests
