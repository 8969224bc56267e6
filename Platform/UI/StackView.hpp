#pragma once

#include "Platform/UI/View.hpp"

#include <memory>
#include <vector>

namespace platform {

// Lays its arranged subviews out in a row or a column.
class StackView : public View {
public:
    enum class Axis { horizontal, vertical };
    enum class Alignment { fill, leading, center, trailing };
    enum class Distribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };

    explicit StackView(Rect frame = {}) : View(frame) {}
    explicit StackView(const std::vector<std::shared_ptr<View>>& arranged);

    const std::vector<std::shared_ptr<View>>& arrangedSubviews() const { return arranged_; }
    // Appends the view (also as a subview).
    virtual void addArrangedSubview(const std::shared_ptr<View>& view);
    // Inserts at `index` (clamped); the view becomes a subview too.
    void insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index);
    // Stops arranging the view; it stays a subview until removed from its superview.
    void removeArrangedSubview(const std::shared_ptr<View>& view);

    Axis axis() const { return axis_; }
    void setAxis(Axis axis);
    double spacing() const { return spacing_; }
    void setSpacing(double spacing);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution);

protected:
    double contentHeight(double width) const override;
    // A view that leaves the stack's subviews is no longer arranged.
    void willRemoveSubview(View& subview) override;

private:
    // Whether `view` is arranged here, searched from the last arranged on.
    std::vector<std::shared_ptr<View>>::iterator findArranged(const View& view);

    std::vector<std::shared_ptr<View>> arranged_;
    Axis axis_ = Axis::horizontal;
    double spacing_ = 0.0;
    Alignment alignment_ = Alignment::fill;
    Distribution distribution_ = Distribution::fill;
};

} // namespace platform
