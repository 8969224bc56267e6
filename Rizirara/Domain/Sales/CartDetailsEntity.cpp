/*
 * Decodes the cart answer into a tree of packages, prices and discounts, and derives promotion
 * lists and a joined device id text from it. The constructors nest: the cart decodes its packages,
 * and each package keeps the first of its sub-packages, which holds the device, plan, services and
 * discounts. Keys that must exist go through decode, optional ones through decodeIfPresent. The
 * promotion getters gather MAC and non-MAC discounts as candidates with a priority, then share one
 * step that sorts and wraps them.
 */
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace rizirara {

namespace {

using veltro::KeyedDecodingContainer;
using Subpackage = CartDetailsEntity::Package::Subpackage;

// An optional amount held only when it is above zero.
std::optional<double> positiveAmount(const KeyedDecodingContainer& container, const std::string& key) {
    // Zero and negative amounts become absent, so a reader need only test for presence: 12.5 is
    // kept, while 0 and -3 are not.
    auto value = container.decodeIfPresent<double>(key);
    if (value && *value > 0) {
        return value;
    }
    return std::nullopt;
}

// A list whose key must be there and whose null means empty.
template <typename T>
std::vector<T> nullableList(const KeyedDecodingContainer& container, const std::string& key) {
    // This check is what makes the key required. Without it a missing list would pass for an empty
    // one, just as null does.
    if (!container.contains(key)) {
        // Fails with the decoder's "key not found" error.
        return container.decode<std::vector<T>>(key);
    }
    return container.decodeIfPresent<std::vector<T>>(key).value_or(std::vector<T>{});
}

// A text read from a list of known values, `other` for any other text.
template <typename E>
E lenientKind(const KeyedDecodingContainer& container, const std::string& key) {
    // The key itself is still required; only an unknown value falls back. The text is kept in a
    // named variable because the string_view below refers to its characters.
    const auto text = container.decode<std::string>(key);
    return veltro::fromRawValue<E>(std::string_view(text)).value_or(E::other);
}

// The largest 64-bit value, so that a discount without a priority sorts behind those that have a
// smaller one.
constexpr std::int64_t kNoPriority = std::numeric_limits<std::int64_t>::max();

// One discount waiting to be sorted. The code that fills it sets exactly one of the two pointers
// and leaves the other null.
struct Candidate {
    std::int64_t priority = kNoPriority;
    std::shared_ptr<MACEntity> mac;
    std::shared_ptr<NonMACEntity> nonMAC;
};

std::vector<std::shared_ptr<SalesDiscountEntity>> wrapped(std::vector<Candidate> candidates) {
    // Lower numbers come first, and the stable sort keeps equal priorities in the order they were
    // gathered. Priorities 2, none, 1, 2 come out as 1, the first 2, the second 2, none.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.priority < b.priority; });
    std::vector<std::shared_ptr<SalesDiscountEntity>> result;
    result.reserve(candidates.size());
    for (auto& candidate : candidates) {
        // A candidate for which make returns nothing is skipped, so the result can be shorter than
        // the input.
        if (auto entry = SalesDiscountEntity::make(candidate.mac, candidate.nonMAC)) {
            result.push_back(std::move(entry));
        }
    }
    return result;
}

// Collects the promotions of one sub-package for either its plan or its device. MAC discounts are
// added before non-MAC ones, so they also come first when priorities are equal.
std::vector<std::shared_ptr<SalesDiscountEntity>> packagePromotions(const Subpackage& subpackage, bool plan) {
    std::vector<Candidate> candidates;
    for (const auto& mac : subpackage.macDiscounts) {
        // With plan true this keeps the soc discounts, with plan false all the others, so a MAC
        // discount lands in exactly one of the two lists.
        if ((mac->MACEntityType == MACEntity::MACType::soc) == plan) {
            candidates.push_back({mac->displayPriority.value_or(kNoPriority), mac, nullptr});
        }
    }
    // Points into the sub-package to avoid copying the list. It stays null when the plan, or the
    // plan's discount list, is absent, and then only MAC discounts remain.
    const std::vector<std::shared_ptr<NonMACEntity>>* discounts = nullptr;
    if (!plan) {
        discounts = &subpackage.device.devicePrice.postPurchaseDiscounts;
    } else if (subpackage.plan && subpackage.plan->postPurchaseDiscounts) {
        discounts = &*subpackage.plan->postPurchaseDiscounts;
    }
    if (discounts) {
        for (const auto& discount : *discounts) {
            candidates.push_back({discount->displayPriority.value_or(kNoPriority), nullptr, discount});
        }
    }
    return wrapped(std::move(candidates));
}

} // namespace

CartDetailsEntity::CartPrice::CartPrice(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    totalTax = container.decode<double>("totalTax");
    aslFee = container.decode<double>("aslFee");
    todaysTotalCharge = container.decode<double>("todaysTotalCharge");
    firstMonthInvoiceTotalCharge = container.decode<double>("firstMonthInvoiceTotalCharge");
    subsequentMonthsInvoiceTotalCharge = container.decode<double>("subsequentMonthsInvoiceTotalCharge");
    subsequentMonthsInvoiceTotalChargeOverflow =
        container.decodeIfPresent<double>("subsequentMonthsInvoiceTotalChargeOverflow");
    totalMonthlyPriceBeforeDiscount = container.decode<double>("totalMonthlyPriceBeforeDiscount");
    shippingCharge = container.decode<double>("shippingCharge");
    totalTaxesAndFees = container.decode<double>("totalTaxesAndFees");
    // Unlike the overflow charge above, which keeps a zero, these last two amounts are absent
    // unless they are positive.
    subsequentMonthsInvoiceTotalChargeForPPOIB =
        positiveAmount(container, "subsequentMonthsInvoiceTotalChargeForPPOIB");
    totalTaxesOnPPOIB = positiveAmount(container, "totalTaxesOnPPOIB");
}

CartDetailsEntity::Status::Errors::Errors(const veltro::Decoder& decoder) {
    errorMessage = decoder.container().decodeIfPresent<std::string>("errorMessage");
}

CartDetailsEntity::Status::Status(const veltro::Decoder& decoder) {
    errors = decoder.container().decodeIfPresent<std::vector<Errors>>("errors");
}

Subpackage::CurrentSubscriberInfo::LoanDetails::ContractTerminationDetails::ContractTerminationDetails(
    const veltro::Decoder& decoder) {
    auto container = decoder.container();
    // A termination amount of zero is held as absent, the same as one that was not sent.
    contractTerminationTodaysAmount = positiveAmount(container, "contractTerminationTodaysAmount");
    contractTerminationMonthlyAmount = positiveAmount(container, "contractTerminationMonthlyAmount");
    contractTerminationOption = container.decodeIfPresentOptional<ContractTerminationInfoEntity::ContractTerminationOption>(
        "contractTerminationOption");
}

Subpackage::CurrentSubscriberInfo::LoanDetails::LoanDetails(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    deviceRemainingAmount = container.decode<double>("deviceRemainingAmount");
    contractTerminationDetails = container.decodeIfPresent<ContractTerminationDetails>("contractTerminationDetails");
    currentDeviceItemID = container.decodeIfPresent<std::string>("currentDeviceItemId");
}

Subpackage::CurrentSubscriberInfo::CurrentSubscriberInfo(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    ptn = container.decodeIfPresent<std::string>("ptn");
    loanDetails = container.decodeIfPresent<LoanDetails>("loanDetails");
}

Subpackage::Device::ContractInfo::ContractInfo(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    contractID = container.decode<std::string>("contractId");
    purchaseMethod = container.decode<std::string>("purchaseMethod");
}

Subpackage::Device::DevicePrice::DeviceServiceFee::DeviceServiceFee(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    // The fee type is decoded directly, without the fallback to `other` that package and cart
    // types have.
    serviceFeeType = container.decode<ServiceFeeType>("serviceFeeType");
    serviceFeeBasePrice = container.decode<double>("serviceFeeBasePrice");
    serviceFeeDiscount = container.decode<double>("serviceFeeDiscount");
}

Subpackage::Device::DevicePrice::DevicePrice(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    discountedPrice = container.decode<double>("discountedPrice");
    originalPrice = container.decode<double>("originalPrice");
    // Both discount keys must be present, though either may be null. Only the post-purchase list
    // feeds the promotion getters.
    prePurchaseDiscounts = nullableList<std::shared_ptr<NonMACEntity>>(container, "prePurchaseDiscounts");
    postPurchaseDiscounts = nullableList<std::shared_ptr<NonMACEntity>>(container, "postPurchaseDiscounts");
    firstMonthInstallmentPrice = container.decode<double>("firstMonthInstallmentPrice");
    lastMonthInstallmentPrice = container.decode<double>("lastMonthInstallmentPrice");
    deviceServiceFee = container.decode<DeviceServiceFee>("deviceServiceFee");
}

Subpackage::Device::Device(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    name = container.decode<std::string>("name");
    // The key is spelled "itemID" here, while the contract, package and cart keys end in "Id"; the
    // key text has to follow the answer, not the member name.
    itemID = container.decode<std::string>("itemID");
    contractInfo = container.decode<ContractInfo>("contractInfo");
    devicePrice = container.decode<DevicePrice>("devicePrice");
    tradeInRequired = container.decode<bool>("tradeInRequired");
}

Subpackage::Plan::PlanRequiredSOC::PlanRequiredSOC(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    requiredSOCSKU = container.decode<std::string>("requiredSOCSKU");
    requiredSOCDescription = container.decodeIfPresent<std::string>("requiredSOCDescription");
    price = container.decode<double>("price");
}

// Every member is optional, so even an empty plan object gives a plan. Code using its discounts
// must therefore test the plan first and then the list.
Subpackage::Plan::Plan(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    name = container.decodeIfPresent<std::string>("name");
    price = container.decodeIfPresent<double>("price");
    planSOCSKU = container.decodeIfPresent<std::string>("planSOCSKU");
    planRequiredSocs = container.decodeIfPresent<std::vector<PlanRequiredSOC>>("planRequiredSocs");
    postPurchaseDiscounts = container.decodeIfPresent<std::vector<std::shared_ptr<NonMACEntity>>>("postPurchaseDiscounts");
}

Subpackage::Service::Service(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    name = container.decode<std::string>("name");
    serviceSOCSKU = container.decode<std::string>("serviceSOCSKU");
    price = container.decode<double>("price");
    serviceStatus = container.decode<ServiceStatusType>("serviceStatus");
    chargeType = container.decode<ChargeType>("chargeType");
    showInCart = container.decode<bool>("showInCart");
    mandatoryFromGroup = container.decode<bool>("mandatoryFromGroup");
}

Subpackage::Subpackage(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    subPackageID = container.decode<std::string>("subPackageId");
    subPackageType = container.decode<std::string>("subPackageType");
    device = container.decode<Device>("device");
    // A sub-package may come without a plan, whereas its device and services are required.
    plan = container.decodeIfPresent<Plan>("plan");
    services = container.decode<std::vector<Service>>("services");
    macDiscounts = nullableList<std::shared_ptr<MACEntity>>(container, "macDiscounts");
    currentSubscriberInfo = container.decodeIfPresent<CurrentSubscriberInfo>("currentSubscriberInfo");
}

CartDetailsEntity::Package::Package(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    packageID = container.decode<std::string>("packageId");
    packageType = lenientKind<PackageType>(container, "packageType");
    // The whole list is decoded, but only the first sub-package is kept; later ones are dropped.
    auto subpackages = container.decode<std::vector<Subpackage>>("subpackages");
    // A package without a sub-package describes nothing: the answer is malformed.
    if (subpackages.empty()) {
        container.memberDecoder("subpackages").failDataCorrupted("A package holds no sub-package.");
    }
    // front() needs a non-empty vector, so the check above has to come first.
    subpackage = std::move(subpackages.front());
}

CartDetailsEntity::CartDetailsEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    cartID = container.decode<std::string>("cartId");
    status = container.decodeIfPresent<Status>("status");
    cartType = lenientKind<CartType>(container, "cartType");
    cartPrice = container.decode<CartPrice>("cartPrice");
    // An empty package list is accepted, unlike an empty sub-package list. The promotion getters
    // then return empty lists and deviceIds returns "".
    packages = container.decode<std::vector<Package>>("packages");
}

