// The pictures of the card and centre images, read pixel by pixel, their
// accessible names, and cheat mode.
#include "app/card_pictures.h"

#include <QAccessible>

#include "english/table_words.h"
#include "picture_checks.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

// At one device pixel to a designed pixel every pixel of a picture is fixed.
void expect_face(const QImage& picture, QSize size, const TCard& c, const std::string& what) {
  expect_face_at(picture, 1, size, c, what);
}

void expect_back(const QImage& picture, QSize size, const std::string& what) {
  expect_back_at(picture, 1, size, what);
}

// Yields an empty string when the widget has no accessible interface, so a comparison with an
// expected name fails instead of dereferencing null.
QString accessible_name(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}

// Each test here begins with a game under way and the human seat to open. The base SetUp has to
// run before the game is started on top of it.
class CardPicturesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    start_game_opened_by(kHumanSeat);
  }
  void toggle_cheat_mode() { action("mnuOptionsCheat")->trigger(); }
};

TEST_F(CardPicturesTest, HumanCardsShowTheirFacesAndComputerCardsTheirBacks) {
  for (int j = 1; j <= 13; ++j) {
    // The expected face is read from the dealt state, so the check doesn't depend on which cards
    // the deal gave.
    const TCard& c = state().players[4].cards[j];
    expect_face(card(4, j)->picture(), {53, 75}, c, "human slot " + std::to_string(j));
    // Seat 2's cards stand upright like the human's, 53 by 75; those of seats 1 and 3 lie
    // sideways, so width and height swap to 75 by 53.
    for (int seat = 1; seat <= 3; ++seat)
      expect_back(card(seat, j)->picture(), seat == 2 ? QSize(53, 75) : QSize(75, 53),
                  "seat " + std::to_string(seat) + " slot " + std::to_string(j));
  }
}

TEST_F(CardPicturesTest, ScreenReaderHearsTheCardsItCanSee) {
  // The four strings of held are the hands of seats 1 to 4, each card written rank/suit. The names
  // expected below show the coding: 7/3 is the seven of hearts, 5/1 the five of diamonds, and a
  // two has rank 15, so 15/4 is the two of spades.
  PositionSetup position{.held = {"3/2", "4/2", "6/2", "7/3 5/1 15/4"},
                         .table = "3/3",
                         .table_kind = single,
                         .cur_player = kHumanSeat};
  load(position);
  EXPECT_EQ(accessible_name(card(4, slot_of(4, "7/3"))), "Seven of hearts");
  EXPECT_EQ(accessible_name(card(4, slot_of(4, "5/1"))), "Five of diamonds");
  EXPECT_EQ(accessible_name(card(4, slot_of(4, "15/4"))), "Two of spades");
  // A hidden card must not give away its rank or suit by name, though seat 1 holds just the one
  // card 3/2.
  EXPECT_EQ(accessible_name(card(1, slot_of(1, "3/2"))), "Face-down card");
  EXPECT_EQ(accessible_name(window->table_image(1)), "Three of hearts");
}

TEST_F(CardPicturesTest, CentreShowsTheFacesOfTheSetOnTheTable) {
  load({.held = {"3/2", "4/2", "6/2", "5/1"},
        .table = "13/1 13/4",
        .table_kind = pair,
        .cur_player = kHumanSeat});
  const TCard pair_cards[] = {make_card(13, 1), make_card(13, 4)};
  // Centre images count from 1 and the array from 0, hence i - 1.
  for (int i = 1; i <= 2; ++i)
    expect_face(window->table_image(i)->picture(), {53, 75}, pair_cards[i - 1],
                "centre " + std::to_string(i));
}

// A new first card blanks the centre before the marks are drawn, so nothing
// of the set before shows through.
TEST_F(CardPicturesTest, NewSetInTheCentreReplacesTheMarksOfTheOldOne) {
  load({.held = {"3/2", "4/2", "6/2", "5/1"},
        .table = "10/2",
        .table_kind = single,
        .cur_player = kHumanSeat});
  // Proves that the ten's marks were really drawn; without this the checks after the second load
  // could pass with nothing to replace.
  expect_face(window->table_image(1)->picture(), {53, 75}, make_card(10, 2), "single");
  load({.held = {"3/2", "4/2", "6/2", "5/1"},
        .table = "9/3 9/4",
        .table_kind = pair,
        .cur_player = kHumanSeat});
  expect_face(window->table_image(1)->picture(), {53, 75}, make_card(9, 3), "pair 1");
  expect_face(window->table_image(2)->picture(), {53, 75}, make_card(9, 4), "pair 2");
}

