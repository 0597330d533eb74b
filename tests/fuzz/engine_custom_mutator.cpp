// libFuzzer's custom mutator for the line fuzzer: half the time a
// structure-aware edit of the position the input carries, else (and for an
// input without one) libFuzzer's own byte mutations.
#include <cstdint>
#include <cstring>

#include "position_mutator.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t max_size, unsigned int seed) {
  if (seed % 2 == 0) {
    const auto edited = quillmoor::fuzz::mutate_position(
        std::string_view(reinterpret_cast<const char*>(data), size), seed);
    if (edited && edited->size() <= max_size) {
      std::memcpy(data, edited->data(), edited->size());
      return edited->size();
    }
  }
  return LLVMFuzzerMutate(data, size, max_size);
}
