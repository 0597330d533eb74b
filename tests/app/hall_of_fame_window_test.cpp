// The window with a settings file: what a first run writes (nothing), the
// Hall of Fame button and its box, the games it counts, and the choices and
// the window's place that come back at the next start.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/hall_of_fame_dialog.h"
#include "app/key_help.h"
#include "app/window_placement.h"
#include "deck_fixture.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

// Runs the real window against a settings file in a temporary folder and checks what is shown,
// what the store holds and what reaches the file. A test opens a window on a store, plays or
// clicks, then often opens both again on the same file to stand for the next start of the program.
// The window refers to the store it was opened with, so the two are replaced together, window
// first. Games reach the store through play or, as a shortcut, through count_game() before the
// window opens.
class HallOfFameWindowTest : public WindowTest {
 protected:
  // Worked out from dir at each call, so it follows when a test puts a new temporary folder in
  // place. The quillmoor folder is not made here, which lets the first-run test check that it
  // stays absent.
  QString file() const { return dir.path() + QStringLiteral("/quillmoor/quillmoor.conf"); }
  SettingsStore& new_store() {
    // The window goes first because it holds a reference to the store. The old store is then
    // dropped before the new one is built; assigning alone would have both alive on the same file
    // for a moment.
    window.reset();
    store.reset();
    store =
        std::make_unique<SettingsStore>(file(), [this](const QString& line) { warnings << line; });
    return *store;
  }
  // Called a second time in a test, this acts as a restart: a new store and window on the same
  // file.
  void open_with_settings(std::uint64_t seed = 1) { open_window(new_store(), seed); }
  bool person_won() const { return state().players[kHumanSeat].num_played == kSlots; }
  // A file that is missing or cannot be opened gives the same empty array as an empty file, so two
  // equal results alone do not prove that a file exists.
  QByteArray file_bytes() const {
    QFile in(file());
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }
  static QString cell(const HallOfFameDialog& box, int row, int column) {
    return box.table()->item(row, column)->text();
  }

  QTemporaryDir dir;
  DeckFolder decks;
  std::unique_ptr<SettingsStore> store;
  // Lines the store reports, gathered over all the stores a test makes; a test that expects no
  // trouble checks that this is empty.
  QStringList warnings;
};

