/*
 * Pushes text pages one after the other on the selected tab's stack and measures where the widget
 * of each page's text view lies in the window. A table entry makes the screen and hands back its
 * text view, and the loop does the rest alike for each: push, draw, measure, grab, pop.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutoPayTermsViewController.hpp"
#include "Ornamentable/StyledTextView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TextView.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace reading_pages_render_tests {

// Pages of text read from end to end (the automatic payment's terms, the
// acknowledgements) keep a margin on both sides of the window.
class ReadingPagesRenderTest : public veltro::testing::ScreenRenderTest {};

TEST_F(ReadingPagesRenderTest, ATextPageKeepsTheScreensMargins) {
    struct Page {
        std::string name;
        // Returns the screen with its text view, since the two controllers name that accessor
        // differently. The entries load the view before asking for the text view, which the loop
        // requires to be non-null.
        std::function<std::pair<std::shared_ptr<platform::ViewController>, std::shared_ptr<platform::TextView>>()> open;
    };
    const Page pages[] = {
        {"autopay-terms",
         [] {
             auto page = veltro::AutoPayTermsViewController::makeScene();
             page->loadViewIfNeeded();
             return std::make_pair(std::static_pointer_cast<platform::ViewController>(page),
                                   std::static_pointer_cast<platform::TextView>(page->autoPayTextView()));
         }},
        {"acknowledgements",
         [] {
             auto page = veltro::AcknowledgementViewController::makeScene();
             page->loadViewIfNeeded();
             return std::make_pair(std::static_pointer_cast<platform::ViewController>(page), page->textview());
         }},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        auto [screen, text] = page.open();
        ASSERT_TRUE(screen && text);
        selectedStack()->pushViewController(screen, false);
        draw();
        QWidget* shown = renderer->widgetFor(*text);
        ASSERT_TRUE(shown && shown->isVisible());
        // A widget's own position is relative to its parent, so it is converted to the root's
        // coordinates before it is compared with the window's edges.
        const QRect placed(qttest::placeIn(shown, root()), shown->size());
        EXPECT_GE(placed.left(), 12) << "the text starts at the window's left edge";
        // QRect::right() is left + width - 1. In a root 400 wide, text at 12 and 376 wide ends at
        // 387, within the limit of 388.
        EXPECT_LE(placed.right(), root()->width() - 12) << "the text runs to the window's right edge";
        EXPECT_GT(qttest::saveGrab(root(), "reading-page-" + page.name), 0u);
        // Takes the page off again so that the next one is pushed on the same stack as this one
        // was.
        selectedStack()->popViewController(false);
        draw();
    }
}

} // namespace reading_pages_render_tests
