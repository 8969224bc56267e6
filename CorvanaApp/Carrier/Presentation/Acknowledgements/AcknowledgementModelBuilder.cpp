/*
 * Composes the acknowledgements as one attributed text and puts it on the page. build finds the
 * page through the presenter, text joins the entries in list order, and formatText styles each
 * library's part before it is appended.
 */
#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementViewController.hpp"
#include "Platform/UI/TextView.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

platform::AttributedString AcknowledgementModelBuilder::text() const {
    platform::AttributedString text;
    // Without a list the result is empty text, as it is for an empty list.
    if (!ackList_) return text;
    for (const auto& entry : *ackList_) {
        // This check comes before the heading check, so a heading also needs a library name to
        // appear, although that name is not shown.
        if (entry.libraryName.empty()) continue;
        if (entry.companyName == "Header") {
            text.append(entry.licenceInfo + "\n\n");
            continue;
        }
        // With maker "M", name "N", link "L" and licence "T" this gives "• M - N", then "  L", a
        // blank line, "T" and two blank lines. Without a maker the first line is "• N".
        std::string line = "\u2022 ";
        if (!entry.companyName.empty()) line += entry.companyName + " - ";
        line += entry.libraryName + "\n" + "  " + entry.libraryURL + "\n\n" + entry.licenceInfo + "\n\n\n";
        text.append(formatText(line, entry));
    }
    return text;
}

platform::AttributedString AcknowledgementModelBuilder::formatText(
    const std::string& fullString, const AcknowledgementEntity& acknowledgementEntity) const {
    platform::AttributedString styled(fullString);
    const auto body = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1);
    // An empty part has nothing to style (a search for empty text finds nothing).
    auto style = [&](const std::string& part, const platform::TextAttributes& attributes) {
        if (part.empty()) return;
        // A part that is not found in the text is left unstyled.
        if (auto range = styled.find(part)) styled.addAttributes(*range, attributes);
    };
    platform::TextAttributes name;
    name.font = body;
    style(acknowledgementEntity.libraryName, name);
    platform::TextAttributes link;
    link.font = body;
    platform::ParagraphStyle indent;
    indent.headIndent = 11;
    link.paragraph = indent;
    link.link = acknowledgementEntity.libraryURL;
    style(acknowledgementEntity.libraryURL, link);
    platform::TextAttributes legal;
    legal.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Legal);
    style(acknowledgementEntity.licenceInfo, legal);
    return styled;
}

void AcknowledgementModelBuilder::build() {
    auto presenter = presenter_.lock();
    auto page = presenter ? presenter->viewController() : nullptr;
    // A page without its text view (not loaded yet) drops the text rather
    // than stopping the program.
    if (!page || !page->textview()) return;
    // Sets the whole text anew, so a missing list leaves the page with empty text.
    page->textview()->setAttributedText(text());
}

} // namespace veltro
