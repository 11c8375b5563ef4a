#pragma once
#include <cstdint>
#include <string>

// How far long work has come, as both front ends show it: the share done and, once enough is
// known, an estimate of the time left. The moments are given in seconds from any fixed start,
// so the arithmetic reads no clock.
namespace tabulo {

class WorkProgress {
 public:
  // Seconds of work before the time left is estimated: the first steps are often unlike the
  // rest (set-up, the first prime's images), and an estimate from them jumps about.
  static constexpr double kSettleSeconds = 0.5;

  // `done` of `total` units at `seconds`. A new total, or fewer units than before, is the next
  // part of the work, and its estimate starts afresh.
  void Add(int64_t done, int64_t total, double seconds);
  // Forgets everything: the work ended.
  void Clear() { *this = WorkProgress{}; }

  bool known() const { return total_ > 0; }
  // 0 to 100, rounded down, so 100 means finished.
  int Percent() const;
  // The estimated seconds left; negative while too little is known.
  double SecondsLeft() const;
  // "37%", then "37% - faltam cerca de 12 s" once the time left is known (CP1252).
  std::string Text() const;

 private:
  int64_t done_ = 0, total_ = 0;
  int64_t startDone_ = 0;  // the units done when this part was first seen
  double start_ = 0, now_ = 0;
};

// The estimated time left in words: "faltam cerca de 12 s", "faltam cerca de 3 min" (CP1252).
std::string TimeLeftText(double seconds);

}  // namespace tabulo
