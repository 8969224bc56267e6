/*
 * Builds the sheet's view tree and places it in two stages: the constructor gives every part but
 * the title label a starting frame, then each layout pass works the frames out again from the
 * view's current size and the public constants. Positions are counted up from the bottom edge, and
 * the title area depends on where the table lands. The constants are plain fields, so changing one
 * moves nothing until a layout pass runs.
 */
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionControllerView.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TableView.hpp"

#include <algorithm>

namespace veltro {

namespace {
constexpr platform::Color kSheetDimColor{0.0, 0.0, 0.0, 0.4};
} // namespace

ActionControllerView::ActionControllerView()
    : platform::View(platform::Screen::main()->bounds()),
      bgView_(std::make_shared<platform::View>(platform::Screen::main()->bounds())),
      titleView_(std::make_shared<platform::View>()),
      titleLbl_(std::make_shared<platform::Label>()),
      actionsTableView_(std::make_shared<platform::TableView>()),
      cancelButton_(std::make_shared<platform::Button>()) {
    const double width = frame().width;
    setAccessibilityIdentifier("actionController");
    setBlocksInteractionBelow(true);
    // What lies behind the title and the rows is dimmed, so the white title reads on it.
    setBackgroundColor(kSheetDimColor);
    // This second dim lies over the view's own, so with both at 0.4 what is behind keeps 0.6 * 0.6
    // = 0.36 of its light.
    bgView_->setBackgroundColor(kSheetDimColor);
    bgView_->setAccessibilityIdentifier("actionController.background");
    titleView_->setFrame({0, kDesignTitleTop, width, kDesignTitleHeight});
    titleLbl_->setTextAlignment(platform::TextAlignment::center);
    titleLbl_->setNumberOfLines(0);
    titleView_->setLayoutMargins({8, 16, 8, 16});
    titleView_->addSubview(titleLbl_);
    actionsTableView_->setFrame({0, kDesignTitleTop + kDesignTitleHeight, width, kDesignTableHeight});
    actionsTableView_->setSeparatorStyle(platform::TableView::SeparatorStyle::none);
    cancelButton_->setFrame({kSideInset, frame().height - kDesignCancelBottom - kDesignCancelHeight,
                             width - 2 * kSideInset, kDesignCancelHeight});
    cancelButton_->setAccessibilityIdentifier("actionController.cancel");
    // The background is added first so that it lies behind the title, the table and the button.
    addSubview(bgView_);
    addSubview(titleView_);
    addSubview(actionsTableView_);
    addSubview(cancelButton_);
}

// On a view 800 high with the starting constants, the button spans 723 to 780, the table 513 to
// 713 and the title 463 to 513.
void ActionControllerView::layoutSubviews() {
    const auto bounds = frame();
    bgView_->setFrame({0, 0, bounds.width, bounds.height});
    // Heights are held at zero or more, but offsets are not: a bottom offset of -57 with a height
    // of 57 puts the button's top exactly on the lower edge, out of sight.
    const double cancelHeight = std::max(0.0, cancelBtnHtConstraint.constant);
    cancelButton_->setFrame({kSideInset, bounds.height - cancelButtonBottomConstraint.constant - cancelHeight,
                             bounds.width - 2 * kSideInset, cancelHeight});
    cancelButton_->setFixedHeight(cancelHeight);
    const double tableHeight = std::max(0.0, actionsTableViewHtConstraint.constant);
    const double tableTop = bounds.height - actionsTableViewBottomConstraint.constant - tableHeight;
    // Only y, width and height are replaced, so an x given to the table elsewhere survives the
    // pass.
    auto tableFrame = actionsTableView_->frame();
    tableFrame.y = tableTop;
    tableFrame.width = bounds.width;
    actionsTableView_->setFrame(tableFrame);
    actionsTableView_->setFrameHeight(tableHeight);
    const double titleHeight = std::max(0.0, titleViewHtConstraint.constant);
    titleView_->setFrame({0, tableTop - titleHeight, bounds.width, titleHeight});
    titleView_->setFixedHeight(titleHeight);
}

} // namespace veltro
