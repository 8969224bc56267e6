#pragma once

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/StackView.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Label;
}

namespace veltro {

class SizeCellTapHandler;

// One button of the storage chooser: the option's text centred, a thin grey
// divider on its left edge, and a rounded border while it is selected. It
// only draws its two states and forwards taps. A stack view rather than a
// plain view: the stack's own layout centres the label, with no centring
// constraints (see setupConstraints).
class SizeCell : public platform::StackView {
public:
    static constexpr double BORDER_WIDTH = 1.0;
    static constexpr double CORNER_RADIUS = 5.0;

    // The one way a cell is made (set up at once): the chooser builds its
    // cells in code and lays them out itself, so there is no constructor
    // taking a frame, and none reading an interface file; awakeFromNib()
    // still sets up only once.
    static std::shared_ptr<SizeCell> make();

    // The layout scale factor, read once.
    static double aspectRatio();
    // 71 by 40 points, times the factor.
    static platform::Size cellSize();
    platform::Size intrinsicContentSize() const { return cellSize(); }

    const std::vector<std::shared_ptr<platform::View>>& dividerViews() const { return dividerViews_; }
    // Does not refresh the cell.
    void setDividerViews(std::vector<std::shared_ptr<platform::View>> views) { dividerViews_ = std::move(views); }

    // The text shown.
    const std::string& size() const { return size_; }
    void setSize(std::string size);
    // A second text of the option, not shown.
    const std::string& descriptor() const { return descriptor_; }
    void setDescriptor(std::string descriptor);
    // The option's identifier, read back on a tap.
    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }
    platform::Color selectionColor() const { return selectionColor_; }
    void setSelectionColor(platform::Color color);
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    // Held weakly: a handler that has gone away is simply absent.
    std::shared_ptr<SizeCellTapHandler> tapHandler() const { return tapHandler_.lock(); }
    void setTapHandler(const std::shared_ptr<SizeCellTapHandler>& handler) { tapHandler_ = handler; }

    // Forwards the tap to the handler, if there still is one.
    void handleTap();

    std::shared_ptr<platform::Label> sizeLabel() const { return sizeLabel_; }

    void awakeFromNib() override;

    void setupGestureRecognizer();
    // Shows `size`, and the border and corners of the selected state.
    void updateUI();
    void configureViews();
    std::shared_ptr<platform::View> createDividerView() const;

    SizeCell();

private:
    // Runs once; a second call does nothing.
    void setup();
    void setupConstraints();

    std::vector<std::shared_ptr<platform::View>> dividerViews_;
    std::string size_;
    std::string descriptor_;
    std::string id_;
    platform::Color selectionColor_;
    bool selected_ = false;
    std::weak_ptr<SizeCellTapHandler> tapHandler_;
    std::shared_ptr<platform::Label> sizeLabel_;
    // True once `setup` has run (the trailing underscore marks a private
    // member).
    bool isSetup_ = false;
};

} // namespace veltro
