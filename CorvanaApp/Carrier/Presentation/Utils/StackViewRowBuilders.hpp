#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {
class StackView;
}
namespace veltroui {
class ExpandableView;
class ListRowButtonTableViewCell;
class ListRowHeader01TableViewCell;
class ListRowTableViewCell10;
}

namespace veltro {

class ListRowSwitch01TableViewCell;
class ListRowTableViewCell08;
class ListRowText01TableViewCell;
class ListRowTextField01TableViewCell;
class ListRowTextField02TableViewCell;
class TextfieldInfoButtonTableViewCell;
class TwoButtonsTableViewCell;

// Static pages (forms, summaries, checkout steps) are vertical stacks filled
// with the list-row cells that tables show. Each builder loads its row from
// the interface file of its name, gives it the page style, appends its
// content view (or a card around it) to the stack and hands the cell back for
// the caller to fill and keep. A row that cannot be loaded adds nothing and
// answers nothing. Releasing a returned cell leaves its row on the page.
//
// The text-field builders each have one name, the one ending in "View"
// (`addTextFieldView`, `addTextFieldWithLabelView`,
// `addTextFieldWithInfoButtonView`) that most screens call, with no second
// name without it.
class StackViewRowBuilders {
public:
    // A header in H3 without a subtitle.
    static std::shared_ptr<veltroui::ListRowHeader01TableViewCell> addHeaderWithoutSubtitle(platform::StackView& stack,
                                                                                            const std::string& text);
    // A header in H3 of the fixed header height; the caller fills the subtitle.
    static std::shared_ptr<veltroui::ListRowHeader01TableViewCell> addHeaderWithSubTitle(platform::StackView& stack,
                                                                                         const std::string& text);
    // A plain text-entry row; in card style (isCard) a card with a floating title.
    static std::shared_ptr<ListRowText01TableViewCell> addTextFieldView(platform::StackView& stack, bool isCard = false);
    static std::shared_ptr<ListRowSwitch01TableViewCell> addSwitchView(platform::StackView& stack);
    // Two buttons side by side on the application's background; the caller titles and wires them.
    static std::shared_ptr<TwoButtonsTableViewCell> addTwoButtonView(platform::StackView& stack);
    // A button row of the single-button height, appended or inserted at `index`.
    static std::shared_ptr<veltroui::ListRowButtonTableViewCell> addButtonView(platform::StackView& stack,
                                                                               std::optional<std::size_t> index = std::nullopt);
    static std::shared_ptr<veltroui::ExpandableView> addExpandableView(platform::StackView& stack);
    static std::shared_ptr<ListRowTextField01TableViewCell> addTextFieldWithLabelView(platform::StackView& stack);
    // A title with a detail below and an edit button, shown only when editing is allowed; a card in card style.
    static std::shared_ptr<ListRowTableViewCell08> addAddressLabelView(platform::StackView& stack, bool allowEdit,
                                                                       bool isCardView = false);
    static std::shared_ptr<TextfieldInfoButtonTableViewCell> addTextFieldWithInfoButtonView(platform::StackView& stack,
                                                                                           bool isCard = false);
    // A captioned field with an info button. No page builds one yet.
    static std::shared_ptr<ListRowTextField02TableViewCell> addTextFieldWithInfoAndWithLabel(platform::StackView& stack);
    static std::shared_ptr<veltroui::ListRowTableViewCell10> addLabelView(platform::StackView& stack);
    // A sales page's header: 5 points of space, the title in semibold H4 (and
    // the subtitle in Body1, when given), 10 points of space.
    static std::shared_ptr<veltroui::ListRowHeader01TableViewCell> addSalesHeader(
        platform::StackView& stack, const std::optional<std::string>& title,
        const std::optional<std::string>& subtitle = std::nullopt);
    // A section title in semibold CellTitle, left aligned (an empty label without text).
    static std::shared_ptr<veltroui::ListRowTableViewCell10> addSectionTitle(platform::StackView& stack,
                                                                            const std::optional<std::string>& text);
};

} // namespace veltro
