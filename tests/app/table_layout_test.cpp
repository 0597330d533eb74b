// The table after Start Play: strips, labels, play panel, centre area, every
// card rectangle, raised and played cards, and the centre images per kind.
#include <QTest>

#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

// Checks the pixel geometry of the card table against literal coordinates for a window that is not
// zoomed. Each test begins with a fresh game opened by the human seat, then compares the game
// state's rectangles with the geometry of the widgets drawn from them. Tests that need another
// position load one or click cards first, and the expected places are worked out from a 28-pixel
// step between cards of 53 by 75.
class TableLayoutTest : public WindowTest {
 protected:
  // The base fixture is set up before the game starts. With the human to open, no computer seat
  // has moved yet, so the tests find four full hands and an empty centre.
  void SetUp() override {
    WindowTest::SetUp();
    start_game_opened_by(kHumanSeat);
  }
  QRect centre(int i) const { return window->table_image(i)->geometry(); }
};

TEST_F(TableLayoutTest, StripsAndCentreAreaLieWhereTheTableIsDesigned) {
  // Thirteen cards fill a strip exactly: 12 steps of 28 plus a last card of 53 make 389, so seat 1
  // runs from 21 to 410 and seat 2 from 85 to 474. Seats 2 and 4 are 85 high, a card's 75 plus 10.
  const TRect strips[] = {
      {5, 21, 80, 410}, {85, 21, 474, 106}, {479, 21, 564, 410}, {85, 325, 474, 410}};
  for (int seat = 1; seat <= 4; ++seat) {
    const TRect& area = state().players[seat].area;
    const TRect& want = strips[seat - 1];
    EXPECT_EQ(area, want) << "seat " << seat << ": " << area.left << "," << area.top << ","
                          << area.right << "," << area.bottom;
    EXPECT_EQ(state().players[seat].horizontal, seat % 2 == 0) << seat;
  }
  // Room for five overlapping cards: 4 * 28 + 53 = 165 wide, from 85 to 250, and 75 high.
  EXPECT_EQ(state().table_area, (TRect{85, 183, 250, 258}));
}

TEST_F(TableLayoutTest, LabelsAndPlayPanelLieAboveTheirStrips) {
  // A label is 16 high, so its bottom meets the top of its strip: 5 + 16 = 21, and 309 + 16 = 325
  // for seat 4.
  const QPoint names[] = {{5, 5}, {85, 5}, {479, 5}, {85, 309}};
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(window->name_label(seat)->pos(), names[seat - 1]) << seat;
    EXPECT_EQ(window->name_label(seat)->height(), 16) << seat;
    EXPECT_TRUE(window->name_label(seat)->isVisible()) << seat;
    // Information labels 3 and 4 count as visible too, though they are parked at y -1000, as
    // checked below.
    EXPECT_TRUE(window->info_label(seat)->isVisible()) << seat;
  }
  EXPECT_EQ(control<QWidget>("grpPlayMenu")->pos(), QPoint(85, 263));
  EXPECT_TRUE(control<QWidget>("grpPlayMenu")->isVisible());
  // In the first game the information lines were placed while still 17 high.
  EXPECT_EQ(window->info_label(1)->geometry().topLeft(), QPoint(85, 183 - 17 - 5));
  EXPECT_EQ(window->info_label(2)->geometry().topLeft(), QPoint(85, 161 - 17 - 5));
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(window->info_label(i)->width(), 389) << i;
    EXPECT_EQ(window->info_label(i)->height(), 13) << i;
  }
  for (int i = 3; i <= 4; ++i) EXPECT_EQ(window->info_label(i)->y(), -1000) << i;
}