// Returns the first package with this id, or null. The pointer refers into `packages`, so it is
// valid only while the cart lives and that vector is not changed.
const CartDetailsEntity::Package* CartDetailsEntity::package(const std::string& packageID) const {
    auto found = std::find_if(packages.begin(), packages.end(),
                              [&](const Package& package) { return package.packageID == packageID; });
    return found == packages.end() ? nullptr : &*found;
}

// Gives the device's promotions: MAC discounts other than soc, plus the device's post-purchase
// discounts. An unknown package id gives an empty list, not an error.
std::vector<std::shared_ptr<SalesDiscountEntity>> CartDetailsEntity::getDevicePromotions(
    const std::string& packageID) const {
    const auto* found = package(packageID);
    return found ? packagePromotions(found->subpackage, false) : std::vector<std::shared_ptr<SalesDiscountEntity>>{};
}

// Gives the plan's promotions in the same way, from the soc MAC discounts and the plan's
// post-purchase discounts.
std::vector<std::shared_ptr<SalesDiscountEntity>> CartDetailsEntity::getPlanPromotions(
    const std::string& packageID) const {
    const auto* found = package(packageID);
    return found ? packagePromotions(found->subpackage, true) : std::vector<std::shared_ptr<SalesDiscountEntity>>{};
}

