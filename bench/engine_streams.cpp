// Request streams for comparing two builds of quillmoor-engine, and the
// comparison of their replies.
//
//   quillmoor-engine-streams generate DIR [GAMES]
//     writes DIR/<stream>.jsonl: the requests of GAMES whole games (default
//     600), each played through this tree's engine from its deal to its
//     winner, one stream a kind of request, and a stream of bad requests
//     made from them.
//   quillmoor-engine-streams compare REQUESTS OLD_REPLIES NEW_REPLIES
//     compares the replies line by line: every member of a reply object that
//     both have must be the same bytes (objects member by member, in the same
//     order); members only the new reply has are counted as new, members
//     only the old one has are differences. Exits 1 on any difference.
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace {

using json = nlohmann::ordered_json;

constexpr int kSeats = 4;
constexpr int kSlots = 13;

json ask(const json& request) {
  return json::parse(quillmoor::engine::answer_line(request.dump()));
}

// The same request with a space after each ':' and ',', as a person writes it.
std::string spaced(const std::string& line) {
  std::string out;
  bool in_string = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    out += c;
    if (in_string) {
      if (c == '\\') out += line[++i];
      if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == ':' || c == ',') {
      out += ' ';
    }
  }
  return out;
}

class Streams {
 public:
  explicit Streams(std::string dir) : dir_(std::move(dir)) {}

  void add(const std::string& stream, const json& request) {
    std::string line = request.dump();
    if (random_() % 2 == 0) line = spaced(line);
    add_line(stream, line);
  }

  void add_line(const std::string& stream, const std::string& line) {
    auto [it, fresh] = files_.try_emplace(stream);
    if (fresh) it->second.open(dir_ + "/" + stream + ".jsonl");
    it->second << line << '\n';
    ++counts_[stream];
    if (stream != "errors") good_.push_back(line);
  }

  std::mt19937_64& random() { return random_; }
  const std::vector<std::string>& good_lines() const { return good_; }
  const std::map<std::string, int>& counts() const { return counts_; }

 private:
  std::string dir_;
  std::map<std::string, std::ofstream> files_;
  std::map<std::string, int> counts_;
  std::vector<std::string> good_;
  std::mt19937_64 random_{20261218};
};

int seat_index(int seat) {
  return seat - 1;
}

int winner_of(const json& position) {
  for (int seat = 1; seat <= kSeats; ++seat) {
    const json& gone = position["gone"][seat_index(seat)];
    if (std::all_of(gone.begin(), gone.end(), [](const json& flag) { return flag.get<bool>(); }))
      return seat;
  }
  return 0;
}

// The human's cards still in hand, in slot order.
std::vector<std::string> human_cards(const json& position) {
  std::vector<std::string> cards;
  for (int slot = 0; slot < kSlots; ++slot)
    if (!position["gone"][3][slot].get<bool>()) cards.push_back(position["hands"][3][slot]);
  return cards;
}

int card_value(const std::string& card) {
  return std::stoi(card.substr(0, card.find('/')));
}

// The sets the human tries, lowest first: singles, then pairs and triples of
// one value, then each run of five cards in hand order.
std::vector<std::vector<std::string>> human_candidates(const std::vector<std::string>& cards) {
  std::vector<std::vector<std::string>> sets;
  for (const std::string& card : cards) sets.push_back({card});
  for (std::size_t size = 2; size <= 3; ++size)
    for (std::size_t i = 0; i + size <= cards.size(); ++i) {
      std::vector<std::string> set(cards.begin() + static_cast<long>(i),
                                   cards.begin() + static_cast<long>(i + size));
      if (card_value(set.front()) == card_value(set.back())) sets.push_back(set);
    }
  for (std::size_t i = 0; i + 5 <= cards.size(); ++i)
    sets.emplace_back(cards.begin() + static_cast<long>(i),
                      cards.begin() + static_cast<long>(i + 5));
  return sets;
}

json request(const std::string& op, const json& position) {
  return json{{"op", op}, {"position", position}};
}

void add_status_line(Streams& streams, const json& position) {
  json line = request("status_line", position);
  line["centre_cards"] = static_cast<int>(streams.random()() % 6);
  streams.add("status_line", line);
}

// The human's turn: a pass now and then (refused while it has control), a
// refused set or two, then the lowest set that is accepted, or a pass.
json human_turn(Streams& streams, const json& position) {
  if (streams.random()() % 4 == 0) {
    const json reply = ask(request("human_pass", position));
    streams.add("human_pass", request("human_pass", position));
    if (reply.value("allowed", false)) return reply["position"];
  }
  int refused = 0;
  for (const auto& cards : human_candidates(human_cards(position))) {
    json play = request("human_play", position);
    play["cards"] = cards;
    const json reply = ask(play);
    if (reply.contains("error")) throw std::runtime_error("human_play refused: " + reply.dump());
    const bool accepted = reply["accepted"].get<bool>();
    if (accepted || refused++ < 2) streams.add("human_play", play);
    if (accepted) return reply["position"];
  }
  const json reply = ask(request("human_pass", position));
  streams.add("human_pass", request("human_pass", position));
  if (!reply.value("allowed", false)) throw std::runtime_error("no move for the human");
  return reply["position"];
}

