// Help > How to Play and F1: the rules, the keys and the menus in a window
// over the table, from the title screen and from the table but not while a
// message box is open; Escape closes it and the focus goes back. A reader
// finds a document of headings and paragraphs, drawn at the table's zoom.
#include "app/how_to_play.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "app/how_to_play_text.h"
#include "app/window_keys.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

class HowToPlayTest : public WindowTest {
 protected:
  // The window open over the table; one that was closed may wait to be
  // deleted.
  HowToPlayDialog* how_to_play() const {
    for (HowToPlayDialog* open : window->findChildren<HowToPlayDialog*>())
      if (open->isVisible()) return open;
    return nullptr;
  }
  // F1, and the window it opens, with the focus in its text.
  HowToPlayDialog* open_how_to_play() {
    press(Qt::Key_F1);
    HowToPlayDialog* open = how_to_play();
    if (open == nullptr) return nullptr;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == open->windowHandle(); }));
    return open;
  }
  // The human to move, no control, one card picked and the focus on another.
  void humans_turn_with_a_pick() {
    start_at_humans_turn_after_a_single();
    click_card(slot_of(kHumanSeat, "9/4"));
    card(kHumanSeat, slot_of(kHumanSeat, "12/4"))->setFocus();
  }
  // A click on the hand's card as the window system hands it on, which a
  // window open over the table holds back.
  void click_card_on_screen(int slot) const {
    const QPoint at = window->centralWidget()->mapTo(window.get(), card_band_point(slot));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
  }
  std::vector<bool> picks() const {
    std::vector<bool> picked;
    for (int j = 1; j <= kSlots; ++j)
      picked.push_back(state().players[kHumanSeat].cards[j].selected);
    return picked;
  }
};

struct Place {
  const char* name;
  // Makes the place; returns the control that has the focus there.
  std::function<QWidget*()> set_up;
};

// F1 opens the window over the table, which then takes no input; Escape
// closes it, changing nothing on the table, not even the picks, and the
// focus is back on the control that had it.
TEST_F(HowToPlayTest, F1OpensItEverywhereAndEscapeClosesItWithTheFocusBack) {
  const Place places[] = {
      {"the title screen",
       [this]() -> QWidget* {
         open_window();
         return button("butStartPlay");
       }},
      {"the hand",
       [this]() -> QWidget* {
         humans_turn_with_a_pick();
         return card(kHumanSeat, slot_of(kHumanSeat, "12/4"));
       }},
      {"Play",
       [this]() -> QWidget* {
         humans_turn_with_a_pick();
         button("butPlay")->setFocus();
         return button("butPlay");
       }},
      {"a computer seat's turn",
       [this]() -> QWidget* {
         start_game_opened_by(2);
         return button("butCont");
       }},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    QWidget* before = place.set_up();
    ASSERT_EQ(focused(), before);
    const GameState game = state();
    const std::vector<bool> picked = picks();

    HowToPlayDialog* open = open_how_to_play();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->windowModality(), Qt::WindowModal);
    EXPECT_EQ(open->parentWidget(), window.get());
    EXPECT_EQ(QApplication::focusWidget(), open->browser())
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                         : "none")
        << " " << open->isActiveWindow() << " "
        << (open->focusWidget() ? open->focusWidget()->objectName().toStdString() : "nofocus")
        << " "
        << (QGuiApplication::focusWindow()
                ? QGuiApplication::focusWindow()->objectName().toStdString()
                : "nofw");
    EXPECT_EQ(open->windowTitle(), "How to Play");

    press(Qt::Key_Escape);
    EXPECT_EQ(how_to_play(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_EQ(picks(), picked) << "the Escape that closed it went on to the table";
    EXPECT_EQ(state().cur_player, game.cur_player);
    EXPECT_EQ(state().pile_count, game.pile_count);
    EXPECT_EQ(state().game_mode, game.game_mode);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.questions.empty());
  }
}

