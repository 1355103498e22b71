/*
 * Shipped-file questions go to one registered test, and the answer is no while there is none.
 */
#include "platform/record/shipped.h"

namespace record {
namespace {

// Constant-initialised, so a registration made during static initialisation is not overwritten.
ShippedTest gTest = nullptr;

}  // namespace

bool IsShippedData(std::uint64_t digest, std::uint64_t size) {
  return gTest && gTest(digest, size);
}

void RegisterShippedData(ShippedTest test) {
  gTest = test;
}

}  // namespace record
