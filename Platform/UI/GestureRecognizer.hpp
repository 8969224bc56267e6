#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class GestureRecognizerDelegate;
class View;

// Where a recognizer stands in its gesture: a continuous gesture (a pan)
// begins, changes and ends; a discrete one (a tap, a swipe) ends at once.
enum class GestureState { possible, began, changed, ended, cancelled, failed };

// A recognizer attached to one view. The view layer has no touches: a driver
// (or a renderer's click) fires it. `payload` carries what the owner attached.
// Its action is a closure the owner gives, not a target and a selector name
// ("viewAgreementWithSender:", "showMoreInfo:"): nothing looks a method up by
// name at run time.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    using Action = std::function<void(GestureRecognizer&)>;

    explicit GestureRecognizer(Action action = {}) : action_(std::move(action)) {}
    virtual ~GestureRecognizer() = default;

    std::shared_ptr<View> view() const { return view_.lock(); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void addAction(Action action);
    GestureState state() const { return state_; }
    // Asked whether a gesture may begin; held weakly.
    std::shared_ptr<GestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<GestureRecognizerDelegate>& delegate) { delegate_ = delegate; }

    std::any& payload() { return payload_; }
    const std::any& payload() const { return payload_; }

    // Runs the actions (nothing when disabled); true when it ran.
    bool fire();
    // Whether the delegate takes a tap on `touched` as this recognizer's (true without one).
    bool receivesTouchOn(const View* touched);

protected:
    void setState(GestureState state) { state_ = state; }
    // Whether the delegate lets the gesture begin (true without one).
    bool delegateAllowsBegin();

private:
    friend class View;
    std::weak_ptr<View> view_;
    bool enabled_ = true;
    Action action_;
    std::vector<Action> extraActions_;
    std::any payload_;
    GestureState state_ = GestureState::possible;
    std::weak_ptr<GestureRecognizerDelegate> delegate_;
};

// A single tap.
class TapGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    int numberOfTapsRequired = 1;
};

} // namespace platform
