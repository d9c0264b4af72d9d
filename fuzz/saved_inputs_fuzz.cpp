// The saved-inputs file on any content, read as the worksheet reads it at start: each field's
// number, then the grid's size and a matrix section. A damaged file may only be refused with the
// file's own errors, and every number read back must come back as a text that Compute accepts and
// reads as the number shown.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "analysis/input_checks.h"
#include "desktop_models/restored_text.h"
#include "desktop_models/saved_inputs_format.h"
#include "desktop_models/saved_sections.h"
#include "fuzz_check.h"

namespace {

// RestoredText keeps six significant digits; below the normal doubles fewer digits are left.
constexpr double kSixDigits = 5e-6;
constexpr double kSmallestNormal = 2.2250738585072014e-308;

std::string Restored(double value) {
  const std::string text = RestoredText(value);
  FuzzCheck(text.find_first_not_of("0123456789.-") == std::string::npos,
            "a restored text holds only keys the fields take");
  const FieldCheck check = CheckNumericField(text, "Input 1 :");
  FuzzCheck(!check.inputError, "Compute accepts a restored text");
  FuzzCheck(std::fabs(check.value - value) <= kSixDigits * std::fabs(value) ||
                std::fabs(value) < kSmallestNormal,
            "a restored text reads as the number saved, to six digits");
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SavedNumberReader reader(std::string(reinterpret_cast<const char*>(data), size));
  try {
    std::string texts[NumFields];
    for (std::string& text : texts) text = Restored(reader.Next());
    const GridSize grid = SavedGridSize(texts[0], texts[1]);
    for (int cell = 0; cell < grid.cols * grid.rows; ++cell) Restored(reader.Next());
    CorrelationMatrix matrix{};
    ReadMatrixSection(reader, SavedMatrixOrder(texts[NumFields - 1]), matrix);
  } catch (const EInOutError&) {
    // a token that is no number, or a count the grid cannot hold: the file's own errors
  } catch (const EConvertError&) {
    // a restored count that is not a whole number
  }
  return 0;
}
