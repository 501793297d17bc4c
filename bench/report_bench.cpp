// Recording a report page and painting it at printer resolution.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "bench_application.h"
#include "platform/page_recorder.h"
#include "platform/qt/page_painter.h"

namespace {

// The printable area of an A4 sheet with the usual 10-pt margins.
const QSizeF kPrintableTwips(11499, 16438);

// A full page: 60 print statements (flowing and positioned, 11 and 10 pt) and 40 lines.
platform::PageRecorder recordPage() {
    platform::PageRecorder page;
    for (int i = 0; i < 5; ++i) page.print();
    page.print({"          ", "§２．安定計算"});
    for (int i = 0; i < 24; ++i)
        page.print({"                ", "滑 動 安 全 率      F=RH/ΣH=", "123.456", "/", "45.678", "=",
                    "2.703", " ≧ 1.5  ∴ O.K"});
    page.setFontSize(10);
    for (int i = 0; i < 30; ++i) {
        page.setCurrentX(i % 2 ? 4950 : 2100);
        page.setCurrentY(9000 + (i / 2) * 300);
        page.print({i % 2 ? "12.3456" : "0.350×4.200＝"});
    }
    page.setFontSize(11);
    for (int i = 0; i < 40; ++i) {
        page.setDrawStyle(i % 3 == 0 ? platform::kDotted : platform::kSolid);
        if (i % 2)
            page.line(900, 8900 + i * 150, 6000, 8900 + i * 150);
        else
            page.line(900 + i * 100, 8900, 900 + i * 100, 14900);
    }
    return page;
}

void BM_RecordPage(benchmark::State& state) {
    for (auto _ : state) {
        platform::PageRecorder page = recordPage();
        benchmark::DoNotOptimize(page.displayList().data());
    }
}
BENCHMARK(BM_RecordPage);

// A new white 300-dpi page image with the page painted on it.
void BM_RenderPage300Dpi(benchmark::State& state) {
    bench::ensureApplication();
    const platform::PageRecorder page = recordPage();
    for (auto _ : state) {
        QImage image = platform::qt::renderPage(page.displayList(), kPrintableTwips, 300);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RenderPage300Dpi)->Unit(benchmark::kMillisecond);

// Painting alone, on an image that already exists.
void BM_PaintPage300Dpi(benchmark::State& state) {
    bench::ensureApplication();
    const platform::PageRecorder page = recordPage();
    const QSizeF pixels = kPrintableTwips * (300.0 / 1440);
    QImage image(pixels.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&image);
        platform::qt::paintDisplayList(painter, page.displayList(), QRectF(QPointF(0, 0), pixels),
                                       kPrintableTwips);
    }
}
BENCHMARK(BM_PaintPage300Dpi)->Unit(benchmark::kMillisecond);

}  // namespace
