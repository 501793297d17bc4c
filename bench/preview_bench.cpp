// The report preview: every page of a full project recorded, and one page shown after a link.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/mdi_form1.h"
#include "app/page_windows.h"
#include "app/report_pages.h"
#include "bench_application.h"
#include "bench_guard.h"
#include "platform/input.h"
#include "platform/qt/page_painter.h"
#include "report/page_layout.h"
#include "support/report_project.h"

namespace {

// A wall with heel, toe and key through all three screens: ten pages, the drawing included.
previewtest::ReportProject& fullProject() {
    static auto* project = [] {
        auto* p = new previewtest::ReportProject;
        p->complete({"2.0", "1.0", "0.3"});
        return p;
    }();
    return *project;
}

// The content of every page of the report on a page recorder each, as the print job makes them
// (the records as the screens left them; no recomputation).
constexpr report::ReportPage kEveryPage[] = {
    report::ReportPage::conditions,      report::ReportPage::wallFigure,   report::ReportPage::earthPressure,
    report::ReportPage::stabilityChecks, report::ReportPage::sectionFirst, report::ReportPage::stemMembers,
    report::ReportPage::heelMembers,     report::ReportPage::toeMembers,   report::ReportPage::keyMember,
    report::ReportPage::drawing};

// Records every page of the full project; the number of drawing operations, 0 when a page came out
// empty.
std::size_t recordEveryPage(app::Application& app) {
    const platform::PageMetrics m = app.printer().pageMetrics();
    std::size_t ops = 0;
    for (report::ReportPage page : kEveryPage) {
        platform::PageRecorder recorder;
        app::fillPage(app, page, recorder, m.printableWidth, m.printableHeight);
        if (recorder.displayList().empty()) return 0;
        ops += recorder.displayList().size();
    }
    return ops;
}

std::vector<platform::DisplayList> everyPage(app::Application& app) {
    const platform::PageMetrics m = app.printer().pageMetrics();
    std::vector<platform::DisplayList> out;
    for (report::ReportPage page : kEveryPage) {
        platform::PageRecorder recorder;
        app::fillPage(app, page, recorder, m.printableWidth, m.printableHeight);
        out.push_back(recorder.displayList());
    }
    return out;
}

void BM_RecordEveryPage(benchmark::State& state) {
    auto& p = fullProject();
    std::size_t ops = recordEveryPage(p.app);
    if (ops == 0) return bench::cannotMeasure(state, "a page of the full project came out empty");
    for (auto _ : state) {
        ops = recordEveryPage(p.app);
        benchmark::DoNotOptimize(ops);
    }
    state.counters["ops"] = static_cast<double>(ops);
}
BENCHMARK(BM_RecordEveryPage)->Unit(benchmark::kMicrosecond);

// The same pages as their procedures place them, no label looking for its place and no page fitted
// to the sheet, each printed straight on its recorder: set beside BM_RecordEveryPage, what the layout
// passes cost, the page made aside and handed over included.
void BM_RecordEveryPageWithoutLayoutPasses(benchmark::State& state) {
    auto& p = fullProject();
    const std::vector<platform::DisplayList> with = everyPage(p.app);
    report::setLayoutPasses(false);
    const std::vector<platform::DisplayList> without = everyPage(p.app);
    if (without == with) {
        report::setLayoutPasses(true);
        return bench::cannotMeasure(state,
                                    "the full project's pages came out the same without the layout passes");
    }
    std::size_t ops = 0;
    for (auto _ : state) {
        ops = recordEveryPage(p.app);
        benchmark::DoNotOptimize(ops);
    }
    report::setLayoutPasses(true);
    state.counters["ops"] = static_cast<double>(ops);
}
BENCHMARK(BM_RecordEveryPageWithoutLayoutPasses)->Unit(benchmark::kMicrosecond);

// The design-conditions page's next-page link: the design conditions and the wall recomputed, the
// wall figure and self-weight page drawn on its window's page picture.
void BM_PreviewLink(benchmark::State& state) {
    auto& p = fullProject();
    auto& toolbar = p.app.mdi().Toolbar1;
    platform::input::click(p.f7().cmd2);
    platform::input::toolbarButton(toolbar, app::kToolbarPreview);
    auto& first = p.app.form<app::Form1>();
    platform::input::menu(first.Men_Nex);
    if (p.app.form<app::Form2>().Picture2.displayList().empty()) {
        return bench::cannotMeasure(state, "the next page of the preview came out empty");
    }
    platform::input::menu(p.app.form<app::Form2>().Men_Pre);
    for (auto _ : state) {
        platform::input::menu(first.Men_Nex);
        auto& second = p.app.form<app::Form2>();
        benchmark::DoNotOptimize(second.Picture2.displayList().data());
        state.PauseTiming();
        platform::input::menu(second.Men_Pre);
        state.ResumeTiming();
    }
    platform::input::menu(first.Men_Cls);
}
BENCHMARK(BM_PreviewLink)->Unit(benchmark::kMicrosecond);

// The same page painted as the preview shows it at 100 % (96 dpi), on an image.
void BM_PaintPreviewPage(benchmark::State& state) {
    bench::ensureApplication();
    auto& p = fullProject();
    platform::PageRecorder recorder({platform::kPreviewFontSize});
    const platform::PageMetrics m = p.app.printer().pageMetrics();
    app::fillPage(p.app, report::ReportPage::wallFigure, recorder, m.printableWidth, m.printableHeight);
    if (recorder.displayList().empty())
        return bench::cannotMeasure(state, "the wall figure page came out empty");
    QImage image(794, 1123, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        platform::qt::paintDisplayList(painter, recorder.displayList(), QRectF(image.rect()),
                                       QSizeF(m.printableWidth, m.printableHeight));
    }
}
BENCHMARK(BM_PaintPreviewPage)->Unit(benchmark::kMicrosecond);

}  // namespace
