#pragma once

#include "Ornamentable/FontStyle.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}

namespace platform {
class Button;
class ImageView;
class StackView;
}

namespace veltro {

// The outlets the application's cells and views are laid out with.
class CellOutlets {
public:
    // A title over a sub-title, in a column.
    struct TitleColumn {
        std::shared_ptr<platform::StackView> column;
        std::shared_ptr<ornamentable::StyledLabel> title;
        std::shared_ptr<ornamentable::StyledLabel> subTitle;
    };
    // A titled detail with an incomplete marker under it and an edit button beside it.
    struct DetailBlock {
        TitleColumn texts;
        std::shared_ptr<platform::ImageView> incompleteImage;
        std::shared_ptr<ornamentable::StyledLabel> incompleteLabel;
        std::shared_ptr<platform::Button> editButton;
    };

    static constexpr const char* kIncompleteImage = "ic_incomplete";

    // A label of the named style (font and colour applied), wrapping as the text needs.
    static std::shared_ptr<ornamentable::StyledLabel> styledLabel(ornamentable::FontStyle style);
    // Back to the label as laid out: no text, shown, its style's font and colour.
    static void clear(ornamentable::StyledLabel& label);
    static TitleColumn titleColumn();
    // Lays the block out in the row (made horizontal).
    static DetailBlock addDetailBlock(platform::StackView& row);
};

} // namespace veltro
