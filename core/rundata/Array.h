// Array: a dense multi-dimensional array with an explicit lower bound per dimension
// (usually 1, 0 for the list ends and the kept-year map), stored with the first index
// varying fastest. Every access is bounds-checked when HOMOG_BOUNDS_CHECK is defined
// (debug and test builds); optimized builds index directly.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace homog {

// Inclusive index range of one dimension.
struct Dim {
  int lo = 1;
  int hi = 0;
  int extent() const { return hi >= lo ? hi - lo + 1 : 0; }
};

[[noreturn]] void arrayBoundsFailure(int dim, int index, int lo, int hi);

template <typename T, int R>
class Array {
  static_assert(R >= 1 && R <= 4, "arrays have one to four dimensions");

 public:
  using value_type = T;

  Array() = default;

  explicit Array(const std::array<Dim, R>& dims, T init = T{}) { reshape(dims, init); }

  // Convenience: every dimension 1-based with the given upper bounds.
  template <typename... H>
    requires(sizeof...(H) == R)
  static Array ones(H... hi) {
    return Array(std::array<Dim, R>{Dim{1, static_cast<int>(hi)}...});
  }

  void reshape(const std::array<Dim, R>& dims, T init = T{}) {
    std::ptrdiff_t stride = 1;
    offset_ = 0;
    for (int d = 0; d < R; ++d) {
      lo_[d] = dims[d].lo;
      hi_[d] = dims[d].hi;
      stride_[d] = stride;
      offset_ += static_cast<std::ptrdiff_t>(lo_[d]) * stride;
      stride *= dims[d].extent();
    }
    data_.assign(static_cast<std::size_t>(stride), init);
  }

  template <typename... I>
    requires(sizeof...(I) == R)
  T& operator()(I... idx) {
    return data_[static_cast<std::size_t>(linear(static_cast<int>(idx)...))];
  }

  template <typename... I>
    requires(sizeof...(I) == R)
  const T& operator()(I... idx) const {
    return data_[static_cast<std::size_t>(linear(static_cast<int>(idx)...))];
  }

  void fill(T v) { std::fill(data_.begin(), data_.end(), v); }

  // Frees the storage of an array that the run no longer reads: every dimension becomes
  // empty (checked builds reject any access) until the array is reshaped.
  void release() {
    std::vector<T>().swap(data_);
    for (int d = 0; d < R; ++d) hi_[d] = lo_[d] - 1;
  }

  // Position of an element in data(), checked like an access.
  template <typename... I>
    requires(sizeof...(I) == R)
  std::ptrdiff_t offset(I... idx) const {
    return linear(static_cast<int>(idx)...);
  }
  // Distance in data() between neighbouring indices of dimension d (0-based).
  std::ptrdiff_t stride(int d) const { return stride_[d]; }

  int lo(int d) const { return lo_[d]; }
  int hi(int d) const { return hi_[d]; }
  std::size_t size() const { return data_.size(); }
  bool empty() const { return data_.empty(); }
  T* data() { return data_.data(); }
  const T* data() const { return data_.data(); }

 private:
  template <typename... I>
  std::ptrdiff_t linear(I... idx) const {
    const int ix[R] = {idx...};
    std::ptrdiff_t off = -offset_;
    for (int d = 0; d < R; ++d) {
#ifdef HOMOG_BOUNDS_CHECK
      if (ix[d] < lo_[d] || ix[d] > hi_[d]) arrayBoundsFailure(d + 1, ix[d], lo_[d], hi_[d]);
#endif
      off += static_cast<std::ptrdiff_t>(ix[d]) * stride_[d];
    }
    return off;
  }

  std::vector<T> data_;
  std::array<int, R> lo_{};
  std::array<int, R> hi_{};
  std::array<std::ptrdiff_t, R> stride_{};
  std::ptrdiff_t offset_ = 0;
};

using Real1 = Array<float, 1>;
using Real2 = Array<float, 2>;
using Real3 = Array<float, 3>;
using Real4 = Array<float, 4>;
using Int1 = Array<int, 1>;
using Int2 = Array<int, 2>;
using Int3 = Array<int, 3>;
using Int4 = Array<int, 4>;

// A small integer code held in one byte: assigned from and read as int, so that arithmetic
// and comparisons stay on int. Checked builds reject a value outside -128..127.
class Code8 {
 public:
  Code8() = default;
  Code8(int v) : v_(static_cast<std::int8_t>(v)) {  // NOLINT: converts implicitly, as an int would
#ifdef HOMOG_BOUNDS_CHECK
    if (v < -128 || v > 127) throw std::out_of_range("code " + std::to_string(v) + " outside -128..127");
#endif
  }
  operator int() const { return v_; }  // NOLINT

 private:
  std::int8_t v_ = 0;
};
// Day flags and daily confidence indicators (station, year, month, day): codes 0..9 of one
// byte each.
using Flag4 = Array<Code8, 4>;

// Month positions on the kept axis: p = (k - 1) * 12 + m. List entry 0 holds a list end
// and is never converted: checked builds reject a position below 1.
inline int monthPos(int k, int m) { return (k - 1) * 12 + m; }
inline int keptOfPos(int p) {
#ifdef HOMOG_BOUNDS_CHECK
  if (p < 1) arrayBoundsFailure(0, p, 1, 2400);
#endif
  return (p - 1) / 12 + 1;
}
inline int monthOfPos(int p) {
#ifdef HOMOG_BOUNDS_CHECK
  if (p < 1) arrayBoundsFailure(0, p, 1, 2400);
#endif
  const int m = p % 12;
  return m == 0 ? 12 : m;
}

}  // namespace homog
