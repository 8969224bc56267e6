#pragma once

#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"

#include <memory>
#include <vector>

namespace veltroui {
class ListRowButtonTableViewCell;
class ListRowItem;
}

namespace veltro {

class ManageReservationPresenter;

// Lays out the manage page from the presenter's loaded data: the title, the
// description, one device row per reservation in state "Reserved" (each
// followed by a 15-point spacer) and the FAQ row; in the reservation campaign
// the bottom button that reserves for another line. Without a reservation in
// that state: the empty message and the FAQ row. A reservation whose device
// the catalogue content does not describe (name, colour, storage) loses only
// its own row. The rows' blocks call the presenter.
class ManageReservationViewBuilder {
public:
    using Texts = rizirara::LumoraContentEntity::Component::ComponentProperties;
    static constexpr const char* kFAQRowID = "FAQ";

    ManageReservationViewBuilder(std::shared_ptr<ManageReservationPresenter> presenter, Texts aemContent);

    void build();

    // Held strongly: the builder lives for one build, so this makes no cycle.
    std::shared_ptr<ManageReservationPresenter> presenter;
    Texts aemContent;
    // The bottom button's cell; buildBottomStackView makes it and sets its
    // button up (title, look, tap) as it adds it, so it has no setter.
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> addAnotherButton() const { return addAnotherButton_; }

private:
    void addEmptyReservationsMessage();
    std::vector<std::shared_ptr<veltroui::ListRowItem>> addFAQSection() const;
    void display(std::vector<std::shared_ptr<veltroui::ListRowItem>> items);
    void buildBottomStackView();

    std::shared_ptr<veltroui::ListRowButtonTableViewCell> addAnotherButton_;
};

} // namespace veltro