// The item comes last in the Help menu, with F1 as its key, and opens the
// same window, once; while it is open the table takes no click.
TEST_F(HowToPlayTest, TheHelpMenuItemOpensItAndTheTableWaits) {
  start_game_opened_by(kHumanSeat);
  QAction* item = action("mnuHelpHowToPlay");
  EXPECT_EQ(item->text(), "How to &Play");
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(control<QMenu>("mnuHelp")->actions().back(), item);
  item->trigger();
  HowToPlayDialog* open = how_to_play();
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(open));
  click_card_on_screen(1);
  EXPECT_FALSE(picks()[0]) << "a click reached the table behind the window";
  item->trigger();
  EXPECT_EQ(how_to_play(), open);
  EXPECT_EQ(window->findChildren<HowToPlayDialog*>().size(), 1) << "a second one opened";
  open->reject();
  EXPECT_EQ(how_to_play(), nullptr);
  click_card_on_screen(1);
  EXPECT_TRUE(picks()[0]);

  // Through the menu by its keys, Alt+H and P: the menu's popup has the
  // keyboard as the item runs, and the focus still goes back to the hand.
  QWidget* card = focused();
  ASSERT_NE(focused_slot(), 0);
  press(Qt::Key_H, Qt::AltModifier);
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_NE(menu, nullptr);
  QTest::keyClick(menu, Qt::Key_P);
  open = how_to_play();
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == open->windowHandle(); }));
  press(Qt::Key_Escape);
  EXPECT_EQ(how_to_play(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(QApplication::focusWidget(), card);
}

// A box is answered first: F1 while it is open opens nothing, through the
// seam (a refused Play, its box answered by the test) and with Qt's own box,
// whose window then has the keyboard.
TEST_F(HowToPlayTest, F1OpensNothingWhileAMessageBoxIsOpen) {
  start_game_opened_by(kHumanSeat);
  bool opened_behind_the_seam = true;
  dialogs.while_open = [&] {
    press(Qt::Key_F1);
    opened_behind_the_seam = how_to_play() != nullptr;
  };
  press(Qt::Key_Enter);  // nothing picked: refused
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_FALSE(opened_behind_the_seam);
  dialogs.while_open = nullptr;

  bool opened_behind_the_box = true;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "no message box open";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == box->windowHandle(); }));
    press(Qt::Key_F1);
    opened_behind_the_box = how_to_play() != nullptr;
    box->buttons().front()->click();
  });
  QtDialogs().show_message(window.get(), QStringLiteral("Error encountered!"), {});
  EXPECT_FALSE(opened_behind_the_box);
  // The offscreen platform leaves the window inactive once the box is gone.
  window->activateWindow();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window->windowHandle(); }));
  EXPECT_NE(open_how_to_play(), nullptr) << "F1 once the box is closed";
}

// The headings of the text, in order.
const QStringList kHeadings = {"How to Play",
                               "A game",
                               "Your turn",
                               "Which set beats which",
                               "The computer seats' turns",
                               "The end of a game",
                               "Keys",
                               "Menus"};

// A reader finds the text as a document named by its title, its children
// the document's blocks in order: headings to move by, and paragraphs, each
// with its text to read.
TEST_F(HowToPlayTest, AReaderFindsADocumentOfHeadingsAndParagraphs) {
  open_window();
  HowToPlayDialog* open = open_how_to_play();
  ASSERT_NE(open, nullptr);
  QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(open);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->role(), QAccessible::Dialog);
  EXPECT_EQ(dialog->text(QAccessible::Name), "How to Play");
  QAccessibleInterface* document = QAccessible::queryAccessibleInterface(open->browser());
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->role(), QAccessible::Document);
  EXPECT_EQ(document->text(QAccessible::Name), "How to Play");
  EXPECT_TRUE(document->state().focused);
  EXPECT_TRUE(document->state().readOnly);
  EXPECT_EQ(document->parent()->object(), open);

  const QTextDocument* shown = open->browser()->document();
  ASSERT_EQ(document->childCount(), shown->blockCount());
  QStringList headings;
  QTextBlock block = shown->begin();
  for (int i = 0; i < document->childCount(); ++i, block = block.next()) {
    SCOPED_TRACE(block.text().toStdString());
    QAccessibleInterface* child = document->child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->text(QAccessible::Name), block.text());
    EXPECT_EQ(child->parent()->object(), open->browser());
    EXPECT_EQ(document->indexOfChild(child), i);
    const bool heading = block.blockFormat().headingLevel() != 0;
    EXPECT_EQ(child->role(), heading ? QAccessible::Heading : QAccessible::Paragraph);
    if (heading) headings.append(child->text(QAccessible::Name));
    QAccessibleTextInterface* text = child->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), block.text().size());
    EXPECT_EQ(text->text(0, text->characterCount()), block.text());
  }
  EXPECT_EQ(headings, kHeadings);
  EXPECT_EQ(document->child(document->childCount()), nullptr);
}

// The blocks a reader moves to come into sight: the last, at the end of the
// Menus section, is scrolled out of sight at first.
TEST_F(HowToPlayTest, AReaderBringsABlockIntoSight) {
  open_window();
  HowToPlayDialog* open = open_how_to_play();
  ASSERT_NE(open, nullptr);
  QAccessibleInterface* document = QAccessible::queryAccessibleInterface(open->browser());
  QAccessibleInterface* last = document->child(document->childCount() - 1);
  ASSERT_TRUE(last->state().offscreen);
  ASSERT_TRUE(last->rect().isEmpty());
  last->textInterface()->scrollToSubstring(0, 1);
  EXPECT_FALSE(last->state().offscreen);
  EXPECT_TRUE(open->browser()->viewport()->rect().contains(
      open->browser()->viewport()->mapFromGlobal(last->rect().center())));
}

