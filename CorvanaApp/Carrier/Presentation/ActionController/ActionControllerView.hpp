#pragma once

#include "Platform/UI/View.hpp"

#include <memory>

namespace platform {
class Button;
class Label;
class TableView;
} // namespace platform

namespace veltro {

// The action sheet's view as its interface file "ActionController" makes it:
// a background behind a title area, the table of rows and the cancel button.
// The table and the cancel button stand on their bottom offsets (the distance
// from the view's bottom edge up to theirs: a larger offset lifts them, a
// negative one puts them below the edge) and take their heights from their
// height constants; the title area sits on top of the table.
class ActionControllerView : public platform::View {
public:
    static constexpr const char* kNibName = "ActionController";

    // A constant of the layout, as the interface file sets it and code changes it.
    struct Constraint {
        double constant = 0.0;
    };
    // Where the interface file puts things on the screen it was drawn for.
    static constexpr double kDesignTitleTop = 64.0;
    static constexpr double kDesignTitleHeight = 50.0;
    static constexpr double kDesignTableHeight = 200.0;
    static constexpr double kDesignCancelHeight = 57.0;
    static constexpr double kDesignCancelBottom = 20.0;
    static constexpr double kDesignTableGap = 10.0;
    static constexpr double kSideInset = 9.0;

    ActionControllerView();

    std::shared_ptr<platform::View> bgView() const { return bgView_; }
    std::shared_ptr<platform::View> titleView() const { return titleView_; }
    std::shared_ptr<platform::Label> titleLbl() const { return titleLbl_; }
    std::shared_ptr<platform::TableView> actionsTableView() const { return actionsTableView_; }
    std::shared_ptr<platform::Button> cancelButton() const { return cancelButton_; }

    Constraint cancelBtnHtConstraint{kDesignCancelHeight};
    Constraint actionsTableViewHtConstraint{kDesignTableHeight};
    Constraint actionsTableViewBottomConstraint{kDesignCancelBottom + kDesignCancelHeight + kDesignTableGap};
    Constraint cancelButtonBottomConstraint{kDesignCancelBottom};
    Constraint titleViewHtConstraint{kDesignTitleHeight};

protected:
    // Places the title area, the table and the cancel button by the constants.
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::View> bgView_;
    std::shared_ptr<platform::View> titleView_;
    std::shared_ptr<platform::Label> titleLbl_;
    std::shared_ptr<platform::TableView> actionsTableView_;
    std::shared_ptr<platform::Button> cancelButton_;
};

} // namespace veltro
