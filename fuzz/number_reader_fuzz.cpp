// The worksheet's number reader on any text: it never fails other than by its error flag, and a
// text it accepts holds only what a number may hold.

#include <cstddef>
#include <cstdint>
#include <string>

#include "analysis/input_checks.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const ParsedNumber parsed = ParseNumber(text);
  const FieldCheck checked = CheckNumericField(text, "Sample size:");
  FuzzCheck(checked.inputError == (parsed.inputError || text.empty()),
            "the field check refuses exactly what the reader refuses, and the empty text");
  if (!checked.inputError) {
    FuzzCheck(text.find_first_not_of("0123456789.- ") == std::string::npos,
              "an accepted text holds only digits, a point, a minus and blanks");
    FuzzCheck(checked.value == parsed.value || (checked.value != checked.value),
              "the field check reads the value the reader reads");
    FuzzCheck(checked.message.empty(), "an accepted text has no message");
  } else {
    FuzzCheck(!checked.message.empty(), "a refused text has a message");
  }
  return 0;
}
