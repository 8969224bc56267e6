/*
 * Answers forward and reverse lookups from an in-memory table of places keyed by normalised text.
 * A request is logged and its result worked out under one lock, then handed to answer(), which
 * either posts the completion to the main queue or stores the pair until answerHeld() is called.
 * Since the result is fixed at request time, later changes to the places or the failure don't
 * affect it. Completions run with the mutex released, so they may call back into the geocoder.
 */
#include "Platform/Location/FakeGeocoder.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace platform {

namespace {

// Stored and requested texts both pass through here, so " Chicago " and "chicago" meet at one key.
// Whitespace alone gives the empty key.
std::string keyOf(const std::string& text) {
    auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    auto end = text.find_last_not_of(" \t\r\n");
    std::string key = text.substr(begin, end - begin + 1);
    // The parameter is unsigned char because tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

Place city(std::string name, double latitude, double longitude, std::string state, std::optional<std::string> zip) {
    Place place;
    place.name = std::move(name);
    place.coordinate = Coordinate{latitude, longitude};
    place.locality = place.name;
    place.administrativeArea = std::move(state);
    place.postalCode = std::move(zip);
    place.countryCode = "US";
    return place;
}

} // namespace

FakeGeocoder::FakeGeocoder() {
    for (auto& [text, places] : fixturePlaces()) places_[keyOf(text)] = places;
}

std::map<std::string, std::vector<Place>> FakeGeocoder::fixturePlaces() {
    // city() copies the name into locality, so entries named by postal code need it overwritten.
    Place lakeview = city("60657", 41.9400, -87.6540, "IL", "60657");
    lakeview.locality = "Chicago";
    Place loop = city("60603", 41.8800, -87.6280, "IL", "60603");
    loop.locality = "Chicago";
    Place midtown = city("10110", 40.7540, -73.9820, "NY", "10110");
    midtown.locality = "New York";
    return {
        {"60657", {lakeview}},
        {"60603", {loop}},
        {"10110", {midtown}},
        {"Chicago", {city("Chicago", 41.8781, -87.6298, "IL", std::nullopt)}},
        {"New York", {city("New York", 40.7128, -74.0060, "NY", std::nullopt)}},
    };
}

// The caller must hold mutex_. A scripted failure wins over the places, and an unknown text
// succeeds with an empty list.
GeocodeResult FakeGeocoder::answerFor(const std::string& text) const {
    if (failure_) return *failure_;
    auto it = places_.find(keyOf(text));
    if (it == places_.end()) return std::vector<Place>{};
    return it->second;
}

GeocodeResult FakeGeocoder::placeAt(Coordinate point) const {
    if (failure_) return *failure_;
    // Within two kilometres: a flat-earth distance is close enough at that reach.
    constexpr double kReachKilometres = 2.0;
    constexpr double kKilometresPerDegree = 111.32;
    const Place* nearest = nullptr;
    double best = kReachKilometres;
    for (const auto& [text, places] : places_) {
        for (const auto& place : places) {
            if (!place.coordinate) continue;
            const double north = (place.coordinate->latitude - point.latitude) * kKilometresPerDegree;
            const double east = (place.coordinate->longitude - point.longitude) * kKilometresPerDegree *
                                std::cos(point.latitude * M_PI / 180.0);
            const double kilometres = std::hypot(north, east);
            // Ties go to the later entry in key order. With the fixtures, asking at Chicago's own
            // point first takes 60603 at about 0.26 km, then Chicago at 0.
            if (kilometres <= best) {
                best = kilometres;
                nearest = &place;
            }
        }
    }
    if (!nearest) return std::vector<Place>{};
    return std::vector<Place>{*nearest};
}

void FakeGeocoder::geocode(const std::string& text, std::optional<CoordinateRegion>, Completion completion) {
    GeocodeResult result;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(text);
        result = answerFor(text);
    }
    // Called after the lock is released, because answer() takes the same non-recursive mutex.
    answer(std::move(result), std::move(completion));
}

void FakeGeocoder::reverseGeocode(Coordinate point, Completion completion) {
    GeocodeResult result;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back("@" + std::to_string(point.latitude) + "," + std::to_string(point.longitude));
        result = placeAt(point);
    }
    answer(std::move(result), std::move(completion));
}

void FakeGeocoder::answer(GeocodeResult result, Completion completion) {
    {
        std::lock_guard lock(mutex_);
        if (holds_) {
            held_.push_back({std::move(result), std::move(completion)});
            return;
        }
    }
    // The task captures no pointer to the geocoder, so it can still run after the geocoder is
    // destroyed.
    DispatchQueue::main()->async([result = std::move(result), completion = std::move(completion)]() mutable {
        if (completion) completion(std::move(result));
    });
}

void FakeGeocoder::setPlaces(const std::string& text, std::vector<Place> places) {
    std::lock_guard lock(mutex_);
    places_[keyOf(text)] = std::move(places);
}

void FakeGeocoder::setFailure(std::optional<GeocodeError> error) {
    std::lock_guard lock(mutex_);
    failure_ = std::move(error);
}

// Turning this off affects new answers only; those already held still wait for answerHeld().
void FakeGeocoder::setHoldsAnswers(bool holds) {
    std::lock_guard lock(mutex_);
    holds_ = holds;
}

std::size_t FakeGeocoder::answerHeld() {
    std::vector<Held> held;
    {
        std::lock_guard lock(mutex_);
        // Swapping the list out lets completions run unlocked; an answer held during one of them
        // lands in held_ and waits for the next call.
        held.swap(held_);
    }
    for (auto& entry : held) {
        if (entry.completion) entry.completion(std::move(entry.result));
    }
    return held.size();
}

bool FakeGeocoder::answerHeld(std::size_t index) {
    Held entry;
    {
        std::lock_guard lock(mutex_);
        if (index >= held_.size()) return false;
        entry = std::move(held_[index]);
        // Later entries move down: with three held, answering index 0 makes the old index 1 the
        // new 0.
        held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (entry.completion) entry.completion(std::move(entry.result));
    return true;
}

std::size_t FakeGeocoder::heldCount() const {
    std::lock_guard lock(mutex_);
    return held_.size();
}

std::vector<std::string> FakeGeocoder::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

} // namespace platform
