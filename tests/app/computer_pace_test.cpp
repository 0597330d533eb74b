// Options > Computer seats: the computer seats wait for Continue, as they
// always did, or move on their own at a pace. On their own they make
// exactly the moves Continue makes, and they hold still while a box or a
// menu is open, while the window is minimised and on the human's turn.
#include <QAccessible>
#include <QActionGroup>
#include <QDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>

#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

constexpr char kAbout[] =
    "How the computer seats take their turns: each at a press of Continue, or one after another "
    "on their own";

struct PaceItem {
  const char* name;
  const char* caption;
  ComputerPace pace;
  int delay_ms;
};

constexpr PaceItem kItems[] = {
    {"mnuComputerSeatsWait", "&Wait for Continue", ComputerPace::wait_for_continue, 0},
    {"mnuComputerSeatsSlow", "Move on their own: &Slow", ComputerPace::slow, 1500},
    {"mnuComputerSeatsNormal", "Move on their own: &Normal", ComputerPace::normal, 800},
    {"mnuComputerSeatsFast", "Move on their own: &Fast", ComputerPace::fast, 300},
};

void PrintTo(const PaceItem& item, std::ostream* out) {
  *out << item.name;
}

class ComputerPaceTest : public WindowTest {
 protected:
  QMenu* pace_menu() const { return control<QMenu>("mnuOptionsComputerSeats"); }
  QTimer* clock() const { return control<QTimer>("computer_seat_timer"); }
  std::vector<std::string> checked() const {
    std::vector<std::string> names;
    for (const QAction* item : pace_menu()->actions())
      if (item->isChecked()) names.push_back(item->objectName().toStdString());
    return names;
  }
  bool computer_to_move() const { return state().in_play() && !window->game().human_to_move(); }

  // The clock's wait runs out: the timer's event, as the event loop would
  // deliver it.
  void let_the_wait_run_out() const {
    ASSERT_TRUE(clock()->isActive());
    QTimerEvent event(clock()->timerId());
    QCoreApplication::sendEvent(clock(), &event);
  }
  // A timeout that reaches the clock whether its timer runs or not, as one
  // delivered after its cause began.
  void send_stray_timeout() const {
    ASSERT_TRUE(QMetaObject::invokeMethod(clock(), "timeout", Qt::DirectConnection));
  }
  // Whether the clock waits the pace's whole time for the next move.
  void expect_full_wait(ComputerPace pace) const {
    ASSERT_TRUE(clock()->isActive());
    const int full = static_cast<int>(pace_delay(pace).count() * pace_time_scale);
    EXPECT_EQ(clock()->interval(), full);
    EXPECT_GT(clock()->remainingTime(), full * 9 / 10);
  }

  // The human lays single cards only, its lowest accepted one, and passes
  // when none is.
  void human_turn() {
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (state().players[kHumanSeat].gone[slot]) continue;
      click_card(slot);
      human_step([&] { click(button("butPlay")); });
      if (!state().in_play() || state().cur_player != kHumanSeat) return;
    }
    ASSERT_TRUE(button("butPass")->isEnabled()) << "human in control yet no single accepted";
    human_step([&] { click(button("butPass")); });
  }

  // Writes the moves of a step into the log, one line each ("Player 2:
  // 5/1 5/3", "Player 3: pass"), then what a reader was told: the notice
  // the step showed and what Continue says.
  void human_step(const std::function<void()>& press) {
    const int pile = state().pile_count;
    const int played = state().players[kHumanSeat].num_played;
    press();
    if (state().in_play() && state().cur_player == kHumanSeat) {
      log.push_back("Player 4: refused");
      return;
    }
    const int laid = state().players[kHumanSeat].num_played - played;
    log.push_back("Player 4:" + laid_since(pile, laid));
    if (state().in_play()) log_computer_move(pile + laid);
    log_told();
  }
  // The notice is emptied as each command starts: a move that leaves a
  // computer seat to move tells it there, in Continue's words; the human's
  // turn and the end are told by the focus and the box.
  void computer_step(const std::function<void()>& move_on) {
    const int pile = state().pile_count;
    move_on();
    if (state().in_play() && window->game().human_to_move())
      log.push_back("Player 4 to move");
    else
      log_computer_move(pile);
    log_told();
    const std::string told = said_by("table_notice", QAccessible::Name);
    if (computer_to_move()) {
      EXPECT_NE(told, "");
      EXPECT_EQ(told, said_by("butCont", QAccessible::Description));
    } else {
      EXPECT_EQ(told, "");
    }
  }
  void log_computer_move(int pile) {
    const int laid = state().pile_count - pile;
    log.push_back("Player " + std::to_string(state().cur_player) + ":" + laid_since(pile, laid));
  }
  std::string laid_since(int pile, int laid) const {
    if (laid == 0) return " pass";
    std::string cards;
    for (int i = pile + 1; i <= pile + laid; ++i) cards += " " + to_text(state().pile[i]);
    return cards;
  }
  void log_told() {
    log.push_back("told: " + said_by("table_notice", QAccessible::Name));
    log.push_back("Continue says: " + said_by("butCont", QAccessible::Description));
  }
  std::string said_by(const char* name, QAccessible::Text text) const {
    return QAccessible::queryAccessibleInterface(control<QObject>(name))->text(text).toStdString();
  }

  // Plays the game of the seed from Start Play to its end; every computer
  // seat's move after the first of a command is made by `move_on`.
  void play_to_the_end(const std::function<void()>& move_on) {
    log.clear();
    click(button("butStartPlay"));
    if (computer_to_move()) log_computer_move(0);
    log_told();
    for (int steps = 0; state().in_play(); ++steps) {
      ASSERT_LT(steps, 2000);
      if (window->game().human_to_move()) {
        EXPECT_FALSE(clock()->isActive()) << "on the human's turn";
        human_turn();
      } else {
        computer_step(move_on);
      }
      if (HasFatalFailure()) return;
    }
    EXPECT_FALSE(clock()->isActive()) << "after the game";
  }

  std::vector<std::string> log;
};

