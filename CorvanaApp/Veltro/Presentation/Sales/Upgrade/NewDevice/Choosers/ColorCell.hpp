#pragma once

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/StackView.hpp"

#include <memory>
#include <string>

namespace veltro {

class ColorCellTapHandler;

// One colour swatch: a rounded square of the colour with a soft shadow, and a
// slightly larger rounded outline around it that fades in while selected. It
// keeps its colour's id and name for the chooser and forwards taps.
class ColorCell : public platform::StackView {
public:
    static constexpr double VERTICAL_OFFSET = 0.0;
    static constexpr double BORDER_WIDTH = 1.0;
    static constexpr double CORNER_RADIUS = 5.0;
    static constexpr double kSelectionFadeSeconds = 0.2;

    static std::shared_ptr<ColorCell> make();

    // The layout scale factor, read once.
    static double aspectRatio();
    // 40 by 40 points, times the factor.
    static platform::Size cellSize();
    static double selectedCellSize();
    platform::Size intrinsicContentSize() const { return cellSize(); }
    // The side of the colour square: 30 points times the factor.
    double actualCellSize() const { return 30.0 * aspectRatio(); }

    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }
    platform::Color color() const { return color_; }
    void setColor(platform::Color color);
    platform::Color selectionColor() const { return selectionColor_; }
    void setSelectionColor(platform::Color color);
    // The colour's display name; not shown, reported by the chooser and said
    // by a screen reader as the swatch's name.
    const std::string& selectionText() const { return selectionText_; }
    void setSelectionText(std::string text);
    bool selected() const { return selected_; }
    // Fades the outline in or out.
    void setSelected(bool selected);
    // Held weakly.
    std::shared_ptr<ColorCellTapHandler> tapHandler() const { return tapHandler_.lock(); }
    void setTapHandler(const std::shared_ptr<ColorCellTapHandler>& handler) { tapHandler_ = handler; }

    // Forwards the tap to the handler, if there still is one.
    void handleTap();

    std::shared_ptr<platform::View> colorView() const { return colorView_; }
    std::shared_ptr<platform::View> selectionOutlineView() const { return selectionOutlineView_; }

    void awakeFromNib() override;

    ColorCell();

private:
    void setup();
    void setupLayoutRules();
    void setupGestureRecognizer();
    void setupColorViewConstraints();
    void setupSelectionIndicatorConstraints();
    void setupViews();
    void setColorViewSize(double side);
    void updateUI();

    std::string id_;
    platform::Color color_ = platform::Color::black();
    platform::Color selectionColor_;
    std::string selectionText_ = "Color";
    bool selected_ = false;
    std::weak_ptr<ColorCellTapHandler> tapHandler_;
    // Plain views of a fixed size, not a private view class whose intrinsic
    // size is its size: a fixed width and height give a view the same size in
    // its stack (setColorViewSize).
    std::shared_ptr<platform::View> colorView_;
    std::shared_ptr<platform::View> selectionOutlineView_;
    // True once `setup` has run, so a second one does nothing (the trailing
    // underscore marks a private member).
    bool isSetup_ = false;
};

} // namespace veltro
