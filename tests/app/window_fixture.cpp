/*
 * Drives the main window with simulated clicks and key events and reads the game state behind it
 * to see what they did. Opening a window seeds the random source first, then builds the window on
 * that source and on the scripted dialogs, so both have to outlive it. A position is loaded over a
 * game already laid out, because the screen areas come from the live state. Whole games alternate
 * Continue clicks with human turns until play ends, and the messages the dialogs recorded on the
 * way are what the final check reads.
 */
#include "window_fixture.h"

#include <QtTest/qtestspontaneevent.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "english/recording_display.h"

namespace quillmoor::testing {

void ScriptedDialogs::show_message(QWidget*, const QString& text, const QString& description) {
  messages.push_back(text);
  descriptions.push_back(description);
  if (while_open) while_open();
}

bool ScriptedDialogs::ask_yes_no(QWidget*, const QString& text) {
  questions.push_back(text);
  // Runs before the answer is read, so the hook can still change answer_yes for the question that
  // is open.
  if (while_open) while_open();
  return answer_yes;
}

void WindowTest::SetUp() {
  qunsetenv("QUILLMOOR_CONTACT_EMAIL");
}

// Nothing the test opened may outlive the window.
void WindowTest::TearDown() {
  // The window goes first, so that whatever is still visible below is a stray and not the window
  // itself.
  window.reset();
  for (QWidget* widget : QApplication::topLevelWidgets())
    EXPECT_FALSE(widget->isVisible()) << "stray window " << widget->objectName().toStdString();
}

void WindowTest::open_window(std::uint64_t seed) {
  random.emplace(seed);
  window = std::make_unique<TfrmMain>(
      *random, dialogs,
      WindowSetup{.deck_folder = deck_folder, .pace_time_scale = pace_time_scale});
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // Qt reports a focus widget only while a window of the application is active, and the key
  // helpers send to that widget.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void WindowTest::open_window(SettingsStore& settings, std::uint64_t seed) {
  random.emplace(seed);
  window = std::make_unique<TfrmMain>(
      *random, dialogs,
      WindowSetup{
          .settings = &settings, .deck_folder = deck_folder, .pace_time_scale = pace_time_scale});
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void WindowTest::start_at_humans_turn_after_a_single() {
  start_game_opened_by(kHumanSeat);
  load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "5/4 9/4 12/4"},
        .table = "3/3",
        .table_kind = single,
        .pass_count = 1,
        .pass_log = "3",
        .cur_player = kHumanSeat});
}

// Opens no window and starts no game, so the caller must have done both. The human's hand is the
// fourth entry of held.
void WindowTest::load_humans_last_card() {
  load({.held = {"3/2", "4/2", "6/2", "5/2"},
        .table = "3/3",
        .table_kind = single,
        .pass_count = 3,
        .cur_player = kHumanSeat});
}

bool WindowTest::with_hall_of_fame_box(const std::function<void()>& open,
                                       const std::function<void(HallOfFameDialog&)>& inside) {
  bool opened = false;
  // Queued before open() because a modal box keeps open() from returning until it closes; the
  // timer fires inside the box's own event loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<HallOfFameDialog*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    opened = true;
    inside(*box);
    if (box->isVisible()) {
      ADD_FAILURE() << "the box is still open";
      // Without this open() would never return and the test would hang instead of failing.
      box->reject();
    }
  });
  open();
  // The offscreen platform gives the window no activation back when a
  // modal box closes; a window manager would.
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  return opened;
}

void WindowTest::start_game_opened_by(int starter) {
  open_window(seed_with_starter(starter));
  click(button("butStartPlay"));
  ASSERT_TRUE(state().in_play());
}

void WindowTest::load(const PositionSetup& written, bool cheat_mode) {
  GameState position = make_position(written);
  // A reference to the live state, so the areas must be copied out of it before load_position
  // replaces that state.
  const GameState& laid_out = state();
  for (int seat = 1; seat <= kSeats; ++seat) {
    position.players[seat].area = laid_out.players[seat].area;
    position.players[seat].horizontal = laid_out.players[seat].horizontal;
  }
  position.table_area = laid_out.table_area;
  position.shown_card = laid_out.shown_card;
  position.cheat_mode = cheat_mode;
  window->game().load_position(position);
  ASSERT_EQ(window->game().consistency_error(), "");
  for (int seat = 1; seat <= kSeats; ++seat) window->update_play_screen(seat, 0);
  window->update_playmenu();
}

void WindowTest::zoom_to(qreal zoom, QSize band) {
  const QSize table = device_rect({QPoint(), designed_client()}, zoom).size();
  // The menu bar takes its height from the window, not from the central widget, so it is added on
  // top of the wanted client size.
  window->resize(table + band + QSize(0, window->menuBar()->height()));
  QCoreApplication::processEvents();
  ASSERT_EQ(window->centralWidget()->size(), table + band);
  ASSERT_DOUBLE_EQ(window->zoom().zoom(), zoom);
}

void WindowTest::back_to_designed() {
  window->resize(designed_client() + QSize(0, window->menuBar()->height()));
  QCoreApplication::processEvents();
  ASSERT_EQ(window->zoom().zoom(), 1);
}

