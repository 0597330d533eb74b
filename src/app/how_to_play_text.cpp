/*
 * Builds the text of How to Play as one flat list of blocks in reading order. blocks() writes the
 * title and the rules out in place, then appends a block for each line of the window's key list
 * and for each line of the menu table. A line from either list has a term and a text, which
 * HelpBlock::line() joins; the other blocks have no term. The menu table holds its words
 * untranslated, and menu_term() and blocks() translate them on each call, so the text follows the
 * language installed at that moment.
 */
#include "app/how_to_play_text.h"

#include "app/window_keys.h"

namespace quillmoor {

namespace {

// The three makers here fill HelpBlock by position: heading level, term, text. A change in the
// order of its fields must be followed in them and in the two loops of blocks(). The empty term is
// what makes line() return the text alone.
HelpBlock title(const QString& text) {
  return {1, {}, text};
}
HelpBlock heading(const QString& text) {
  return {2, {}, text};
}
// Level 0 is also what the lines of the Keys and Menus sections get, so to a reader of the list
// they are paragraphs that happen to have a term.
HelpBlock paragraph(const QString& text) {
  return {0, {}, text};
}

}  // namespace

// A block without a term is its text and nothing more. Otherwise both parts go into one arg()
// call, which replaces %1 and %2 in a single pass, so a percent sign and digit inside the term are
// not taken for a placeholder. The term "File > Exit" gives "File > Exit: Ends the program at
// once, also during a game."
QString HelpBlock::line() const {
  //: A line of the Keys or Menus section of How to Play: the keys or the
  //: menu item, then what it does.
  return term.isEmpty() ? text : HowToPlayText::tr("%1: %2").arg(term, text);
}

// In the menu bar's order.
const std::vector<MenuLine>& HowToPlayText::menu_lines() {
  // Made at the first call and kept until the program ends, so the reference returned stays valid.
  // The entries are pointers to source strings that QT_TRANSLATE_NOOP only marks for the
  // translators; its context must stay "HowToPlay", the one Q_DECLARE_TR_FUNCTIONS gives tr(), or
  // the lookups in menu_term() and blocks() would find no translation. Each line names its menu in
  // full, even when the line before has the same one.
  static const std::vector<MenuLine> listed = {
      {QT_TRANSLATE_NOOP("HowToPlay", "File"), QT_TRANSLATE_NOOP("HowToPlay", "Exit"),
       Qt::Key_unknown,
       QT_TRANSLATE_NOOP("HowToPlay", "Ends the program at once, also during a game.")},
      {QT_TRANSLATE_NOOP("HowToPlay", "Options"), QT_TRANSLATE_NOOP("HowToPlay", "Cheat Mode"),
       Qt::Key_unknown,
       QT_TRANSLATE_NOOP("HowToPlay",
                         "Shows the computer seats' cards face up, or hides them again. The "
                         "setting lasts until the window is closed.")},
      {QT_TRANSLATE_NOOP("HowToPlay", "Options"), QT_TRANSLATE_NOOP("HowToPlay", "Opponents"),
       Qt::Key_unknown,
       QT_TRANSLATE_NOOP("HowToPlay",
                         "Chooses how the computer seats play: Level 1 (the default), Level 2, "
                         "Level 3 or Expert. The choice applies from the next Start Play; a game "
                         "under way keeps its opponents. It is kept for the next start.")},
      {QT_TRANSLATE_NOOP("HowToPlay", "Options"), QT_TRANSLATE_NOOP("HowToPlay", "Computer seats"),
       Qt::Key_unknown,
       QT_TRANSLATE_NOOP("HowToPlay",
                         "Chooses whether the computer seats wait for Continue before each move "
                         "(the default) or move on their own, Slow, Normal or Fast. Continue and C "
                         "still move at once; no seat moves while a menu or a box is open, while "
                         "the window is minimised or on your turn.")},
      {QT_TRANSLATE_NOOP("HowToPlay", "Options"), QT_TRANSLATE_NOOP("HowToPlay", "Card faces"),
       Qt::Key_unknown,
       QT_TRANSLATE_NOOP("HowToPlay",
                         "Chooses how the cards are drawn: Designed (the default), or one of the "
                         "SVG card decks installed on the computer, with its own faces and back.")},
      {QT_TRANSLATE_NOOP("HowToPlay", "Help"),
       QT_TRANSLATE_NOOP("HowToPlay", "Submitting bug reports"), Qt::Key_unknown,
       QT_TRANSLATE_NOOP("HowToPlay",
                         "Explains how to send a bug report and offers to copy the contact "
                         "address to the clipboard. The button Help: Submitting Bug Reports on "
                         "the title screen does the same.")},
      {QT_TRANSLATE_NOOP("HowToPlay", "Help"), QT_TRANSLATE_NOOP("HowToPlay", "Hint"),
       window_keys::kHint,
       QT_TRANSLATE_NOOP("HowToPlay",
                         "On your turn, picks in your hand the cards the Expert would lay, in "
                         "place of the cards you had picked; you may change the picks before you "
                         "play. When the Expert would pass, nothing is picked. On any other turn "
                         "it does nothing.")},
      {QT_TRANSLATE_NOOP("HowToPlay", "Help"), QT_TRANSLATE_NOOP("HowToPlay", "How to Play"),
       window_keys::kHowToPlay,
       QT_TRANSLATE_NOOP("HowToPlay",
                         "Opens this window, from the title screen and from the table, also while "
                         "a computer seat is to move; not while a message box is open.")},
  };
  return listed;
}

// Translates the menu and the item separately and joins them with patterns that are themselves
// translated, so a language can change the sign between them or the brackets. Help and Hint first
// give "Help > Hint", then, with the key's name, "Help > Hint (H)".
QString HowToPlayText::menu_term(const MenuLine& line) {
  //: A menu and one of its items, as in "Options > Cheat Mode".
  const QString path = tr("%1 > %2").arg(tr(line.menu), tr(line.item));
  // Qt::Key_unknown marks an item without a key; it must be caught before key_name() is asked for
  // a name to put in brackets. File and Exit end here as "File > Exit".
  if (line.key == QKeyCombination(Qt::Key_unknown)) return path;
  //: A menu item and its key, as in "Help > Hint (H)".
  return tr("%1 (%2)").arg(path, window_keys::key_name(line.key));
}

// Makes a new list on each call, which the caller owns. The order of the list is the reading
// order, and a block belongs to the nearest heading before it; nothing else ties a paragraph to
// its section.
std::vector<HelpBlock> HowToPlayText::blocks() {
  // The heading "Keys" and its one paragraph have to stay last in this initializer, because the
  // first loop after it appends the key lines at the end of the list. A section added below them
  // would take the key lines under its own heading.
  std::vector<HelpBlock> text = {
      title(tr("How to Play")),
      paragraph(tr("Quillmoor is a card game for one person against three computer players at a "
                   "four-seat table. The 52 cards are dealt thirteen to each seat, and the first "
                   "seat to lay all thirteen of its cards wins.")),
      //: %1 is the name of the key that closes the window, Escape.
      paragraph(tr("Press %1 to close this window and go back to the game.")
                    .arg(window_keys::key_name(Qt::Key_Escape))),

      heading(tr("A game")),
      paragraph(tr("On the title screen press Start Play. You hold the bottom hand (Player 4); "
                   "Player 1 sits on the left, Player 2 at the top and Player 3 on the right. The "
                   "seat that holds the three of diamonds opens, and its first set must contain "
                   "that card.")),
      paragraph(tr("In turn each seat either lays a set of one to five cards that beats the set "
                   "on the table, or passes. When the three other seats have passed in a row, "
                   "the seat that laid the last set has control: it may lead any set and may "
                   "not pass.")),

      heading(tr("Your turn")),
      paragraph(tr("Pick cards of your hand with the mouse or the keyboard; a picked card stands "
                   "up out of the hand, and picking it again puts it back. Play lays the picked "
                   "cards; Pass lets the turn go by. You cannot pass while you have control; "
                   "then lead any set.")),

      heading(tr("Which set beats which")),
      paragraph(tr("Cards rank by value from three up to ace and then two, and between cards of "
                   "the same value by suit: diamonds, clubs, hearts, spades, from low to high.")),
      paragraph(tr("The sets are the single card, the pair, the triple and the four (cards of one "
                   "value), and five-card sets: straight (five values in sequence, not all of one "
                   "suit; the highest is jack to two), flush (five of one suit), full house (a "
                   "triple and a pair), four plus one, and straight flush, from low to high.")),
      paragraph(tr("Without control a set must beat the set on the table: a set of the same kind "
                   "that is higher, or a five-card set of a higher kind than the one on the "
                   "table. Singles, pairs and straights compare their highest card, by value and "
                   "then by suit; triples and fours their value; a full house its triple and a "
                   "four plus one its four.")),
      paragraph(tr("A flush beats a flush when any of its cards is higher in value than the "
                   "table's card in the same place, both sets sorted. A straight flush beats a "
                   "straight flush only with the same top value and a higher top suit, or the "
                   "same top suit and a higher top value.")),
      paragraph(tr("When the next seat holds only one card, a single you lay must be your highest "
                   "card. A set that may not be laid is refused in a message box and changes "
                   "nothing.")),

      heading(tr("The computer seats' turns")),
      paragraph(tr("A computer seat moves as soon as the turn reaches it. While it has the turn, "
                   "press Continue to let the next seat move. The two lines above the centre of "
                   "the table say what the seat to move has done and who has passed since the "
                   "last set, and the name of the seat to move is written in bold.")),

      heading(tr("The end of a game")),
      paragraph(tr("When a seat has laid its last card the window names the winner and goes back "
                   "to the title screen, where Start Play deals a new game.")),

      heading(tr("Keys")),
      paragraph(tr("The whole game can be played from the keyboard; each button's tooltip names "
                   "its keys.")),
  };
  // The term is the names of the keys and the text what they do, both from the same entry of the
  // window's list, so a key added there appears here with no change to this function.
  for (const window_keys::Line& line : window_keys::lines())
    text.push_back({0, window_keys::key_names(line), window_keys::what_it_does(line)});

  // The heading goes in between the two loops: it ends the Keys section and opens the one the menu
  // lines fall into.
  text.push_back(heading(tr("Menus")));
  // The description is still a source string in the table, so it is translated here, while
  // menu_term() has already translated the term. The table's eight entries give eight blocks.
  for (const MenuLine& line : menu_lines()) text.push_back({0, menu_term(line), tr(line.does)});
  return text;
}

}  // namespace quillmoor
