/*
 * Builds the citation as one reference line, with the version filled in at build time, and wraps
 * it in a sentence saying why to cite it.
 */
#include "descriptions/citation.h"

namespace {

// The year of this version's release; CITATION.cff gives the same.
constexpr std::string_view kReleaseYear = "2026";

}  // namespace

// The version comes from a macro that is defined when the program is built.
std::string CitationReference() {
  return "The Quenlock developers (" + std::string(kReleaseYear) + "). Quenlock (Version " +
         QUENLOCK_VERSION +
         ") [Computer software]. Free software under the GNU General Public License, version 3 or "
         "later (GPL-3.0-or-later).";
}

std::string CitationText() {
  return "Cite the program that computed your results, with its version, as for any software "
         "used in a report or paper:\n\n" +
         CitationReference() + "\n";
}
