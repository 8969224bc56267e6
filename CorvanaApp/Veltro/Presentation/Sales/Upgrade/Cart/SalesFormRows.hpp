#pragma once

#include "Platform/UI/Button.hpp"
#include "Platform/UI/TextInputTraits.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class CarrierTextFieldDelegate;
class ListRowText01TableViewCell;

// What the checkout forms' rows share.
class SalesFormRows {
public:
    // A field row's placeholder, value and return key; its field reports to
    // the form's delegate and the cell shows the placeholder as a floating title.
    static void fillTextRow(const std::shared_ptr<ListRowText01TableViewCell>& row, const std::string& placeholder,
                            const std::string& value, platform::ReturnKeyType returnKey,
                            const std::shared_ptr<CarrierTextFieldDelegate>& delegate);

    // The bottom bar's primary button, titled and disabled; its tap goes to
    // the presenter, reached weakly. The button, or nothing without the row.
    template <typename Presenter>
    static std::shared_ptr<veltroui::CorvanaButton> primaryButton(
        const std::shared_ptr<veltroui::ListRowButtonTableViewCell>& row, std::optional<std::string> title,
        const std::shared_ptr<Presenter>& presenter, void (Presenter::*action)()) {
        auto button = row ? row->button() : nullptr;
        if (!button) return nullptr;
        button->setTitle(std::move(title));
        button->setLook(true, false);
        button->setEnabled(false);
        std::weak_ptr<Presenter> weak = presenter;
        button->addAction(platform::ControlEvent::touchUpInside, [weak, action] {
            if (auto target = weak.lock()) ((*target).*action)();
        });
        return button;
    }
};

} // namespace veltro