// The Keys section is the list of the window's keys, line by line, and the
// Menus section has a line for each item of the menu bar, in its order.
TEST_F(HowToPlayTest, TheKeysAndMenusSectionsAreTheKeysListAndTheMenuBar) {
  open_window();
  const std::vector<HelpBlock> text = HowToPlayText::blocks();
  auto section = [&](const QString& heading) {
    QStringList lines;
    auto at = std::find_if(text.begin(), text.end(),
                           [&](const HelpBlock& b) { return b.heading != 0 && b.text == heading; });
    for (++at; at != text.end() && at->heading == 0; ++at)
      if (!at->term.isEmpty()) lines.append(at->line());
    return lines;
  };
  QStringList keys;
  for (const window_keys::Line& line : window_keys::lines())
    keys.append(window_keys::key_names(line) + ": " + window_keys::what_it_does(line));
  EXPECT_EQ(section("Keys"), keys);
  EXPECT_TRUE(section("Keys").contains(
      "F1: Open this window, How to Play, from the title screen and from the table."));
  EXPECT_TRUE(section("Keys").contains(
      "Up, Down: On a button: Up and the left arrow move the focus back, Down and the right arrow "
      "move it on."));

  QStringList items;
  for (QAction* menu : window->menuBar()->actions())
    for (QAction* item : menu->menu()->actions()) {
      if (item->isSeparator()) continue;
      const QString caption = item->text().remove('&').section(':', 0, 0);
      items.append(menu->text().remove('&') + " > " + caption);
    }
  QStringList lines;
  for (const MenuLine& line : HowToPlayText::menu_lines())
    lines.append(QString::fromLatin1(line.menu) + " > " + QString::fromLatin1(line.item));
  EXPECT_EQ(lines, items);
  const QStringList menus = section("Menus");
  ASSERT_EQ(menus.size(), items.size());
  EXPECT_TRUE(menus.contains(
      "Help > Hint (H): On your turn, picks in your hand the cards the Expert would lay, in place "
      "of the cards you had picked; you may change the picks before you play. When the Expert "
      "would pass, nothing is picked. On any other turn it does nothing."));
  EXPECT_TRUE(menus.front().startsWith("File > Exit: "));
  EXPECT_TRUE(menus.back().startsWith("Help > How to Play (F1): "));
}

// At every zoom of the table the text is drawn at that zoom, headings larger
// than paragraphs, and the window is centred on the table where it fits and
// no larger than the screen.
TEST_F(HowToPlayTest, TheTextIsDrawnAtTheTablesZoomAndTheWindowFitsTheScreen) {
  open_window();
  const qreal normal = QApplication::font().pointSizeF();
  struct Size {
    const char* name;
    std::function<void()> make;
    bool fits;  // the window fits on the screen around the table's centre
  };
  const Size sizes[] = {
      {"designed", [] {}, true},
      {"zoom 1.5", [&] { zoom_to(1.5); }, false},
      {"zoom 2", [&] { zoom_to(2); }, false},
      {"full screen",
       [&] {
         window->showFullScreen();
         QCoreApplication::processEvents();
       },
       true},
  };
  for (const Size& size : sizes) {
    SCOPED_TRACE(size.name);
    size.make();
    const qreal zoom = window->zoom().zoom();
    HowToPlayDialog* open = open_how_to_play();
    ASSERT_NE(open, nullptr);
    EXPECT_DOUBLE_EQ(open->browser()->font().pointSizeF(), normal * zoom);
    const QTextBlock title = open->browser()->document()->begin();
    ASSERT_GT(title.blockFormat().headingLevel(), 0);
    EXPECT_GT(title.layout()->lineAt(0).ascent(), title.next().layout()->lineAt(0).ascent());
    const QRect room = open->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(open->frameGeometry()))
        << open->frameGeometry().x() << ", " << open->frameGeometry().y() << ", "
        << open->frameGeometry().width() << " x " << open->frameGeometry().height() << " in "
        << room.width() << " x " << room.height();
    EXPECT_EQ(open->width(), qMin(qRound(480 * zoom), room.width() * 9 / 10));
    if (size.fits) {
      const QPoint off = open->frameGeometry().center() - window->table_on_screen().center();
      EXPECT_LE(off.manhattanLength(), 2)
          << "off the table's centre by " << off.x() << ", " << off.y();
    }
    press(Qt::Key_Escape);
    ASSERT_EQ(how_to_play(), nullptr);
  }
  EXPECT_GT(window->zoom().zoom(), 1);
}

