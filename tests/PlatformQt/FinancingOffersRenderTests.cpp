#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/View/FinancingOfferView.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QColor>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace financing_offers_render_tests {

// The financing offers of owner1's cart (a device in installments) as the
// catalogue opens them with the Sandbox's data, in a phone-sized window; the
// grab is left in the build folder for a person to look at.
class FinancingOffersRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
};

TEST_F(FinancingOffersRenderTest, TwoOffersWithTheirChargesTheStoredOneChosen) {
    auto screen = std::dynamic_pointer_cast<veltro::FinancingOffersViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("FinancingOffers")));
    ASSERT_TRUE(screen);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Offer 1"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Offer 2"));
    EXPECT_TRUE(qttest::showsLabel(root(), "$108.88")) << "the second offer's $100 down and its tax today";
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Continue"));
    // Each card's information icon is drawn beside its title.
    std::vector<std::shared_ptr<veltro::FinancingOfferView>> cards;
    std::function<void(const std::shared_ptr<platform::View>&)> walk = [&](const std::shared_ptr<platform::View>& view) {
        if (auto card = std::dynamic_pointer_cast<veltro::FinancingOfferView>(view)) cards.push_back(card);
        for (const auto& child : view->subviews()) walk(child);
    };
    walk(screen->view());
    ASSERT_EQ(cards.size(), 2u);
    for (const auto& card : cards) {
        QWidget* icon = renderer->widgetFor(*card->checked());
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->isVisibleTo(root()));
        EXPECT_FALSE(static_cast<QLabel*>(icon)->pixmap().isNull());
    }
    EXPECT_GT(qttest::saveGrab(root(), "financing-offers"), 0u);
}

// The stored offer (Offer 2) is drawn picked, and a picked card is told from
// one that has the keyboard's focus: focus only outlines a card in blue,
// where a picked card is also filled.
TEST_F(FinancingOffersRenderTest, ThePickedOfferLooksUnlikeTheFocusedOne) {
    auto screen = std::dynamic_pointer_cast<veltro::FinancingOffersViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("FinancingOffers")));
    ASSERT_TRUE(screen);
    draw();
    std::vector<std::shared_ptr<veltroui::CardView>> cards;
    std::function<void(const std::shared_ptr<platform::View>&)> walk = [&](const std::shared_ptr<platform::View>& view) {
        auto card = std::dynamic_pointer_cast<veltroui::CardView>(view);
        if (card && std::dynamic_pointer_cast<veltro::FinancingOfferView>(card->contentView())) cards.push_back(card);
        for (const auto& child : view->subviews()) walk(child);
    };
    walk(screen->view());
    ASSERT_EQ(cards.size(), 2u);
    ASSERT_FALSE(cards[0]->isSelected());
    ASSERT_TRUE(cards[1]->isSelected()) << "the stored selection is the second offer";
    QWidget* first = renderer->widgetFor(*cards[0]);
    QWidget* picked = renderer->widgetFor(*cards[1]);
    ASSERT_TRUE(first && picked);
    // Tab, as a person does, until the first offer has the focus.
    root()->show();
    QApplication::setActiveWindow(root());
    ASSERT_TRUE(QTest::qWaitForWindowActive(root()));
    for (int i = 0; i < 20 && QApplication::focusWidget() != first; ++i) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
        draw();
    }
    ASSERT_EQ(QApplication::focusWidget(), first);
    auto* ring = root()->findChild<QWidget*>("focusRing");
    ASSERT_TRUE(ring && ring->isVisible() && ring->parentWidget() == first);
    // The ground of each card, a little inside its edges (clear of the ring
    // and the border) and above its texts.
    const auto ground = [](QWidget* card) {
        const QImage image = card->grab().toImage();
        return QColor(image.pixel(image.width() / 2, 10));
    };
    const QColor focusedGround = ground(first);
    const QColor pickedGround = ground(picked);
    EXPECT_EQ(focusedGround, QColor(Qt::white)) << focusedGround.name().toStdString();
    EXPECT_NE(pickedGround, focusedGround) << "picked " << pickedGround.name().toStdString();
    EXPECT_GT(qttest::saveGrab(root(), "financing-offers-focus-and-pick"), 0u);
}

} // namespace financing_offers_render_tests