// One whole game from its deal, every seat's turn a request.
void play_game(Streams& streams, std::uint64_t seed, std::uint64_t game) {
  const json deal = {{"op", "deal"}, {"seed", seed}, {"game", game}};
  streams.add("deal", deal);
  json position = ask(deal)["position"];
  json levels = json::array();
  for (int seat = 1; seat <= kSeats; ++seat)
    levels.push_back(static_cast<int>(streams.random()() % 3) + 1);
  position["strategy"] = levels;
  for (int moves = 0; moves < 400; ++moves) {
    add_status_line(streams, position);
    const int seat = position["cur_player"];
    if (seat == kSeats) {
      position = human_turn(streams, position);
    } else {
      const json turn = request("computer_turn", position);
      streams.add("computer_turn", turn);
      const json reply = ask(turn);
      if (reply.contains("error")) throw std::runtime_error("computer_turn: " + reply.dump());
      position = reply["position"];
    }
    // A won game stays as the winning play left it, with the turn at the winner.
    if (winner_of(position) != 0) {
      add_status_line(streams, position);
      return;
    }
    if (seat != kSeats) {
      add_status_line(streams, position);
      // Continue: the turn passes to the next seat.
      position["cur_player"] = seat % kSeats + 1;
    }
  }
  throw std::runtime_error("a game did not end");
}

// A bad copy of a good request: a value changed, a member added or dropped,
// the text cut or a byte put in.
std::string mutated(const std::string& line, std::mt19937_64& random) {
  static const std::array<json, 14> kValues = {
      json(-1),       json(5),          json(1.5),     json("16/1"),
      json("3/1"),    json(true),       json(nullptr), json::array(),
      json::object(), json("x"),        json(13),      json(std::string("3/1\0", 4)),
      json(1e300),    json({{"k", 1}}),
  };
  static const std::array<std::string, 12> kTexts = {
      "\"", "{", "]", ",", ":", "1e999", "-", "\\u00", "\xff", "\t", "tru", "18446744073709551616",
  };
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  if (random() % 3 == 0) {
    std::string text = line;
    const std::size_t at = pick(text.size() + 1);
    if (random() % 2 == 0) return text.substr(0, at);
    return text.insert(at, kTexts[pick(kTexts.size())]);
  }
  json request = json::parse(line);
  // A random place: a member of the request, of its position or of a hand.
  json* target = &request;
  while (target->is_structured() && !target->empty() && random() % 3 != 0) {
    if (target->is_object()) {
      auto it = target->begin();
      std::advance(it, static_cast<long>(pick(target->size())));
      if (!it->is_structured() || it->empty()) break;
      target = &*it;
    } else {
      target = &(*target)[pick(target->size())];
    }
  }
  if (target->is_object() && !target->empty()) {
    auto it = target->begin();
    std::advance(it, static_cast<long>(pick(target->size())));
    switch (random() % 3) {
      case 0:
        *it = kValues[pick(kValues.size())];
        break;
      case 1:
        target->erase(it.key());
        break;
      default:
        (*target)["extra"] = 1;
        break;
    }
  } else if (target->is_array() && !target->empty()) {
    const std::size_t i = pick(target->size());
    if (random() % 4 == 0)
      target->erase(i);
    else if (random() % 4 == 0 && target->size() > 1)
      std::swap((*target)[i], (*target)[(i + 1) % target->size()]);
    else
      (*target)[i] = kValues[pick(kValues.size())];
  }
  return request.dump(-1, ' ', false, json::error_handler_t::replace);
}

int generate(const std::string& dir, int games) {
  Streams streams(dir);
  for (int game = 0; game < games; ++game) play_game(streams, 1, static_cast<std::uint64_t>(game));
  for (std::uint64_t seed = 0; seed < 20000; ++seed)
    streams.add("deal", seed % 2 ? json{{"op", "deal"}, {"seed", seed * 7919}}
                                 : json{{"op", "deal"}, {"seed", seed}, {"game", seed * 31}});
  streams.add("deal", json{{"op", "deal_unshuffled"}});
  const std::vector<std::string> good = streams.good_lines();
  for (int i = 0; i < 20000; ++i) {
    const std::string& line = good[streams.random()() % good.size()];
    streams.add_line("errors", mutated(line, streams.random()));
  }
  for (const auto& [stream, count] : streams.counts()) std::cout << stream << ' ' << count << '\n';
  return 0;
}