TEST_F(ComputerPaceTest, MenuOffersWaitingAndThreePacesAfterOpponentsWithWaitingChecked) {
  open_window();
  const QList<QAction*> options = control<QMenu>("mnuOptions")->actions();
  ASSERT_EQ(options.size(), 4);
  EXPECT_EQ(options[1], control<QMenu>("mnuOptionsOpponents")->menuAction());
  EXPECT_EQ(options[2], pace_menu()->menuAction());
  EXPECT_EQ(options[2]->text(), "&Computer seats");
  EXPECT_EQ(options[2]->statusTip(), kAbout);

  const QList<QAction*> items = pace_menu()->actions();
  ASSERT_EQ(items.size(), std::ssize(kItems));
  for (std::size_t i = 0; i < std::size(kItems); ++i) {
    SCOPED_TRACE(kItems[i].name);
    const QAction* item = items[static_cast<int>(i)];
    EXPECT_EQ(item->objectName(), kItems[i].name);
    EXPECT_EQ(item->text(), kItems[i].caption);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_EQ(item->statusTip(), kAbout);
    EXPECT_TRUE(item->shortcut().isEmpty());
    ASSERT_NE(item->actionGroup(), nullptr);
    EXPECT_TRUE(item->actionGroup()->isExclusive());
    EXPECT_EQ(pace_delay(kItems[i].pace).count(), kItems[i].delay_ms);
  }
  EXPECT_EQ(checked(), std::vector<std::string>{"mnuComputerSeatsWait"});
  EXPECT_EQ(window->pace(), ComputerPace::wait_for_continue);

  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(pace_menu());
  EXPECT_EQ(menu->text(QAccessible::Name), "Computer seats");
  EXPECT_EQ(menu->text(QAccessible::Description), kAbout);
  ASSERT_EQ(menu->childCount(), std::ssize(kItems));
  EXPECT_EQ(menu->child(0)->text(QAccessible::Name), "Wait for Continue");
  EXPECT_TRUE(menu->child(0)->state().checked);
  EXPECT_EQ(menu->child(2)->text(QAccessible::Name), "Move on their own: Normal");
  EXPECT_FALSE(menu->child(2)->state().checked);
}

// Only the player's choice in the menu is signalled; set_pace, as settings
// restore a choice, checks the item silently, and an unknown value, as a
// damaged settings file may hold, changes nothing.
TEST_F(ComputerPaceTest, TheMenuSignalsThePlayersChoiceAndSetPaceOnlyShowsIt) {
  open_window();
  QSignalSpy chosen(window.get(), &TfrmMain::pace_chosen);
  for (const PaceItem& item : {kItems[3], kItems[1], kItems[0], kItems[2]}) {
    SCOPED_TRACE(item.name);
    chosen.clear();
    action(item.name)->trigger();
    EXPECT_EQ(window->pace(), item.pace);
    EXPECT_EQ(checked(), std::vector<std::string>{item.name});
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].value<ComputerPace>(), item.pace);
    action(item.name)->trigger();
    EXPECT_EQ(chosen.size(), 1) << "the checked item chosen again";
  }
  chosen.clear();
  for (const PaceItem& item : kItems) {
    SCOPED_TRACE(item.name);
    window->set_pace(item.pace);
    EXPECT_EQ(window->pace(), item.pace);
    EXPECT_EQ(checked(), std::vector<std::string>{item.name});
  }
  for (int unknown : {4, 255}) {
    window->set_pace(static_cast<ComputerPace>(unknown));
    EXPECT_EQ(window->pace(), ComputerPace::fast) << unknown;
    EXPECT_EQ(checked(), std::vector<std::string>{"mnuComputerSeatsFast"}) << unknown;
  }
  EXPECT_EQ(chosen.size(), 0);
}

