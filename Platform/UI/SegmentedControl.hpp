#pragma once

#include "Platform/UI/Control.hpp"

#include <string>
#include <vector>

namespace platform {

// A row of titled segments, at most one selected.
class SegmentedControl : public Control {
public:
    static constexpr int kNoSegment = -1;

    explicit SegmentedControl(std::vector<std::string> titles = {});

    std::size_t numberOfSegments() const { return segments_.size(); }
    void insertSegment(const std::string& title, std::size_t index);
    void removeAllSegments();
    std::string titleForSegment(std::size_t index) const;
    void setTitle(const std::string& title, std::size_t index);
    bool isEnabledForSegment(std::size_t index) const;
    void setEnabledForSegment(bool enabled, std::size_t index);

    int selectedSegmentIndex() const { return selected_; }
    // Sets the selection without sending valueChanged; an index out of range clears it.
    void setSelectedSegmentIndex(int index);

protected:
    double contentHeight(double) const override { return 32.0; }

private:
    struct Segment {
        std::string title;
        bool enabled = true;
    };
    std::vector<Segment> segments_;
    int selected_ = kNoSegment;
};

} // namespace platform