TEST_F(HallOfFameWindowTest, AFirstRunLooksAsAlwaysAndWritesNothing) {
  open_with_settings();
  EXPECT_FALSE(button("butHOF")->isEnabled());
  EXPECT_EQ(button("butHOF")->toolTip(), key_help::kHallOfFame);
  EXPECT_EQ(button("butHOF")->text(), "Hall of Fame");
  // The settings that other menus read and set through the window.
  EXPECT_EQ(&window->settings(), store.get());
  EXPECT_EQ(window->settings().pace(), "wait");
  EXPECT_EQ(window->settings().card_faces(), "designed");
  // Switching this option is not among the choices that are saved, so it must not create the file
  // either.
  action("mnuOptionsCheat")->trigger();
  window->close();
  // Window and store are destroyed before the folder is looked for, so a write made on closing or
  // in a destructor would be seen too.
  window.reset();
  store.reset();
  EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/quillmoor")));
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

// Games are played in one window until the person has both won and lost;
// each is counted on the row of the level it was dealt with, and the
// button, disabled until the first game ends, stays enabled at the next
// start.
TEST_F(HallOfFameWindowTest, WholeGamesAreCountedAndTheButtonIsEnabledAfterTheFirst) {
  open_with_settings(seed_with_starter(kHumanSeat));
  action("mnuOpponentsLevel2")->trigger();
  std::vector<std::pair<bool, int>> games;  // won, the person's turns
  bool won = false;
  bool lost = false;
  // The loop ends at the first game whose result differs from those before it, or after 12 games
  // so that an unlucky run of seeds cannot go on for ever.
  while ((!won || !lost) && games.size() < 12) {
    EXPECT_EQ(button("butHOF")->isEnabled(), !games.empty());
    play_to_the_end();
    // A failed ASSERT inside play_to_the_end() returns from that helper alone, so the test has to
    // stop itself.
    if (HasFatalFailure()) return;
    ASSERT_FALSE(state().in_play());
    games.emplace_back(person_won(), human_turns);
    (person_won() ? won : lost) = true;
    EXPECT_TRUE(button("butHOF")->isEnabled());
    EXPECT_NE(button("butHOF")->toolTip(), key_help::kHallOfFame);
  }
  ASSERT_TRUE(won && lost) << "no seed of these games gives both a win and a loss";
  // The expected record is worked out here from the list of games, apart from the code under test.
  // Wins in 8 and 7 turns and then a loss give 3 played, 2 won, streak 0, longest streak 2 and
  // fewest turns 7.
  LevelRecord expected;
  int streak = 0;
  for (const auto& [game_won, turns] : games) {
    ++expected.played;
    streak = game_won ? streak + 1 : 0;
    if (game_won) {
      ++expected.won;
      // Zero means no win yet, so the first win is taken as it is; a plain minimum would stay at
      // zero.
      expected.fewest_turns =
          expected.fewest_turns == 0 ? turns : std::min(expected.fewest_turns, turns);
    }
    expected.longest_streak = std::max(expected.longest_streak, streak);
  }
  expected.streak = streak;
  EXPECT_EQ(store->hall_of_fame().record(2), expected);
  for (int level : {1, 3, 4}) EXPECT_EQ(store->hall_of_fame().record(level), LevelRecord{});

  // A restart on the same file: the counts and the level must now come from what was written.
  open_with_settings();
  EXPECT_TRUE(button("butHOF")->isEnabled());
  EXPECT_EQ(store->hall_of_fame().record(2), expected);
  EXPECT_EQ(store->opponents_level(), 2);
  EXPECT_TRUE(action("mnuOpponentsLevel2")->isChecked());
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

// The choices of the Options menus are written as the player makes them and
// come back, checked, at the next start; a deck gone by then leaves the
// cards as designed and the file as it was.
TEST_F(HallOfFameWindowTest, TheMenusChoicesComeBackAtTheNextStart) {
  decks.add_coloured("svg-alpha", "Alpha");
  deck_folder = decks.path();
  open_with_settings();
  action("mnuOpponentsLevel3")->trigger();
  action("mnuComputerSeatsFast")->trigger();
  action("mnuCardFaces_svg-alpha")->trigger();
  // Checked while the window is still open, so the choices must be written when they are made and
  // not on closing.
  EXPECT_TRUE(QFileInfo::exists(file()));

  open_with_settings();
  EXPECT_EQ(store->opponents_level(), 3);
  EXPECT_EQ(store->pace(), "fast");
  EXPECT_EQ(store->card_faces(), "svg-alpha");
  EXPECT_TRUE(action("mnuOpponentsLevel3")->isChecked());
  EXPECT_TRUE(action("mnuComputerSeatsFast")->isChecked());
  EXPECT_TRUE(action("mnuCardFaces_svg-alpha")->isChecked());
  EXPECT_EQ(window->pace(), ComputerPace::fast);
  EXPECT_EQ(window->card_faces(), "svg-alpha");

  const QByteArray before = file_bytes();
  // A folder that does not exist stands for a deck that was removed between two starts.
  deck_folder = dir.path() + QStringLiteral("/no-decks");
  open_with_settings();
  EXPECT_EQ(window->card_faces(), "designed");
  EXPECT_TRUE(action("mnuCardFacesDesigned")->isChecked());
  EXPECT_EQ(window->pace(), ComputerPace::fast);
  // Closing is part of the check: falling back to the designed cards must not overwrite the saved
  // svg-alpha, and a window closed where it opened adds nothing.
  window->close();
  window.reset();
  EXPECT_EQ(file_bytes(), before);
}

// Left by Exit or by closing the window, a game counts as lost once any set
// has been laid, and ends the streak; before that it does not count.
TEST_F(HallOfFameWindowTest, AGameLeftAfterItsFirstSetCountsAsLost) {
  struct Case {
    const char* name;
    int starter;
    bool by_exit;
    bool counted;
  };
  const Case cases[] = {
      {"Exit after a computer seat opened", 3, true, true},
      {"closed after a computer seat opened", 2, false, true},
      {"Exit before the person opened", kHumanSeat, true, false},
      {"closed before the person opened", kHumanSeat, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with a fresh folder and no settings file, so the counts of the case before
    // cannot leak in.
    ASSERT_TRUE(dir.remove());
    dir = QTemporaryDir();
    // A win counted beforehand gives a streak of 1, which makes the end of the streak visible: a
    // counted loss turns 1, 1, 1, 1, 7 into 2, 1, 0, 1, 7.
    new_store().count_game({1, true, 7});
    open_window(*store, seed_with_starter(c.starter));
    click(button("butStartPlay"));
    ASSERT_TRUE(state().in_play());
    // Checks the case's own premise: with a computer seat as starter a set is already on the pile
    // here, with the person as starter none is.
    ASSERT_EQ(state().pile_count > 0, c.counted);
    if (c.by_exit) {
      // Queued before exec() starts, so that Exit is triggered inside a running event loop that it
      // can end.
      QTimer::singleShot(0, window.get(), [&] { action("mnuFileExit")->trigger(); });
      QObject guard;
      // If Exit does not end the loop, this does after five seconds with code 1, and the assertion
      // fails instead of hanging. The guard dies with this block and takes the timer with it, so a
      // late shot cannot end a later case's loop.
      QTimer::singleShot(5000, &guard, [] { QCoreApplication::exit(1); });
      ASSERT_EQ(QApplication::exec(), 0);
    } else {
      window->close();
    }
    EXPECT_FALSE(window->isVisible());
    const LevelRecord expected =
        c.counted ? LevelRecord{2, 1, 0, 1, 7} : LevelRecord{1, 1, 1, 1, 7};
    EXPECT_EQ(store->hall_of_fame().record(1), expected);
    // A second store on the same file shows that the result was written and is not just held in
    // memory.
    EXPECT_EQ(SettingsStore(file()).hall_of_fame().record(1), expected);
  }
}

// Closed while the winner's message is open, the game counts as it ended.
TEST_F(HallOfFameWindowTest, AGameClosedWhileItsWinnerIsToldCountsAsItEnded) {
  // Different starters give different games, and the checks below hold whether the person wins or
  // loses.
  for (int starter = 1; starter <= kSeats; ++starter) {
    SCOPED_TRACE(starter);
    ASSERT_TRUE(dir.remove());
    dir = QTemporaryDir();
    open_window(new_store(), seed_with_starter(starter));
    // Closes the window from within the winner's message, when the game is over but its message
    // has not yet been dismissed.
    dialogs.while_open = [&] {
      if (dialogs.messages.back().endsWith(QLatin1String(" wins."))) window->close();
    };
    play_to_the_end();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(window->isVisible());
    // No level was chosen on this new file, so the game is counted on level 1.
    const LevelRecord& record = store->hall_of_fame().record(1);
    // Exactly one: the game must not be counted at its end and then again as a game left by
    // closing.
    EXPECT_EQ(record.played, 1);
    EXPECT_EQ(record.won, person_won() ? 1 : 0);
    EXPECT_EQ(record.fewest_turns, person_won() ? human_turns : 0);
  }
}

TEST_F(HallOfFameWindowTest, TheBoxShowsARowPerChoiceAndAScreenReaderReadsATable) {
  SettingsStore& settings = new_store();
  // Level 1 gets a win in 9, a loss, then wins in 8 and 10: 4 played, 3 won, 75%, a streak of 2
  // that is also the longest, and 8 as the fewest turns.
  settings.count_game({1, true, 9});
  settings.count_game({1, false, 12});
  settings.count_game({1, true, 8});
  settings.count_game({1, true, 10});
  settings.count_game({4, false, 20});
  // Taken before the window opens and compared at the end, to show that opening and closing the
  // box writes nothing.
  const QByteArray written = file_bytes();
  open_window(settings);
  ASSERT_TRUE(button("butHOF")->isEnabled());
  QAccessible::setActive(true);
  // The first function opens the box, the second runs on it. The result is kept and checked
  // because the expectations inside would be skipped without a failure if the box did not open.
  const bool opened = with_hall_of_fame_box(
      [&] { click(button("butHOF")); },
      [&](HallOfFameDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Hall of Fame");
        const QTableWidget* table = box.table();
        ASSERT_EQ(table->rowCount(), 4);
        ASSERT_EQ(table->columnCount(), 6);
        const QStringList columns = {"Played",         "Won",
                                     "Win share",      "Current streak",
                                     "Longest streak", "Fewest turns to a win"};
        const QStringList rows = {"Level 1", "Level 2", "Level 3", "Expert"};
        const std::vector<QStringList> cells = {
            {"4", "3", "75%", "2", "2", "8"},
            {"0", "0", "0%", "0", "0", "None"},
            {"0", "0", "0%", "0", "0", "None"},
            {"1", "0", "0%", "0", "0", "None"},
        };
        for (int c = 0; c < 6; ++c) EXPECT_EQ(table->horizontalHeaderItem(c)->text(), columns[c]);
        for (int r = 0; r < 4; ++r) {
          EXPECT_EQ(table->verticalHeaderItem(r)->text(), rows[r]);
          for (int c = 0; c < 6; ++c) EXPECT_EQ(cell(box, r, c), cells[r][c]) << r << ", " << c;
        }
        // Every cell shows: no scrolling.
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(table->verticalScrollBar()->maximum(), 0);

        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box.table());
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->role(), QAccessible::Table);
        EXPECT_EQ(reader->text(QAccessible::Name), "Hall of Fame");
        QAccessibleTableInterface* grid = reader->tableInterface();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->rowCount(), 4);
        EXPECT_EQ(grid->columnCount(), 6);
        for (int r = 0; r < 4; ++r)
          for (int c = 0; c < 6; ++c) {
            QAccessibleInterface* item = grid->cellAt(r, c);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text(QAccessible::Name), cells[r][c]);
            QAccessibleTableCellInterface* place = item->tableCellInterface();
            ASSERT_NE(place, nullptr);
            const auto column_headers = place->columnHeaderCells();
            const auto row_headers = place->rowHeaderCells();
            // Qt makes the header cells anew for each call and leaves them to
            // the caller: given to the cache, they go with it.
            for (QAccessibleInterface* header : column_headers + row_headers)
              QAccessible::uniqueId(header);
            // Asserted after the headers were given to the cache, so returning early here leaves
            // none without an owner.
            ASSERT_EQ(column_headers.size(), 1);
            ASSERT_EQ(row_headers.size(), 1);
            EXPECT_EQ(column_headers[0]->text(QAccessible::Name), columns[c]);
            EXPECT_EQ(row_headers[0]->text(QAccessible::Name), rows[r]);
          }
        // Escape closes the box.
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_FALSE(box.isVisible());
      });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(button("butHOF")->isEnabled());
  EXPECT_EQ(file_bytes(), written) << "looking changed nothing";
}