TEST_F(CardPicturesTest, CentreIsBlankWhenItsFirstCardChangesAndNothingIsToShow) {
  load({.held = {"3/2", "4/2", "6/2", "5/1"},
        .table = "10/2",
        .table_kind = single,
        .cur_player = kHumanSeat});
  // Works on a copy of the state: the first centre card changes from 10/2 to 11/2 while the pile
  // count drops to 0, so the old picture is out of date and no new card is due.
  GameState next = state();
  next.sel[1] = make_card(11, 2);
  next.pile_count = 0;
  window->game().load_position(next);
  window->update_play_screen(4, 0);
  for (int i = 1; i <= 5; ++i) {
    const QImage& picture = window->table_image(i)->picture();
    expect_outline(picture, 1, kWhite, "centre " + std::to_string(i));
    // Samples the 16 by 24 pixels at the top left, inside the outline. The assertion ends the
    // whole test at the first wrong pixel, which avoids up to 384 failures for one image.
    for (int y = 3; y < 27; ++y)
      for (int x = 2; x < 18; ++x) ASSERT_EQ(picture.pixel(x, y), kWhite) << i;
    EXPECT_FALSE(window->table_image(i)->isVisible()) << i;
  }
}

TEST_F(CardPicturesTest, CheatModeTurnsTheComputerHandsFaceUpAndBack) {
  // Slot 0 stays unused so that the index equals the slot number, 1 to 13.
  std::array<qint64, 14> human_pictures{};
  for (int j = 1; j <= 13; ++j) human_pictures[j] = card(4, j)->picture().cacheKey();

  toggle_cheat_mode();
  EXPECT_TRUE(state().cheat_mode);
  EXPECT_EQ(action("mnuOptionsCheat")->text(), "Cheat Mode: On");
  for (int seat = 1; seat <= 3; ++seat)
    for (int j = 1; j <= 13; ++j) {
      const std::string what = "seat " + std::to_string(seat) + " slot " + std::to_string(j);
      expect_face(card(seat, j)->picture(), seat == 2 ? QSize(53, 75) : QSize(75, 53),
                  state().players[seat].cards[j], what);
      // The spoken name has to follow the picture: face up, a computer card is named in full like
      // a human one.
      EXPECT_EQ(accessible_name(card(seat, j)),
                QString::fromStdString(card_name(state().players[seat].cards[j])));
    }

  toggle_cheat_mode();
  EXPECT_FALSE(state().cheat_mode);
  EXPECT_EQ(action("mnuOptionsCheat")->text(), "Cheat Mode: Off");
  for (int seat = 1; seat <= 3; ++seat)
    for (int j = 1; j <= 13; ++j) {
      expect_back(card(seat, j)->picture(), seat == 2 ? QSize(53, 75) : QSize(75, 53),
                  "seat " + std::to_string(seat));
      EXPECT_EQ(accessible_name(card(seat, j)), "Face-down card");
    }
  // QImage gives an altered image a new cache key, so equal keys mean that neither toggle
  // repainted the human's cards. Comparing pixels would miss a repaint that gave the same result.
  for (int j = 1; j <= 13; ++j)
    EXPECT_EQ(card(4, j)->picture().cacheKey(), human_pictures[j]) << "human slot " << j;
}

TEST_F(CardPicturesTest, CheatModeKeepsItsSettingIntoTheNextGame) {
  toggle_cheat_mode();
  load({.held = {"3/2", "4/2", "6/2", "5/2"},
        .table = "3/3",
        .table_kind = single,
        .pass_count = 3,
        .cur_player = kHumanSeat},
       true);
  // This is the human's only card, so playing it empties the hand and ends the game.
  click_card(slot_of(kHumanSeat, "5/2"));
  click(button("butPlay"));
  // The next press must start a new game; if this one were still in play, the checks below would
  // prove nothing about carrying the setting over.
  ASSERT_FALSE(state().in_play());
  click(button("butStartPlay"));
  EXPECT_TRUE(state().cheat_mode);
  // The flag alone isn't enough: the new deal must also be painted face up without another toggle.
  expect_face(card(2, 1)->picture(), {53, 75}, state().players[2].cards[1], "seat 2 in cheat mode");
}

// Derives from WindowTest directly because the SetUp of CardPicturesTest would already have
// started a game.
class TitleScreenCheatTest : public WindowTest {};

// Before the first game there is no table: the switch changes the setting and
// its caption but paints and places nothing.
TEST_F(TitleScreenCheatTest, SwitchBeforeTheFirstGameDrawsNothing) {
  open_window();
  // Places are noted before the switch to compare with afterwards; entry 0 is unused, as card
  // images run from 1 to 52.
  std::array<QRect, 53> places;
  for (int k = 1; k <= 52; ++k)
    places[static_cast<std::size_t>(k)] = window->card_image(k)->geometry();
  action("mnuOptionsCheat")->trigger();
  EXPECT_TRUE(state().cheat_mode);
  EXPECT_EQ(action("mnuOptionsCheat")->text(), "Cheat Mode: On");
  for (int k = 1; k <= 52; ++k) {
    // A null picture means none was ever made, which is stricter than a blank one.
    EXPECT_TRUE(window->card_image(k)->picture().isNull()) << k;
    EXPECT_EQ(window->card_image(k)->geometry(), places[static_cast<std::size_t>(k)]) << k;
  }
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(window->info_label(i)->text(), "") << i;
  action("mnuOptionsCheat")->trigger();
  EXPECT_FALSE(state().cheat_mode);
  EXPECT_EQ(action("mnuOptionsCheat")->text(), "Cheat Mode: Off");
}

}  // namespace
}  // namespace quillmoor::testing
