// A TfrmMain shown on the offscreen platform, with dialogs answered by the
// test and deals made deterministic by a seeded random source.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QEvent>
#include <QPushButton>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/dialogs.h"
#include "app/hall_of_fame_dialog.h"
#include "app/tfrm_main.h"
#include "deal_seeds.h"
#include "position_builder.h"

namespace quillmoor::testing {

// Records what the window would show and answers the Yes/No question as told;
// the clipboard is the real one. while_open, when set, runs while a box is
// open, as input that arrives before it closes.
class ScriptedDialogs : public QtDialogs {
 public:
  void show_message(QWidget* parent, const QString& text, const QString& description) override;
  bool ask_yes_no(QWidget* parent, const QString& text) override;

  std::vector<QString> messages;
  std::vector<QString> descriptions;  // the accessible one of each message
  std::vector<QString> questions;
  bool answer_yes = false;
  std::function<void()> while_open;
};

using testing::seed_with_starter;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds and shows the window; the seed fixes every deal it makes. Its
  // settings last as long as it, unless a store is given.
  void open_window(std::uint64_t seed = 1);
  void open_window(SettingsStore& settings, std::uint64_t seed = 1);
  // Start Play with a deal that the given seat opens.
  void start_game_opened_by(int starter);
  // Start Play, then the human to move over a single three (3/3), with no
  // control and Pass enabled, holding 5/4 9/4 12/4.
  void start_at_humans_turn_after_a_single();
  // The human to move with one card left, 5/2, which beats the single 3/3
  // on the table and wins.
  void load_humans_last_card();
  // Runs `inside` while the Hall of Fame box is open, after `open` opened
  // it; the box must be closed by then. Returns whether it opened.
  bool with_hall_of_fame_box(const std::function<void()>& open,
                             const std::function<void(HallOfFameDialog&)>& inside);
  // Replaces the game with a position, keeping the table laid out by the
  // last Start Play, and redraws every seat.
  void load(const PositionSetup& written, bool cheat_mode = false);

  // Makes the client area the table at that zoom plus the band of spare
  // pixels; back to the designed size.
  void zoom_to(qreal zoom, QSize band = QSize(0, 0));
  void back_to_designed();
  QSize designed_client() const { return window->zoom().designed_size(); }

  template <class T>
  T* control(const char* name) const {
    T* found = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QPushButton* button(const char* name) const { return control<QPushButton>(name); }
  QAction* action(const char* name) const { return control<QAction>(name); }
  void click(QWidget* widget) const;
  // A key pressed and released on the keyboard, as the window system hands
  // it to the control with the focus: a fresh press, well after the last.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // One key event with the given time stamp, to the control with the focus.
  void send_key(QEvent::Type type, Qt::Key key, quint64 timestamp,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
  // The time stamps of keys, in milliseconds: a person presses a key about
  // every half second and holds it a tenth of a second.
  static constexpr quint64 kKeyPause = 500;
  static constexpr quint64 kKeyHeld = 100;
  quint64 key_clock = 1000;
  QWidget* focused() const { return window->focusWidget(); }
  // The slot of the human's card that has the focus, 0 if none has.
  int focused_slot() const;
  // A point of the visible band of the human's card of that slot, in the
  // client area's coordinates.
  QPoint card_band_point(int slot) const;
  // Clicks the human's card of that slot where a person would: at a point of
  // its visible band, through whatever control lies on top there.
  void click_card(int slot) const;
  // The slot of a card that the seat still holds.
  int slot_of(int seat, std::string_view card_text) const;
  CardImage* card(int seat, int slot) const {
    return window->card_image(kSlots * (seat - 1) + slot);
  }
  const GameState& state() const { return window->game().state(); }
  // Whole games, clicked through from Start Play to the winner. The human
  // lays single cards only, trying its held cards from the lowest up and
  // passing when none is accepted. Returns the number of clicks on Play,
  // Pass or Continue the game took; human_turns counts the turns the human
  // took.
  int play_to_the_end();
  void human_turn();
  int human_turns = 0;
  // A game is over: the winner's message was the last, the title screen is
  // up and the table hidden.
  void expect_title_screen_with_winner() const;

  ScriptedDialogs dialogs;
  // The computer seats' paces at their times multiplied by this.
  double pace_time_scale = 1.0;
  // Where the window looks for card decks.
  QString deck_folder = default_deck_folder();
  std::optional<SeededRandom> random;
  std::unique_ptr<TfrmMain> window;
};

}  // namespace quillmoor::testing
