// fw_shipped_list OUT.cpp FILE...: writes the list of shipped data files (shipped.h) with
// the digest and size of each file named, registering itself when it is linked in.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/record/digest.h"

// The list is built in memory and OUT.cpp is opened only after the last input has been read, so an
// unreadable input leaves an existing list untouched. Returns 64 for a missing argument and 74 for
// a file that cannot be read or written.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: fw_shipped_list OUT.cpp FILE...\n";
    return 64;
  }
  std::ostringstream out;
  out << "// Made by fw_shipped_list from the play directory; not to be edited.\n"
         "#include \"platform/record/shipped.h\"\n\n"
         "namespace record {\nnamespace {\n\n"
         "struct ShippedFile {\n  std::uint64_t digest, size;\n};\n\n"
         "constexpr ShippedFile kShipped[] = {\n";
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that did not open also yields an empty string, so without this test it would be
    // listed as an empty file.
    if (!in.is_open() || in.bad()) {
      std::cerr << "fw_shipped_list: cannot read " << argv[i] << "\n";
      return 74;
    }
    out << "    {0x" << record::Hex64(record::DigestOf(bytes)) << "ULL, " << bytes.size() << "},\n";
  }
  // The generated test needs digest and size to match. Initialising kRegistered calls
  // RegisterShippedData through the comma expression, whose value is then true.
  out << "};\n\n"
         "bool Listed(std::uint64_t digest, std::uint64_t size) {\n"
         "  for (const ShippedFile& s : kShipped)\n"
         "    if (s.digest == digest && s.size == size) return true;\n"
         "  return false;\n}\n\n"
         "[[maybe_unused]] const bool kRegistered = (RegisterShippedData(Listed), true);\n\n"
         "}  // namespace\n}  // namespace record\n";
  std::ofstream file(argv[1], std::ios::binary);
  file << out.str();
  if (!file.good()) {
    std::cerr << "fw_shipped_list: cannot write " << argv[1] << "\n";
    return 74;
  }
  return 0;
}
