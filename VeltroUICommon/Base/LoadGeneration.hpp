#pragma once

#include "Platform/Dispatch/Interest.hpp"

#include <cstdint>
#include <memory>

namespace veltroui {

// Tags overlapping loads of one screen: only the answers of the latest pass
// count; each pass reports at most one error. Each pass is an interest of its
// own (the one before it its own too): it ends when a later pass begins or
// the generation goes with its screen, and the reads of its loads then end.
class LoadGeneration {
public:
    using Pass = std::uint64_t;

    // Starts a pass; earlier passes become stale, and their reads end.
    Pass begin() {
        errorReported_ = false;
        interest_ = std::make_shared<platform::Interest>();
        return ++current_;
    }
    // The current pass's interest (work handed on holds it weakly: what is
    // left of it once the pass ended is an ended interest).
    std::weak_ptr<platform::Interest> interest() const { return interest_; }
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
    std::shared_ptr<platform::Interest> interest_ = std::make_shared<platform::Interest>();
};

} // namespace veltroui
