/*
 * Keeps the frame's shared state: the active mode, the lettered documents and three display
 * documents that belong to no letter. New matrices enter through StoreMatrix, which either
 * replaces the letter's matrix after a question or builds a document with NewDocument and hands it
 * to AddDocument. State is updated before the host is told, so a host that reads the frame back
 * during a call sees the new state. SwitchMode and CanClose treat the displays apart from the
 * letters.
 */
#include "app/frame/mat_frame.h"

#include <sys/stat.h>
#include <cassert>

#include "app/message_table.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

// Letter 0 marks a document outside the workspace. It starts hidden, as a 3 x 3 real matrix.
std::unique_ptr<MatrixDocument> NewDisplay(const char* fileName, int titleEntry) {
  TMatData m;
  MakeMatrix(m, mkReal, 3, 3);
  auto d = std::make_unique<MatrixDocument>(0, std::move(m));
  d->InitColours(true);
  d->displayWindow = true;
  d->hidden = true;
  d->fileName = fileName;
  d->title = MessageTable(titleEntry);
  d->AutoFieldWidth();
  return d;
}

}  // namespace

MatFrame::MatFrame(Host& host)
    : host_(host),
      poller_(host),
      lp_(NewDisplay("lp.fma", msg::kLinearProgramData)),
      echelon_(NewDisplay("ech.fma", msg::kEchelonTitle)),
      ops_(NewDisplay("oper.fma", msg::kOperationsTitle)) {
  for (int mode = 0; mode < 3; ++mode) {
    const char* ext = KindExtension(KindOfMode(mode));
    // The filter entry is found by adding the mode, so the three filter messages must stay
    // consecutive and in mode order.
    openDialogs_[mode] = {MessageTable(msg::kFirstMatrixFilter + mode), ext,
                          std::string("noname.") + ext};
  }
}

MatFrame::~MatFrame() = default;

void MatFrame::ShowError(Status n) {
  if (n.shown()) host_.ShowErrorMessage(n, MessageTable(msg::kErrorTitle));
}

bool MatFrame::MayOverwrite(const std::string& path) {
  struct stat info;
  // When stat fails, as for a missing file, the path counts as free and no question is asked. Both
  // "no" and "cancel" refuse the overwrite.
  return ::stat(path.c_str(), &info) != 0 ||
         host_.AskUser(MessageTable(msg::kWarning), MessageTable(msg::kOverwriteExisting),
                       AskKind::kYesNoCancel) == kAnswerYes;
}

// Only documents made afterwards take the new setting, through NewDocument; existing ones are not
// recoloured here.
void MatFrame::ToggleWhiteBackground() {
  whiteBackground_ = !whiteBackground_;
  host_.LetterMenusChanged();
}

std::vector<int> MatFrame::LetterList() const {
  std::vector<int> letters;
  for (int letter = 1; letter <= kLetters; ++letter)
    if (workspace_.At(activeKind(), letter)) letters.push_back(letter);
  return letters;
}

// Looks only at the active mode's documents. It shows the message itself, so callers just return.
bool MatFrame::EditInProgress() {
  bool editing = false;
  workspace_.ForEach(activeKind(), [&](MatrixDocument& d) { editing = editing || d.editing; });
  if (editing) ShowError(kNoText111);
  return editing;
}

bool MatFrame::CanClose() {
  // This is also the order of the save questions. A cancel stops at once, but the documents
  // already asked about stay as they were answered.
  std::vector<MatrixDocument*> order;
  for (int letter = 1; letter <= kLetters; ++letter)
    for (MatKind kind : {mkReal, mkComplex, mkInteger})
      if (MatrixDocument* d = workspace_.At(kind, letter)) order.push_back(d);
  for (MatrixDocument* d : {lp_.get(), echelon_.get(), ops_.get()}) order.push_back(d);
  bool anyChanged = false;
  for (MatrixDocument* d : order) anyChanged = anyChanged || d->changed;
  if (!anyChanged) return true;
  if (host_.AskUser(MessageTable(msg::kWarning), MessageTable(msg::kWantToSave), AskKind::kYesNo) ==
      kAnswerYes) {
    for (MatrixDocument* d : order)
      if (!d->AskSaveChanges(host_)) return false;
  } else {
    for (MatrixDocument* d : {lp_.get(), echelon_.get(), ops_.get()}) d->changed = false;
  }
  return true;
}

