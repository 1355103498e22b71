// The headless harness's script language, in both forms (--keys text and --script file),
// and the error message it would print.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/harness/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  for (auto form : {harness::ScriptForm::kKeys, harness::ScriptForm::kFile}) {
    const harness::ParseResult result = harness::ParseScript(text, form);
    if (result.error) {
      const std::string message = harness::FormatScriptError("fuzz", *result.error);
      if (message.empty() || result.error->line < 1 || result.error->column < 1) __builtin_trap();
    }
  }
  return 0;
}
