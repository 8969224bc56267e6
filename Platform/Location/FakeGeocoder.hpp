#pragma once

#include "Platform/Location/Geocoder.hpp"

#include <map>
#include <mutex>

namespace platform {

// A scriptable geocoder for tests: answers from fixture places by text
// (trimmed, case-insensitive), or with a scripted failure, on the next turn
// of the main queue; or holds the answers until released (`setHoldsAnswers`).
class FakeGeocoder final : public Geocoder {
public:
    FakeGeocoder();

    void geocode(const std::string& text, std::optional<CoordinateRegion> near, Completion completion) override;
    using Geocoder::geocode;
    // The fixture place nearest the point within two kilometres (none
    // farther), or the scripted failure; recorded as "@<latitude>,<longitude>".
    void reverseGeocode(Coordinate point, Completion completion) override;

    // The places answered for the text; texts without places answer an empty list.
    void setPlaces(const std::string& text, std::vector<Place> places);
    // Every request fails with the error until cleared.
    void setFailure(std::optional<GeocodeError> error);
    // Held answers wait for answerHeld(); for tests of answers out of order.
    void setHoldsAnswers(bool holds);
    // Answers the held requests in the order asked (or the one at `index`);
    // the number answered.
    std::size_t answerHeld();
    bool answerHeld(std::size_t index);
    std::size_t heldCount() const;

    // The texts asked so far, in order, as given.
    std::vector<std::string> requests() const;

    // A few places of the Sandbox's world ("60657", "Chicago", "New York"...).
    static std::map<std::string, std::vector<Place>> fixturePlaces();

private:
    struct Held {
        GeocodeResult result;
        Completion completion;
    };
    GeocodeResult answerFor(const std::string& text) const;
    GeocodeResult placeAt(Coordinate point) const;
    // Answers on the next turn of the main queue, or holds the answer.
    void answer(GeocodeResult result, Completion completion);

    mutable std::mutex mutex_;
    std::map<std::string, std::vector<Place>> places_;
    std::optional<GeocodeError> failure_;
    bool holds_ = false;
    std::vector<Held> held_;
    std::vector<std::string> requests_;
};

} // namespace platform
