// The matrix window's drawing on a large matrix, and the program's start up to the frame on the
// screen, on the offscreen platform.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>
#include <random>

#include "app/frame/mat_frame.h"
#include "gui/frame/frame_host.h"
#include "gui/frame/mat_frame_window.h"
#include "gui/matwin/mat_win.h"
#include "gui/toolkit/gui_host.h"

namespace tabulo {
namespace {

// One frame over a model holding a 1000 x 1000 real matrix under A, its window shown.
struct LargeWindow {
  GuiHost gui;
  FrameHost host{gui};
  MatFrame model{host};
  std::unique_ptr<TMatFrame> frame;
  TMatWin* window = nullptr;

  LargeWindow() {
    frame = std::make_unique<TMatFrame>(model, host);
    host.SetFrame(frame.get());
    TMatData m;
    MakeMatrix(m, mkReal, 1000, 1000);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-1000, 1000);
    for (TCplx& z : m.entries) z.re = value(random);
    MatrixDocument* d = model.StoreMatrix(mkReal, 1, std::move(m)).document;
    window = frame->WindowOf(*d);
    window->resize(1000, 700);
    window->show();
    QApplication::processEvents();
  }
  ~LargeWindow() { host.SetFrame(nullptr); }
};

LargeWindow& Large() {
  static LargeWindow* w = new LargeWindow;
  return *w;
}

void BM_RepaintPartOfALargeMatrix(benchmark::State& state) {
  TMatWin& w = *Large().window;
  for (auto _ : state) {
    w.MarkPictureDirty();
    w.gridArea()->repaint();
  }
  state.counters["entries_shown"] =
      double(w.document().visibleRows) * double(w.document().visibleColumns);
}
BENCHMARK(BM_RepaintPartOfALargeMatrix)->Unit(benchmark::kMillisecond);

void BM_ScrollALargeMatrixByAPage(benchmark::State& state) {
  TMatWin& w = *Large().window;
  QScrollBar* bar = w.verticalBar();
  for (auto _ : state) {
    int next = bar->value() + bar->pageStep();
    bar->setValue(next > bar->maximum() ? 0 : next);
    w.gridArea()->repaint();
  }
}
BENCHMARK(BM_ScrollALargeMatrixByAPage)->Unit(benchmark::kMillisecond);

void BM_StartToFrameShown(benchmark::State& state) {
  for (auto _ : state) {
    GuiHost gui;
    FrameHost host(gui);
    MatFrame model(host);
    TMatFrame frame(model, host);
    host.SetFrame(&frame);
    frame.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(frame.isVisible());
    host.SetFrame(nullptr);
  }
}
BENCHMARK(BM_StartToFrameShown)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tabulo

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The frame writes its settings file when it ends; keep it out of the user's folder.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
