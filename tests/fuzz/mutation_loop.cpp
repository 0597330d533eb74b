// Drives the fuzz entry point where libFuzzer is missing: inputs are mutated
// from the seed corpus with the dictionary's words, from a fixed seed, for a
// fixed time. A fault shows as a sanitizer report or an abort, as under
// libFuzzer.
//
//   quillmoor_engine_fuzz_loop --seconds N | --runs N <dictionary> <seed file>...
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "position_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The quoted words of a libFuzzer dictionary: one `name="word"` a line, with
// \\, \" and \xNN escapes.
std::vector<std::string> read_dictionary(const char* path) {
  std::vector<std::string> words;
  std::istringstream lines(read_file(path));
  for (std::string line; std::getline(lines, line);) {
    const auto open = line.find('"');
    const auto close = line.rfind('"');
    if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open) continue;
    std::string word;
    for (std::size_t i = open + 1; i < close; ++i) {
      if (line[i] == '\\' && line[i + 1] == 'x' && i + 3 < close) {
        word += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
        i += 3;
        continue;
      }
      if (line[i] == '\\' && i + 1 < close) ++i;
      word += line[i];
    }
    words.push_back(word);
  }
  return words;
}

class Mutator {
 public:
  Mutator(std::vector<std::string> seeds, std::vector<std::string> words)
      : seeds_(std::move(seeds)), words_(std::move(words)) {}

  // A seed changed in one to four places; a third of the time its position
  // is edited as a whole first.
  std::string next() {
    std::string input = seeds_[pick(seeds_.size())];
    if (pick(3) == 0) {
      if (auto edited = quillmoor::fuzz::mutate_position(input, random_())) return *edited;
    }
    const std::size_t changes = 1 + pick(4);
    for (std::size_t i = 0; i < changes; ++i) mutate(input);
    return input;
  }

 private:
  std::size_t pick(std::size_t n) { return n == 0 ? 0 : random_() % n; }

  void mutate(std::string& input) {
    const std::size_t at = pick(input.size() + 1);
    switch (pick(6)) {
      case 0:  // flip a bit
        if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << pick(8)));
        break;
      case 1:  // a random byte
        input.insert(at, 1, static_cast<char>(pick(256)));
        break;
      case 2:  // drop a run
        input.erase(at, 1 + pick(16));
        break;
      case 3:  // a protocol word
        if (!words_.empty()) input.insert(at, words_[pick(words_.size())]);
        break;
      case 4:  // repeat a run
        input.insert(at, input.substr(pick(input.size() + 1), 1 + pick(64)));
        break;
      default:  // a run of another seed
        const std::string& other = seeds_[pick(seeds_.size())];
        input.replace(at, pick(32), other.substr(pick(other.size() + 1), 1 + pick(256)));
        break;
    }
  }

  std::vector<std::string> seeds_;
  std::vector<std::string> words_;
  std::mt19937_64 random_{20261218};
};

void run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string bound = argc > 2 ? argv[1] : "";
  if (argc < 5 || (bound != "--seconds" && bound != "--runs")) {
    std::cerr << "usage: " << argv[0] << " --seconds N | --runs N <dictionary> <seed file>...\n";
    return 2;
  }
  const long long n = std::stoll(argv[2]);
  std::vector<std::string> seeds;
  for (int i = 4; i < argc; ++i) seeds.push_back(read_file(argv[i]));
  for (const std::string& seed : seeds) run(seed);

  Mutator mutator(seeds, read_dictionary(argv[3]));
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + std::chrono::seconds(bound == "--seconds" ? n : 0);
  long long runs = 0;
  while (bound == "--runs" ? runs < n : std::chrono::steady_clock::now() < end) {
    run(mutator.next());
    ++runs;
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::cout << "mutation loop: " << runs << " inputs in " << took.count() << " s, no finding\n";
  return 0;
}
