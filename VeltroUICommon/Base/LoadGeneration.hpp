#pragma once

#include <cstdint>

namespace veltroui {

// Tags overlapping loads of one screen: only the answers of the latest pass
// count; each pass reports at most one error.
class LoadGeneration {
public:
    using Pass = std::uint64_t;

    // Starts a pass; earlier passes become stale.
    Pass begin() {
        errorReported_ = false;
        return ++current_;
    }
    bool isCurrent(Pass pass) const { return pass == current_; }
    // Whether the current pass has reported its error.
    bool hasReportedError() const { return errorReported_; }
    // True for the first error of the current pass; false for later ones and for stale passes.
    bool claimErrorSlot(Pass pass) {
        if (!isCurrent(pass) || errorReported_) return false;
        errorReported_ = true;
        return true;
    }

private:
    Pass current_ = 0;
    bool errorReported_ = false;
};

} // namespace veltroui
