#pragma once

#include "Rizirara/Domain/Payment/Entities/CardType.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class PaymentMethodEntity;
}

namespace veltro {

// Small helpers of collections and numbers the screens share.
class CollectionHelpers {
public:
    // Methods enrolled in automatic payment first (an absent flag counts as
    // not enrolled), each group in the order given.
    static std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>> sort(
        const std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>& methods);
    // Checking, Visa, Mastercard, Amex, Discover, Diners, wallet payments; a
    // brand outside that list (or carrying another number) keeps its place
    // after the listed ones, in the order given.
    static std::vector<rizirara::CardType> reordered(const std::vector<rizirara::CardType>& cardTypes);

    // Removes the first element equal to the value; nothing when there is none.
    template <typename T>
    static void removeObject(std::vector<T>& array, const T& object) {
        auto it = std::find(array.begin(), array.end(), object);
        if (it != array.end()) array.erase(it);
    }
    // The element at the index, or nothing for an index outside the collection.
    // Nothing calls it yet.
    template <typename Collection>
    static std::optional<typename Collection::value_type> safe(const Collection& collection, long long index) {
        if (index < 0 || static_cast<unsigned long long>(index) >= collection.size()) return std::nullopt;
        auto it = collection.begin();
        std::advance(it, index);
        return *it;
    }
    // Each entry of `other` set in `dictionary`, replacing one there. Nothing
    // calls it yet.
    template <typename K, typename V>
    static void update(std::map<K, V>& dictionary, const std::map<K, V>& other) {
        for (const auto& [key, value] : other) dictionary[key] = value;
    }
    // The dictionary as compact JSON text; nothing when it cannot be written
    // (a text that is not UTF-8). Nothing calls it yet.
    static std::optional<std::string> convertToData(const std::map<std::string, std::string>& dictionary);

    // Dollars and cents in the en_US form ("$1,234.50", "-$7.00"), whatever the device's locale.
    // Every screen shows amounts it holds as doubles: nothing calls the
    // whole-number form yet.
    static std::string toCurrency(long long amount);
    static std::string toCurrency(double amount);
    // Rounded to the places, halves away from zero. No screen calls it yet.
    static double roundToPlaces(double value, int places);
    // A whole number without decimals ("3"), else one decimal ("3.5"). No
    // screen calls it yet.
    static std::string cleanValue(double value);
};

} // namespace veltro