void MatFrame::SwitchMode(int mode) {
  // The edit check comes first, so its message appears even when the requested mode is the current
  // one or out of range.
  if (EditInProgress() || mode == mode_ || mode < 0 || mode > 2) return;
  mode_ = mode;
  // The echelon display shows matrices of the active mode.
  TMatData m;
  // activeKind() already follows the new mode, so mode_ must be set before this. The display keeps
  // its size but gets a fresh matrix of the new kind; if that fails, the old one stays.
  if (MakeMatrix(m, activeKind(), echelon_->matrix().rows, echelon_->matrix().cols) == kOk) {
    echelon_->ReplaceMatrix(std::move(m));
    // The fresh matrix holds no work to save, so CanClose must not ask about it.
    echelon_->changed = false;
  }
  echelon_->AutoFieldWidth();
  formula_.SetComplexMode(mode_ == 1);
  host_.ModeChanged(mode_);
  host_.LetterMenusChanged();
}

std::unique_ptr<MatrixDocument> MatFrame::NewDocument(MatKind kind, int letter, TMatData matrix) {
  auto d = std::make_unique<MatrixDocument>(letter, std::move(matrix));
  d->fileName = "mat" + std::to_string(letter) + "." + KindExtension(kind);
  d->title = std::string(1, LetterName(letter));
  d->InitColours(whiteBackground_);
  d->fileDialog = {MessageTable(msg::kFirstMatrixFilter + ModeOfKind(kind)), KindExtension(kind),
                   d->fileName};
  d->AutoFieldWidth();
  d->changed = true;  // a computed matrix has never been saved
  return d;
}

MatrixDocument* MatFrame::AddDocument(MatKind kind, int letter, std::unique_ptr<MatrixDocument> d) {
  // Taken before the move empties d; the workspace owns the document from then on.
  MatrixDocument* added = d.get();
  workspace_.Put(kind, letter, std::move(d));
  // Set before the host refreshes its menus, because CalcCommandsEnabled and LinearProgramEnabled
  // read it.
  modeUsed_[ModeOfKind(kind)] = true;
  host_.DocumentCreated(*added);
  host_.LetterMenusChanged();
  return added;
}

StoreOutcome MatFrame::StoreMatrix(MatKind kind, int letter, TMatData matrix) {
  assert(letter <= kLetters);
  StoreOutcome out;
  if (letter < 1) letter = workspace_.FindFreeLetter(workKind());
  if (letter < 1) {
    ShowError(kNoRoom);
    out.status = kNoRoom;
    return out;
  }
  if (MatrixDocument* existing = workspace_.At(kind, letter)) {
    out.document = existing;
    // Declining is not an error: the status stays kOk, stored stays false and document names the
    // untouched old matrix. Callers must test stored, not the status.
    if (!host_.ConfirmOverwrite()) return out;
    existing->ReplaceMatrix(std::move(matrix));
    host_.DocumentChanged(*existing);
  } else {
    std::unique_ptr<MatrixDocument> d;
    // NewDocument runs before anything enters the workspace, so running out of memory here leaves
    // the letter empty.
    try {
      d = NewDocument(kind, letter, std::move(matrix));
    } catch (const std::bad_alloc&) {
      ShowError(kNoRoom);
      out.status = kNoRoom;
      return out;
    }
    out.document = AddDocument(kind, letter, std::move(d));
  }
  out.stored = true;
  // A replaced document may have been hidden, so both paths reveal it before the host is asked to
  // show it.
  out.document->hidden = false;
  host_.DocumentShown(*out.document);
  return out;
}

}  // namespace tabulo
