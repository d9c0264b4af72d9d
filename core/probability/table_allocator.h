#pragma once

#include <cstddef>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Storage for the incomplete beta tables (incomplete_beta_table.h), which reach tens of
// megabytes far out. Fresh memory is mapped page by page as it is first written, and on a
// shared virtual machine those faults cost more than computing the values: some 6,000 of them
// for a table of 765,000 indices, about 0.1 s. So on Linux large blocks are aligned to 2 MiB and
// offered to the kernel for huge pages (advice it may ignore), a fault per 2 MiB. The
// elements are left uninitialised on resize, since every build writes every value it keeps.
template <typename T>
class TableAllocator {
 public:
  using value_type = T;

  TableAllocator() = default;
  template <typename U>
  explicit TableAllocator(const TableAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (!Huge(bytes)) return static_cast<T*>(::operator new(bytes));
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* block = ::operator new (rounded, std::align_val_t{kHugePage});
#if defined(__linux__)
    madvise(block, rounded, MADV_HUGEPAGE);
#endif
    return static_cast<T*>(block);
  }

  void deallocate(T* block, std::size_t count) {
    if (Huge(count * sizeof(T))) {
      ::operator delete (block, std::align_val_t{kHugePage});
    } else {
      ::operator delete(block);
    }
  }

  template <typename U>
  void construct(U* at) {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }

  template <typename U>
  bool operator==(const TableAllocator<U>& /*other*/) const {
    return true;
  }

 private:
  // The huge page size of x86-64 and of most 64-bit ARM kernels.
  static constexpr std::size_t kHugePage = std::size_t{2} << 20;

  // Elsewhere the alignment would only waste memory.
  static constexpr bool Huge(std::size_t bytes) {
#if defined(__linux__)
    return bytes >= kHugePage;
#else
    static_cast<void>(bytes);
    return false;
#endif
  }
};
