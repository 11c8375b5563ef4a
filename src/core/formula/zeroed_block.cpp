/*
 * Maps private anonymous pages, which the system supplies zero-filled, and unmaps them on
 * destruction. Moving leaves the source null with size 0, so each mapping has one owner.
 */
#include "core/formula/zeroed_block.h"

#include <sys/mman.h>

#include <new>
#include <utility>

namespace tabulo {

ZeroedBlock::ZeroedBlock(size_t bytes) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // mmap signals failure by MAP_FAILED, not null; it also refuses a length of 0.
  if (p == MAP_FAILED) throw std::bad_alloc();
  madvise(p, bytes, MADV_HUGEPAGE);  // advice only: ordinary pages work as well
  data_ = p;
  bytes_ = bytes;
}

ZeroedBlock::~ZeroedBlock() {
  if (data_) munmap(data_, bytes_);
}

ZeroedBlock::ZeroedBlock(ZeroedBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

ZeroedBlock& ZeroedBlock::operator=(ZeroedBlock&& other) noexcept {
  if (this != &other) {
    if (data_) munmap(data_, bytes_);
    data_ = std::exchange(other.data_, nullptr);
    bytes_ = std::exchange(other.bytes_, 0);
  }
  return *this;
}

}  // namespace tabulo
