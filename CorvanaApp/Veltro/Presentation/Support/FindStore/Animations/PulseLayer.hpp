#pragma once

#include "Platform/UI/Color.hpp"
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
//
// The desktop has no animation layers: the disc is a view and its pulse is
// drawn frame by frame. So there are no presentation copies or archives of
// a layer to construct one from (no copy or decoding constructor), and no
// contents scale to set (the window draws at its screen's scale). `PulseOut`
// and `PulseIn` share this base and keep a header and source each, as every
// class here does.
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

    // The group that makes the pulse: empty until setupAnimationGroup() builds it.
    AnimationGroup animationGroup;
    float initialPulseScale = 0.0f;
    double nextPulseAfter = 0.0;
    double animationDuration = 1.5;
    double radius = 200.0;
    float numberOfPulses = std::numeric_limits<float>::infinity();

    // Builds a new group from the fields now and keeps it in animationGroup; it is not added.
    void setupAnimationGroup();
    virtual Animation createScaleAnimation() const = 0;
    virtual Animation createOpacityAnimation() const = 0;
    // The pulse once it was added (none before); its key is kPulseKey.
    const std::optional<AnimationGroup>& addedPulse() const { return added_; }

    // How the added pulse looks `seconds` after it was added: its scale, its
    // opacity, and whether every pulse is over. Nothing before it was added.
    struct Appearance {
        double scale = 0;
        double opacity = 0;
        bool over = false;
        bool operator==(const Appearance&) const = default;
    };
    std::optional<Appearance> appearanceAt(double seconds) const;
    // Frames shown while the pulse runs, a second.
    static constexpr double kFramesPerSecond = 30;

protected:
    // Builds and adds the pulse after the creator's turn; the queued steps keep
    // the layer. Once added, the layer shows the pulse frame by frame (scaled
    // about its centre, its colour at the pulse's opacity) and leaves its
    // superview when every pulse is over: here it is a view laid over the
    // control, and a finished one left in place would stay in the view tree
    // (and in what the keys and a screen reader walk) with nothing to show.
    static void schedulePulse(const std::shared_ptr<PulseLayer>& layer);

private:
    void showFrame(int frame);

    std::optional<AnimationGroup> added_;
    platform::Rect fullFrame_;
    std::optional<platform::Color> colour_;
};

} // namespace veltro
