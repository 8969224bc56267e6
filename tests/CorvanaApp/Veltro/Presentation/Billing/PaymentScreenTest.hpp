#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {

// The screen tests of the stored-method screens (the method lists, the
// automatic-payment page): the gateway addresses of the account's stored
// methods, its bill and a method's update, and the pages reported.
class PaymentScreenTest : public ScreenTest {
protected:
    std::string methodsURL() const {
        return gateway("/api/digital/pay/v1/accounts/100000001/payment-methods?isCheckAutoPayDiscount=true");
    }
    std::string summaryURL() const { return gateway("/api/digital/accounts/100000001/financial-status"); }
    std::string updateURL(const std::string& id) const {
        return gateway("/api/digital/pay/accounts/100000001/payment-methods/" + id + "?isCheckAutoPayDiscount=true");
    }
    // How many pages named `name` were reported.
    int pageEvents(const std::string& name) const {
        int count = 0;
        for (const auto& event : analytics->events) {
            if (event.kind != "page") continue;
            // A page reported with an error is the error page, naming the page it was on.
            bool named = event.name.find(name) != std::string::npos;
            if (auto shown = event.data.find("app.pageWithMessage"); shown != event.data.end()) {
                named = named || shown->second.find(name) != std::string::npos;
            }
            if (named) ++count;
        }
        return count;
    }
    // The method list of `storyboard` pushed over `opener`, as a payment
    // screen opens it: the opener hears the choice and a new method, and the
    // preset choice is drawn chosen. None when the storyboard makes no list.
    template <typename Opener>
    std::shared_ptr<SelectPaymentViewController> pushMethodList(const std::string& storyboard,
                                                                const std::shared_ptr<Opener>& opener,
                                                                std::optional<std::string> selectedId) {
        auto shown = std::dynamic_pointer_cast<SelectPaymentViewController>(
            Utils::getStoryboardInitialViewController(storyboard));
        if (!shown) return nullptr;
        auto listPresenter = shown->selectPaymentPresenter();
        listPresenter->setDelegate(opener);
        listPresenter->setAddPaymentDelegate(opener);
        listPresenter->setSelectedId(std::move(selectedId));
        push(shown);
        return shown;
    }
    static const std::vector<std::shared_ptr<veltroui::ListRowItem>>& listRows(const SelectPaymentViewController& list) {
        return list.selectPaymentPresenter()->displayedSections().at(0).listRowItems;
    }
    // The list's rows as ids (spacers and dividers as "-"), a chosen one marked "*".
    static std::vector<std::string> listShape(const SelectPaymentViewController& list) {
        std::vector<std::string> shown;
        for (const auto& row : listRows(list)) {
            if (row->id.empty() || row->id.starts_with("LIST_ROW_DIVIDER") || row->id.starts_with("LIST_ROW_SPACER")) {
                shown.push_back("-");
                continue;
            }
            shown.push_back(row->id + (row->style == veltroui::ListRowStyle::style4 ? "*" : ""));
        }
        return shown;
    }
    // The place of the list's row of `id` (and `extra`, when given); -1 without one.
    static int listRowIndex(const SelectPaymentViewController& list, const std::string& id,
                            const std::optional<std::string>& extra = std::nullopt) {
        const auto& rows = listRows(list);
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            if (rows[i]->id == id && (!extra || rows[i]->extra == extra)) return i;
        }
        return -1;
    }
    // A person's tap on the list's row at `index` (found for `name`).
    void tapListRow(const SelectPaymentViewController& list, int index, const std::string& name) {
        ASSERT_GE(index, 0) << name;
        ASSERT_TRUE(platform::UIDriver::selectRow(list.tableView(), {0, index}).ok())
            << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // Whether the screen is on the selected tab's stack.
    bool onSelectedStack(const std::shared_ptr<platform::ViewController>& screen) const {
        for (const auto& shown : selectedStack()->viewControllers()) {
            if (shown == screen) return true;
        }
        return false;
    }
};

} // namespace veltro::testing
