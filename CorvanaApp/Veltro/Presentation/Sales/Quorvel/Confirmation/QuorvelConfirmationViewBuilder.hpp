#pragma once

#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class StackView;
class View;
} // namespace platform

namespace veltro {

class QuorvelConfirmationPresenter;

// Lays out the reservation confirmation once its loads have ended, into the
// screen's stack and bottom bar (both emptied first, so a rebuild shows each
// section once). With the programme's texts: the banner, the title, the card
// of the reserved device, the section header, the numbered list of what
// happens next, the manage and FAQ links, and "reserve another" beside OK.
// Without them, the plain confirmation: a fixed title, the reserved device,
// the manage link and OK. The reserved device shows as its card, or as its
// item id when the catalogue does not describe it fully (that is logged).
class QuorvelConfirmationViewBuilder {
public:
    using Texts = rizirara::LumoraContentEntity::Component::ComponentProperties;
    // The indent of the numbered list's lines, in points.
    static constexpr double kListHeadIndent = 20.0;

    QuorvelConfirmationViewBuilder(std::shared_ptr<QuorvelConfirmationPresenter> presenter, std::optional<Texts> aemContent);

    void build();

    // The presenter (held strongly: the builder lives for one build) and a
    // copy of the page texts. The page's parts (header, device, content
    // header, content, reservation management, FAQs, buttons and banner
    // picture) are made by the private steps below, each once, at its
    // place in build(): a builder lays out one page and is dropped.
    std::shared_ptr<QuorvelConfirmationPresenter> presenter;
    std::optional<Texts> aemContent;

private:
    void buildContent(platform::StackView& stack, const Texts& texts);
    void buildPlain(platform::StackView& stack);
    void addLabel(platform::StackView& stack, const std::string& text, const std::shared_ptr<platform::View>& row);
    std::shared_ptr<platform::View> bannerImage(const std::string& path);
    std::shared_ptr<platform::View> titleRow(const std::string& text);
    std::shared_ptr<platform::View> headerRow(const std::string& text);
    std::shared_ptr<platform::View> bulletsRow(const std::vector<rizirara::LumoraContentEntity::Component::ArrayText>& bullets);
    // The reserved device's card, else a row naming its item id.
    std::shared_ptr<platform::View> reservedDevice();
    // The reserved device's card; nothing (and a logged error) when the
    // catalogue does not describe the item fully.
    std::shared_ptr<platform::View> deviceCard();
    std::shared_ptr<platform::View> link(const std::string& text, double top, void (QuorvelConfirmationPresenter::*tap)());
};

} // namespace veltro