// By default nothing runs: a computer seat's move stays until Continue.
TEST_F(ComputerPaceTest, WaitingForContinueMovesNothingWithoutAPress) {
  start_game_opened_by(1);
  ASSERT_EQ(state().cur_player, 1);
  const GameState opened = state();
  EXPECT_FALSE(clock()->isActive());
  send_stray_timeout();
  QCoreApplication::processEvents();
  EXPECT_EQ(state(), opened);
  click(button("butCont"));
  EXPECT_EQ(state().cur_player, 2);
  EXPECT_FALSE(clock()->isActive());
}

// The seeds' games played with Continue, then on their own at the pace:
// the same moves, told alike, to the same winner and the same last state.
class ComputerPaceGameTest : public ComputerPaceTest,
                             public ::testing::WithParamInterface<PaceItem> {};

TEST_P(ComputerPaceGameTest, MovesToldAndEndAreThoseOfContinue) {
  // Far longer than the game, so that only the test lets a wait run out.
  pace_time_scale = 1000;
  const PaceItem& item = GetParam();
  std::vector<std::uint64_t> seeds = {101, 202, 303};
  for (int starter = 1; starter <= kSeats; ++starter) seeds.push_back(seed_with_starter(starter));
  for (const std::uint64_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    open_window(seed);
    play_to_the_end([&] { click(button("butCont")); });
    if (HasFatalFailure()) return;
    const std::vector<std::string> continued = log;
    const GameState end = state();
    const std::vector<QString> messages = dialogs.messages;
    window.reset();
    dialogs.messages.clear();

    open_window(seed);
    action(item.name)->trigger();
    play_to_the_end([&] {
      expect_full_wait(item.pace);
      let_the_wait_run_out();
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(log, continued);
    EXPECT_EQ(state(), end);
    EXPECT_EQ(dialogs.messages, messages);
    expect_title_screen_with_winner();
    window.reset();
    dialogs.messages.clear();
  }
}

INSTANTIATE_TEST_SUITE_P(Paces, ComputerPaceGameTest,
                         ::testing::Values(kItems[1], kItems[2], kItems[3]),
                         [](const ::testing::TestParamInfo<PaceItem>& info) {
                           return std::string(info.param.name + std::strlen("mnuComputerSeats"));
                         });

// The real timer, at a hundredth of the paces' times: the computer seats
// move on their own, with no test letting a wait run out, to the human's
// turns and the end that Continue gives.
TEST_F(ComputerPaceTest, OnTheirOwnTheSeatsPlayToTheEndThatContinueGives) {
  pace_time_scale = 0.01;
  const std::uint64_t seed = seed_with_starter(2);
  open_window(seed);
  play_to_the_end([&] { click(button("butCont")); });
  ASSERT_FALSE(HasFatalFailure());
  const GameState end = state();
  const std::vector<QString> messages = dialogs.messages;
  window.reset();
  dialogs.messages.clear();

  open_window(seed);
  action("mnuComputerSeatsFast")->trigger();
  click(button("butStartPlay"));
  for (int turns = 0; state().in_play(); ++turns) {
    ASSERT_LT(turns, 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !computer_to_move(); }, 10000));
    if (state().in_play()) human_turn();
    ASSERT_FALSE(HasFatalFailure());
  }
  EXPECT_EQ(state(), end);
  EXPECT_EQ(dialogs.messages, messages);
}

