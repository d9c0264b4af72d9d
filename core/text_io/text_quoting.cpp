/*
 * Wraps text, or its excerpt, in single quotes and adds nothing else.
 */
#include "text_io/text_quoting.h"

#include "text_io/utf8.h"

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string QuotedExcerpt(std::string_view text) { return Quoted(Excerpt(text)); }
