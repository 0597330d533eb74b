#include "app/game_words.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace quillmoor::words {

namespace {

// The translation context of the game's words.
class GameWords {
  Q_DECLARE_TR_FUNCTIONS(GameWords)

 public:
  static QString value_name(int value);
  static QString suit_name(int suit);
};

QString GameWords::value_name(int value) {
  static constexpr std::array<const char*, 13> values = {
      //: Card values, as in "Three of diamonds".
      QT_TRANSLATE_NOOP("GameWords", "Three"), QT_TRANSLATE_NOOP("GameWords", "Four"),
      QT_TRANSLATE_NOOP("GameWords", "Five"),  QT_TRANSLATE_NOOP("GameWords", "Six"),
      QT_TRANSLATE_NOOP("GameWords", "Seven"), QT_TRANSLATE_NOOP("GameWords", "Eight"),
      QT_TRANSLATE_NOOP("GameWords", "Nine"),  QT_TRANSLATE_NOOP("GameWords", "Ten"),
      QT_TRANSLATE_NOOP("GameWords", "Jack"),  QT_TRANSLATE_NOOP("GameWords", "Queen"),
      QT_TRANSLATE_NOOP("GameWords", "King"),  QT_TRANSLATE_NOOP("GameWords", "Ace"),
      QT_TRANSLATE_NOOP("GameWords", "Two")};
  return tr(values[static_cast<std::size_t>(value - kLowestValue)]);
}

QString GameWords::suit_name(int suit) {
  static constexpr std::array<const char*, 4> suits = {
      //: Card suits, as in "Three of diamonds".
      QT_TRANSLATE_NOOP("GameWords", "diamonds"), QT_TRANSLATE_NOOP("GameWords", "clubs"),
      QT_TRANSLATE_NOOP("GameWords", "hearts"), QT_TRANSLATE_NOOP("GameWords", "spades")};
  return tr(suits[static_cast<std::size_t>(suit - 1)]);
}

int held(const GameState& state, Seat seat) {
  return kSlots - state.players[seat].num_played;
}

QString cards_of(Kind kind, const CardSet& cards) {
  QStringList names;
  for (int i = 1; i <= set_size(kind); ++i) names << card_name(cards[i]);
  return listed(names);
}

}  // namespace

QString player(Seat seat) {
  //: A seat at the table, numbered 1 to 4.
  return GameWords::tr("Player %1").arg(seat);
}

QString card_name(const TCard& card) {
  if (!is_real_card(card)) return {};
  //: A card: its value, then its suit ("Three of diamonds").
  return GameWords::tr("%1 of %2")
      .arg(GameWords::value_name(card.value), GameWords::suit_name(card.suit));
}

QString kind_words(Kind kind) {
  switch (kind) {
    case single:
      //: A set of one card.
      return GameWords::tr("single");
    case pair:
      //: A set of two cards of one value.
      return GameWords::tr("pair");
    case triple:
      //: A set of three cards of one value.
      return GameWords::tr("triple");
    case four:
      //: A set of four cards of one value (four of a kind).
      return GameWords::tr("four");
    case straight:
      //: Five cards of consecutive values.
      return GameWords::tr("straight");
    case flush:
      //: Five cards of one suit.
      return GameWords::tr("flush");
    case full_house:
      //: Three cards of one value and two of another.
      return GameWords::tr("full house");
    case four_plus_one:
      //: Four cards of one value and one other card.
      return GameWords::tr("four plus one");
    case straight_flush:
      //: Five cards of consecutive values in one suit.
      return GameWords::tr("straight flush");
    default:
      return {};
  }
}

QString set_words(Kind kind, const CardSet& cards) {
  if (set_size(kind) <= 1) return cards_of(kind, cards);
  //: A set: its kind, then its cards ("pair, Five of hearts and Five of spades").
  return GameWords::tr("%1, %2").arg(kind_words(kind), cards_of(kind, cards));
}

QString listed(const QStringList& n) {
  switch (n.size()) {
    case 0:
      return {};
    case 1:
      return n[0];
    case 2:
      //: A list of two cards or seats.
      return GameWords::tr("%1 and %2").arg(n[0], n[1]);
    case 3:
      return GameWords::tr("%1, %2 and %3").arg(n[0], n[1], n[2]);
    case 4:
      return GameWords::tr("%1, %2, %3 and %4").arg(n[0], n[1], n[2], n[3]);
    default:
      return GameWords::tr("%1, %2, %3, %4 and %5").arg(n[0], n[1], n[2], n[3], n[4]);
  }
}

QString seat_words(const GameState& state, Seat seat) {
  //: A computer seat and the cards it holds: "Player 2, 13 cards".
  return GameWords::tr("Player %1, %n card(s)", "", held(state, seat)).arg(seat);
}

QString hand_words(const GameState& state, Seat seat) {
  return GameWords::tr("Your hand, %n card(s)", "", held(state, seat));
}

QString table_words(const GameState& state) {
  //: The centre of the table before the first set of a game.
  if (centre_card_count(state) == 0) return GameWords::tr("Table: empty");
  const QString set = set_words(state.table_kind, state.table_set);
  //: The centre of the table holds one card.
  if (state.table_kind == single) return GameWords::tr("Table: single, %1").arg(set);
  return GameWords::tr("Table: %1").arg(set);
}

