// What it costs to render the table's pictures at a device pixel ratio: all
// that a move to a screen of another ratio renders again. The ratio is the
// argument in hundredths.
#include <benchmark/benchmark.h>

#include "app/card_pictures.h"

namespace {

using namespace quillmoor;

constexpr QSize kLying{75, 53};

// The human's 13 faces, three computer hands of backs (two of them lying) and
// five centre faces drawn onto blanks.
void BM_RenderTable(benchmark::State& state) {
  const qreal ratio = static_cast<qreal>(state.range(0)) / 100;
  std::vector<CardPicture> pictures;
  for (int value = 3; value <= 15; ++value)
    pictures.push_back(face_picture(kUprightCard, make_card(value, 2)));
  for (int j = 0; j < 13; ++j) {
    pictures.push_back(back_picture(kLying));
    pictures.push_back(back_picture(kUprightCard));
    pictures.push_back(back_picture(kLying));
  }
  for (int suit = 1; suit <= 4; ++suit)
    pictures.push_back(face_picture(kUprightCard, make_card(9, suit)));
  pictures.push_back(face_picture(kUprightCard, make_card(10, 1)));
  for (auto _ : state)
    for (const CardPicture& picture : pictures)
      benchmark::DoNotOptimize(render_picture(picture, ratio));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pictures.size()));
}
BENCHMARK(BM_RenderTable)->Arg(100)->Arg(150)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

// The glyphs are resources of the window's library, registered by hand here.
int main(int argc, char** argv) {
  Q_INIT_RESOURCE(quillmoor);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