// Each cause holds the clock while it lasts: no wait runs, and a timeout
// that still comes moves nothing. When it ends, the next move waits the
// pace's whole time.
TEST_F(ComputerPaceTest, TheClockHoldsWhileABoxOrAMenuIsOpenOrTheWindowIsMinimised) {
  struct Case {
    const char* what;
    // Runs `held` while the cause lasts.
    std::function<void(const std::function<void()>& held)> hold;
  };
  const Case cases[] = {
      {"the bug report's box",
       [this](const std::function<void()>& held) {
         const std::size_t asked = dialogs.questions.size();
         dialogs.while_open = held;
         action("mnuHelpBugs")->trigger();
         dialogs.while_open = nullptr;
         EXPECT_EQ(dialogs.questions.size(), asked + 1);
       }},
      {"a modal dialog",
       [this](const std::function<void()>& held) {
         QDialog dialog(window.get());
         dialog.setModal(true);
         dialog.show();
         QCoreApplication::processEvents();
         held();
         dialog.hide();
       }},
      {"the Options menu",
       [this](const std::function<void()>& held) {
         QMenu* options = control<QMenu>("mnuOptions");
         options->popup(window->mapToGlobal(QPoint(10, 10)));
         QCoreApplication::processEvents();
         held();
         options->hide();
       }},
      {"the Computer seats submenu",
       [this](const std::function<void()>& held) {
         QMenu* submenu = pace_menu();
         submenu->popup(window->mapToGlobal(QPoint(10, 10)));
         QCoreApplication::processEvents();
         held();
         submenu->hide();
       }},
      {"the minimised window",
       [this](const std::function<void()>& held) {
         window->showMinimized();
         QCoreApplication::processEvents();
         held();
         window->showNormal();
       }},
  };
  pace_time_scale = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start_game_opened_by(1);
    action("mnuComputerSeatsNormal")->trigger();
    QCoreApplication::processEvents();
    expect_full_wait(ComputerPace::normal);
    const GameState opened = state();
    bool held = false;
    c.hold([&] {
      held = true;
      QCoreApplication::processEvents();
      EXPECT_FALSE(clock()->isActive());
      send_stray_timeout();
      QCoreApplication::processEvents();
      EXPECT_EQ(state(), opened);
    });
    EXPECT_TRUE(held);
    QCoreApplication::processEvents();
    EXPECT_EQ(state(), opened);
    expect_full_wait(ComputerPace::normal);
    let_the_wait_run_out();
    EXPECT_EQ(state().cur_player, 2);
    window.reset();
  }
}

// On the human's turn and on the title screen there is nothing to move on.
TEST_F(ComputerPaceTest, TheClockHoldsOnTheHumansTurnAndOnTheTitleScreen) {
  pace_time_scale = 1000;
  open_window(seed_with_starter(kHumanSeat));
  action("mnuComputerSeatsFast")->trigger();
  const GameState title = state();
  EXPECT_FALSE(clock()->isActive()) << "title screen";
  send_stray_timeout();
  EXPECT_EQ(state(), title);

  click(button("butStartPlay"));
  ASSERT_TRUE(window->game().human_to_move());
  const GameState humans_turn = state();
  EXPECT_FALSE(clock()->isActive()) << "human's turn";
  send_stray_timeout();
  QCoreApplication::processEvents();
  EXPECT_EQ(state(), humans_turn);

  click_card(slot_of(kHumanSeat, "3/1"));
  click(button("butPlay"));
  ASSERT_EQ(state().cur_player, 1);
  expect_full_wait(ComputerPace::fast);
}

// Continue and C still move at once, and the next move waits the whole
// time from that press.
TEST_F(ComputerPaceTest, ContinueMovesAtOnceAndTheNextMoveWaitsTheWholeTimeAgain) {
  // 3.2 s for Normal: the test's pause of 0.15 s stays well inside it.
  pace_time_scale = 4;
  start_game_opened_by(1);
  action("mnuComputerSeatsNormal")->trigger();
  expect_full_wait(ComputerPace::normal);
  for (const bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "C" : "Continue");
    ASSERT_TRUE(computer_to_move());
    const int seat = state().cur_player;
    QTest::qWait(150);
    ASSERT_EQ(state().cur_player, seat) << "a wait ran out during the pause";
    const int left = clock()->remainingTime();
    if (by_key)
      press(Qt::Key_C);
    else
      click(button("butCont"));
    EXPECT_EQ(state().cur_player, seat % kSeats + 1);
    if (!computer_to_move()) break;
    expect_full_wait(ComputerPace::normal);
    EXPECT_GT(clock()->remainingTime(), left);
  }
}

// A choice applies at once: to the move on the table in a game under way,
// and back to waiting.
TEST_F(ComputerPaceTest, AChoiceAppliesToTheMoveOnTheTable) {
  pace_time_scale = 1000;
  start_game_opened_by(1);
  EXPECT_FALSE(clock()->isActive());
  window->set_pace(ComputerPace::slow);
  expect_full_wait(ComputerPace::slow);
  action("mnuComputerSeatsFast")->trigger();
  QCoreApplication::processEvents();
  expect_full_wait(ComputerPace::fast);
  action("mnuComputerSeatsWait")->trigger();
  QCoreApplication::processEvents();
  EXPECT_FALSE(clock()->isActive());
  const GameState opened = state();
  send_stray_timeout();
  EXPECT_EQ(state(), opened);
}

}  // namespace
}  // namespace quillmoor::testing
