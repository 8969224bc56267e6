#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Label;
}

namespace veltroui {

// A section's title with an optional subtitle, over a thin divider line.
class SectionHeaderView : public platform::StackView {
public:
    static std::shared_ptr<SectionHeaderView> make(const std::string& title,
                                                   const std::optional<std::string>& subtitle = std::nullopt);

    std::shared_ptr<platform::Label> titleLabel() const { return title_; }
    std::shared_ptr<platform::Label> subtitleLabel() const { return subtitle_; }
    // The line under the header; a clear background hides it.
    std::shared_ptr<platform::View> bottomDivider() const { return bottomDivider_; }

private:
    std::shared_ptr<platform::Label> title_;
    std::shared_ptr<platform::Label> subtitle_;
    std::shared_ptr<platform::View> bottomDivider_;
};

} // namespace veltroui
