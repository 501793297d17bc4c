// The whole report of a project printed to a PDF file through File > 印刷 (a residential wall with
// heel, toe and key: ten pages with the drawing), against drawing the same text runs and lines
// directly with QPainter on a QPdfWriter. The ratio of the two is the cost of the printer service.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <variant>

#include "bench_application.h"
#include "bench_guard.h"
#include "platform/qt/qt_printer.h"
#include "support/printing.h"
#include "support/project_files.h"

namespace {

const QString& pdfPath() {
    static const QString path = QDir::temp().filePath("kuretamu-bench-report.pdf");
    return path;
}

void BM_PrintReportToPdf(benchmark::State& state) {
    bench::ensureApplication();
    platform::qt::QtPrinter pdf(pdfPath());
    projecttest::Project s(&pdf);
    s.residentialWithKey();
    QFile::remove(pdfPath());
    printtest::printEverything(s);
    if (QFileInfo(pdfPath()).size() == 0)
        return bench::cannotMeasure(state, "the report was not printed to PDF");
    for (auto _ : state) printtest::printEverything(s);
}
BENCHMARK(BM_PrintReportToPdf)->Unit(benchmark::kMillisecond);

// The same job on a recording printer: the recomputations and every page recorded, nothing painted.
void BM_RecordWholeReport(benchmark::State& state) {
    projecttest::Project s;
    s.residentialWithKey();
    printtest::printEverything(s);
    if (s.printer.jobs.size() != 1 || s.printer.jobs[0].size() < 10) {
        return bench::cannotMeasure(state, "the report did not print its ten pages");
    }
    s.printer.jobs.clear();
    for (auto _ : state) {
        printtest::printEverything(s);
        s.printer.jobs.clear();
    }
}
BENCHMARK(BM_RecordWholeReport)->Unit(benchmark::kMillisecond);

// The sheets of the same job, as the printer service would paint them.
std::vector<platform::DisplayList> recordedReport() {
    projecttest::Project s;
    s.residentialWithKey();
    printtest::printEverything(s);
    return s.printer.jobs.at(0);
}

void BM_DrawSameReportDirectly(benchmark::State& state) {
    bench::ensureApplication();
    const std::vector<platform::DisplayList> sheets = recordedReport();
    if (sheets.size() < 10) return bench::cannotMeasure(state, "the report did not print its ten pages");
    for (auto _ : state) {
        QPdfWriter writer(pdfPath());
        writer.setPageSize(QPageSize(QPageSize::A4));
        const double scale = writer.resolution() / 1440.0;
        QPainter painter(&writer);
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            if (i > 0) writer.newPage();
            for (const platform::DisplayOp& op : sheets[i]) {
                if (const auto* run = std::get_if<platform::TextRun>(&op)) {
                    QFont font("IPAMincho");
                    font.setPixelSize(static_cast<int>(run->size * 20 * scale));
                    painter.setFont(font);
                    painter.setPen(QColor(run->color.r, run->color.g, run->color.b));
                    painter.drawText(QPointF(run->x * scale, (run->y + run->size * 17.6) * scale),
                                     QString::fromStdString(run->text));
                } else if (const auto* line = std::get_if<platform::LineOp>(&op)) {
                    painter.setPen(QPen(Qt::black, 0));
                    painter.drawLine(QPointF(line->x1 * scale, line->y1 * scale),
                                     QPointF(line->x2 * scale, line->y2 * scale));
                }
            }
        }
    }
}
BENCHMARK(BM_DrawSameReportDirectly)->Unit(benchmark::kMillisecond);

}  // namespace
