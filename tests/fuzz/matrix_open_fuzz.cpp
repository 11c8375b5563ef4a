// Opening a matrix file as a window does: the bytes are written to a file, and a document of
// each kind, made as the frame makes one for a file, reads it by its path. An accepted file must
// leave a well-formed matrix whose entries format, and that saves and opens again unchanged.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/document/matrix_document.h"
#include "fuzz_support.h"

namespace {

using namespace tabulo;

// A private folder for the two files of every run, removed when the target ends.
struct Folder {
  std::string path;
  Folder() {
    // A memory file system, so that saving with its flushes costs no disk writes.
    char name[] = "/dev/shm/tabulo-fuzz-XXXXXX";
    fuzz::Check(mkdtemp(name) != nullptr);
    path = name;
  }
  ~Folder() {
    std::remove((path + "/in.fma").c_str());
    std::remove((path + "/again.fma").c_str());
    rmdir(path.c_str());
  }
};

void WriteBytes(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  fuzz::Check(f != nullptr);
  fuzz::Check(size == 0 || std::fwrite(data, 1, size, f) == size);
  fuzz::Check(std::fclose(f) == 0);
}

MatrixDocument FreshDocument(MatKind kind) {
  TMatData zeros;
  fuzz::Check(MakeMatrix(zeros, kind, 3, 3) == kOk);
  return MatrixDocument(1, std::move(zeros));
}

bool SameEntries(const MatrixDocument& a, const MatrixDocument& b) {
  const TMatData &x = a.matrix(), &y = b.matrix();
  if (x.rows != y.rows || x.cols != y.cols) return false;
  if (x.kind == mkInteger && a.EntryText(x.count()) != b.EntryText(y.count())) return false;
  for (int64_t i = 0; i < x.count() && i < 64; ++i) {
    if (a.EntryText(i) != b.EntryText(i)) return false;
  }
  return true;
}

void CheckWellFormed(const MatrixDocument& d, MatKind kind) {
  const TMatData& m = d.matrix();
  fuzz::Check(m.kind == kind && m.rows >= 1 && m.cols >= 1 && m.count() <= kMaxEntries);
  if (kind == mkInteger) {
    fuzz::Check(m.integers.size() == size_t(m.count()) + 1 && !BigIsZero(m.denom()));
  } else {
    fuzz::Check(m.entries.size() == size_t(m.count()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Folder folder;
  const std::string in = folder.path + "/in.fma", again = folder.path + "/again.fma";
  WriteBytes(in, data, size);
  for (MatKind kind : {mkReal, mkComplex, mkInteger}) {
    MatrixDocument d = FreshDocument(kind);
    Status s = d.ReadFrom(in);
    fuzz::Check(s == kOk || s == kCannotOpen || s == kNoMemory);
    if (s != kOk) continue;
    CheckWellFormed(d, kind);
    // The entries a window shows first, and the integer denominator.
    for (int64_t i = 0; i < d.matrix().count() && i < 64; ++i) d.EntryText(i);
    fuzz::Check(d.WriteTo(again) == kOk);
    MatrixDocument e = FreshDocument(kind);
    fuzz::Check(e.ReadFrom(again) == kOk);
    fuzz::Check(e.notes == d.notes && e.format.decimals == d.format.decimals &&
                e.format.fieldWidth == d.format.fieldWidth && SameEntries(d, e));
  }
  return 0;
}
