#pragma once

#include "Platform/Location/Geocoder.hpp"

#include <functional>
#include <string>

namespace platform {

// The desktop's geocoder: asks the places service at `serviceBase` (the
// Sandbox's "GET <base>/geocoding/v1/places?text=...", and for a point
// "GET <base>/geocoding/v1/reverse?latitude=...&longitude=..."), through the process's
// transport. Without a base every request fails (noService); a transport
// failure, an answer that is not 200 or a body it cannot read fails too.
// An empty text (after trimming) finds no place and asks nothing. A request
// made while an interest is current (platform::Interest::Scope) ends with it:
// its connection closes and it answers GeocodeError::Kind::cancelled.
class SystemGeocoder final : public Geocoder {
public:
    // Gives the base link at the time of each request (the environment may change).
    using BaseProvider = std::function<std::string()>;
    static constexpr const char* kPlacesPath = "/geocoding/v1/places";
    static constexpr const char* kReversePath = "/geocoding/v1/reverse";
    // The longest answer read, and the longest a request waits for it
    // (silent, or in all).
    static constexpr std::size_t kMaximumAnswerBytes = 256 * 1024;
    static constexpr double kMostSeconds = 15.0;
    // The deepest nesting of arrays and objects read (JSONParser's levels).
    static constexpr int kMaximumAnswerDepth = 4;

    explicit SystemGeocoder(std::string serviceBase = {});
    explicit SystemGeocoder(BaseProvider provider);

    void geocode(const std::string& text, std::optional<CoordinateRegion> near, Completion completion) override;
    using Geocoder::geocode;
    // A point that is no place on the earth finds no place and asks nothing.
    void reverseGeocode(Coordinate point, Completion completion) override;

    const std::string& serviceBase() const { return base_; }
    // Whether it was given a base or a way to find one.
    bool hasService() const { return provider_ || !base_.empty(); }

    // Reads the service's answer body ({"places": [...]}); an error for a
    // body that is not one (an object that names a field twice among them).
    static GeocodeResult parseAnswer(const std::string& body);

    // The request for the text and region, or nothing without a base link.
    std::optional<std::string> requestURL(const std::string& text, const std::optional<CoordinateRegion>& near) const;

private:
    std::string baseLink() const;
    // Asks the service and answers with what it said, on the main queue.
    static void ask(const std::string& url, Completion completion);

    std::string base_;
    BaseProvider provider_;
};

} // namespace platform
