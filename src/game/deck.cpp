// Building, shuffling, dealing and sorting the deck, and finding the opener.
#include "deck.h"

#include <array>
#include <numeric>

#include "game.h"

namespace quillmoor {

void sort_cards(OneBased<TCard, kSlots>& buf, int n) {
  for (int i = 1; i <= n - 1; ++i)
    for (int j = i; j >= 1; --j)
      if (beats(buf[j], buf[j + 1])) exchange(buf[j], buf[j + 1]);
}

void Game::sort_cards(int n) {
  quillmoor::sort_cards(s_.sort_buf, n);
}

void Game::init_deck() {
  int k = 0;
  for (int suit = 1; suit <= kSuitCount; ++suit)
    for (int value = kLowestValue; value <= kHighestValue; ++value) {
      ++k;
      s_.deck[k].value = value;
      s_.deck[k].suit = suit;
    }
  for (TPlayer& seat : s_.players)
    for (bool& gone : seat.gone) gone = false;
  hands_.return_all();
}

// The exchanges move small numbers, the deck positions the records came from;
// the records themselves are moved once, at the end.
void Game::shuffle_deck() {
  random_.seed_for_shuffle();
  DeckPositions from;
  std::iota(from.begin(), from.end(), std::uint8_t{0});
  random_.shuffle_positions(from);
  const OneBased<TCard, kDeckSize> before = s_.deck;
  for (int k = 1; k <= kDeckSize; ++k)
    s_.deck[k] = before[from[static_cast<std::size_t>(k - 1)] + 1];
}

// Deck card k goes to seat (k - 1) mod 4 + 1. Each hand comes out sorted by
// reading its cards off a bit set in card order; the cards are distinct, so
// this is the order the exchange sort gives. The sort buffer is left holding
// the last hand, as sorting each hand through it would leave it; it is
// written card by card with that hand, from the deck: read back from the
// hand, a record just stored in pieces would stall the load.
void Game::deal_deck() {
  std::array<std::uint8_t, kDeckSize> deck_position_of{};  // by card code
  OneBased<CardBits, kSeats> dealt{};
  // Round by round, one card to each seat: each seat's bit set then has a
  // fixed place, a register, where one indexed by k would go through memory.
  for (int round = 0; round < kSlots; ++round)
    for (Seat seat = 1; seat <= kSeats; ++seat) {
      const int k = round * kSeats + seat;
      const int code = card_code(s_.deck[k]);
      deck_position_of[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(k);
      dealt[seat] |= card_bit(code);
    }
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    TPlayer& p = s_.players[seat];
    Slot slot = 0;
    for (CardBits rest = dealt[seat]; rest != 0; rest &= rest - 1) {
      ++slot;
      const TCard& card = s_.deck[deck_position_of[static_cast<std::size_t>(lowest_code(rest))]];
      p.cards[slot] = card;
      p.cards[slot].selected = false;
      p.gone[slot] = false;
      if (seat == kSeats) {
        s_.sort_buf[slot] = card;
        s_.sort_buf[slot].selected = false;
      }
    }
    p.num_played = 0;
    hands_.deal(seat, dealt[seat]);
  }
}

void Game::deal(bool shuffled) {
  s_.game_mode = GameMode::playing;
  init_deck();
  if (shuffled) shuffle_deck();
  deal_deck();
  seat_players();
  open_game();
}

void Game::get_starter() {
  for (Seat seat = 1; seat <= kSeats; ++seat)
    if (is_lowest_card(s_.players[seat].cards[1])) s_.cur_player = seat;
}

}  // namespace quillmoor
