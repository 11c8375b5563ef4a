#pragma once
#include <cstddef>

namespace tabulo {

// Zero-filled memory straight from the system, in huge pages where the system grants them:
// for large tables probed at random, whose page-table misses would otherwise cost about as
// much as the probes. Empty when default-made or moved from.
class ZeroedBlock {
 public:
  ZeroedBlock() = default;
  explicit ZeroedBlock(size_t bytes);  // throws std::bad_alloc
  ~ZeroedBlock();
  ZeroedBlock(ZeroedBlock&& other) noexcept;
  ZeroedBlock& operator=(ZeroedBlock&& other) noexcept;
  ZeroedBlock(const ZeroedBlock&) = delete;
  ZeroedBlock& operator=(const ZeroedBlock&) = delete;

  void* data() const { return data_; }
  bool empty() const { return data_ == nullptr; }

 private:
  void* data_ = nullptr;
  size_t bytes_ = 0;
};

}  // namespace tabulo
