/*
 * Builds game positions for the tests from short card text. One card is parsed at a time, lists
 * are split at whitespace, and a list can be copied into a five-place set. make_position parses
 * the four hands first, counts as played each card of the deck that no hand names, and deals those
 * cards back out to fill up the seats' slots.
 */
#include "position_builder.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace quillmoor::testing {

TCard card(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) throw std::invalid_argument("no card: " + std::string(text));
  const TCard c = make_card(std::stoi(std::string(text.substr(0, slash))),
                            std::stoi(std::string(text.substr(slash + 1))));
  // Two numbers can parse and still name no card of the deck, so the pair is checked before it is
  // returned.
  if (!is_real_card(c)) throw std::invalid_argument("no card: " + std::string(text));
  return c;
}

std::vector<TCard> cards(std::string_view text) {
  std::vector<TCard> result;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) result.push_back(card(word));
  return result;
}

OneBased<TCard, kMaxSetSize> card_set(std::string_view text) {
  OneBased<TCard, kMaxSetSize> set;
  const std::vector<TCard> list = cards(text);
  if (list.size() > kMaxSetSize) throw std::invalid_argument("more than five cards");
  for (std::size_t i = 0; i < list.size(); ++i) set[static_cast<int>(i) + 1] = list[i];
  return set;
}

std::string to_text(const TCard& c) {
  return std::to_string(c.value) + "/" + std::to_string(c.suit);
}

GameState make_position(const PositionSetup& setup) {
  std::array<std::vector<TCard>, kSeats> held;
  std::vector<TCard> all_held;
  for (int s = 0; s < kSeats; ++s) {
    held[static_cast<std::size_t>(s)] = cards(setup.held[static_cast<std::size_t>(s)]);
    for (const TCard& c : held[static_cast<std::size_t>(s)]) all_held.push_back(c);
  }
  std::vector<TCard> played;
  for (int suit = 1; suit <= kSuitCount; ++suit)
    for (int value = kLowestValue; value <= kHighestValue; ++value) {
      const TCard c = make_card(value, suit);
      if (std::none_of(all_held.begin(), all_held.end(),
                       [&](const TCard& h) { return same_card(h, c); }))
        played.push_back(c);
    }
  // A card named twice enters all_held twice but is left out of played only once. With "3/1" held
  // by two seats and nothing else, that gives 2 + 51 = 53, not 52.
  if (all_held.size() + played.size() != kDeckSize)
    throw std::invalid_argument("a card is held twice");

  GameState s;
  s.game_mode = GameMode::playing;
  std::size_t next_played = 0;
  for (int seat = 1; seat <= kSeats; ++seat) {
    const std::vector<TCard>& mine = held[static_cast<std::size_t>(seat - 1)];
    if (mine.size() > kSlots) throw std::invalid_argument("more than 13 cards in a hand");
    // The flag beside each card is its gone mark. Held and played cards together are exactly
    // enough for all slots, so next_played uses up played at the last seat and never runs past it.
    std::vector<std::pair<TCard, bool>> slots;
    for (const TCard& c : mine) slots.emplace_back(c, false);
    while (slots.size() < kSlots) slots.emplace_back(played.at(next_played++), true);
    // Weakest card first. The gone marks travel with their cards, so played cards end up among the
    // held ones, not behind them.
    std::sort(slots.begin(), slots.end(),
              [](const auto& a, const auto& b) { return beats(b.first, a.first); });
    TPlayer& p = s.players[seat];
    for (int j = 1; j <= kSlots; ++j) {
      p.cards[j] = slots[static_cast<std::size_t>(j - 1)].first;
      p.gone[j] = slots[static_cast<std::size_t>(j - 1)].second;
    }
    p.num_played = kSlots - static_cast<int>(mine.size());
    p.is_human = seat == kHumanSeat;
    p.horizontal = seat % 2 == 0;
    p.strategy = setup.levels[static_cast<std::size_t>(seat - 1)];
  }
  for (const TCard& c : played) s.pile[++s.pile_count] = c;
  s.table_set = card_set(setup.table);
  s.table_kind = setup.table_kind;
  s.sel = s.table_set;
  // The count comes from the kind, not from the cards in the text, so table and table_kind have to
  // agree.
  s.sel_count = set_size(setup.table_kind);
  s.pass_count = setup.pass_count;
  s.pass_log = setup.pass_log;
  s.cur_player = setup.cur_player;
  return s;
}

}  // namespace quillmoor::testing
