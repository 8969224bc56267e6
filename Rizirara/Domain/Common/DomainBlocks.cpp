#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <atomic>

namespace rizirara {

void runThroughStatusBlock(const ShowStatusBlock& showStatusBlock, std::function<void()> work) {
    if (!showStatusBlock) {
        work();
        return;
    }
    auto started = std::make_shared<std::atomic<bool>>(false);
    showStatusBlock([started, work = std::move(work)] {
        if (!started->exchange(true)) {
            work();
        }
    });
}

} // namespace rizirara
