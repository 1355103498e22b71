// A string of at most N characters. Assigning a longer text keeps its first N characters,
// as the game's fixed-size string fields always did; callers never have to cut.
#pragma once

#include <string>
#include <string_view>

template <int N>
class PStr {
 public:
  static constexpr int kCapacity = N;

  PStr() = default;
  PStr(std::string_view text) { assign(text); }    // NOLINT: implicit like the field it models
  PStr(const char* text) { assign(text); }         // NOLINT
  PStr(const std::string& text) { assign(text); }  // NOLINT
  PStr& operator=(std::string_view text) { return assign(text); }
  PStr& operator=(const char* text) { return assign(text); }
  PStr& operator=(const std::string& text) { return assign(text); }
  template <int M>
  PStr(const PStr<M>& other) {  // NOLINT: a field copied into a shorter one is cut
    assign(other.str());
  }
  template <int M>
  PStr& operator=(const PStr<M>& other) {
    return assign(other.str());
  }

  PStr& assign(std::string_view text) {
    text_.assign(text.substr(0, static_cast<std::size_t>(N)));
    return *this;
  }
  PStr& operator+=(std::string_view more) { return assign(text_ + std::string(more)); }

  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }  // NOLINT
  operator std::string_view() const { return text_; }    // NOLINT
  const char* c_str() const { return text_.c_str(); }
  int size() const { return static_cast<int>(text_.size()); }
  bool empty() const { return text_.empty(); }
  void clear() { text_.clear(); }
  char operator[](int i) const { return text_.at(static_cast<std::size_t>(i)); }

  friend bool operator==(const PStr& a, const PStr& b) { return a.text_ == b.text_; }
  friend bool operator==(const PStr& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const PStr& a, const char* b) { return a.text_ == b; }
  friend bool operator==(const PStr& a, const std::string& b) { return a.text_ == b; }
  friend std::string operator+(const PStr& a, std::string_view b) {
    return a.text_ + std::string(b);
  }
  friend std::string operator+(std::string_view a, const PStr& b) {
    return std::string(a) + b.text_;
  }
  friend std::string operator+(const char* a, const PStr& b) { return std::string(a) + b.text_; }

 private:
  std::string text_;
};
