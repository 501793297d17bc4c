// The report pages of the section screen and its drawing: the choices are read from the screen when
// the page is made, the spacings are those the last stress check stored, and the pages print from
// the records.
#include "platform/checked.h"
#include "platform/number_text.h"
#include "section/form7.h"
#include "workspace/workspace.h"

namespace section {

// Built afresh on each page call from readChoices, opt1 and the spacings stored by the last stress
// check, so every page reflects the screen at print time.
MemberPageChoices Form7::memberPageChoices() {
    MemberPageChoices c;
    c.run = readChoices();
    c.kaTyped = opt1.value();
    c.designSpacing = app_.section.designSpacing;
    return c;
}

MemberPageRecords Form7::memberPageRecords() const {
    // Bundles the geometry, stability, design and section records in that order for the page
    // printers.
    return {app_.geometry, app_.stability, app_.design, app_.section};
}

void Form7::HAIKIN(platform::ReportTarget& target) {
    OpeningPageChoices c;
    c.run = readChoices();
    c.kaTyped = opt1.value();
    // Only the opening page also takes whether KA was computed, read from opt2.
    c.kaComputed = opt2.value();
    printSectionOpeningPage(target, memberPageRecords(), c);
}

void Form7::HAIKIN_A(platform::ReportTarget& target) {
    // Positions A and B print as stem pages, C and D as heel pages, E and F as toe pages. G is the
    // key page and takes no position.
    printStemPage(target, kPositionA, memberPageRecords(), memberPageChoices());
}

void Form7::HAIKIN_B(platform::ReportTarget& target) {
    printStemPage(target, kPositionB, memberPageRecords(), memberPageChoices());
}

void Form7::HAIKIN_C(platform::ReportTarget& target) {
    printHeelPage(target, kPositionC, memberPageRecords(), memberPageChoices());
}

void Form7::HAIKIN_D(platform::ReportTarget& target) {
    printHeelPage(target, kPositionD, memberPageRecords(), memberPageChoices());
}

void Form7::HAIKIN_E(platform::ReportTarget& target) {
    printToePage(target, kPositionE, memberPageRecords(), memberPageChoices());
}

void Form7::HAIKIN_F(platform::ReportTarget& target) {
    printToePage(target, kPositionF, memberPageRecords(), memberPageChoices());
}

void Form7::HAIKIN_G(platform::ReportTarget& target) {
    printKeyPage(target, memberPageRecords(), memberPageChoices());
}

void Form7::Haikinzu(platform::ReportTarget& target, double pageWidth, double pageHeight) {
    const auto& section = app_.section;
    drawing::DrawingChoices c;
    // One entry per design position. The spacing comes from the section record, the bar kind from
    // the row's list index, and the cover from the row's caption narrowed to single precision
    // under its label.
    for (int p = 0; p < kPositionCount; ++p) {
        const auto position = static_cast<DesignPosition>(p);
        const Row& r = row(position);
        c.designSpacing[p] = section.designSpacing[p];
        c.barKindIndex[p] = r.bar->listIndex();
        c.cover[p] = platform::toSingle(platform::readNumber(r.cover->caption()), "鉄筋かぶり厚");
    }
    c.singleLayerCheck = chk1.value();
    c.pageWidth = pageWidth;
    c.pageHeight = pageHeight;
    // Kept along with the returned frame, so Haikinzu_D and Haikinzu_S, which take no page size,
    // draw with the same frame and choices. Haikinzu must therefore run before them.
    drawingChoices_ = c;
    drawingFrame_ = drawing::Haikinzu(target, app_.geometry, drawingChoices_);
}

void Form7::Haikinzu_D(platform::ReportTarget& target) {
    // Uses the frame and choices left by the last Haikinzu call.
    drawing::Haikinzu_D(target, drawingFrame_, app_.geometry, app_.section, drawingChoices_);
}

void Form7::Haikinzu_S(platform::ReportTarget& target) {
    drawing::Haikinzu_S(target, drawingFrame_, app_.geometry, app_.section, drawingChoices_);
}

}  // namespace section
