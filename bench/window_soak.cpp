// Plays whole games through the real window with real X input and prints the
// program's resident memory as the games go by.
//
//   quillmoor-window-soak [--games N] [--every N] [--seed N]
//
// It builds the game's window with the real message boxes and plays the human
// seat by sending pointer clicks and the Return key through the X server
// (XTEST), as a person's input arrives: one input at a time, each once the
// window shows the effect of the one before. Needs an X display;
// bench/window_soak.sh runs it under Xvfb.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "app/dialogs.h"
#include "app/tfrm_main.h"
#include "game/random_source.h"
#include "resident_memory.h"
#include "x_test_input.h"

namespace quillmoor {
namespace {

constexpr int kMaxGames = 1'000'000;
constexpr int kMaxSeed = 1'000'000'000;
// An input whose effect has not shown after this long is sent again, a few
// times, before the soak gives up.
constexpr qint64 kResendMs = 1000;
constexpr int kMaxResends = 10;
// The point of a card of the hand that no later card covers.
constexpr QPoint kInCardBand{5, 40};

// What the soak looks at to see that its last input took effect.
struct Observation {
  QWidget* modal = nullptr;
  bool in_play = false;
  int cur_player = 0;
  int pile_count = 0;
  int pass_count = 0;
  unsigned selected = 0;
  PlayButtons buttons;
  friend bool operator==(const Observation&, const Observation&) = default;
};

class SoakPlayer {
 public:
  SoakPlayer(TfrmMain& window, XTestInput& input, int games, int every)
      : window_(window), input_(input), games_(games), every_(every) {}

  // One look at the window, and at most one input.
  void step();
  bool failed() const { return failed_; }

 private:
  Observation observe() const;
  // False when nothing is to be done yet.
  bool act(const Observation& now);
  void human_turn(const Observation& now);
  void click_button(const char* name);
  void report() const;

  TfrmMain& window_;
  XTestInput& input_;
  const int games_;
  const int every_;
  int started_ = 0;
  int finished_ = 0;
  long boxes_ = 0;
  long inputs_ = 0;
  // The last slot the human tried in this turn.
  int tried_slot_ = 0;
  bool waiting_ = false;
  int resends_ = 0;
  bool failed_ = false;
  Observation before_;
  QElapsedTimer since_input_;
  QElapsedTimer since_start_;
};

Observation SoakPlayer::observe() const {
  const GameState& s = window_.game().state();
  Observation o;
  o.modal = QApplication::activeModalWidget();
  o.in_play = s.in_play();
  o.cur_player = s.cur_player;
  o.pile_count = s.pile_count;
  o.pass_count = s.pass_count;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (s.players[kHumanSeat].cards[slot].selected) o.selected |= 1u << slot;
  o.buttons = window_.game().play_buttons();
  return o;
}

void SoakPlayer::step() {
  if (failed_) return;
  if (!since_start_.isValid()) {
    since_start_.start();
    report();
  }
  const Observation now = observe();
  if (waiting_ && now == before_) {
    if (since_input_.elapsed() < kResendMs) return;
    if (++resends_ > kMaxResends) {
      std::fprintf(stderr, "error: the window stopped answering input in game %d\n", started_);
      failed_ = true;
      QCoreApplication::exit(1);
      return;
    }
  } else {
    resends_ = 0;
  }
  if (!act(now)) return;
  ++inputs_;
  before_ = now;
  waiting_ = true;
  since_input_.start();
}

bool SoakPlayer::act(const Observation& now) {
  if (now.modal != nullptr) {
    // A key reaches the box only once the box has the keyboard focus.
    if (QApplication::activeWindow() != now.modal) return false;
    if (resends_ == 0) ++boxes_;
    input_.press_return();
  } else if (!now.in_play) {
    if (started_ > finished_) {
      ++finished_;
      if (finished_ % every_ == 0 || finished_ == 10 || finished_ == games_) report();
    }
    if (finished_ == games_) {
      QCoreApplication::quit();
      return false;
    }
    ++started_;
    click_button("butStartPlay");
  } else if (now.buttons.cont) {
    click_button("butCont");
  } else if (now.buttons.play) {
    human_turn(now);
  } else {
    return false;
  }
  return true;
}

// The human lays single cards: the lowest held card that may beat the table,
// the next one up after a refusal, and passes when none is left to try.
void SoakPlayer::human_turn(const Observation& now) {
  if (now.selected != 0) {
    click_button("butPlay");
    return;
  }
  const GameState& s = window_.game().state();
  const TPlayer& human = s.players[kHumanSeat];
  if (before_.cur_player != kHumanSeat || before_.pile_count != now.pile_count) tried_slot_ = 0;
  const bool control = now.pass_count == kControlPassCount;
  for (int slot = tried_slot_ + 1; slot <= kSlots; ++slot) {
    if (human.gone[slot]) continue;
    if (!control && !(s.table_kind == single && beats(human.cards[slot], s.table_set[1]))) continue;
    tried_slot_ = slot;
    const CardImage* card = window_.card_image(kSlots * (kHumanSeat - 1) + slot);
    // The card is clicked where a person would, through whatever lies on top.
    input_.click_at(window_.centralWidget()->mapToGlobal(card->geometry().topLeft() + kInCardBand));
    return;
  }
  click_button("butPass");
}

void SoakPlayer::click_button(const char* name) {
  const auto* button = window_.findChild<QPushButton*>(QLatin1String(name));
  input_.click_at(button->mapToGlobal(button->rect().center()));
}

void SoakPlayer::report() const {
  std::printf("games %7d  rss_kib %7ld  boxes %8ld  inputs %9ld  seconds %7.1f\n", finished_,
              resident_kib(getpid()), boxes_, inputs_,
              static_cast<double>(since_start_.elapsed()) / 1000);
  std::fflush(stdout);
}

bool parse_count(std::string_view text, int highest, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= 1 && out <= highest;
}

}  // namespace
}  // namespace quillmoor

int main(int argc, char* argv[]) {
  using namespace quillmoor;
  int games = 1000;
  int every = 100;
  int seed = 1;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view flag(argv[i]);
    int* value = flag == "--games" ? &games : flag == "--every" ? &every : nullptr;
    if (flag == "--seed") value = &seed;
    if (value == nullptr || i + 1 >= argc ||
        !parse_count(argv[i + 1], value == &seed ? kMaxSeed : kMaxGames, *value)) {
      std::fprintf(stderr, "usage: %s [--games 1..%d] [--every 1..%d] [--seed 1..%d]\n", argv[0],
                   kMaxGames, kMaxGames, kMaxSeed);
      return 2;
    }
  }
  // The point is the X platform's own input and windows.
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Quillmoor for Win95"));
  XTestInput input;
  if (!input.error().empty()) {
    std::fprintf(stderr, "error: %s\n", input.error().c_str());
    return 1;
  }
  SeededRandom random(static_cast<std::uint64_t>(seed));
  QtDialogs dialogs;
  TfrmMain window(random, dialogs);
  window.show();
  SoakPlayer player(window, input, games, every);
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, [&player] { player.step(); });
  ticks.start(1);
  const int status = QApplication::exec();
  return player.failed() ? 1 : status;
}
