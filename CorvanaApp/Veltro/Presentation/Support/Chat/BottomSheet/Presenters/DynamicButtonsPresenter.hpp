#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatBottomSheetBasePresenter.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class View;
}

namespace veltro {

// A column of answers to tap (buttons in three looks and text links), one per
// item of the dynamic form. A tap is the answer: the item's value goes to the
// delegate and the sheet closes. No Cancel: a tap outside closes the sheet.
class DynamicButtonsPresenter : public ChatBottomSheetBasePresenter {
public:
    explicit DynamicButtonsPresenter(const std::shared_ptr<BottomSheetViewController>& vc);

    void presentScene() override;
    // The answer bound to `sender` (a button, or a link row's content view).
    // `shownText` is the tapped row's own words, which the conversation shows
    // as the person's reply; without them it shows the answer's value.
    virtual void buttonSelected(const std::shared_ptr<platform::View>& sender,
                                const std::optional<std::string>& shownText = std::nullopt);
};

} // namespace veltro
