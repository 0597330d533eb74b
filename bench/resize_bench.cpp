// What one step of resizing the window costs at zoom 3: the table laid out
// again, its fonts and pictures scaled, and the whole window painted, as a
// drag of the window's edge does at every new size. Runs on Qt's offscreen
// platform unless another is chosen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>

#include "app/dialogs.h"
#include "app/tfrm_main.h"
#include "game/random_source.h"

namespace {

using namespace quillmoor;

// The window of a game in play at zoom 3, then a step of one or two pixels
// wider and taller and back, so every step is a new zoom and a new size for
// each card.
void BM_ResizeStepAtZoomThree(benchmark::State& state) {
  SeededRandom random(1);
  QtDialogs dialogs;
  TfrmMain window(random, dialogs);
  window.show();
  window.findChild<QPushButton*>(QStringLiteral("butStartPlay"))->click();
  QCoreApplication::processEvents();
  const QSize at_three = window.zoom().designed_size() * 3 + QSize(0, window.menuBar()->height());
  const QSize steps[] = {at_three, at_three + QSize(2, 1), at_three + QSize(1, 3)};
  std::size_t step = 0;
  for (auto _ : state) {
    window.resize(steps[step]);
    QCoreApplication::processEvents();
    window.repaint();
    step = (step + 1) % std::size(steps);
  }
  if (window.zoom().zoom() < 3) state.SkipWithError("the table is not at zoom 3");
}
BENCHMARK(BM_ResizeStepAtZoomThree)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
