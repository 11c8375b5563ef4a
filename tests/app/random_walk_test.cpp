// A random walk through the application model: thousands of commands, typed entries, edits,
// answers and undos on the frame and its documents, checking after every step that each matrix
// is well formed and that undo gives back what was there. The seed is printed on failure and
// replayable with TABULO_SEED.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>

#include "app/frame/mat_frame.h"
#include "core/documents/file_io.h"
#include "core/documents/matrix_entries.h"
#include "core/documents/window_defaults.h"
#include "support/scripted_host.h"
#include "support/seed.h"

namespace tabulo {
namespace {

// Exact comparison, for changes that must be taken back without any rounding. Sizes are compared
// before the loops, which index both matrices by the length of a.
bool SameMatrix(const TMatData& a, const TMatData& b) {
  if (a.kind != b.kind || a.rows != b.rows || a.cols != b.cols) return false;
  if (a.entries.size() != b.entries.size() || a.integers.size() != b.integers.size()) return false;
  for (size_t i = 0; i < a.entries.size(); ++i) {
    const TCplx &x = a.entries[i], &y = b.entries[i];
    // A NaN differs from itself, so x.re != x.re is true for NaN alone. Two NaNs in the same place
    // count as equal here; plain == would report a difference in an untouched matrix.
    if (!((x.re == y.re || (x.re != x.re && y.re != y.re)) &&
          (x.im == y.im || (x.im != x.im && y.im != y.im))))
      return false;
  }
  for (size_t i = 0; i < a.integers.size(); ++i) {
    if (BigToString(a.integers[i]) != BigToString(b.integers[i])) return false;
  }
  return true;
}

// Equal sizes and entries equal up to rounding: undoing a row operation multiplies or adds
// back in floating point.
bool NearMatrix(const TMatData& a, const TMatData& b) {
  if (a.kind != b.kind || a.rows != b.rows || a.cols != b.cols) return false;
  if (a.entries.size() != b.entries.size()) return false;
  // The test x == y comes first for equal infinities, whose difference is NaN and would fail the
  // tolerance. The tolerance grows with the values: near 1000 it is about 2e-6, near 0 it is 1e-9.
  auto near = [](Real x, Real y) {
    return x == y || (x != x && y != y) || fabsl(x - y) <= 1e-9L * (1 + fabsl(x) + fabsl(y));
  };
  for (size_t i = 0; i < a.entries.size(); ++i) {
    if (!near(a.entries[i].re, b.entries[i].re) || !near(a.entries[i].im, b.entries[i].im))
      return false;
  }
  return true;
}

// What every document must hold at any moment: a matrix of its kind, at least 1 x 1, with
// arrays of the right size, and for integers a positive denominator.
void ExpectSound(const MatrixDocument& d, const std::string& where) {
  const TMatData& m = d.matrix();
  // The shape is tested before the denominator is read. A failed ASSERT leaves only this function,
  // so the walk has to ask for failures itself after each step.
  ASSERT_TRUE(MatrixWellFormed(m))
      << where << ": kind " << m.kind << ", " << m.rows << " x " << m.cols << ", "
      << m.entries.size() << " entries, " << m.integers.size() << " integers";
  if (m.kind == mkInteger) {
    ASSERT_FALSE(BigIsZero(m.denom())) << where;
    ASSERT_FALSE(m.denom().negative()) << where;
  }
}

// All random choices come from rng_, so a seed replays a walk only while the sequence of draws
// stays the same. A Pick added or removed anywhere changes every later step for that seed.
class RandomWalk : public testing::Test {
 protected:
  void SetUp() override {
    rng_.seed(test::TestSeed());
    std::string pattern = (std::filesystem::temp_directory_path() / "tabulo-walk-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so pattern is a writable string and is
    // copied to folder_ after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // With an error code, remove_all reports a failed removal there instead of throwing out of
    // TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Gives 0..n-1. n must be positive, since n = 0 would divide by zero; callers test for empty
  // lists and strings first.
  int Pick(int n) { return int(rng_() % unsigned(n)); }
  template <size_t N>
  const char* PickText(const char* const (&texts)[N]) {
    return texts[Pick(int(N))];
  }
  // Both ends are included: Number(0, 5) gives one of six texts, "0" to "5".
  std::string Number(int low, int high) { return std::to_string(low + Pick(high - low + 1)); }

  // A letter index 0..25, mostly one that holds a document of the active mode.
  int Letter() {
    const std::vector<int> used = frame_.LetterList();
    // LetterList counts letters from 1 and the frame's commands from 0, hence the - 1. One time in
    // four the letter is drawn from 0..5 instead, whether or not it holds a document.
    if (!used.empty() && Pick(4) != 0) return used[size_t(Pick(int(used.size())))] - 1;
    return Pick(6);
  }
  // Null when the active mode has no document, so callers must test it. At takes the number as
  // LetterList gives it, without the - 1 of Letter.
  MatrixDocument* Document() {
    const std::vector<int> used = frame_.LetterList();
    if (used.empty()) return nullptr;
    return frame_.workspace().At(frame_.activeKind(), used[size_t(Pick(int(used.size())))]);
  }

  // Queues random answers for whatever the next command asks.
  void QueueAnswers() {
    // Answers the previous command did not use are dropped, so each command starts with three
    // fresh ones of each sort.
    host_.askAnswers.clear();
    host_.overwriteAnswers.clear();
    for (int i = 0; i < 3; ++i) {
      host_.askAnswers.push_back(Pick(3) == 0 ? 7 : 6);  // mostly "sim"
      host_.overwriteAnswers.push_back(Pick(4) != 0);
    }
  }

  void Calculate() {
    const char* texts[] = {"A+B", "A*B", "A'", "1/A", "A^2",  "A^-1", "2*A-B", "A|B",   "(A+A)*A'",
                           "A^3", "3",   "-A", "A/B", "B'*A", "C*C'", "A^0",   "1/2*A", "A+1"};
    std::string text = PickText(texts);
    // Each A, B or C is replaced by its own draw, so equal letters can part: "(A+A)*A'" may become
    // "(B+D)*B'".
    for (char& c : text) {
      if (c >= 'A' && c <= 'C') c = char('A' + Letter());
    }
    frame_.Calculate(Pick(6), text);
    log_ << "calculate " << text;
  }

  void EditEntry(MatrixDocument& d) {
    const char* real[] = {"1", "-2.5", "1/3", "2+3*I", "Z", "1/0", "x", "", "1e400", "(1"};
    const char* integer[] = {"7", "-12", "0", "123456789012345678901234567890", "abc", "-0"};
    // A copy, not a reference: the edit changes the document's own matrix, and CheckUndo needs the
    // old one.
    const TMatData before = d.matrix();
    const size_t depth = d.UndoDepth();
    // An integer matrix takes one row index more than it has rows, with column 0. For 3 x 2 the
    // rows drawn are 0..3, and row 3 goes with column 0.
    const int32_t row = Pick(d.matrix().rows + (d.kind() == mkInteger ? 1 : 0));
    const int32_t col = row == d.matrix().rows ? 0 : Pick(d.matrix().cols);
    const std::string text = d.kind() == mkInteger ? PickText(integer) : PickText(real);
    const Status s = d.EditEntry(row, col, text);
    log_ << "edit " << row << "," << col << " '" << text << "' -> " << s.code();
    CheckUndo(d, before, depth, s);
  }

  void Structure(MatrixDocument& d) {
    const TMatData before = d.matrix();
    const size_t depth = d.UndoDepth();
    const int32_t r = d.matrix().rows, c = d.matrix().cols;
    Status s = kOk;
    // The indexes run past the matrix: with 3 rows, Pick(r + 2) gives 0..4 and Pick(r + 3) gives
    // 0..5. Whatever status comes back, CheckUndo knows what must hold for it.
    switch (Pick(7)) {
      case 0:
        s = d.Resize(1 + Pick(5), 1 + Pick(5));
        break;
      case 1:
        s = d.DeleteRows(Pick(r + 2), Pick(r + 2));
        break;
      case 2:
        s = d.DeleteColumns(Pick(c + 2), Pick(c + 2));
        break;
      case 3:
        s = d.InsertRow(Pick(r + 3));
        break;
      case 4:
        s = d.InsertColumn(Pick(c + 3));
        break;
      case 5:
        s = d.SwapRows(Pick(r + 2), Pick(r + 2));
        break;
      default:
        s = d.SwapColumns(Pick(c + 2), Pick(c + 2));
        break;
    }
    log_ << "structure -> " << s.code();
    CheckUndo(d, before, depth, s);
  }

  // A successful change that left an undo record is undone half the time, which must give back
  // the matrix from before; a failed one must have changed nothing.
  void CheckUndo(MatrixDocument& d, const TMatData& before, size_t depth, Status s) {
    if (s != kOk) {
      EXPECT_TRUE(SameMatrix(d.matrix(), before)) << "a failed edit changed the matrix";
      return;
    }
    // A success may leave no new record. If the depth was 4 and still is 4, Undo would take back
    // an older change, and the comparison with before would fail without cause.
    if (d.UndoDepth() > depth && Pick(2) == 0) {
      d.Undo();
      EXPECT_TRUE(SameMatrix(d.matrix(), before)) << "undo did not restore the matrix";
      log_ << " undone";
    }
  }

  void Generator() {
    switch (Pick(6)) {
      case 0: {
        NewMatrixRequest rq;
        rq.choice = Pick(5);
        const std::string rows = Number(0, 5), cols = Number(1, 5);
        rq.rows = rows;
        rq.cols = cols;
        frame_.NewMatrix(Pick(6), rq);
        log_ << "new " << rq.choice << " " << rows << "x" << cols;
        break;
      }
      case 1:
        frame_.Rotation2D(Pick(6), Number(-360, 360));
        log_ << "rotation";
        break;
      case 2:
        frame_.RandomUnimodular(Number(0, 5), Pick(6));
        log_ << "unimodular";
        break;
      case 3:
        frame_.CopyColumn(Letter(), Pick(6), Number(0, 4));
        log_ << "column";
        break;
      case 4: {
        // Some formulas have no value everywhere: 1/(i-j) divides by zero wherever i equals j.
        const char* formulas[] = {"i+j",     "i*j-1",         "sin(i)/j",      "sum(k,k,1,i)",
                                  "1/(i-j)", "iter(3,x/2+1)", "prod(k,k,1,j)", "i+j*#"};
        const char* formula = PickText(formulas);
        frame_.FormulaMatrix(Pick(6), Number(0, 4), Number(1, 4), formula);
        log_ << "formula " << formula;
        break;
      }
      default:
        frame_.ProjectReflect(Letter(), Pick(6), Pick(2) == 0);
        log_ << "project";
        break;
    }
  }

  void Analysis() {
    switch (Pick(6)) {
      case 0:
        frame_.Solve(Letter(), Letter(), Pick(6), Pick(6), Pick(3) == 0);
        log_ << "solve";
        break;
      case 1:
        frame_.MatrixReport(Letter());
        log_ << "report";
        break;
      case 2:
        frame_.LinearProgram(Letter(), Letter(), Letter(), 1 + Pick(30), Pick(2) == 0);
        if (Pick(3) == 0) frame_.SaveLPDisplay(Pick(6));
        log_ << "linear program";
        break;
      case 3:
        frame_.EchelonStep(Letter(), 1 + Pick(20));
        if (Pick(3) == 0) frame_.SaveEchelonDisplay(Pick(6));
        log_ << "echelon";
        break;
      case 4: {
        frame_.LoadOpsDisplay(Letter());
        const bool columns = Pick(2) == 0;
        // Taken after LoadOpsDisplay, which may replace the display, and before the operation, so
        // it is the state one undo should bring back.
        const TMatData before = frame_.opsDisplay().matrix();
        const bool could = frame_.CanUndoOperation();
        switch (Pick(3)) {
          case 0:
            frame_.MultiplyLine(Number(0, 4), PickText({"2", "-1/2", "0", "x"}), columns);
            break;
          case 1:
            frame_.SwapLines(Number(0, 4), Number(0, 4), columns);
            break;
          default:
            frame_.AddMultipleOfLine(Number(0, 4), "3", Number(0, 4), columns);
            break;
        }
        if (frame_.CanUndoOperation() && Pick(2) == 0) {
          frame_.UndoOperation();
          // If an undo was possible before the operation, the operation may have failed and the
          // undo may have taken back an older one. Only when could is false does the undo surely
          // belong to this operation.
          if (!could) {
            EXPECT_TRUE(NearMatrix(frame_.opsDisplay().matrix(), before))
                << "undoing the only operation did not restore the display";
          }
        }
        log_ << "operation";
        break;
      }
      default:
        host_.clipboard = PickText({"1 2\n3 4", "x", "1.5\t-2\n\n3", "", "7"});
        host_.clipboardHasText = true;
        frame_.PasteMatrixCommand();
        log_ << "paste";
        break;
    }
  }

  // Writes the document to a file, sometimes spoils a byte of it, and opens it again.
  void SaveAndOpen(MatrixDocument& d) {
    const std::string path = folder_ + "/walk." + KindExtension(d.kind());
    log_ << "save -> " << d.WriteTo(path).code();
    if (Pick(2) == 0) {
      std::string bytes;
      if (ReadWholeFile(path, bytes) == kOk && !bytes.empty()) {
        // Flipping one bit always changes the byte: bit 3 turns 'A' (0x41) into 'I' (0x49). The
        // emptiness test above keeps Pick from getting 0.
        bytes[size_t(Pick(int(bytes.size())))] ^= char(1 << Pick(8));
        SaveFileSafely(path, bytes);
        log_ << " spoilt";
      }
    }
    // No result is expected of the opening itself, since the file may be spoilt. What counts is
    // that CheckEverything still finds sound documents afterwards.
    frame_.OpenFileByExtension(path);
    log_ << " opened";
  }

  // One command per step. The answers are queued before it because it may ask at once. Calculate
  // and EditEntry have two of the eleven cases each, the others one.
  void Step() {
    QueueAnswers();
    MatrixDocument* d = Document();
    switch (Pick(11)) {
      case 10:
        if (d) SaveAndOpen(*d);
        break;
      case 0:
        frame_.SwitchMode(Pick(3));
        log_ << "mode " << frame_.activeMode();
        break;
      case 1:
      case 2:
        Calculate();
        break;
      case 3:
        Generator();
        break;
      case 4:
        Analysis();
        break;
      case 5:
      case 6:
        if (d) EditEntry(*d);
        break;
      case 7:
        if (d) Structure(*d);
        break;
      case 8:
        if (d) {
          // Decimals run from -1 to 16 and the width from 0 to 24.
          const int decimals = Pick(18) - 1, width = Pick(25);
          log_ << "format -> " << d->ApplyFormat(decimals, width, Pick(2) == 0).code();
        }
        break;
      default:
        // This undo may reach back to a change of many steps ago, for which no copy is kept, so
        // only soundness is checked after it.
        if (d && d->CanUndo()) {
          d->Undo();
          log_ << "undo";
        }
        break;
    }
  }

  void CheckEverything() {
    // All three kinds are visited, not just the active mode, so damage to a document of another
    // mode shows in the step that caused it.
    for (MatKind kind : {mkReal, mkComplex, mkInteger}) {
      frame_.workspace().ForEach(kind, [&](MatrixDocument& d) {
        ExpectSound(d, std::string("letter ") + LetterName(d.letter()));
        EXPECT_EQ(d.kind(), kind);
      });
    }
    for (MatrixDocument* d :
         {&frame_.lpDisplay(), &frame_.echelonDisplay(), &frame_.opsDisplay()}) {
      ExpectSound(*d, "display");
    }
  }

  std::mt19937 rng_;
  // host_ must stay declared before frame_, which is built with a reference to it and is destroyed
  // first.
  test::ScriptedHost host_;
  MatFrame frame_{host_};
  std::ostringstream log_;
  std::string folder_;
};

TEST_F(RandomWalk, ThousandsOfStepsKeepEveryMatrixSound) {
  // Nothing is reset between steps: each works on the documents, undo records and displays left by
  // those before.
  for (int step = 0; step < 4000; ++step) {
    log_.str("");
    Step();
    // The trace text is made here, so it has to follow Step, which fills the log. Failures inside
    // Step come without it and are placed by the "stopped at step" message.
    SCOPED_TRACE("step " + std::to_string(step) + ": " + log_.str());
    CheckEverything();
    // The walk ends at the first failure, because later steps would start from a state already
    // known to be wrong.
    if (HasFatalFailure() || HasNonfatalFailure()) {
      ADD_FAILURE() << "stopped at step " << step << ": " << log_.str();
      return;
    }
  }
}

}  // namespace
}  // namespace tabulo
