#include <gtest/gtest.h>

#include <string>

#include "CorvanaApp/Carrier/Presentation/Utils/HTMLText.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/Views/ChatCell.hpp"
#include "Platform/UI/TextView.hpp"

namespace chat_cell_tests {

using veltro::ChatCell;
using veltro::HTMLText;
using veltro::MessageViewModel;

// A reused cell shows the line it is given now, also when the agent's text is
// beyond what the markup reader takes: then the text shows as it came.
TEST(ChatCell, AReusedCellShowsAnAgentLineTooLargeForTheMarkupAsItsPlainText) {
    std::string manyTags;
    for (std::size_t i = 0; i <= HTMLText::kMaximumTags; ++i) manyTags += "<b>";
    manyTags = "Ann: " + manyTags + "the rest of your bill";
    const std::string tooLong = "Ann: " + std::string(HTMLText::kMaximumInputBytes + 1, 'x');
    for (const auto& refused : {manyTags, tooLong}) {
        auto cell = ChatCell::make();
        cell->updateCellContentWith(*MessageViewModel::make("Ann: Your earlier line", false));
        ASSERT_EQ(cell->messageTextView()->text(), "Ann: Your earlier line");
        cell->updateCellContentWith(*MessageViewModel::make(refused, false));
        EXPECT_EQ(cell->messageTextView()->text(), refused);
        // The customer's own text is read the same way.
        cell->updateCellContentWith(*MessageViewModel::make(refused.substr(5), true));
        EXPECT_EQ(cell->messageTextView()->text(), refused.substr(5));
    }
}

} // namespace chat_cell_tests
