#pragma once

namespace veltro {

// The storyboards of the lease agreements: the agreement selector, the
// installment agreement, the agreements of a line, the cancellation of a
// pending agreement, the end-of-lease preference, and
// the viewer of a line's agreement document ("Agreements").
class ZuvaScenes {
public:
    static void registerScenes();
};

} // namespace veltro
