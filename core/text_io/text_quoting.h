#pragma once
// Names and paths in single quotes, as every message shows them.

#include <string>
#include <string_view>

// 'text', whole.
std::string Quoted(std::string_view text);

// 'text', cut to an excerpt (utf8.h) when it is long, for text read from a file.
std::string QuotedExcerpt(std::string_view text);
