/*
 * Turns the refreshing flag on and off, whatever it was before.
 */
#include "Platform/UI/RefreshControl.hpp"

namespace platform {

void RefreshControl::beginRefreshing() { assign(refreshing_, true); }
void RefreshControl::endRefreshing() { assign(refreshing_, false); }

} // namespace platform
