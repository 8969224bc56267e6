#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillViewModelBuilder.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/eBill/EBillScreenTest.hpp"
#include "tests/CorvanaApp/support/SpacerRows.hpp"

namespace ebill_view_model_builder_tests {

using Language = rizirara::EBillEntity::Language;
using veltro::EBillPresenter;
using veltro::EBillViewModelBuilder;

class EBillViewModelBuilderTest : public veltro::testing::EBillScreenTest {};

// The enrolment page shows the ASL message second-last only for an ASL
// account; the management page never does, and has its cancel row right
// under the white full-width divider that follows the target row.
TEST_F(EBillViewModelBuilderTest, PagesLayTheirRowsOutInOrder) {
    struct Case {
        const char* what;
        bool manage;
        bool asl;
        std::size_t count;
    };
    for (const auto& c : std::vector<Case>{{"enrol", false, false, 17}, {"enrol ASL", false, true, 18},
                                           {"manage", true, false, 19}, {"manage ASL", true, true, 19}}) {
        auto presenter = std::make_shared<EBillPresenter>();
        presenter->setIsASLCustomer(c.asl);
        EBillViewModelBuilder builder(presenter);
        const auto sections = c.manage ? builder.buildManageEBill("sam@example.com", Language::english)
                                       : builder.build("sam@example.com", Language::english);
        ASSERT_EQ(sections.size(), 1u) << c.what;
        const auto& rows = sections.front().listRowItems;
        ASSERT_EQ(rows.size(), c.count) << c.what;
        EXPECT_EQ(rows[6]->id, "EBILL_METHOD") << c.what;
        EXPECT_EQ(rows.back()->id, "7") << c.what;
        // The white gaps around the choice rows keep their separator line;
        // the clear gaps between the groups have none.
        using veltro::testing::SpacerRow;
        EXPECT_EQ(veltro::testing::spacerRows(rows), (std::vector<SpacerRow>{{9, true}, {9, true}, {20, false},
                                                                             {9, true}, {9, true}, {20, false}}))
            << c.what;
        const bool aslShown = rows[rows.size() - 2]->displayTitle() == "Save  a month";
        EXPECT_EQ(aslShown, c.asl && !c.manage) << c.what << ": " << rows[rows.size() - 2]->displayTitle();
        if (c.manage) {
            auto divider = std::dynamic_pointer_cast<veltroui::ListRowDividerItem>(rows[8]);
            ASSERT_TRUE(divider) << c.what;
            EXPECT_EQ(divider->dividerStyle, veltroui::DividerStyle::fullWidth);
            EXPECT_EQ(rows[9]->id, "CANCEL_EBILL");
            EXPECT_EQ(rows[9]->actionURI, std::optional<std::string>("CancelEBill"));
            EXPECT_EQ(rows[14]->id, "LANGUAGE");
        } else {
            EXPECT_EQ(rows[12]->id, "LANGUAGE") << c.what;
        }
    }
}

// Missing values leave the rows without subtitles; a builder without a
// presenter still builds both pages, and its buttons do nothing.
TEST_F(EBillViewModelBuilderTest, MissingValuesAndAMissingPresenterStillBuildThePages) {
    EBillViewModelBuilder builder(nullptr);
    for (const auto& sections : {builder.build(std::nullopt, std::nullopt), builder.buildManageEBill(std::nullopt, std::nullopt)}) {
        const auto& rows = sections.front().listRowItems;
        for (const auto& row : rows) {
            if (row->id == "EBILL_METHOD" || row->id == "LANGUAGE") {
                EXPECT_FALSE(row->subTitle) << row->id;
            }
        }
        auto buttons = std::dynamic_pointer_cast<veltro::TwoButtonsDetailItem>(rows.back());
        ASSERT_TRUE(buttons);
        buttons->leftBtnTapEventBlock();
        buttons->rightBtnTapEventBlock();
    }
    EXPECT_TRUE(sentChanges().empty());
}

} // namespace ebill_view_model_builder_tests