// Gathers promotions across the whole cart, keeping one for each known id. Order follows the
// priority inside `confirmation`, not the discount's own displayPriority that the per-package
// getters use.
std::vector<std::shared_ptr<SalesDiscountEntity>> CartDetailsEntity::getConfirmPromotions() const {
    // A candidate under the id it is told apart by: MAC and non-MAC
    // discounts share one space of ids.
    struct IdentifiedCandidate {
        std::string discountID;
        Candidate discount;
    };
    std::vector<IdentifiedCandidate> gathered;
    // Captures the list by reference, so each call also sees the entries added since the previous
    // one.
    auto seen = [&gathered](const std::string& id) {
        return std::any_of(gathered.begin(), gathered.end(),
                           [&](const IdentifiedCandidate& entry) { return entry.discountID == id; });
    };
    auto addNonMAC = [&](const std::vector<std::shared_ptr<NonMACEntity>>& discounts) {
        for (const auto& discount : discounts) {
            // A discount without a promotion id is never treated as a duplicate, so several of
            // them are all kept, even though they share the "NONMAC" id below.
            if (discount->promotionID && seen(*discount->promotionID)) {
                continue;
            }
            // A missing confirmation and a confirmation without a priority both sort last.
            const auto priority =
                discount->confirmation ? discount->confirmation->displayPriority.value_or(kNoPriority) : kNoPriority;
            gathered.push_back({discount->promotionID.value_or("NONMAC"), Candidate{priority, nullptr, discount}});
        }
    };
    for (const auto& package : packages) {
        const auto& sub = package.subpackage;
        // The order of gathering decides which duplicate survives: MAC discounts, then device,
        // then plan, package by package. If a MAC and a later device discount share the id "A",
        // only the MAC one is kept.
        for (const auto& mac : sub.macDiscounts) {
            if (seen(mac->MACID)) {
                continue;
            }
            const auto priority =
                mac->confirmation ? mac->confirmation->displayPriority.value_or(kNoPriority) : kNoPriority;
            gathered.push_back({mac->MACID, Candidate{priority, mac, nullptr}});
        }
        addNonMAC(sub.device.devicePrice.postPurchaseDiscounts);
        if (sub.plan && sub.plan->postPurchaseDiscounts) {
            addNonMAC(*sub.plan->postPurchaseDiscounts);
        }
    }
    std::vector<Candidate> candidates;
    candidates.reserve(gathered.size());
    // The ids have done their work and are dropped here. Gathering order is preserved, so equal
    // priorities still follow package order after sorting.
    for (auto& entry : gathered) {
        candidates.push_back(std::move(entry.discount));
    }
    return wrapped(std::move(candidates));
}

// Joins the device item ids in package order. Items "A" and "B" give "A|B", and a single item has
// no separator.
std::string CartDetailsEntity::deviceIds() const {
    std::string joined;
    for (std::size_t index = 0; index < packages.size(); ++index) {
        // The separator goes before every item but the first, so an empty item id still keeps its
        // place: "A", "" and "B" give "A||B".
        if (index > 0) {
            joined += '|';
        }
        joined += packages[index].subpackage.device.itemID;
    }
    return joined;
}

} // namespace rizirara