TEST_F(HallOfFameWindowTest, EnterAndSpaceOnTheFocusedButtonOpenTheBoxAndCloseClosesIt) {
  // One lost game is enough for the button to be enabled and take the focus.
  new_store().count_game({3, false, 5});
  open_window(*store);
  // Qt tells the main Return key from the Enter key of the keypad, so both are tried.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    button("butHOF")->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focused(), button("butHOF"));
    const bool opened = with_hall_of_fame_box(
        [&] { press(key); },
        [&](HallOfFameDialog& box) {
          // Row 2 is Level 3 and column 0 is Played, the one game counted above.
          EXPECT_EQ(cell(box, 2, 0), "1");
          QPushButton* close = box.findChild<QPushButton*>(QStringLiteral("butHallOfFameClose"));
          ASSERT_NE(close, nullptr);
          EXPECT_EQ(close->text(), "&Close");
          close->click();
        });
    EXPECT_TRUE(opened);
  }
}

TEST_F(HallOfFameWindowTest, ResetAsksFirstAndClearsEveryRowOnlyOnYes) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    ASSERT_TRUE(dir.remove());
    dir = QTemporaryDir();
    // Games on two levels, so that a reset of just one row would show.
    new_store().count_game({2, true, 6});
    store->count_game({4, false, 15});
    open_window(*store);
    // Drops the questions of the round before, so that exactly one is expected below.
    dialogs.questions.clear();
    dialogs.answer_yes = yes;
    const bool opened = with_hall_of_fame_box(
        [&] { click(button("butHOF")); },
        [&](HallOfFameDialog& box) {
          EXPECT_EQ(box.reset_button()->text(), "&Reset");
          box.reset_button()->click();
          ASSERT_EQ(dialogs.questions.size(), 1u);
          EXPECT_EQ(dialogs.questions[0],
                    "Clear the Hall of Fame? Every count starts again from zero.");
          // Read while the box is still open: after Yes the rows must be refreshed in place, and
          // after No they keep their counts.
          EXPECT_EQ(cell(box, 1, 0), yes ? "0" : "1");
          EXPECT_EQ(cell(box, 3, 0), yes ? "0" : "1");
          EXPECT_EQ(box.reset_button()->isEnabled(), !yes);
          // Either answer leaves the box open, so the test closes it.
          box.reject();
        });
    EXPECT_TRUE(opened);
    EXPECT_EQ(store->hall_of_fame().any_played(), !yes);
    EXPECT_EQ(SettingsStore(file()).hall_of_fame().any_played(), !yes);
    // Nothing left to show: the button is as on a first run again.
    EXPECT_EQ(button("butHOF")->isEnabled(), !yes);
  }
}