TEST_F(TableLayoutTest, NextGamePlacesTheInformationLinesByTheirTextHeight) {
  load_humans_last_card();
  click_card(slot_of(kHumanSeat, "5/2"));
  click(button("butPlay"));
  // The game must have ended here, or the checks below would not be measuring a second game's
  // layout.
  ASSERT_FALSE(state().in_play());
  click(button("butStartPlay"));
  EXPECT_EQ(window->info_label(1)->geometry(), QRect(85, 183 - 13 - 5, 389, 13));
  EXPECT_EQ(window->info_label(2)->geometry(), QRect(85, 165 - 13 - 5, 389, 13));
  EXPECT_EQ(control<QWidget>("grpPlayMenu")->pos(), QPoint(85, 263));
}

// One seat's expected row: the corner of slot 1, the offset from slot to slot and the size of a
// card, which is 75 by 53 in the side seats.
struct StripCase {
  int seat;
  QPoint first;
  QPoint step;
  QSize size;
};

TEST_F(TableLayoutTest, EveryCardOfAFullHandLiesAtItsStep) {
  const StripCase strips[] = {{1, {5, 21}, {0, 28}, {75, 53}},
                              {2, {85, 21}, {28, 0}, {53, 75}},
                              {3, {479, 21}, {0, 28}, {75, 53}},
                              {4, {85, 335}, {28, 0}, {53, 75}}};
  for (const StripCase& strip : strips)
    for (int j = 1; j <= 13; ++j) {
      // Slot 1 has no offset. Slot 13 of seat 4 starts at 85 + 12 * 28 = 421 and ends at 474, the
      // strip's right edge.
      const QRect want(strip.first + strip.step * (j - 1), strip.size);
      EXPECT_EQ(card(strip.seat, j)->geometry(), want) << "seat " << strip.seat << " slot " << j;
      EXPECT_TRUE(card(strip.seat, j)->isVisible()) << "seat " << strip.seat << " slot " << j;
    }
}

TEST_F(TableLayoutTest, SelectedCardStandsTenPixelsOutOfTheHand) {
  click_card(5);
  EXPECT_TRUE(state().players[4].cards[5].selected);
  // The raised card takes up the strip's top ten pixels, 325 to 335, and its x stays at 197.
  EXPECT_EQ(card(4, 5)->geometry(), QRect(85 + 4 * 28, 325, 53, 75));
  EXPECT_EQ(card(4, 4)->y(), 335);
  EXPECT_EQ(card(4, 6)->y(), 335);
  click_card(5);
  EXPECT_EQ(card(4, 5)->geometry(), QRect(85 + 4 * 28, 335, 53, 75));
}

// Each card's first 28 pixels stay uncovered, so a click there reaches it.
TEST_F(TableLayoutTest, ClickInACardsVisibleBandReachesThatCard) {
  QWidget* client = window->centralWidget();
  for (int j = 1; j <= 13; ++j) {
    // Offset 27 is the last column before the next card begins at 28, so one pixel further right
    // would hit the neighbour.
    const QPoint band = card(4, j)->geometry().topLeft() + QPoint(27, 60);
    EXPECT_EQ(client->childAt(band), card(4, j)) << j;
  }
}

TEST_F(TableLayoutTest, PlayedCardsAreHiddenAndTheRestCloseUp) {
  // Seat 4 keeps ten cards: its three lowest are gone.
  load({.held = {"3/2 4/2 5/2 6/2 7/2 8/2 9/2 10/2 11/2 12/2 13/2 14/2 15/2",
                 "3/3 4/3 5/3 6/3 7/3 8/3 9/3 10/3 11/3 12/3 13/3 14/3 15/3",
                 "3/4 4/4 5/4 6/4 7/4 8/4 9/4 10/4 11/4 12/4 13/4 14/4 15/4",
                 "6/1 7/1 8/1 9/1 10/1 11/1 12/1 13/1 14/1 15/1"},
        .table = "5/1",
        .table_kind = single,
        .cur_player = kHumanSeat});
  // The ten cards held occupy slots 4 to 13, so slots 1 to 3 are the gone ones, parked in both the
  // widget and the game state.
  for (int j = 1; j <= 3; ++j) {
    EXPECT_FALSE(card(4, j)->isVisible()) << j;
    EXPECT_EQ(card(4, j)->geometry(), QRect(-1000, -1000, 0, 0)) << j;
    EXPECT_EQ(state().players[4].cards[j].area, kParkedRect) << j;
  }
  // Places count from the first card still held, not from slot 1: slot 4 takes the strip's start,
  // and slot 13 lies nine steps on, at 337.
  EXPECT_EQ(card(4, 4)->geometry(), QRect(85, 335, 53, 75));
  EXPECT_EQ(card(4, 5)->geometry(), QRect(113, 335, 53, 75));
  EXPECT_EQ(card(4, 13)->geometry(), QRect(85 + 9 * 28, 335, 53, 75));
}

