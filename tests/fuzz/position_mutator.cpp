#include "position_mutator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <random>
#include <utility>

#include "engine/engine_json.h"

namespace quillmoor::fuzz {

namespace {

using engine::json;

class PositionEdit {
 public:
  PositionEdit(json& position, std::uint64_t seed) : p_(position), random_(seed) {}

  // Must hold before edit() is called, because the edits index four hands of thirteen slots
  // without checking again. Only the shape is tested: a card may still be a number or a flag a
  // string, and the helpers below have to cope with that.
  bool well_formed() const {
    const auto hands = p_.find("hands");
    const auto gone = p_.find("gone");
    if (hands == p_.end() || gone == p_.end() || !hands->is_array() || !gone->is_array() ||
        hands->size() != 4 || gone->size() != 4)
      return false;
    for (std::size_t s = 0; s < 4; ++s)
      if (!(*hands)[s].is_array() || !(*gone)[s].is_array() || (*hands)[s].size() != 13 ||
          (*gone)[s].size() != 13)
        return false;
    return true;
  }

  void edit() {
    switch (pick(11)) {
      case 0:  // a card of one hand for a card of another
        swap_cards(pick(4), pick(13), pick(4), pick(13));
        break;
      case 1:  // a held card for a played one
        std::swap(gone(pick(4), pick(13)), gone(pick(4), pick(13)));
        break;
      case 2: {
        static const std::array<const char*, 12> kLogs = {"",   "s",  "1",  "2",  "3",   "4",
                                                          "12", "23", "34", "41", "123", "341"};
        p_["pass_log"] = pick(4) == 0 ? random_digits() : std::string(kLogs[pick(kLogs.size())]);
        break;
      }
      case 3:
        p_["pass_count"] = static_cast<int>(pick(5)) - (pick(8) == 0 ? 1 : 0);
        break;
      case 4:
        p_["cur_player"] = static_cast<int>(pick(6));
        break;
      case 5:
        new_table_set(1 + pick(5));
        break;
      case 6:
        p_["table_kind"] = static_cast<int>(pick(11));
        break;
      case 7:
        p_["pile_count"] = static_cast<int>(played()) + static_cast<int>(pick(3)) - 1;
        break;
      case 8:  // a seat plays all its cards
        for (std::size_t slot = 0; slot < 13; ++slot) gone(pick(4), slot) = true;
        break;
      case 9:  // a lead made a follow or the other way round, or the member left out
        if (pick(4) == 0)
          p_.erase("table_led");
        else
          p_["table_led"] = pick(8) == 0 ? json(1) : json(pick(2) == 0);
        break;
      default:
        p_["strategy"] = {1 + pick(3), 1 + pick(3), 1 + pick(3), 1 + pick(3)};
        break;
    }
    // Mostly the other fields follow, so that the edit reaches the checks
    // of a whole position rather than the first count that disagrees.
    if (pick(4) != 0) p_["pile_count"] = played();
    if (pick(2) == 0) sort_hands();
  }

 private:
  std::size_t pick(std::size_t n) { return n == 0 ? 0 : random_() % n; }

  json& card(std::size_t seat, std::size_t slot) { return p_["hands"][seat][slot]; }
  json& gone(std::size_t seat, std::size_t slot) { return p_["gone"][seat][slot]; }

  std::string random_digits() {
    std::string log;
    for (std::size_t n = pick(5); n > 0; --n) log += static_cast<char>('1' + pick(4));
    return log;
  }

  // Only a JSON true counts as played; a flag such as 1 or null does not.
  std::size_t played() {
    std::size_t n = 0;
    for (std::size_t s = 0; s < 4; ++s)
      for (std::size_t slot = 0; slot < 13; ++slot) n += gone(s, slot) == true ? 1 : 0;
    return n;
  }

  void swap_cards(std::size_t s1, std::size_t slot1, std::size_t s2, std::size_t slot2) {
    std::swap(card(s1, slot1), card(s2, slot2));
  }

  // The set to beat: `n` played cards of one seat, as its kind if any.
  void new_table_set(std::size_t n) {
    const std::size_t seat = pick(4);
    json set = json::array();
    // A card still in the hand slips in one time in eight. The set can end up shorter than n, or
    // empty, when the seat has played few cards. Cards are copied, so the hand keeps them.
    for (std::size_t slot = 0; slot < 13 && set.size() < n; ++slot)
      if (gone(seat, slot) == true || pick(8) == 0) set.push_back(card(seat, slot));
    p_["table_set"] = set;
    static const std::array<int, 6> kKindOfSize = {0, 1, 2, 3, 4, 5};
    // A third of the time the kind is 5 to 9 whatever the size. Otherwise it equals the size,
    // which is at most 5 and so stays inside the array.
    p_["table_kind"] = pick(3) == 0 ? static_cast<int>(5 + pick(5)) : kKindOfSize[set.size()];
  }