// Centred on the table and drawn at its zoom; a box larger than the screen
// keeps its top-left corner on it.
TEST_F(HallOfFameWindowTest, TheBoxIsDrawnAtTheTablesZoomOverTheTable) {
  new_store().count_game({1, true, 9});
  open_window(*store);
  qreal font_at_one = 0;
  QSize size_at_one;
  with_hall_of_fame_box([&] { click(button("butHOF")); },
                        [&](HallOfFameDialog& box) {
                          // QFontInfo gives the size of the font really used, which can differ
                          // from the size asked for.
                          font_at_one = QFontInfo(box.table()->font()).pointSizeF();
                          size_at_one = box.size();
                          const QPoint centre = box.frameGeometry().center();
                          const QPoint table = window->table_on_screen().center();
                          // A pixel of difference is allowed, as the centre of a box with an even
                          // width or height falls between two pixels and is rounded.
                          EXPECT_LE(std::abs(centre.x() - table.x()), 1);
                          EXPECT_LE(std::abs(centre.y() - table.y()), 1);
                          box.reject();
                        });
  zoom_to(2);
  with_hall_of_fame_box([&] { click(button("butHOF")); },
                        [&](HallOfFameDialog& box) {
                          EXPECT_NEAR(QFontInfo(box.table()->font()).pointSizeF(), 2 * font_at_one,
                                      1);
                          // Half as large again is a loose bound: the box must clearly grow, but
                          // its frame and spacing need not double exactly.
                          EXPECT_GT(box.width(), size_at_one.width() * 3 / 2);
                          EXPECT_GT(box.height(), size_at_one.height() * 3 / 2);
                          const QRect room = box.screen()->availableGeometry();
                          // The premise of the next check: the box must be wider than the screen,
                          // or its left edge would prove nothing.
                          ASSERT_GT(box.frameGeometry().width(), room.width());
                          EXPECT_EQ(box.frameGeometry().left(), room.left());
                          // In height the box still fits, so here both edges must lie on the
                          // screen.
                          EXPECT_GE(box.frameGeometry().top(), room.top());
                          EXPECT_LE(box.frameGeometry().bottom(), room.bottom());
                          box.reject();
                        });
}

