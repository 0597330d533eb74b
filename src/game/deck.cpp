// Building, shuffling, dealing and sorting the deck, and finding the opener.
#include "deck.h"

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
  hands_.rebuild(s_.players);
}

void Game::shuffle_deck() {
  constexpr int kExchanges = 500;
  random_.seed_for_shuffle();
  // Every draw is made before the first exchange.
  OneBased<int, kExchanges> a;
  OneBased<int, kExchanges> b;
  for (int i = 1; i <= kExchanges; ++i) a[i] = static_cast<int>(random_.below(kDeckSize)) + 1;
  for (int i = 1; i <= kExchanges; ++i) {
    do {
      b[i] = static_cast<int>(random_.below(kDeckSize)) + 1;
    } while (b[i] == a[i]);
  }
  for (int i = 1; i <= kExchanges; ++i) exchange(s_.deck[a[i]], s_.deck[b[i]]);
}

void Game::deal_deck() {
  int k = 0;
  for (int slot = 1; slot <= kSlots; ++slot)
    for (int seat = 1; seat <= kSeats; ++seat) {
      ++k;
      TPlayer& p = s_.players[seat];
      p.cards[slot] = s_.deck[k];
      p.gone[slot] = false;
      p.cards[slot].selected = false;
      p.num_played = 0;
    }
  for (TPlayer& p : s_.players) {
    s_.sort_buf = p.cards;
    sort_cards(kSlots);
    p.cards = s_.sort_buf;
  }
  hands_.rebuild(s_.players);
}

void Game::get_starter() {
  for (int seat = 1; seat <= kSeats; ++seat)
    if (is_lowest_card(s_.players[seat].cards[1])) s_.cur_player = seat;
}

}  // namespace quillmoor
