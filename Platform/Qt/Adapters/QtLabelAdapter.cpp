#include "Platform/Qt/Adapters/QtLabelAdapter.hpp"

#include "Platform/Qt/QtStyledLabel.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QPointer>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

#include <utility>
#include <vector>

namespace platform {

namespace {

std::size_t measured = 0;
std::size_t asked = 0;

// Whether a tap on the label itself runs something (a tap recogniser of its own).
bool tapsItself(const View& view) {
    if (!view.isUserInteractionEnabled() || view.isHidden()) return false;
    const auto& recognizers = view.gestureRecognizers();
    return std::any_of(recognizers.begin(), recognizers.end(), [](const auto& recognizer) {
        return recognizer->isEnabled() && std::dynamic_pointer_cast<TapGestureRecognizer>(recognizer);
    });
}
// A label is laid out at a few widths while its window settles; those are kept.
constexpr std::size_t kKeptWidths = 8;

class ViewLabel final : public QtStyledLabel {
public:
    explicit ViewLabel(QWidget* parent)
        : QtStyledLabel(parent), linkStops_(this, [self = QPointer<ViewLabel>(this)](const QString& href) {
              if (self) UIDriver::tapLink(QtViewAdapter::bound<Label>(self.data()), href.toStdString());
          }) {}

    // Each link of a label that answers its links is a Tab stop of its own.
    void showLinkStops(bool shown) {
        linksAnswered_ = shown;
        placeLinkStops();
    }

    int heightForWidth(int width) const override {
        ++asked;
        if (const MeasureKey key = measureKey(); !(key == heightsKey_)) {
            heights_.clear();
            heightsKey_ = key;
        }
        for (const auto& [w, h] : heights_) {
            if (w == width) return h;
        }
        const int height = QtStyledLabel::heightForWidth(width);
        ++measured;
        if (heights_.size() >= kKeptWidths) heights_.erase(heights_.begin());
        heights_.emplace_back(width, height);
        return height;
    }

protected:
    void changeEvent(QEvent* event) override {
        QtStyledLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) placeLinkStops();
    }

    void resizeEvent(QResizeEvent* event) override {
        QtStyledLabel::resizeEvent(event);
        placeLinkStops();
    }

    // A click on a link of the styled text goes to the label's link handler;
    // anywhere else it is a tap on the label.
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() != Qt::LeftButton) return;
        const QString link = linkAt(event->position().toPoint());
        if (!link.isEmpty()) {
            UIDriver::tapLink(QtViewAdapter::bound<Label>(this), link.toStdString());
        } else {
            UIDriver::tap(QtViewAdapter::boundView(this));
        }
    }

    // A label that answers taps is reached by Tab; Space and Return on it are a tap.
    void keyPressEvent(QKeyEvent* event) override {
        auto view = QtViewAdapter::boundView(this);
        if (QtViewAdapter::pressesIt(*event) && view && tapsItself(*view)) {
            event->accept();
            UIDriver::tap(view);
            return;
        }
        QtStyledLabel::keyPressEvent(event);
    }

private:
    void placeLinkStops() {
        if (linksAnswered_) linkStops_.place(shownLinks());
        else linkStops_.clear();
    }

    // The heights measured for the widths asked, under the key they were measured with.
    mutable std::vector<std::pair<int, int>> heights_;
    mutable MeasureKey heightsKey_;
    QtLinkStops linkStops_;
    bool linksAnswered_ = false;
};

// How the label sets its text: its font, wrapping, smallest scale and alignment.
void showFace(QtStyledLabel* l, const Label& label) {
    l->setFont(QtViewStyle::font(label.font()));
    l->setWordWrap(label.numberOfLines() != 1);
    l->setLeastScale(label.minimumScaleFactor());
    l->setAlignment(static_cast<Qt::Alignment>(QtViewStyle::alignment(label.textAlignment())));
}

// The label's text, plain or styled (a styled text takes the face and the
// colour the widget has by then as its defaults).
void showText(QtStyledLabel* l, const Label& label) {
    if (label.attributedText()) {
        l->showStyled(*label.attributedText());
    } else {
        l->showPlain(QtViewStyle::text(label.text()));
    }
}

// A label never shown that lays texts out as the labels shown do.
QtStyledLabel*& lineProbe() {
    static QtStyledLabel* probe = nullptr;
    return probe;
}

} // namespace

std::optional<Label::Drawn> QtLabelAdapter::drawnText(const Label& label, double width) {
    const int w = QtViewStyle::px(width);
    // A one-line label is as tall as its font's line however wide its text.
    if (w <= 0 || label.text().empty() || label.numberOfLines() == 1) return std::nullopt;
    QtStyledLabel*& probe = lineProbe();
    if (!probe) probe = new QtStyledLabel(nullptr);
    showFace(probe, label);
    showText(probe, label);
    const int height = probe->heightForWidth(w);
    probe->resize(w, std::max(1, height));
    const auto lines = probe->shownLines();
    if (lines.empty() || height <= 0) return std::nullopt;
    return Label::Drawn{static_cast<int>(lines.size()), static_cast<double>(height)};
}

void QtLabelAdapter::releaseLineProbe() {
    delete lineProbe();
    lineProbe() = nullptr;
}

std::size_t QtLabelAdapter::measurements() { return measured; }
std::size_t QtLabelAdapter::heightRequests() { return asked; }

QWidget* QtLabelAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    return new ViewLabel(parent);
}

void QtLabelAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto label = std::static_pointer_cast<Label>(view);
    auto* l = static_cast<ViewLabel*>(widget);
    const Qt::FocusPolicy focus = tapsItself(*view) ? Qt::TabFocus : Qt::NoFocus;
    if (l->focusPolicy() != focus) l->setFocusPolicy(focus);
    showFace(l, *label);
    QtViewStyle::styleBox(l, *view, label->textColor());
    showText(l, *label);
    l->showLinkStops(label->hasLinkHandler() && label->isUserInteractionEnabled());
}

} // namespace platform
