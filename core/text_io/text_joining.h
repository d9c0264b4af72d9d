#pragma once
// Texts put one after another with a separator between them, as CSV rows, option lists and
// report lines are.

#include <string>
#include <string_view>
#include <vector>

// The parts with the separator between each two, an empty part included.
std::string Joined(const std::vector<std::string>& parts, std::string_view separator);