// While open, the box follows its window: zoomed anew when the window is
// resized, and F11 works in it.
TEST_F(HallOfFameWindowTest, AnOpenBoxFollowsItsWindowAndTakesF11) {
  new_store().count_game({2, false, 9});
  open_window(*store);
  const auto follow = [&](HallOfFameDialog& box) {
    const qreal font_at_one = QFontInfo(box.table()->font()).pointSizeF();
    const int width_at_one = box.width();
    zoom_to(2);
    QCoreApplication::processEvents();
    EXPECT_NEAR(QFontInfo(box.table()->font()).pointSizeF(), 2 * font_at_one, 1);
    EXPECT_GT(box.width(), width_at_one * 3 / 2);
    back_to_designed();
    QCoreApplication::processEvents();
    // Compared exactly, unlike at zoom 2: going there and back must leave no rounding behind in
    // the font or the width.
    EXPECT_EQ(QFontInfo(box.table()->font()).pointSizeF(), font_at_one);
    EXPECT_EQ(box.width(), width_at_one);
    // The key goes to the box, not to the window, yet it is the window that must turn full screen.
    QTest::keyClick(&box, Qt::Key_F11);
    const auto off_centre = [&] {
      // The sum of the distances across and down, so the limit of 2 allows about one pixel each
      // way.
      return (box.frameGeometry().center() - window->table_on_screen().center()).manhattanLength();
    };
    // The window system may change to full screen some time after the key, so the test looks again
    // every 10 ms, for up to half a second.
    for (int wait = 0; wait < 50 && off_centre() > 2; ++wait) QTest::qWait(10);
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_TRUE(box.isVisible());
    EXPECT_LE(off_centre(), 2);
    box.reject();
  };
  EXPECT_TRUE(with_hall_of_fame_box([&] { click(button("butHOF")); }, follow));
}

