/*
 * Keeps the segments and the index of the selected one in step: the index is either kNoSegment or
 * that of an existing segment. Reads and writes past the end are ignored or give an empty answer.
 */
#include "Platform/UI/SegmentedControl.hpp"

#include <algorithm>

namespace platform {

SegmentedControl::SegmentedControl(std::vector<std::string> titles) {
    for (auto& title : titles) {
        segments_.push_back({std::move(title), true});
    }
}

void SegmentedControl::insertSegment(const std::string& title, std::size_t index) {
    // An index past the end appends: 9 with three segments becomes 3.
    index = std::min(index, segments_.size());
    segments_.insert(segments_.begin() + static_cast<long>(index), Segment{title, true});
    // Keeps the same segment selected when one is put at or before it: with 1 selected, inserting
    // at 0 makes it 2, inserting at 2 leaves it. kNoSegment is below any index and stays.
    if (selected_ >= static_cast<int>(index)) {
        ++selected_;
    }
    setNeedsDisplay();
}

void SegmentedControl::removeAllSegments() {
    segments_.clear();
    selected_ = kNoSegment;
    setNeedsDisplay();
}

std::string SegmentedControl::titleForSegment(std::size_t index) const {
    return index < segments_.size() ? segments_[index].title : std::string();
}

void SegmentedControl::setTitle(const std::string& title, std::size_t index) {
    if (index < segments_.size()) {
        segments_[index].title = title;
        setNeedsDisplay();
    }
}

bool SegmentedControl::isEnabledForSegment(std::size_t index) const {
    return index < segments_.size() && segments_[index].enabled;
}

void SegmentedControl::setEnabledForSegment(bool enabled, std::size_t index) {
    if (index < segments_.size()) {
        segments_[index].enabled = enabled;
        setNeedsDisplay();
    }
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
    if (index < 0 || index >= static_cast<int>(segments_.size())) {
        index = kNoSegment;
    }
    assign(selected_, index);
}

} // namespace platform
