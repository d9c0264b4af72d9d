#pragma once
// The option a mistyped one most likely meant, so that a usage error can name it.

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The name among names nearest to typed, when one is near enough to be what was meant. Case,
// dashes and underscores count for nothing ("--sdx" and "--SD_X" both mean --sd-x); otherwise
// each letter added, dropped, changed or swapped with its neighbour counts one, and a name is
// suggested only while those count at most a third of its letters.
std::optional<std::string> NearestOption(std::string_view typed,
                                         std::span<const std::string> names);
