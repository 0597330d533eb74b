// Clicks on the table: what a card click moves and repaints, the play
// buttons, refusals, the end of a game and Exit.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

// Both the images and the centre are numbered from 1, so the arrays have one extra element and
// index 0 stays unused.
struct Snapshot {
  std::array<QRect, kCardImages + 1> places;
  std::array<qint64, kCardImages + 1> pictures;
  std::array<qint64, kMaxSetSize + 1> centre;
};

// Every test starts in a running game with the human to open. Tests that need another situation
// replace it with load().
class PlayTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    start_game_opened_by(kHumanSeat);
  }
  Snapshot snapshot() const {
    // The braces matter: they zero the unused index 0, which the comparisons of whole arrays in
    // the tests also read.
    Snapshot s{};
    for (int k = 1; k <= kCardImages; ++k) {
      s.places[static_cast<std::size_t>(k)] = window->card_image(k)->geometry();
      // A cache key identifies the image data, not its looks. Equal keys therefore mean the same
      // picture is still in place, while a picture drawn again with identical pixels would get a
      // new key.
      s.pictures[static_cast<std::size_t>(k)] = window->card_image(k)->picture().cacheKey();
    }
    for (int i = 1; i <= kMaxSetSize; ++i)
      s.centre[static_cast<std::size_t>(i)] = window->table_image(i)->picture().cacheKey();
    return s;
  }
  bool buttons_are(bool play, bool pass, bool cont) const {
    return button("butPlay")->isEnabled() == play && button("butPass")->isEnabled() == pass &&
           button("butCont")->isEnabled() == cont;
  }
};

TEST_F(PlayTest, ClickMovesThatCardsImageOnlyAndRepaintsNoPicture) {
  const Snapshot before = snapshot();
  click_card(7);
  const Snapshot after = snapshot();
  // Card images are numbered seat by seat, 13 to a seat, so slot 7 of seat 4 is image 3 * 13 + 7 =
  // 46.
  const int clicked = 3 * 13 + 7;
  for (int k = 1; k <= kCardImages; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (k == clicked)
      EXPECT_EQ(after.places[i], before.places[i].translated(0, -10));
    else
      EXPECT_EQ(after.places[i], before.places[i]) << k;
    EXPECT_EQ(after.pictures[i], before.pictures[i]) << "picture of image " << k;
  }
  EXPECT_EQ(after.centre, before.centre);
  // A second click on a raised card lowers it again, so every place must match the first snapshot.
  click_card(7);
  EXPECT_EQ(snapshot().places, before.places);
}

// A click is a press and a release on the same card. The next card lies over
// all of a card but its band, so a press released over the next card (or the
// one before) is no click of either, though the release lies within the
// pressed card's rectangle.
TEST_F(PlayTest, OnlyAPressAndAReleaseOnTheSameCardPickIt) {
  struct Gesture {
    int pressed;
    int released;
    int picked;  // the slot picked, 0 for none
  };
  const Gesture gestures[] = {{1, 1, 1}, {1, 2, 0}, {2, 1, 0}, {6, 7, 0}, {13, 13, 13}};
  QWidget* client = window->centralWidget();
  for (const Gesture& g : gestures) {
    const QPoint press_at = card_band_point(g.pressed);
    QWidget* pressed = client->childAt(press_at);
    ASSERT_EQ(pressed, card(kHumanSeat, g.pressed));
    QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->mapFrom(client, press_at));
    // The pressed control has the mouse until the release, wherever it is.
    QTest::mouseRelease(pressed, Qt::LeftButton, {},
                        pressed->mapFrom(client, card_band_point(g.released)));
    for (int slot = 1; slot <= kSlots; ++slot)
      EXPECT_EQ(state().players[kHumanSeat].cards[slot].selected, slot == g.picked)
          << "pressed " << g.pressed << ", released over " << g.released << ": slot " << slot;
    press(Qt::Key_Escape);
  }
}

TEST_F(PlayTest, HumanOpenerMayPlayButNotPass) {
  EXPECT_TRUE(buttons_are(true, false, false));
  EXPECT_EQ(state().pile_count, 0);
}

TEST_F(PlayTest, ClicksOnComputerCardsChangeNothing) {
  // Cheat mode is switched before the snapshot, so the comparison covers the clicks alone.
  action("mnuOptionsCheat")->trigger();
  const Snapshot before = snapshot();
  for (int seat = 1; seat <= 3; ++seat) click(card(seat, 1));
  EXPECT_EQ(snapshot().places, before.places);
  for (int seat = 1; seat <= 3; ++seat)
    for (const TCard& c : state().players[seat].cards) EXPECT_FALSE(c.selected);
}