int WindowTest::slot_of(int seat, std::string_view card_text) const {
  // Qualified because the member card(seat, slot) hides the function that parses a card's text.
  const TCard wanted = quillmoor::testing::card(card_text);
  for (int j = 1; j <= kSlots; ++j)
    if (!state().players[seat].gone[j] && same_card(state().players[seat].cards[j], wanted))
      return j;
  ADD_FAILURE() << card_text << " is not held by seat " << seat;
  // A valid slot even after the failure, so callers that index the cards with it stay in range.
  return 1;
}

void WindowTest::click(QWidget* widget) const {
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton);
}

void WindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // The clock starts at 1000 and runs on through the test: the first key goes down at 1500 and up
  // at 1600, the second goes down at 2000.
  key_clock += kKeyPause;
  send_key(QEvent::KeyPress, key, key_clock, modifiers);
  send_key(QEvent::KeyRelease, key, key_clock + kKeyHeld, modifiers);
}

void WindowTest::send_key(QEvent::Type type, Qt::Key key, quint64 timestamp,
                          Qt::KeyboardModifiers modifiers) const {
  // Looked up anew for each event, so when a press moves the focus, its release goes to the
  // control that now has it.
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) target = window.get();
  QKeyEvent event(type, key, modifiers);
  event.setTimestamp(timestamp);
  QSpontaneKeyEvent::setSpontaneous(&event);
  QApplication::sendEvent(target, &event);
}

int WindowTest::focused_slot() const {
  for (int j = 1; j <= kSlots; ++j)
    if (focused() == card(kHumanSeat, j)) return j;
  return 0;
}

QPoint WindowTest::card_band_point(int slot) const {
  return card(kHumanSeat, slot)->geometry().topLeft() + QPoint(5, 40);
}

void WindowTest::click_card(int slot) const {
  const QPoint in_band = card_band_point(slot);
  QWidget* target = window->centralWidget()->childAt(in_band);
  ASSERT_NE(target, nullptr);
  // mouseClick wants a point in the target's own coordinates: client point (105, 340) on a control
  // at (100, 300) becomes (5, 40).
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window->centralWidget(), in_band));
}

void WindowTest::human_turn() {
  ++human_turns;
  const std::size_t refusals = dialogs.messages.size();
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (state().players[kHumanSeat].gone[slot]) continue;
    click_card(slot);
    click(button("butPlay"));
    // An accepted card shows as the turn moving on or, if it was the last one, as the game ending.
    // Otherwise the card was refused and the next slot is tried.
    if (!state().in_play() || state().cur_player != kHumanSeat) return;
  }
  // Drops the messages of the refused tries, leaving the list as it was when the turn began.
  dialogs.messages.resize(refusals);
  ASSERT_TRUE(button("butPass")->isEnabled()) << "human in control yet no single accepted";
  click(button("butPass"));
  ASSERT_NE(state().cur_player, kHumanSeat) << "human can neither play nor pass";
}

int WindowTest::play_to_the_end() {
  human_turns = 0;
  click(button("butStartPlay"));
  int steps = 0;
  // The cap ends a game that never finishes; the count returned is then 2000, which a caller can
  // test for. A whole human turn is one step, however many cards were refused in it.
  while (state().in_play() && steps < 2000) {
    ++steps;
    if (button("butCont")->isEnabled()) {
      click(button("butCont"));
    } else if (button("butPlay")->isEnabled()) {
      human_turn();
      // A failed ASSERT leaves only the function it stands in, so the loop has to stop itself.
      if (::testing::Test::HasFatalFailure()) return steps;
    } else {
      ADD_FAILURE() << "no play button enabled during the game";
      return steps;
    }
    if (state().in_play()) {
      EXPECT_EQ(window->game().consistency_error(), "");
    }
  }
  return steps;
}

void WindowTest::expect_title_screen_with_winner() const {
  ASSERT_FALSE(state().in_play());
  ASSERT_FALSE(dialogs.messages.empty());
  // Seats count from 1, so 0 means that no seat has played all its kSlots cards.
  int winner = 0;
  for (int seat = 1; seat <= kSeats; ++seat)
    if (state().players[seat].num_played == kSlots) winner = seat;
  ASSERT_NE(winner, 0);
  EXPECT_EQ(dialogs.messages.back(), QStringLiteral("Player %1 wins.").arg(winner));
  EXPECT_TRUE(control<QWidget>("pnlTitle")->isVisible());
  EXPECT_TRUE(control<QWidget>("grpMainMenu")->isVisible());
  EXPECT_FALSE(control<QWidget>("grpPlayMenu")->isVisible());
  for (int k = 1; k <= kCardImages; ++k) EXPECT_FALSE(window->card_image(k)->isVisible()) << k;
  for (int i = 1; i <= kMaxSetSize; ++i) EXPECT_FALSE(window->table_image(i)->isVisible()) << i;
  for (int i = 1; i <= kSeats; ++i) EXPECT_FALSE(window->name_label(i)->isVisible()) << i;
}

}  // namespace quillmoor::testing
