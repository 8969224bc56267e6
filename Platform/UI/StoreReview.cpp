/*
 * Counts review requests in one tally per process, which starts at zero and returns there on
 * reset.
 */
#include "Platform/UI/StoreReview.hpp"

namespace platform {

namespace {
int& requests() {
    static int count = 0;
    return count;
}
} // namespace

void StoreReview::requestReview() { ++requests(); }
int StoreReview::requestCount() { return requests(); }
void StoreReview::reset() { requests() = 0; }

} // namespace platform
