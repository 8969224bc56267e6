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

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace document_interaction_controller_tests {

// Where the preview goes, and what it was told, in order.
class Host : public DocumentInteractionControllerDelegate {
public:
    std::shared_ptr<ViewController> documentInteractionControllerViewControllerForPreview(
        DocumentInteractionController&) override {
        told.push_back("where");
        return place;
    }
    void documentInteractionControllerWillBeginPreview(DocumentInteractionController&) override {
        told.push_back("begin");
    }
    void documentInteractionControllerDidEndPreview(DocumentInteractionController&) override { told.push_back("end"); }

    std::shared_ptr<ViewController> place;
    std::vector<std::string> told;
};

class DocumentPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = TestRunLoop::install();
        file = AppContainer::root() / "statement.pdf";
        std::filesystem::create_directories(file.parent_path());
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
    EXPECT_EQ(host->told.size(), 2u) << "told on a later turn";
    loop->runUntilIdle();
    EXPECT_EQ(host->told, (std::vector<std::string>{"where", "begin", "end"}));
    EXPECT_TRUE(preview->hasEnded());
}

// Over a screen that is in no stack, the preview comes in a stack of its own
// and ends when that is dismissed.
TEST_F(DocumentPreviewTest, OverAPlainScreenThePreviewIsPresentedAndEndsWhenDismissed) {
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
    EXPECT_FALSE(previewer(file.parent_path())->presentPreview(false));
    auto orphan = DocumentInteractionController::make(file);
    EXPECT_FALSE(orphan->presentPreview(false));
    host->place = nullptr;
    EXPECT_FALSE(previewer(file)->presentPreview(false));
    loop->runUntilIdle();
    EXPECT_EQ(stack->viewControllers().size(), 1u);
}

} // namespace document_interaction_controller_tests