// The window opens where it was left, in the state it was left in; a place
// that is on no screen now opens as on a first run.
TEST_F(HallOfFameWindowTest, TheWindowOpensWhereItWasLeft) {
  // Opened without a settings store, to learn the place and size that a first run gives.
  open_window();
  const QPoint first_place = window->frameGeometry().topLeft();
  const QSize first_size = window->size();

  open_with_settings();
  EXPECT_EQ(window->frameGeometry().topLeft(), first_place);
  // Moved by more than it grows across and by as much as it grows down, so the larger window
  // reaches no further right or down than the first one did.
  const QPoint moved = first_place + QPoint(-100, -60);
  const QSize larger = first_size + QSize(80, 60);
  window->resize(larger);
  window->windowHandle()->setFramePosition(moved);
  QCoreApplication::processEvents();
  ASSERT_EQ(window->size(), larger);
  window->close();
  ASSERT_TRUE(store->window_placement().has_value());
  // The place is the corner of the frame, but the size is that of the window without its frame.
  EXPECT_EQ(*store->window_placement(), (SavedPlacement{moved, larger, Qt::WindowNoState}));

  open_with_settings();
  QCoreApplication::processEvents();
  EXPECT_EQ(window->frameGeometry().topLeft(), moved);
  EXPECT_EQ(window->size(), larger);
  EXPECT_GT(window->zoom().zoom(), 1);
  window->showMaximized();
  QCoreApplication::processEvents();
  window->close();
  EXPECT_EQ(store->window_placement()->state, Qt::WindowMaximized);
  // The maximized window keeps its normal size in the file; without it, showNormal() after the
  // next start would have nothing to go back to.
  EXPECT_EQ(store->window_placement()->size, larger);

  open_with_settings();
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->isMaximized());
  window->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(window->size(), larger);

  // Closing where it opened changes nothing in the file.
  window->close();
  const QByteArray before = file_bytes();
  // Two missing files would compare equal as well, so the file must first be shown to hold
  // something.
  ASSERT_FALSE(before.isEmpty());
  open_with_settings();
  QCoreApplication::processEvents();
  window->close();
  EXPECT_EQ(file_bytes(), before);

  // Besides two places far away, the corner at -50, -5 is tried: on a screen that starts at 0, 0
  // part of the window would still show, but it must open at the first-run place all the same.
  for (const SavedPlacement& away : {SavedPlacement{{5000, 5000}, first_size, Qt::WindowNoState},
                                     SavedPlacement{{-3000, 100}, first_size, Qt::WindowNoState},
                                     SavedPlacement{{-50, -5}, first_size, Qt::WindowNoState}}) {
    // Put into the store before the window opens, because the window takes its place from there on
    // opening.
    new_store().set_window_placement(away);
    open_window(*store);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->frameGeometry().topLeft(), first_place) << away.frame_place.x();
    EXPECT_EQ(window->size(), first_size);
  }
}

}  // namespace
}  // namespace quillmoor::testing
