// What one step of resizing the window costs at zoom 3 and on a screen of
// 2560 x 1600: the table laid out again, its fonts and pictures scaled, and
// the whole window painted, as a drag of the window's edge does at every new
// size. Runs on Qt's offscreen platform unless another is chosen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>

#include "app/dialogs.h"
#include "app/tfrm_main.h"
#include "game/random_source.h"

namespace {

using namespace quillmoor;

// The window of a game in play, resized step by step from zoom 3 to 3.6 in
// steps of a thousandth, and back to 3 after that: every step is a new zoom,
// so new sizes of every card, label and font, as a drag of the window's edge
// gives.
void BM_ResizeStepAtZoomThree(benchmark::State& state) {
  SeededRandom random(1);
  QtDialogs dialogs;
  TfrmMain window(random, dialogs);
  window.show();
  window.findChild<QPushButton*>(QStringLiteral("butStartPlay"))->click();
  QCoreApplication::processEvents();
  const QSize designed = window.zoom().designed_size();
  const QSize menu(0, window.menuBar()->height());
  int step = 0;
  for (auto _ : state) {
    window.resize(designed * (3 + step / 1000.0) + menu);
    QCoreApplication::processEvents();
    window.repaint();
    step = (step + 1) % 600;
  }
  if (window.zoom().zoom() < 3) state.SkipWithError("the table is not at zoom 3");
}
BENCHMARK(BM_ResizeStepAtZoomThree)->Unit(benchmark::kMillisecond);

// The window of a game in play, 2560 x 1600 pixels and a pixel less in each
// direction at every step, down to 2541 x 1581 and back: every step is a new
// zoom, about 3.45, so new sizes of every card, label and font. The cards are
// drawn as designed, or from the installed deck of that folder name.
void resize_steps_at_2560x1600(benchmark::State& state, const QString& deck_id) {
  SeededRandom random(1);
  QtDialogs dialogs;
  TfrmMain window(random, dialogs);
  window.set_card_faces(deck_id);
  if (window.card_faces() != deck_id) {
    state.SkipWithError("the card deck is not installed");
    return;
  }
  window.show();
  window.findChild<QPushButton*>(QStringLiteral("butStartPlay"))->click();
  QCoreApplication::processEvents();
  QSize asked;
  int step = 0;
  for (auto _ : state) {
    asked = QSize(2560, 1600) - QSize(step, step);
    window.resize(asked);
    QCoreApplication::processEvents();
    window.repaint();
    step = (step + 1) % 20;
  }
  if (window.size() != asked) state.SkipWithError("the window did not take the size asked for");
}

void BM_ResizeStepAt2560x1600(benchmark::State& state) {
  resize_steps_at_2560x1600(state, QStringLiteral("designed"));
}
BENCHMARK(BM_ResizeStepAt2560x1600)->Unit(benchmark::kMillisecond);

// The same with the cards drawn from an SVG deck: the simple Standard deck,
// Oxygen, and Dondorf, the largest drawing of Debian's decks.
void BM_ResizeStepAt2560x1600WithDeck(benchmark::State& state, const char* deck_id) {
  resize_steps_at_2560x1600(state, QLatin1String(deck_id));
}
BENCHMARK_CAPTURE(BM_ResizeStepAt2560x1600WithDeck, standard, "svg-standard")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ResizeStepAt2560x1600WithDeck, oxygen, "svg-oxygen")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ResizeStepAt2560x1600WithDeck, dondorf, "svg-dondorf")
    ->Unit(benchmark::kMillisecond);

// What the pause after a drag costs with a deck: the window of a game in play
// from 2560 x 1600 a pixel less in each direction at every step, down to
// 2161 x 1201, each size new to the deck's pictures (more sizes than they
// keep), and every card rendered for its size before the window is painted.
void BM_DeckCardsRenderedForANewSizeAt2560x1600(benchmark::State& state, const char* deck_id) {
  SeededRandom random(1);
  QtDialogs dialogs;
  TfrmMain window(random, dialogs);
  window.set_card_faces(QLatin1String(deck_id));
  if (window.card_faces() != QLatin1String(deck_id)) {
    state.SkipWithError("the card deck is not installed");
    return;
  }
  window.show();
  window.findChild<QPushButton*>(QStringLiteral("butStartPlay"))->click();
  QCoreApplication::processEvents();
  const QList<CardImage*> cards = window.findChildren<CardImage*>();
  int step = 0;
  for (auto _ : state) {
    window.resize(QSize(2560, 1600) - QSize(step, step));
    QCoreApplication::processEvents();
    window.repaint();
    for (CardImage* card : cards) card->finish_picture();
    window.repaint();
    step = (step + 1) % 400;
  }
}
BENCHMARK_CAPTURE(BM_DeckCardsRenderedForANewSizeAt2560x1600, standard, "svg-standard")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeckCardsRenderedForANewSizeAt2560x1600, oxygen, "svg-oxygen")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeckCardsRenderedForANewSizeAt2560x1600, dondorf, "svg-dondorf")
    ->Unit(benchmark::kMillisecond);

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
