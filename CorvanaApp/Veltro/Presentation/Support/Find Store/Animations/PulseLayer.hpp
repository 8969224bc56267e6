#pragma once

#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/View.hpp"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

// A disc that shows only while its pulse runs: a scale animation and an
// opacity animation in one group, repeated `numberOfPulses` times. The
// creator places and colours it right after making it; the group is made
// from the values the creator left once its turn of the main queue is over,
// and added under "pulse" after a hop through a background queue.
class PulseLayer : public platform::View {
public:
    struct Animation {
        std::string keyPath;
        double duration = 0;
        std::vector<double> values;    // from and to for a scale, the key frames for the opacity
        std::vector<double> keyTimes;  // empty: spread evenly
    };
    struct AnimationGroup {
        double duration = 0;
        double repeatCount = 0;
        std::string timingFunction;
        std::vector<Animation> animations;
    };

    static constexpr const char* kPulseKey = "pulse";

    PulseLayer(float numberOfPulses, double radius, platform::Point position);

    float initialPulseScale = 0.0f;
    double nextPulseAfter = 0.0;
    double animationDuration = 1.5;
    double radius = 200.0;
    float numberOfPulses = std::numeric_limits<float>::infinity();

    // The group as built from the fields now; it is not added.
    AnimationGroup setupAnimationGroup() const;
    virtual Animation createScaleAnimation() const = 0;
    virtual Animation createOpacityAnimation() const = 0;
    // The pulse once it was added (none before); its key is kPulseKey.
    const std::optional<AnimationGroup>& addedPulse() const { return added_; }

protected:
    // Builds and adds the pulse after the creator's turn; the queued steps keep the layer.
    static void schedulePulse(const std::shared_ptr<PulseLayer>& layer);

private:
    std::optional<AnimationGroup> added_;
};

} // namespace veltro
