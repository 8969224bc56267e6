#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesListRowViewController.hpp"

namespace veltro::testing {

// A sales screen of a named class (and its bases): what the coordinator's
// and the leaving flow's class tests see of the screens of later subsystems.
template <typename Base>
class NamedSalesScreen : public Base {
public:
    explicit NamedSalesScreen(std::string className = "") : className_(std::move(className)) {}
    bool isKindOf(std::string_view name) const override {
        return (!className_.empty() && name == className_) || Base::isKindOf(name);
    }

private:
    std::string className_;
};
using TestSalesScreen = NamedSalesScreen<SalesBaseViewController>;
using TestSalesListScreen = NamedSalesScreen<SalesListRowViewController>;

// A sales presenter of a named class that adopts the coordinator.
class TestSalesPresenter : public SalesBasePresenter, public SalesFlowCoordinator {
public:
    explicit TestSalesPresenter(std::string className = "") : className_(std::move(className)) {}
    bool isKindOf(std::string_view name) const override {
        return (!className_.empty() && name == className_) || SalesBasePresenter::isKindOf(name);
    }
    void presentScene() override { ++scenes; }
    int scenes = 0;

private:
    std::string className_;
};

// A sales screen of the class with a presenter of the class.
template <typename Screen = TestSalesScreen>
std::pair<std::shared_ptr<Screen>, std::shared_ptr<TestSalesPresenter>> makeSalesScreen(
    const std::string& screenClass = "", const std::string& presenterClass = "") {
    auto screen = std::make_shared<Screen>(screenClass);
    auto presenter = std::make_shared<TestSalesPresenter>(presenterClass);
    screen->setPresenterObject(presenter);
    presenter->setViewControllerObject(screen);
    return {screen, presenter};
}

} // namespace veltro::testing
