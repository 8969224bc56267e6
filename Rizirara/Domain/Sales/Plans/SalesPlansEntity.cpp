/*
 * Decodes the offered plans and merges the promotions of a line into one ordered list. Decoding
 * nests through the constructors: the answer builds its plans, a plan builds its basic details and
 * options, and these build their lines and services. Merging is separate and happens on request in
 * getPromotions(), which leaves the decoded lists unchanged.
 */
#include "Rizirara/Domain/Sales/Plans/SalesPlansEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace rizirara {

namespace {

using Promotion = std::pair<std::int64_t, std::shared_ptr<SalesDiscountEntity>>;

// A missing priority becomes the largest 64-bit value, so the promotion sorts behind those with a
// smaller one.
std::int64_t priorityOf(const std::optional<std::int64_t>& priority) {
    return priority.value_or(std::numeric_limits<std::int64_t>::max());
}

} // namespace

SalesPlansEntity::LinesDetail::LinesDetail(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    uniqueId = container.decode<std::string>("uniqueId");
    planSOCSKU = container.decode<std::string>("planSOCSKU");
    planBasePrice = container.decode<double>("planBasePrice");
    planFinalPrice = container.decode<double>("planFinalPrice");
    // Both lists may be missing and then stay unset; getPromotions() treats an unset list as
    // empty.
    planMACList = container.decodeIfPresent<std::vector<std::shared_ptr<MACEntity>>>("planMACList");
    nonMACDiscounts = container.decodeIfPresent<std::vector<std::shared_ptr<NonMACEntity>>>("nonMACDiscounts");
}

// Each promotion is paired with its priority, sorted, then stripped of it. With credits c1 (2) and
// c2 (none) and discounts d1 (1) and d2 (2), the pairs start as c1, c2, d1, d2 and the result is
// d1, c1, d2, c2.
std::vector<std::shared_ptr<SalesDiscountEntity>> SalesPlansEntity::LinesDetail::getPromotions() const {
    std::vector<Promotion> pairs;
    // Credits must be added before discounts, because insertion order decides between equal
    // priorities.
    for (const auto& credit : planMACList.value_or(std::vector<std::shared_ptr<MACEntity>>{})) {
        pairs.emplace_back(priorityOf(credit->displayPriority), SalesDiscountEntity::make(credit, nullptr));
    }
    for (const auto& discount : nonMACDiscounts.value_or(std::vector<std::shared_ptr<NonMACEntity>>{})) {
        pairs.emplace_back(priorityOf(discount->displayPriority), SalesDiscountEntity::make(nullptr, discount));
    }
    // The sort has to be stable and compare the priority alone; std::sort could reorder equal
    // entries, and comparing whole pairs would order ties by pointer.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Promotion& a, const Promotion& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<SalesDiscountEntity>> promotions;
    promotions.reserve(pairs.size());
    // The pairs are local and not used again, so the pointers can be moved out of them.
    for (auto& pair : pairs) {
        promotions.push_back(std::move(pair.second));
    }
    return promotions;
}

SalesPlansEntity::BasicPlan::BasicPlan(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    planName = container.decode<std::string>("planName");
    // Any text counts: a kind this build does not know is `unknown`.
    planType = veltro::fromRawValue<PlanType>(std::string_view(container.decode<std::string>("planType")))
                   .value_or(PlanType::unknown);
    existingInAccount = container.decode<bool>("existingInAccount");
    totalBasePrice = container.decode<double>("totalBasePrice");
    totalFinalPrice = container.decode<double>("totalFinalPrice");
    // The lines are required, unlike the credits and discounts within a line.
    linesDetail = container.decode<std::vector<LinesDetail>>("linesDetail");
}

SalesPlansEntity::PlanWithAddon::Service::Service(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    serviceSKU = container.decode<std::string>("serviceSKU");
    serviceSOCSKU = container.decode<std::string>("serviceSOCSKU");
    preselect = container.decode<bool>("preselect");
    socBasePrice = container.decode<double>("socBasePrice");
    socFinalPrice = container.decode<double>("socFinalPrice");
}

// "service" is read before the option's other keys because the member has no
// empty state to start from; any failing key fails the whole answer, so the
// order of the reads changes nothing a caller sees.
SalesPlansEntity::PlanWithAddon::PlanWithAddon(const veltro::Decoder& decoder)
    : service([&decoder] { return decoder.container().decode<Service>("service"); }()) {
    auto container = decoder.container();
    planWithSocName = container.decode<std::string>("planWithSocName");
    planWithSoc = container.decode<std::string>("planWIthSoc");
    planWithSocBasePrice = container.decode<double>("planWithSocBasePrice");
    planWithSocFinalPrice = container.decode<double>("planWithSocFinalPrice");
    planWithSocMRCPrice = container.decode<double>("planWithSocMRCPrice");
}

// BasicPlan has no default constructor, so the details must be built in the initializer list. The
// options can wait for the body because an optional starts out unset.
SalesPlansEntity::Plan::Plan(const veltro::Decoder& decoder)
    : planDetails([&decoder] { return decoder.container().decode<BasicPlan>("planDetails"); }()) {
    planWithAddOns = decoder.container().decodeIfPresent<std::vector<PlanWithAddon>>("planWithAddOns");
}

SalesPlansEntity::SalesPlansEntity(const veltro::Decoder& decoder) {
    plans = decoder.container().decode<std::vector<Plan>>("plans");
}

} // namespace rizirara
