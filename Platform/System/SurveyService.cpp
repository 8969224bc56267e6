/*
 * Records each call it receives and answers from two scripted flags, all of it guarded by one
 * mutex. The setters decide the answers in advance. The getters return copies, so a caller can
 * look at the record while other threads add to it.
 */
#include "Platform/System/SurveyService.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/ViewController.hpp"

namespace platform {

SurveyService& SurveyService::shared() {
    static auto* service = new SurveyService;
    return *service;
}

void SurveyService::initialize(const std::string& brandId, const std::string& dizeId, const std::string& interceptId) {
    std::lock_guard lock(mutex_);
    initializations_.push_back({brandId, dizeId, interceptId});
}

void SurveyService::evaluateTargetingLogic(std::function<void(bool passed)> completion) {
    bool passes = false;
    {
        std::lock_guard lock(mutex_);
        ++evaluations_;
        // Read at the time of the call: a later setTargetingPasses() does not change an answer
        // already queued.
        passes = passes_;
    }
    DispatchQueue::main()->async([completion = std::move(completion), passes] {
        if (completion) completion(passes);
    });
}

bool SurveyService::displaySurvey(const std::shared_ptr<ViewController>& over) {
    std::lock_guard lock(mutex_);
    // A request is recorded even when it is then refused, and a null screen is kept as an empty
    // name.
    displays_.push_back(over ? over->className() : std::string());
    return displaysSurvey_;
}

void SurveyService::setTargetingPasses(bool passes) {
    std::lock_guard lock(mutex_);
    passes_ = passes;
}

void SurveyService::setDisplays(bool displays) {
    std::lock_guard lock(mutex_);
    displaysSurvey_ = displays;
}

std::vector<SurveyService::Initialization> SurveyService::initializations() const {
    std::lock_guard lock(mutex_);
    return initializations_;
}

int SurveyService::targetingEvaluations() const {
    std::lock_guard lock(mutex_);
    return evaluations_;
}

std::vector<std::string> SurveyService::displayRequests() const {
    std::lock_guard lock(mutex_);
    return displays_;
}

} // namespace platform
