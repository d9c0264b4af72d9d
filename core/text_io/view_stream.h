#pragma once
// An input stream over text held elsewhere, which it reads in place: a reader of streams gets a
// file already in memory without a copy of it.

#include <istream>
#include <streambuf>
#include <string_view>

class ViewBuffer : public std::streambuf {
 public:
  explicit ViewBuffer(std::string_view text) {
    // The get area is never written through; streambuf merely takes no pointer to const.
    char* begin = const_cast<char*>(text.data());
    setg(begin, begin, begin + text.size());
  }
};

// The buffer is a base before the stream, so that it is made before the stream takes it.
class ViewStream : private ViewBuffer, public std::istream {
 public:
  // text must outlive the stream.
  explicit ViewStream(std::string_view text)
      : ViewBuffer(text), std::istream(static_cast<ViewBuffer*>(this)) {}
};