  // Each hand back in card order, its gone flags with its cards.
  void sort_hands() {
    for (std::size_t s = 0; s < 4; ++s) {
      std::vector<std::pair<json, json>> slots;
      for (std::size_t slot = 0; slot < 13; ++slot)
        slots.emplace_back(card(s, slot), gone(s, slot));
      // The sort is stable, so cards that share a rank, such as all unreadable ones, keep their
      // order.
      std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) {
        return order(a.first) < order(b.first);
      });
      for (std::size_t slot = 0; slot < 13; ++slot) {
        card(s, slot) = slots[slot].first;
        gone(s, slot) = slots[slot].second;
      }
    }
  }

  // The card order of "value/suit" for values and suits of up to two
  // digits; anything else sorts last.
  static int order(const json& card) {
    // Above the highest readable rank, 99 * 10 + 9 = 999.
    constexpr int kLast = 1000;
    if (!card.is_string()) return kLast;
    const std::string& text = card.get_ref<const std::string&>();
    int value = 0;
    int suit = 0;
    const char* end = text.data() + text.size();
    const auto [slash, value_error] = std::from_chars(text.data(), end, value);
    if (value_error != std::errc() || slash == end || *slash != '/') return kLast;
    if (std::from_chars(slash + 1, end, suit).ec != std::errc() || value < 0 || value > 99 ||
        suit < 0 || suit > 9)
      return kLast;
    // Ranks by number, not by text: "9/4" gives 94 and "10/3" gives 103. Suits stop at 9 because a
    // larger one would run into the next value: "3/11" would give 41, the same as "4/1".
    return value * 10 + suit;
  }

  json& p_;
  std::mt19937_64 random_;
};

// The line around the request: mostly as it is, else with the bytes that a
// careless caller adds.
std::string wrapped(std::string line, std::mt19937_64& random) {
  using namespace std::string_view_literals;
  // The sv literals keep their length, so "\0"sv is one NUL byte; as a plain C string it would be
  // empty.
  static constexpr std::array kPrefixes = {"\xEF\xBB\xBF"sv, " "sv,  "\t"sv,
                                           "\r"sv,           "\0"sv, "\xEF\xBB\xBF\xEF\xBB\xBF"sv};
  static constexpr std::array kSuffixes = {" "sv, "\r"sv, "\r\r"sv,        "\0"sv,
                                           "}"sv, " x"sv, "\xEF\xBB\xBF"sv};
  switch (random() % 8) {
    case 0:
      return std::string(kPrefixes[random() % kPrefixes.size()]) + line;
    case 1: {
      const std::string_view suffix = kSuffixes[random() % kSuffixes.size()];
      // After a NUL, a second request, as a caller that joins buffers sends.
      return line + std::string(suffix) + (suffix == "\0"sv ? line : "");
    }
    default:
      return line;
  }
}

}  // namespace

std::optional<std::string> mutate_position(std::string_view input, std::uint64_t seed) {
  std::string_view text = input;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // With exceptions off, broken JSON comes back as a discarded value, which matters because fuzz
  // input is often not JSON.
  json request = json::parse(text.begin(), text.end(), nullptr, false);
  if (request.is_discarded() || !request.is_object()) return std::nullopt;
  const auto position = request.find("position");
  if (position == request.end() || !position->is_object()) return std::nullopt;
  PositionEdit edit(*position, seed);
  if (!edit.well_formed()) return std::nullopt;
  // Seeded differently from the generator inside PositionEdit, so that the two do not draw the
  // same numbers.
  std::mt19937_64 random(seed ^ 0x9E3779B97F4A7C15ULL);
  for (std::size_t edits = 1 + random() % 3; edits > 0; --edits) edit.edit();
  static const std::array<const char*, 4> kOps = {"status_line", "computer_turn", "human_pass",
                                                  "human_play"};
  if (random() % 6 == 0) request["op"] = kOps[random() % kOps.size()];
  // Runs after the op may have changed, so a request just turned into status_line gets its count
  // as well.
  if (request["op"] == "status_line" && !request.contains("centre_cards"))
    request["centre_cards"] = static_cast<int>(random() % 6);
  return wrapped(request.dump(), random);
}

}  // namespace quillmoor::fuzz