TEST_F(PlayTest, RefusedPlayShowsItsMessageAndLowersTheSelection) {
  click(button("butPlay"));  // nothing selected
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "Error encountered!");
  // A refused play must not pass the turn on, otherwise the second attempt below would not be the
  // human's.
  EXPECT_EQ(state().cur_player, kHumanSeat);
  click_card(13);
  click(button("butPlay"));  // the opening play must hold the three of diamonds
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1], "Error encountered!");
  // 335 is the resting height of the human's cards. A raised card stands at 325, so this shows
  // that the refusal lowered it.
  EXPECT_EQ(card(4, 13)->y(), 335);
  EXPECT_TRUE(buttons_are(true, false, false));
}

TEST_F(PlayTest, RefusedPassSaysSo) {
  // Seat 1 is down to one card that the human's highest card beats.
  load({.held = {"4/2", "5/2 6/2", "7/2 8/2", "9/2 10/2"},
        .table = "5/1",
        .table_kind = single,
        .cur_player = kHumanSeat});
  ASSERT_TRUE(button("butPass")->isEnabled());
  click_card(slot_of(kHumanSeat, "9/2"));
  click(button("butPass"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "You cannot pass");
  EXPECT_EQ(card(4, slot_of(kHumanSeat, "9/2"))->y(), 335);
  EXPECT_EQ(state().cur_player, kHumanSeat);
  EXPECT_EQ(state().pass_count, 0);
}

TEST_F(PlayTest, AcceptedPlayHandsTheTurnOnAndShowsTheSetInTheCentre) {
  // The human opens and so holds the three of diamonds, written 3/1. Played alone it is a valid
  // opening set.
  const int three = slot_of(kHumanSeat, "3/1");
  click_card(three);
  click(button("butPlay"));
  EXPECT_TRUE(state().players[4].gone[three]);
  EXPECT_FALSE(card(4, three)->isVisible());
  EXPECT_NE(state().cur_player, kHumanSeat);
  // While a computer seat has the turn, Continue is the only one of the three buttons that can be
  // pressed.
  EXPECT_TRUE(buttons_are(false, false, true));
  EXPECT_FALSE(window->name_label(4)->font().bold());
  EXPECT_TRUE(window->table_image(1)->isVisible());
}

TEST_F(PlayTest, LastCardEndsTheGameOnTheTitleScreen) {
  load_humans_last_card();
  click_card(slot_of(kHumanSeat, "5/2"));
  click(button("butPlay"));
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back(), "Player 4 wins.");
  EXPECT_FALSE(state().in_play());
  EXPECT_TRUE(control<QWidget>("pnlTitle")->isVisible());
  EXPECT_TRUE(control<QWidget>("grpMainMenu")->isVisible());
  EXPECT_FALSE(control<QWidget>("grpPlayMenu")->isVisible());
  for (int k = 1; k <= kCardImages; ++k) EXPECT_FALSE(window->card_image(k)->isVisible()) << k;
  for (int i = 1; i <= kMaxSetSize; ++i) EXPECT_FALSE(window->table_image(i)->isVisible()) << i;
  for (int i = 1; i <= kSeats; ++i) {
    EXPECT_FALSE(window->name_label(i)->isVisible()) << i;
    EXPECT_FALSE(window->info_label(i)->isVisible()) << i;
  }
  // The title screen stays clean when cheat mode is switched after the game.
  action("mnuOptionsCheat")->trigger();
  action("mnuOptionsCheat")->trigger();
  for (int k = 1; k <= kCardImages; ++k) EXPECT_FALSE(window->card_image(k)->isVisible()) << k;
}

TEST_F(PlayTest, ExitEndsTheEventLoopAtOnceDuringAGame) {
  // The timer fires only once exec() is running. Triggering Exit directly would come before there
  // was a loop to end.
  QTimer::singleShot(0, window.get(), [&] { action("mnuFileExit")->trigger(); });
  // The watchdog below belongs to this object. When the test returns, the guard is destroyed and
  // the pending timer with it, so it cannot end the event loop of a later test.
  QObject guard;
  // If Exit fails to end the loop, this ends it after five seconds with code 1, so the test fails
  // on the comparison with 0 instead of hanging.
  QTimer::singleShot(5000, &guard, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace quillmoor::testing
