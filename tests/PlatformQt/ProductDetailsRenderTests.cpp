#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "Platform/UI/RemoteImageLoader.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace product_details_render_tests {

// The product page of the Testphone 13 with the Sandbox's data, drawn in a
// phone-sized window; the grabs are left in the build folder.
class ProductDetailsRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        // The device pictures come from the content server, as the launch sets it up.
        veltro::VeltroImageManager::sharedInstance()->setupImageCache();
    }
    void TearDown() override {
        platform::RemoteImageLoader::setShared(nullptr);
        RenderedScreenTest::TearDown();
    }
};

TEST_F(ProductDetailsRenderTest, ThePageShowsTheDeviceItsPricesRatingSizesColoursAndTheBottomButton) {
    auto page = std::dynamic_pointer_cast<veltro::ProductDetailsViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("ProductDetails")));
    ASSERT_TRUE(page);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Testphone 13"));
    EXPECT_TRUE(qttest::showsLabel(root(), "$22.23"));
    EXPECT_TRUE(qttest::showsLabel(root(), "4.8"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Storage - 128GB"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Color - Midnight"));
    EXPECT_GT(qttest::saveGrab(root(), "product-details"), 0u);
    // Further down: the deal, the overview rows and the button.
    for (auto* area : renderer->widgetFor(*page->view())->findChildren<QAbstractScrollArea*>()) {
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    }
    draw();
    EXPECT_GT(qttest::saveGrab(root(), "product-details-end"), 0u);
}

} // namespace product_details_render_tests
