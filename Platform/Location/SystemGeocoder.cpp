/*
 * Turns a text or a point into a GET request, sends it through the shared transport and reads the
 * JSON answer into places. Both entry points settle what needs no request first: input that can
 * name no place gives an empty list, a missing base link gives noService. The rest goes through
 * ask(), whose handler maps transport failures and statuses to errors and leaves a 200 body to
 * parseAnswer(). Nothing in that handler refers to the geocoder, so the geocoder may be destroyed
 * while a request is running.
 */
#include "Platform/Location/SystemGeocoder.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/Interest.hpp"
#include "Platform/Net/HttpTransport.hpp"
#include "Platform/Text/JSONParser.hpp"

#include <cstdio>


namespace platform {

namespace {

std::string trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    // For " 94103 " the first kept index is 1 and the last is 5, so 5 - 1 + 1 = 5 characters are
    // taken.
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

std::string percentEncoded(const std::string& text) {
    std::string out;
    // The bytes are read as unsigned because std::isalnum is undefined for negative values, which
    // UTF-8 bytes can be where char is signed. A space becomes %20, and the two bytes of "é"
    // become %C3%A9.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminating null.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

std::string decimal(double value) {
    char text[40];
    // Fixed notation keeps exponents out of the query: 0.00001 is written as 0.000010, not 1e-05.
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

void answerOnMain(const Geocoder::Completion& completion, GeocodeResult result) {
    // The lambda is mutable so that the stored result can be moved into the completion; a const
    // capture would be copied instead.
    DispatchQueue::main()->async([completion, result = std::move(result)]() mutable {
        if (completion) completion(std::move(result));
    });
}

std::optional<std::string> textField(const nlohmann::json& place, const char* name) {
    auto it = place.find(name);
    // A null or a value of another type counts as absent, so it costs the place one field and does
    // not fail the answer.
    if (it == place.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<double> numberField(const nlohmann::json& place, const char* name) {
    auto it = place.find(name);
    if (it == place.end()) return std::nullopt;
    // A number sent as a string, such as "37.5", counts as absent; next to a numeric longitude it
    // makes parseAnswer() report half a position.
    if (it->is_number()) return it->get<double>();
    return std::nullopt;
}

GeocodeError badAnswer(std::string message) { return {GeocodeError::Kind::badAnswer, 0, std::move(message)}; }

} // namespace

SystemGeocoder::SystemGeocoder(std::string serviceBase) : base_(std::move(serviceBase)) {}

SystemGeocoder::SystemGeocoder(BaseProvider provider) : provider_(std::move(provider)) {}

std::string SystemGeocoder::baseLink() const {
    // A provider takes precedence over base_, even when it returns an empty string. Trailing
    // slashes are dropped because the paths begin with one, and a base made only of slashes ends
    // up empty, which counts as no service.
    std::string base = provider_ ? provider_() : base_;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

std::optional<std::string> SystemGeocoder::requestURL(const std::string& text,
                                                      const std::optional<CoordinateRegion>& near) const {
    const std::string base = baseLink();
    if (base.empty()) return std::nullopt;
    std::string url = base + kPlacesPath + "?text=" + percentEncoded(trimmed(text));
    if (near) {
        url += "&latitude=" + decimal(near->center.latitude) + "&longitude=" + decimal(near->center.longitude) +
               "&latitudeDelta=" + decimal(near->span.latitudeDelta) +
               "&longitudeDelta=" + decimal(near->span.longitudeDelta);
    }
    return url;
}

void SystemGeocoder::geocode(const std::string& text, std::optional<CoordinateRegion> near, Completion completion) {
    // Tested before the base link, so blank text gives an empty list even when no service is
    // configured.
    if (trimmed(text).empty()) {
        answerOnMain(completion, std::vector<Place>{});
        return;
    }
    auto url = requestURL(text, near);
    if (!url) {
        answerOnMain(completion, GeocodeError{GeocodeError::Kind::noService, 0, "No places service is configured."});
        return;
    }
    ask(*url, std::move(completion));
}

void SystemGeocoder::reverseGeocode(Coordinate point, Completion completion) {
    if (!point.isValid()) {
        answerOnMain(completion, std::vector<Place>{});
        return;
    }
    const std::string base = baseLink();
    if (base.empty()) {
        answerOnMain(completion, GeocodeError{GeocodeError::Kind::noService, 0, "No places service is configured."});
        return;
    }
    ask(base + kReversePath + "?latitude=" + decimal(point.latitude) + "&longitude=" + decimal(point.longitude),
        std::move(completion));
}

void SystemGeocoder::ask(const std::string& url, Completion completion) {
    HttpRequest request;
    request.url = url;
    request.headers.emplace_back("Accept", "application/json");
    // A person typing waits for the places found, not for a slow service.
    request.timeoutSeconds = kMostSeconds;
    request.deadlineSeconds = kMostSeconds;
    request.maximumBodyBytes = kMaximumAnswerBytes;
    // A search sent for an interest (a search typed over) ends with it, its
    // connection closed; it is then answered as cancelled.
    auto transport = HttpTransport::shared();
    const auto interest = Interest::current();
    // The handler has to exist before send() returns the task, and the token can only be made from
    // that task. Both sides therefore share this box, which is filled in after the send.
    auto token = std::make_shared<Interest::Token>(0);
    const auto task = transport->send(
        std::move(request),
        [completion, token, waited = std::weak_ptr<Interest>(interest)](HttpResult result) {
            // Withdraws the cancel callback once the request has finished, so the interest no
            // longer holds the transport for it. The weak reference keeps a pending request from
            // prolonging the interest, and locks to null when there was none.
            if (auto alive = waited.lock()) alive->forget(*token);
            if (const auto* failure = std::get_if<HttpError>(&result)) {
                const auto kind = failure->code == HttpError::cancelled ? GeocodeError::Kind::cancelled
                                                                         : GeocodeError::Kind::network;
                std::string message = failure->message.empty()
                                          ? "The places service could not be reached (" + std::to_string(failure->code) + ")."
                                          : failure->message;
                if (completion) completion(GeocodeError{kind, failure->code, std::move(message)});
                return;
            }
            const auto& response = std::get<HttpResponse>(result);
            // Other success codes are refused too: a 204 gives badAnswer with code 204.
            if (response.status != 200) {
                if (completion) {
                    completion(GeocodeError{GeocodeError::Kind::badAnswer, response.status,
                                            "The places service answered " + std::to_string(response.status) + "."});
                }
                return;
            }
            if (completion) completion(parseAnswer(response.body));
        },
        DispatchQueue::main());
    // The answer comes on a later turn of this queue: the token is set by then.
    if (interest) *token = interest->whenEnded([transport, task] { transport->cancel(task); });
}

GeocodeResult SystemGeocoder::parseAnswer(const std::string& body) {
    // The answer is three levels deep ({"places": [{...}]}): anything deeper
    // than a level more is refused while it is read, so a hostile body cannot
    // nest without end; a place that names a field twice is no place.
    auto read = JSONParser::read(body, kMaximumAnswerDepth);
    // These two failures are tested ahead of the general check below so that each keeps its own
    // message.
    if (read.failure == JSONParser::Failure::tooDeep) return badAnswer("The places answer nests too deeply.");
    if (read.failure == JSONParser::Failure::repeatedName) {
        return badAnswer("The places answer names a field twice in one object.");
    }
    const auto& document = read.value;
    if (!read || !document.is_object()) return badAnswer("The places answer is not a JSON object.");
    auto list = document.find("places");
    // An empty array passes and gives an empty list, the answer for "no place"; a missing one is
    // an error.
    if (list == document.end() || !list->is_array()) return badAnswer("The places answer has no list of places.");
    std::vector<Place> places;
    for (const auto& entry : *list) {
        // One malformed entry fails the whole answer; places already read are discarded.
        if (!entry.is_object()) return badAnswer("A place of the answer is not an object.");
        Place place;
        place.name = textField(entry, "name");
        place.subThoroughfare = textField(entry, "subThoroughfare");
        place.thoroughfare = textField(entry, "thoroughfare");
        place.locality = textField(entry, "locality");
        place.administrativeArea = textField(entry, "administrativeArea");
        place.postalCode = textField(entry, "postalCode");
        place.countryCode = textField(entry, "countryCode");
        auto latitude = numberField(entry, "latitude");
        auto longitude = numberField(entry, "longitude");
        // A place with neither number is kept without a position. One with only a latitude, or
        // with a latitude of 95, fails the answer, so a stored coordinate has passed isValid().
        if (latitude && longitude) {
            Coordinate coordinate{*latitude, *longitude};
            if (!coordinate.isValid()) return badAnswer("A place of the answer lies off the earth.");
            place.coordinate = coordinate;
        } else if (latitude || longitude) {
            return badAnswer("A place of the answer has half a position.");
        }
        places.push_back(std::move(place));
    }
    return places;
}

} // namespace platform
