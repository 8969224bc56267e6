#pragma once

#include "Platform/UI/TextRange.hpp"

#include <string>

namespace platform {

class TextView;

// Asked by a text view while it is edited, and when a link in it is tapped.
class TextViewDelegate {
public:
    virtual ~TextViewDelegate() = default;
    virtual bool textViewShouldBeginEditing(TextView&) { return true; }
    virtual void textViewDidBeginEditing(TextView&) {}
    virtual void textViewDidEndEditing(TextView&) {}
    virtual bool textViewShouldChangeText(TextView&, TextRange, const std::string&) { return true; }
    virtual void textViewDidChange(TextView&) {}
    // True lets the link open outside the application.
    virtual bool textViewShouldInteractWithURL(TextView&, const std::string&) { return true; }
};

} // namespace platform