// The members of an object's text, or nothing when the text is no object:
// each key and the bytes of its value.
std::optional<std::vector<std::pair<std::string, std::string_view>>> members(
    std::string_view text) {
  if (!json::accept(text)) return std::nullopt;
  const json parsed = json::parse(text);
  if (!parsed.is_object()) return std::nullopt;
  std::vector<std::pair<std::string, std::string_view>> result;
  std::size_t i = 1;
  auto skip_string = [&](std::size_t at) {
    for (++at; text[at] != '"'; ++at)
      if (text[at] == '\\') ++at;
    return at + 1;
  };
  auto skip_space = [&] {
    while (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r') ++i;
  };
  for (skip_space(); text[i] != '}';) {
    const std::size_t key_end = skip_string(i);
    std::string key = json::parse(text.substr(i, key_end - i));
    i = key_end;
    skip_space();
    ++i;  // the ':'
    skip_space();
    const std::size_t start = i;
    for (int depth = 0;;) {
      const char c = text[i];
      if (c == '"') {
        i = skip_string(i);
        continue;
      }
      if (depth == 0 && (c == ',' || c == '}')) break;
      if (c == '{' || c == '[') ++depth;
      if (c == '}' || c == ']') --depth;
      ++i;
    }
    std::size_t end = i;
    while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    result.emplace_back(std::move(key), text.substr(start, end - start));
    if (text[i] == ',') ++i;
    skip_space();
  }
  return result;
}

struct Tally {
  long same = 0, with_new = 0, newly_answered = 0, different = 0;
  std::map<std::string, long> new_members;
};

// Empty when every member both have is the same; else the path of the first
// one that is not.
std::string difference(std::string_view old_text, std::string_view new_text,
                       const std::string& path, Tally& tally) {
  const auto old_members = members(old_text);
  const auto new_members = members(new_text);
  if (!old_members || !new_members) return old_text == new_text ? "" : path;
  std::size_t last = 0;
  for (const auto& [key, old_value] : *old_members) {
    const auto found = std::find_if(new_members->begin(), new_members->end(),
                                    [&](const auto& member) { return member.first == key; });
    if (found == new_members->end()) return path + "/" + key + " (missing)";
    const auto place = static_cast<std::size_t>(found - new_members->begin());
    if (place < last) return path + "/" + key + " (order)";
    last = place;
    if (path.empty() && key == "seconds") continue;  // self-play's wall time
    if (std::string d = difference(old_value, found->second, path + "/" + key, tally); !d.empty())
      return d;
  }
  for (const auto& [key, value] : *new_members) {
    const bool is_new = std::none_of(old_members->begin(), old_members->end(),
                                     [&](const auto& member) { return member.first == key; });
    if (is_new) ++tally.new_members[path + "/" + key];
  }
  return "";
}

int compare(const std::string& requests_file, const std::string& old_file,
            const std::string& new_file) {
  std::ifstream requests(requests_file), old_replies(old_file), new_replies(new_file);
  std::string request, old_reply, new_reply;
  Tally tally;
  long lines = 0, shown = 0;
  while (std::getline(requests, request)) {
    ++lines;
    const bool has_old = static_cast<bool>(std::getline(old_replies, old_reply));
    const bool has_new = static_cast<bool>(std::getline(new_replies, new_reply));
    if (!has_old || !has_new) {
      std::cout << "  line " << lines << ": no reply from the " << (has_old ? "new" : "old")
                << " engine\n";
      return 1;
    }
    if (old_reply == new_reply) {
      ++tally.same;
      continue;
    }
    std::string path = difference(old_reply, new_reply, "", tally);
    const bool old_error = old_reply.starts_with("{\"error\"");
    const bool new_error = new_reply.starts_with("{\"error\"");
    if (path.empty()) {
      ++tally.with_new;
      continue;
    }
    if (old_error && !new_error) {
      ++tally.newly_answered;
      path = "answered now";
    } else {
      ++tally.different;
    }
    if (shown++ < 3)
      std::cout << "  line " << lines << " differs at " << path
                << "\n    request: " << request.substr(0, 300)
                << "\n    old: " << old_reply.substr(0, 300)
                << "\n    new: " << new_reply.substr(0, 300) << '\n';
  }
  std::cout << "  " << lines << " replies: " << tally.same << " identical, " << tally.with_new
            << " identical but for new members, " << tally.newly_answered
            << " refused before and answered now, " << tally.different << " different\n";
  for (const auto& [member, count] : tally.new_members)
    std::cout << "    new member " << member << " in " << count << " replies\n";
  return tally.different == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() >= 2 && args.size() <= 3 && args[0] == "generate")
      return generate(args[1], args.size() == 3 ? std::stoi(args[2]) : 600);
    if (args.size() == 4 && args[0] == "compare") return compare(args[1], args[2], args[3]);
  } catch (const std::exception& error) {
    std::cerr << "quillmoor-engine-streams: " << error.what() << '\n';
    return 1;
  }
  std::cerr << "usage: quillmoor-engine-streams generate DIR [GAMES]\n"
               "       quillmoor-engine-streams compare REQUESTS OLD_REPLIES NEW_REPLIES\n";
  return 2;
}
