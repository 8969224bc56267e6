#include <gtest/gtest.h>

#include <memory>

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/UpgradePaymentInformationCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"

namespace upgrade_payment_information_cell_tests {

using veltro::UpgradePaymentInformationCell;

// The wallet look shows the name and image the caller wrote and hides every
// card detail, the incomplete notice and the chevron.
TEST(UpgradePaymentInformationCellTest, TheWalletLookShowsOnlyTheNameAndImage) {
    auto cell = UpgradePaymentInformationCell::make();
    cell->cardLabel()->setHidden(true);
    cell->cardLabel()->setText("Mobile wallet");
    cell->applePayUI();
    EXPECT_FALSE(cell->cardLabel()->isHidden());
    EXPECT_FALSE(cell->cardImage()->isHidden());
    EXPECT_EQ(cell->cardLabel()->text(), "Mobile wallet");
    for (const std::shared_ptr<platform::View>& hidden :
         std::vector<std::shared_ptr<platform::View>>{cell->dotImage(), cell->incompleteLabel(), cell->expiresLabel(),
                                                      cell->expiresValue(), cell->cvvLabel(), cell->cvvValue(),
                                                      cell->address(), cell->chevronImage()}) {
        EXPECT_TRUE(hidden->isHidden());
    }
    EXPECT_EQ(cell->incompleteBottom(), 0);
    EXPECT_EQ(cell->getTextField(), cell->cvvValue()) << "the security-code entry is the row's field";
}

} // namespace upgrade_payment_information_cell_tests