TEST_F(TableLayoutTest, HandWithEveryCardGoneIsParked) {
  load({.held = {"3/2 4/2 5/2 6/2 7/2 8/2 9/2 10/2 11/2 12/2 13/2 14/2 15/2", "",
                 "3/4 4/4 5/4 6/4 7/4 8/4 9/4 10/4 11/4 12/4 13/4 14/4 15/4", "3/3 4/3"},
        .table = "5/1",
        .table_kind = single,
        .cur_player = kHumanSeat});
  for (int j = 1; j <= 13; ++j) {
    EXPECT_EQ(card(2, j)->geometry(), QRect(-1000, -1000, 0, 0)) << j;
    EXPECT_FALSE(card(2, j)->isVisible()) << j;
  }
}

// A set laid on the table, its kind and how many of the five centre images it should show.
struct CentreCase {
  Kind kind;
  const char* set;
  int shown;
};

TEST_F(TableLayoutTest, CentreShowsOneImagePerCardOfTheKindOnTheTable) {
  const CentreCase cases[] = {
      {single, "9/1", 1},
      {pair, "9/1 9/3", 2},
      {triple, "9/1 9/2 9/3", 3},
      {four, "9/1 9/2 9/3 9/4", 4},
      {straight, "5/1 6/2 7/3 8/4 9/1", 5},
      {flush, "5/1 7/1 9/1 11/1 13/1", 5},
      {full_house, "9/1 9/2 9/3 5/1 5/2", 5},
      {four_plus_one, "9/1 9/2 9/3 9/4 5/1", 5},
      {straight_flush, "5/1 6/1 7/1 8/1 9/1", 5},
  };
  for (const CentreCase& c : cases) {
    // The held cards share none with the sets above, so no card is both in a hand and on the
    // table.
    load({.held = {"12/2", "12/3", "12/4", "3/1 4/1 10/1 12/1"},
          .table = c.set,
          .table_kind = c.kind,
          .cur_player = kHumanSeat});
    for (int i = 1; i <= 5; ++i) {
      if (i <= c.shown) {
        // The fifth image starts at 85 + 4 * 28 = 197 and ends at 250, the right edge of the
        // centre area.
        EXPECT_EQ(centre(i), QRect(85 + 28 * (i - 1), 183, 53, 75)) << c.kind << " " << i;
        EXPECT_TRUE(window->table_image(i)->isVisible()) << c.kind << " " << i;
      } else {
        EXPECT_EQ(centre(i), QRect(-1000, -1000, 0, 0)) << c.kind << " " << i;
        EXPECT_FALSE(window->table_image(i)->isVisible()) << c.kind << " " << i;
      }
    }
  }
}

// Relies on the fixture's fresh game, in which the human has yet to lay the first set.
TEST_F(TableLayoutTest, NoKindOnTheTableParksEveryCentreImage) {
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(centre(i), QRect(-1000, -1000, 0, 0)) << i;
    EXPECT_FALSE(window->table_image(i)->isVisible()) << i;
  }
}

}  // namespace
}  // namespace quillmoor::testing
