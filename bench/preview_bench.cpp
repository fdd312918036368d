// The preview's figures at 1,000 gadgets and their baseline; dehnwerk_bench
// runs them with the others and prints them in its table.
#include "bench/bench_inputs.h"
#include "model/form.h"
#include "preview/preview_scene.h"
#include "project/project_load.h"
#include "ui/preview/preview_canvas.h"
#include "ui/preview/preview_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The drawing area of a preview window, as the window holds it.
dw::PreviewCanvas& Canvas(dw::PreviewWindow& window) {
    return *window.findChild<dw::PreviewCanvas*>(QStringLiteral("PreviewCanvas"));
}

// The 1,000-line form of the inputs with the random marks of its project.
const dw::Form& Loaded() {
    static const dw::Form form =
        dw::LoadProjectFile(QString::fromStdString(dw::bench::InputFolder() + "/project_1000.dwkp")).marked;
    return form;
}

// A drag of the window's corner: from next to the designed 1200 x 900 in to
// about 700 x 500 and out again, every size another than the one before.
std::vector<QSize> DragSizes() {
    std::vector<QSize> sizes;
    for (int i = 0; i < 100; ++i) {
        const double t = i < 50 ? i / 49.0 : (99 - i) / 49.0;
        const int step = 1 + (i & 1);
        sizes.emplace_back(1200 - int(std::lround(500 * t)) - step, 900 - int(std::lround(400 * t)) - step);
    }
    return sizes;
}

// The same rectangles the preview places, drawn plainly: an outline and a fill each.
void BM_PlainRectangles(benchmark::State& state) {
    const dw::Form& form = Loaded();
    dw::PreviewScene scene;
    scene.load(form.records, form.window);
    const std::vector<QSize> sizes = DragSizes();
    std::vector<std::vector<QRect>> rects;
    for (const QSize& size : sizes) {
        scene.layout(size.width(), size.height());
        std::vector<QRect>& at = rects.emplace_back();
        const QRect bound(-64, -64, size.width() + 128, size.height() + 128);
        for (qsizetype i = 0; i < scene.size(); ++i) {
            const dw::GadgetRect& r = scene.rect(i);
            const std::int64_t right = std::min<std::int64_t>(r.right(), bound.right() + 1);
            const std::int64_t bottom = std::min<std::int64_t>(r.bottom(), bound.bottom() + 1);
            const int x = int(std::max<std::int64_t>(r.x, bound.left()));
            const int y = int(std::max<std::int64_t>(r.y, bound.top()));
            if (right > x && bottom > y)
                at.emplace_back(x, y, int(right - x), int(bottom - y));
        }
    }
    QImage image(1200, 900, QImage::Format_ARGB32_Premultiplied);
    std::size_t k = 0;
    for (auto _ : state) {
        const std::vector<QRect>& at = rects[k++ % rects.size()];
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.setBrush(QColor(224, 224, 224));
        for (const QRect& r : at)
            painter.drawRect(r);
    }
}

// The drawing area alone, made another size and painted: placing, problems and every gadget.
void BM_PreviewRepaint(benchmark::State& state) {
    const dw::Form& form = Loaded();
    dw::PreviewScene scene;
    QWidget holder;  // a shown parent, so that a resize reaches the canvas at once
    holder.resize(1200, 900);
    auto* canvas = new dw::PreviewCanvas(scene, &holder);
    scene.load(form.records, form.window);
    canvas->sceneChanged(true);
    holder.show();
    const std::vector<QSize> sizes = DragSizes();
    QImage image(1200, 900, QImage::Format_ARGB32_Premultiplied);
    canvas->render(&image);  // the looks are made on the first paint
    std::size_t k = 0;
    for (auto _ : state) {
        canvas->resize(sizes[k++ % sizes.size()]);
        canvas->render(&image);
    }
    if (scene.size() < 1000)
        state.SkipWithError("the project did not load");
}

// The whole window dragged through 100 sizes: each time its layout, the bar and a
// full repaint. The figure is the median of the 100 sizes.
void BM_PreviewDrag(benchmark::State& state) {
    const dw::Form& form = Loaded();
    dw::PreviewWindow window;
    window.showForm(form, QStringLiteral("form_1000.pbf"));
    window.show();
    QCoreApplication::processEvents();
    const int bar = window.height() - Canvas(window).height();
    const std::vector<QSize> sizes = DragSizes();
    std::vector<double> perSize;
    for (auto _ : state) {
        perSize.clear();
        for (const QSize& size : sizes) {
            QElapsedTimer clock;
            clock.start();
            window.resize(size.width(), size.height() + bar);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            window.repaint();
            perSize.push_back(clock.nsecsElapsed() / 1e6);
            if (Canvas(window).size() != size)
                state.SkipWithError("the drawing area did not follow the window");
            QCoreApplication::processEvents();
        }
        std::sort(perSize.begin(), perSize.end());
        state.SetIterationTime(perSize[perSize.size() / 2] / 1e3);
    }
}

BENCHMARK(BM_PlainRectangles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewDrag)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
