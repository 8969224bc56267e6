#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <functional>
#include <memory>
#include <string>

namespace ornamentable {
class StyledLabel;
}

namespace platform {
class Button;
class ImageView;
}

namespace veltro {

class ListRowBillingAddressItem;

// A titled detail block (an address, an e-mail address) with an edit button
// beside it and an incomplete marker that takes the detail's place when the
// data behind the row is missing. Shown in tables and, loaded from its nib, as
// a card in stack views.
class ListRowTableViewCell08 : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "ListRowTableViewCell08";
    static constexpr double kBottomSpacing = 15.0;

    ListRowTableViewCell08();

    std::function<void()> editBtnClickedEventBlock;

    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel() const { return subTitleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::Button> editBtnClicked() const { return editButton_; }
    std::shared_ptr<platform::ImageView> incompleteImage() const { return incompleteImage_; }
    std::shared_ptr<ornamentable::StyledLabel> incompleteLabel() const { return incompleteLabel_; }
    // The spacing below the content (the bottom constraint's constant).
    double bottom() const;
    void setBottom(double constant);
    // The edit button's title when the row gives none (looked up once, when the cell is made).
    const std::string& defaultBtntitle() const { return defaultBtntitle_; }

    // Sub-title shown, marker hidden.
    virtual void complete();
    // The button under the texts, at their start, where beside them it would
    // leave the texts a narrow column (a store's name and address beside
    // "Cambiar tienda").
    void placeButtonUnderTexts();
    // Sub-title hidden, marker shown with the text.
    virtual void incompleteUpdate(const std::string& incompleteText);
    // As complete(), with the bottom spacing back to 15.
    virtual void reset();
    // The item's marker text (empty when it has none) and no bottom spacing.
    virtual void incomplete(const ListRowBillingAddressItem& item);
    virtual void editBtnTapped();
    // Black texts, and the edit button back where it edits something (the
    // row's callback or a screen's own action); selection and touch stay as they are.
    virtual void resetSelection();

    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // No style or style 6: resetSelection(); other styles change nothing.
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Grey texts, no edit button, no selection and no touch.
    void disableSelection() override;
    void awakeFromNib() override;
    void prepareForReuse() override;

private:
    void showAddress(const ListRowBillingAddressItem& item);
    bool editButtonDoesSomething() const;

    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<platform::Button> editButton_;
    std::shared_ptr<platform::ImageView> incompleteImage_;
    std::shared_ptr<ornamentable::StyledLabel> incompleteLabel_;
    std::string defaultBtntitle_;
    std::size_t ownEditActions_ = 0;
};

} // namespace veltro
