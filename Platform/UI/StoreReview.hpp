#pragma once

namespace platform {

// Store review requests: recorded, never shown.
class StoreReview {
public:
    static void requestReview();
    static int requestCount();
    static void reset();
};

} // namespace platform
