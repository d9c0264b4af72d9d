/*
 * Stateless checks that read only the template's configuration or a typed key.
 */
#include "desktop_models/field_rules.h"

#include <algorithm>

#include "analysis/program_identity.h"

namespace {

constexpr char kBackspace = 8;
constexpr char kTab = 9;
constexpr char kReturn = 13;

}  // namespace

bool IsAdmittedKey(char key) {
  return key == kBackspace || key == kTab || key == kReturn || key == '-' || key == '.' ||
         (key >= '0' && key <= '9');
}

bool IsFieldShown(const TemplateConfig& config, int k) {
  // Fields below NumFields show up to NumInputs, but the last field needs NumInputs to equal
  // NumFields exactly: with NumInputs 7, fields 1-7 show and field 8 does not.
  return k < NumFields ? config.NumInputs >= k : config.NumInputs == NumFields;
}

int RestoredFieldCount(const TemplateConfig& config) {
  const int saved = config.NumSavedInputs;
  // A saved count above NumFields restores one fewer than all, so 9 gives 7; a negative count
  // restores none.
  if (saved >= NumFields) return saved == NumFields ? NumFields : NumFields - 1;
  return std::max(saved, 0);
}

std::optional<int> FieldAfterRestoredOnes(const TemplateConfig& config) {
  const int k = config.NumSavedInputs;
  if (k < 1 || k > NumFields - 1) return std::nullopt;
  return IsFieldShown(config, k + 1) ? k + 1 : k;
}