QString turn_words(const GameState& state) {
  if (!state.in_play() || state.cur_player < 1 || state.cur_player > kSeats ||
      !state.players[state.cur_player].is_human)
    return {};
  const bool control = state.has_control();
  if (centre_card_count(state) == 0)
    return control ? GameWords::tr("Your turn, you have control.") : GameWords::tr("Your turn.");
  const QString set = set_words(state.table_kind, state.table_set);
  return control ? GameWords::tr("Your turn, you have control. The last set played: %1.").arg(set)
                 : GameWords::tr("Your turn. The last set played: %1.").arg(set);
}

QString own_play_words(Kind kind, const CardSet& cards) {
  return GameWords::tr("You played the %1.").arg(set_words(kind, cards));
}

QString own_pass_words() {
  return GameWords::tr("You passed.");
}

QString hint_words(Kind kind, const CardSet& cards) {
  //: The hint when the best move is to pass.
  if (kind == no_kind) return GameWords::tr("Hint: pass");
  const QString set = set_words(kind, cards);
  if (kind == single) return GameWords::tr("Hint: single, %1").arg(set);
  return GameWords::tr("Hint: %1").arg(set);
}

QString passed_words(Seat seat) {
  return GameWords::tr("Player %1 passed").arg(seat);
}

StatusTexts status_texts(const StatusReport& r) {
  StatusTexts texts;
  const bool set = r.centre_shows_set;
  switch (r.turn) {
    case StatusReport::Turn::none:
      return texts;
    case StatusReport::Turn::computer_played:
      //: Status line: a computer seat has laid the set the centre shows.
      texts.line1 = r.control ? GameWords::tr("Player %1 has control and has played:").arg(r.seat)
                              : GameWords::tr("Player %1 has played:").arg(r.seat);
      break;
    case StatusReport::Turn::computer_passed:
      //: Status line: a computer seat has just passed on the set the centre shows.
      texts.line1 = set ? GameWords::tr("This was the last set of cards played:")
                        : GameWords::tr("This was the last card played:");
      break;
    case StatusReport::Turn::human:
      if (!r.set_laid)
        texts.line1 = r.control ? GameWords::tr("It's your turn and you have control")
                                : GameWords::tr("It's your turn");
      else if (r.control)
        texts.line1 =
            set ? GameWords::tr(
                      "It's your turn and you have control. This was the last set of cards played:")
                : GameWords::tr(
                      "It's your turn and you have control. This was the last card played:");
      else
        texts.line1 = set ? GameWords::tr("It's your turn. This was the last set of cards played:")
                          : GameWords::tr("It's your turn. This was the last card played:");
      break;
  }
  const auto& p = r.passes;
  switch (r.pass_count) {
    case 1:
      texts.line2 = passed_words(p[0]);
      break;
    case 2:
      //: Status line: the seats that passed since the last set, in order.
      texts.line2 = GameWords::tr("Player %1 passed; Player %2 passed").arg(p[0]).arg(p[1]);
      break;
    case 3:
      texts.line2 = GameWords::tr("Player %1 passed; Player %2 passed; Player %3 passed")
                        .arg(p[0])
                        .arg(p[1])
                        .arg(p[2]);
      break;
    default:
      break;
  }
  return texts;
}

QString notice_text(const Notice& notice) {
  switch (notice.what) {
    case Notice::What::play_refused:
      //: The box of a play the rules do not allow.
      return GameWords::tr("Error encountered!");
    case Notice::What::highest_card_not_played:
      //: The box of a single that is not the player's highest card, against a seat with one card
      //: left.
      return GameWords::tr("Error encountered!You did not play your highest card");
    case Notice::What::pass_refused:
      return GameWords::tr("You cannot pass");
    case Notice::What::win:
      return GameWords::tr("Player %1 wins.").arg(notice.seat);
  }
  return {};
}

QString refusal_text(const Refusal& r) {
  switch (r.reason) {
    case RefusalReason::none:
      return {};
    case RefusalReason::too_many_cards:
      return GameWords::tr("More than five cards are picked");
    case RefusalReason::no_card:
      return GameWords::tr("No card is picked");
    case RefusalReason::not_a_set:
      return GameWords::tr("These cards do not make a set");
    case RefusalReason::lowest_card_missing:
      return GameWords::tr("The first set must hold the %1").arg(card_name(r.card));
    case RefusalReason::does_not_beat:
      return GameWords::tr("It does not beat the %1").arg(set_words(r.table_kind, r.table_set));
    case RefusalReason::five_cards_do_not_beat:
      //: Two kinds of five-card sets: "A straight does not beat a flush".
      return GameWords::tr("A %1 does not beat a %2")
          .arg(kind_words(r.kind), kind_words(r.table_kind));
    case RefusalReason::wrong_kind:
      //: Two kinds of sets: "A pair cannot be laid on a single".
      return GameWords::tr("A %1 cannot be laid on a %2")
          .arg(kind_words(r.kind), kind_words(r.table_kind));
    case RefusalReason::single_not_highest:
      return GameWords::tr(
                 "Player %1 has one card left, so a single must be your highest card, the %2")
          .arg(QString::number(r.seat), card_name(r.card));
    case RefusalReason::control_must_lay:
      return GameWords::tr("You have control, so you must lay a set");
    case RefusalReason::highest_single_beats:
      return GameWords::tr(
                 "Player %1 has one card left and your %2 beats it and the table, so you may not "
                 "pass")
          .arg(QString::number(r.seat), card_name(r.card));
  }
  return {};
}

}  // namespace quillmoor::words
