#pragma once

#include "CorvanaApp/Carrier/Domain/Acknowledgements/AcknowledgementEntity.hpp"
#include "Platform/UI/AttributedString.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

class AcknowledgementPresenter;

// The page's text: headings as plain text, each library as "• maker - name",
// its link (a link, indented) and its licence text.
class AcknowledgementModelBuilder {
public:
    AcknowledgementModelBuilder(const std::shared_ptr<AcknowledgementPresenter>& presenter,
                                std::optional<std::vector<AcknowledgementEntity>> ackList)
        : presenter_(presenter), ackList_(std::move(ackList)) {}

    // Sets the text into the presenter's page, when it is still there.
    void build();
    platform::AttributedString text() const;
    platform::AttributedString formatText(const std::string& fullString,
                                          const AcknowledgementEntity& acknowledgementEntity) const;

private:
    std::weak_ptr<AcknowledgementPresenter> presenter_;
    std::optional<std::vector<AcknowledgementEntity>> ackList_;
};

} // namespace veltro