// While open, the window follows the table's window. At each new zoom (the
// window resized, back at its designed size, full screen by F11 pressed in
// How to Play and back by F11 again) the text and its button are drawn at
// that zoom, spaced by the new line height, the block that was at the top of
// the view still there; the window is sized for the zoom and centred on the
// table where it fits. A size the player gave the window stays while the
// table's window is only moved.
TEST_F(HowToPlayTest, AnOpenWindowFollowsTheTablesZoomAndTakesF11) {
  open_window();
  HowToPlayDialog* open = open_how_to_play();
  ASSERT_NE(open, nullptr);
  HowToPlayBrowser* text = open->browser();
  const QPushButton* close = open->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
  const qreal normal = QApplication::font().pointSizeF();
  const auto found =
      std::find_if(text->blocks().begin(), text->blocks().end(),
                   [](const HowToPlayBlock* b) { return b->text() == "The end of a game"; });
  ASSERT_NE(found, text->blocks().end());
  const HowToPlayBlock* kept = *found;
  text->scroll_to(*kept);
  ASSERT_EQ(text->block_at_top(), kept);
  const auto off_centre = [&] {
    return (open->frameGeometry().center() - window->table_on_screen().center()).manhattanLength();
  };
  struct Step {
    const char* name;
    std::function<void()> make;
    bool fits;  // the window fits on the screen around the table's centre
    bool full_screen;
  };
  const Step steps[] = {
      {"zoom 2", [&] { zoom_to(2); }, false, false},
      {"designed", [&] { back_to_designed(); }, true, false},
      {"F11", [&] { press(Qt::Key_F11); }, true, true},
      {"F11 again", [&] { press(Qt::Key_F11); }, true, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.make();
    QCoreApplication::processEvents();
    if (step.fits)
      for (int wait = 0; wait < 50 && off_centre() > 2; ++wait) QTest::qWait(10);
    ASSERT_TRUE(open->isVisible());
    EXPECT_EQ(window->isFullScreen(), step.full_screen);
    const qreal zoom = window->zoom().zoom();
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), normal * zoom);
    EXPECT_DOUBLE_EQ(close->font().pointSizeF(), normal * zoom);
    const int line = text->fontMetrics().height();
    EXPECT_DOUBLE_EQ(text->document()->documentMargin(), line / 2.0);
    const QTextBlockFormat heading =
        text->document()->findBlockByNumber(kept->number()).blockFormat();
    EXPECT_DOUBLE_EQ(heading.topMargin(), line);
    EXPECT_DOUBLE_EQ(heading.bottomMargin(), line / 2.0);
    EXPECT_EQ(text->block_at_top(), kept);
    EXPECT_LE(std::abs(text->block_in_viewport(*kept).top()), 1);
    const QRect room = open->screen()->availableGeometry();
    EXPECT_EQ(open->width(), qMin(qRound(480 * zoom), room.width() * 9 / 10));
    EXPECT_TRUE(room.contains(open->frameGeometry()));
    if (step.fits) {
      EXPECT_LE(off_centre(), 2);
    }
  }

  const QSize given = open->size() + QSize(40, -30);
  open->resize(given);
  window->move(window->pos() + QPoint(-20, 10));
  QCoreApplication::processEvents();
  for (int wait = 0; wait < 50 && off_centre() > 2; ++wait) QTest::qWait(10);
  EXPECT_EQ(open->size(), given);
  EXPECT_LE(off_centre(), 2);
  press(Qt::Key_Escape);
  EXPECT_EQ(how_to_play(), nullptr);
}

// The text is read from the keyboard: Page Down and a held Down scroll it,
// and Tab reaches the Close button, which closes the window.
TEST_F(HowToPlayTest, TheKeyboardScrollsTheTextAndReachesClose) {
  open_window();
  HowToPlayDialog* open = open_how_to_play();
  ASSERT_NE(open, nullptr);
  QScrollBar* bar = open->browser()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the text fits: nothing to scroll";
  press(Qt::Key_PageDown);
  const int paged = bar->value();
  EXPECT_GT(paged, 0);
  int last = paged;
  for (int held = 0; held < 3; ++held) {
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    EXPECT_GT(bar->value(), last) << "a held Down stopped at repeat " << held;
    last = bar->value();
  }
  press(Qt::Key_Home);
  EXPECT_EQ(bar->value(), 0);
  press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(),
            open->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close));
  press(Qt::Key_Space);
  EXPECT_EQ(how_to_play(), nullptr);
}

}  // namespace
}  // namespace quillmoor::testing
