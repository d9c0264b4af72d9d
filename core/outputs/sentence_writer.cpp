/*
 * Appends text, escaping only &, < and > in HTML mode.
 */
#include "outputs/sentence_writer.h"

SentenceWriter& SentenceWriter::operator<<(std::string_view text) {
  for (const char c : text) {
    if (html_ && c == '&')
      text_ += "&amp;";
    else if (html_ && c == '<')
      text_ += "&lt;";
    else if (html_ && c == '>')
      text_ += "&gt;";
    else
      text_ += c;
  }
  return *this;
}

SentenceWriter& SentenceWriter::Symbol(std::string_view symbol) {
  // The tags bypass escaping; the symbol itself still goes through it.
  if (html_) text_ += "<i>";
  *this << symbol;
  if (html_) text_ += "</i>";
  return *this;
}
