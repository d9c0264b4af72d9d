/*
 * Scans the arguments for a help or version request and returns the text to print; any other
 * argument is left to Qt.
 */
#include "app/program_options.h"

#include <string_view>

namespace {

constexpr std::string_view kHelpText =
    "Usage: quenlock [Qt options]\n"
    "Opens the Quenlock worksheet: type a control sample's summary statistics and a case's two\n"
    "scores, press Compute and read the report in the results viewer.\n"
    "\n"
    "  -h, --help     show this text\n"
    "  --version      show the version\n"
    "\n"
    "quenlock needs a graphical display; quenlock-cli gives the same analysis in a terminal.\n";

}  // namespace

std::optional<std::string> InformationRequested(int argc, const char* const* argv) {
  // The first request found wins: with "--version -h" the version is printed, not the help.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return std::string(kHelpText);
    if (arg == "--version") return "quenlock " QUENLOCK_VERSION "\n";
  }
  return std::nullopt;
}
