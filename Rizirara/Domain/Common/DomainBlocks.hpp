#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace rizirara {

using veltro::ErrorEntity;

// The closures of every domain call. `ShowStatusBlock` receives the network
// work of a call; the caller runs it after showing progress. A missing status
// block runs the work at once.
using FailureBlock = std::function<void(std::shared_ptr<ErrorEntity>)>;
using ShowStatusBlock = std::function<void(std::function<void()> work)>;
using VoidBlock = std::function<void()>;

// Hands `work` to the status block, or runs it when there is none. The work
// runs at most once, however often the block calls it.
void runThroughStatusBlock(const ShowStatusBlock& showStatusBlock, std::function<void()> work);

// The block, holding `kept` (an interactor's repository) until it has run;
// a missing block stays a no-op.
template <typename Kept, typename Block>
Block keepingAlive(std::shared_ptr<Kept> kept, Block block) {
    return [kept = std::move(kept), block = std::move(block)](auto... values) {
        if (block) block(std::move(values)...);
    };
}

} // namespace rizirara
